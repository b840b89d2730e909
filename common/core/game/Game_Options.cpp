/*
 * Defines the options holder, which starts null.
 */
#include "core/game/Game_Options.h"

std::unique_ptr<TGame_Options> Game_Options;
