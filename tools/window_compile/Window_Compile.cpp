// Compiles a map from the main window, as the "Load & Compile Map" button
// does with the file chosen in its dialog, and reports how the press went:
// the compile benchmark compares it with the command-line run of the same map.
//
//   map_window_compile MAP_FILE
//
// The window is shown on Qt's offscreen platform unless QT_QPA_PLATFORM names
// another. Prints "<seconds of the press> <preview paints>" and then the
// status line; the exit status is 0 exactly when the compiled map was saved.
// The program sits in the compiler's folder, so the game root and the
// compiled map's place are the compiler's own.

#include "Huge_Page_Heap.h"
#include "Qt_Frm_Map_Window.h"
#include "Qt_Map_Compiler_Face.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace {

// The window's own face, with the file dialog answered by the given name.
class TChosen_File_Face : public TQt_Map_Compiler_Face {
public:
    TChosen_File_Face(TQt_Frm_Map_Window& Window, std::string File)
        : TQt_Map_Compiler_Face(&Window), File(std::move(File)) {}
    std::optional<std::string> Choose_Map_File(const TOpen_Map_Dialog&) override { return File; }

private:
    std::string File;
};

struct TPaint_Counter : QObject {
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* Event) override {
        Paints += Event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: map_window_compile MAP_FILE\n";
        return 2;
    }
    // As the compiler's own window does.
    Restart_With_Huge_Page_Heap(argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    TQt_Frm_Map_Window window;
    window.show();
    QApplication::processEvents();
    const TMap_Compiler_Face_Session face(std::make_unique<TChosen_File_Face>(window, argv[1]));
    TPaint_Counter counter;
    window.Preview_Box().installEventFilter(&counter);

    const auto start = std::chrono::steady_clock::now();
    window.Load_And_Compile();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    window.Preview_Box().removeEventFilter(&counter);
    std::cout << seconds << ' ' << counter.Paints << '\n'
              << window.Status_Label().text().toStdString() << '\n';
    return window.Form().Map_Saved() ? 0 : 1;
}
