#pragma once
// A game-wide bonus per empire (1..24) that colonies add to their reserve
// and shields while the switch is on. The game fills both; they start at 0.

#include <array>
#include <cstdint>

extern std::array<int32_t, 25> Empire_Bonus_Table; // 1..24
extern int32_t Empire_Bonus_Switch;

// The bonus of Empire 1..24; 0 for any other number.
int32_t Get_Empire_Bonus(uint16_t Empire);
