#pragma once
// The start-up work of the program's units, run once before the main window
// exists, and the shut-down in reverse when the object goes.

#include "Media_Startup.h"

#include <optional>

// Runs the start-up into Startup. When it fails the error is shown to the
// user (in a window where one is up, else on standard error) under the
// program's title, and the answer is False: the program must end.
bool Start_Program_Units(std::optional<TMedia_Startup>& Startup);
