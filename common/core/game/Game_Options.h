#pragma once
// The player's game options. The game creates and saves them; this program
// never does, so everything that reads them finds them absent (sound effects
// off).

#include <cstdint>
#include <memory>

struct TGame_Options {
    // Non-zero: sound effects are played.
    uint8_t Sound_Effects = 1;
    // Surfaces made for the display are kept in system memory.
    bool Surfaces_In_System_Memory = false;
};

extern std::unique_ptr<TGame_Options> Game_Options;
