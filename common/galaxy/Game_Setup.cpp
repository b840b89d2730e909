/*
 * Defines the global game set-up pointer, which starts empty.
 */
#include "Game_Setup.h"

std::unique_ptr<TGame_Setup> Game_Setup;
