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
// Where a display is named, this program hands over to the window program
// beside it (Window_Program.h), which does all of the above with windows;
// otherwise it runs here without loading any window library.
//
// Before anything else the units' start-up work runs (COM for the audio
// units, the list of sound output devices, the clock); when it fails the
// program shows why and ends with status 1. Shut-down runs in reverse as main
// returns.

#include "Huge_Page_Heap.h"
#include "Program_Startup.h"
#include "Window_Program.h"
#include "media/platform/openal/OpenAL_Sound_Output.h"

#include <exception>
#include <iostream>
#include <optional>

int main(int argc, char** argv) {
    Hand_Over_To_Window_Program(argv);
    if (Run_Wants_Huge_Page_Heap(argc, argv)) Restart_With_Huge_Page_Heap(argv);
    try {
        Sound_Output = std::make_unique<TOpenAL_Sound_Output>();
        std::optional<TMedia_Startup> startup;
        if (!Start_Program_Units(startup)) return 1;
        return Compile_From_Command_Line(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
