#pragma once
// The start-up work of the program's units, run once before the main window
// exists, and the shut-down in reverse when the object goes.

#include "media/Media_Startup.h"

#include <optional>

// Runs the start-up into Startup. When it fails the error is shown to the
// user (in a window where one is up, else on standard error) under the
// program's title, and the answer is False: the program must end.
bool Start_Program_Units(std::optional<TMedia_Startup>& Startup);

// The command-line run: the usage line without a map file, else the compile
// of the map named first. Answers the exit status: 0 exactly when the
// compiled map was saved, 2 for the usage line.
int Compile_From_Command_Line(int Argc, char** Argv);
