#pragma once
// The set-up of a running game (chosen when a game starts). The map compiler
// never creates it: Game_Setup stays empty, and the model's readers of its
// flags answer as documented where they use it.

#include <cstdint>
#include <memory>

class TGame_Setup {
public:
    // Set: planet and asteroid values are amounts; clear: percentages.
    bool Raw_Values = false;
    // 3: an empire sees every sector of a system where it has an object.
    uint8_t Visibility_Mode = 0;
};

extern std::unique_ptr<TGame_Setup> Game_Setup;
