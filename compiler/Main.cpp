// Entry point of the map compiler. Until the compile itself lands, the program
// loads the game's text table from the game folder two levels above it and
// reports whether it loaded.

#include "Datafile_Main_Strings.h"
#include "File_System.h"
#include "Path_Settings.h"

#ifdef STARHOLD_GUI
#include "Qt_User_Report.h"
#endif

#include <iostream>

int main(int argc, char** argv) {
#ifdef STARHOLD_GUI
    // Error lists and messages open windows where a display exists; without
    // one they go to standard error.
    const TWindow_Report_Session windows(argc, argv);
#else
    (void)argc;
    (void)argv;
#endif
    Base_Folder = Program_Folder() + "../../";
    Path_Settings = std::make_unique<TPath_Settings>();
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    const bool loaded = Load_Main_Strings();
    if (loaded)
        std::cout << "Text table loaded: " << Path_Settings->Get_Main_Strings_File() << '\n';
    Main_Strings.reset();
    Path_Settings.reset();
    return loaded ? 0 : 1;
}
