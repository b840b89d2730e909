// Entry point of the map compiler.
//
//   starhold-map-compiler            (with a display) the main window
//   starhold-map-compiler MAPFILE    compiles MAPFILE without the main window
//
// The command-line run compiles MAPFILE into a compiled map beside the program
// and writes the run's log there too; a display is used only for the modal
// error windows, whose lines go to standard error without one. The game root
// is two folders above the program. The exit status of a command-line run is
// 0 exactly when the compiled map was saved.
//
// Before anything else the units' start-up work runs (COM for the audio
// units, the list of sound output devices, the clock); when it fails the
// program shows why and ends with status 1. Shut-down runs in reverse as main
// returns.

#include "Frm_Map.h"
#include "Huge_Page_Heap.h"
#include "OpenAL_Sound_Output.h"
#include "Program_Startup.h"

#ifdef STARHOLD_GUI
#include "Qt_Frm_Map_Window.h"
#include "Qt_Map_Compiler_Face.h"
#include "Qt_User_Report.h"
#endif

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

namespace {
// Below this a map compiles in a few tens of milliseconds, about what a new
// start of the program costs.
constexpr std::uintmax_t Huge_Page_Map_Size = 16u << 20;

// The window may compile any map; a command-line run knows its map.
bool Wants_Huge_Page_Heap(int argc, char** argv) {
    if (argc < 2) return true;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(argv[1], error);
    return !error && size >= Huge_Page_Map_Size;
}
} // namespace

int main(int argc, char** argv) {
    if (Wants_Huge_Page_Heap(argc, argv)) Restart_With_Huge_Page_Heap(argv);
    try {
#ifdef STARHOLD_GUI
        // Started only where a display server really accepts a connection.
        const TWindow_Report_Session windows(argc, argv);
#endif
        Sound_Output = std::make_unique<TOpenAL_Sound_Output>();
        std::optional<TMedia_Startup> startup;
        if (!Start_Program_Units(startup)) return 1;
#ifdef STARHOLD_GUI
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
#endif
        if (argc < 2) {
            std::cerr << "usage: starhold-map-compiler MAPFILE\n"
                         "(without MAPFILE the main window opens where a display exists)\n";
            return 2;
        }
        TFrm_Map form;
        return form.Run_Command_Line(argv[1]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
