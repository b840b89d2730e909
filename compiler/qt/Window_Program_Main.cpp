// Entry point of the map compiler's window program, which the command-line
// program hands over to where a display is named (Window_Program.h). It takes
// the same arguments: without one it opens the main window where a display
// really exists; with a map file it compiles it as the command-line program
// does, showing the error windows on the display, or on standard error when
// none answers.

#include "Huge_Page_Heap.h"
#include "Program_Startup.h"
#include "Qt_Frm_Map_Window.h"
#include "Qt_Map_Compiler_Face.h"
#include "media/platform/openal/OpenAL_Sound_Output.h"
#include "media/platform/qt/Qt_User_Report.h"

#include <exception>
#include <iostream>
#include <optional>

int main(int argc, char** argv) {
    if (Run_Wants_Huge_Page_Heap(argc, argv)) Restart_With_Huge_Page_Heap(argv);
    try {
        // Started only where a display server really accepts a connection.
        const TWindow_Report_Session windows(argc, argv);
        Sound_Output = std::make_unique<TOpenAL_Sound_Output>();
        std::optional<TMedia_Startup> startup;
        if (!Start_Program_Units(startup)) return 1;
        std::optional<TMap_Compiler_Face_Session> face;
        if (windows.Active()) {
            QApplication::setApplicationName(QStringLiteral("Starhold - Map Compiler"));
            face.emplace(std::make_unique<TQt_Map_Compiler_Face>());
            if (argc < 2) {
                TQt_Frm_Map_Window window;
                window.show();
                return QApplication::exec();
            }
        }
        return Compile_From_Command_Line(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
