#pragma once
// The map compiler comes as two programs in one folder: the command-line
// program, free of any window toolkit, and the window program beside it,
// which shows the main window and the modal error windows. A command-line run
// without a display therefore loads no window libraries (about 13 MB of a
// compile's memory); where a display may exist the command-line program hands
// over to the window program, which finds out whether one really does.

// The window program's file name, in the program's own folder.
extern const char* const Window_Program_Name;

// True when the environment names a display or a window platform.
bool Display_Named();

// Runs the window program in place of this process with the same arguments
// when a display is named and the window program is there. Returns when this
// process goes on as it is: no display named, no window program, or its start
// failed.
void Hand_Over_To_Window_Program(char** Argv);
