#pragma once
// The set-up of a running game (chosen when a game starts). The map compiler
// never creates it: Game_Setup stays empty, and the model's readers of its
// switches answer as documented where they use it.

#include <cstdint>
#include <memory>

// Visibility modes.
constexpr uint8_t Visibility_Where_Present = 3; // every sector of a system where one has an object
constexpr uint8_t Visibility_Full = 4;          // everything, everywhere

class TGame_Setup {
public:
    // Set: planet and asteroid values are amounts; clear: percentages.
    bool Raw_Values = false;
    // 1 or more: every empire plays as AI-controlled.
    int32_t AI_Control_Switch = 0;
    uint8_t Visibility_Mode = 0;
    // 1..4: how strongly AI empires' production is scaled.
    uint8_t Multiplier_Mode = 1;
};

extern std::unique_ptr<TGame_Setup> Game_Setup;

// The production factor of the set-up's multiplier mode: 1.0 for mode 1,
// the game settings' factors for modes 2..4, 0.0 for any other mode (and
// without game settings).
double Get_Options_Multiplier(const TGame_Setup& Setup);
