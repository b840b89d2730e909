// Entry point of the map compiler.
//
//   starhold-map-compiler MAPFILE
//
// compiles MAPFILE into a compiled map beside the program and writes the
// run's log there too. The game root is two folders above the program. The
// exit status is 0 exactly when the compiled map was saved.

#include "Frm_Map.h"

#ifdef STARHOLD_GUI
#include "Qt_User_Report.h"
#endif

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    try {
#ifdef STARHOLD_GUI
        // Error windows open where a display exists; without one their lines
        // go to standard error and count as closed.
        const TWindow_Report_Session windows(argc, argv);
#endif
        if (argc < 2) {
            // The main window, for a start without a map file, belongs to the
            // window face that is still to come.
            std::cerr << "usage: starhold-map-compiler MAPFILE\n";
            return 2;
        }
        TFrm_Map form;
        return form.Run_Command_Line(argv[1]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
