#pragma once
// The vehicle sizes of the game's rules: the hull a design is built on, of
// one vehicle type, with a value formula and abilities. Text group 78.
//
// Formulas see a size in slot 11 with the level as the slot's parameter.

#include "rules/abilities/Abilities_Inherent.h"
#include "rules/tables/Rule_Table.h"

#include <cstdint>
#include <memory>
#include <string>

class TVehicle_Size {
public:
    TVehicle_Size();
    TVehicle_Size(const TVehicle_Size&) = delete;
    TVehicle_Size& operator=(const TVehicle_Size&) = delete;

    std::string Name;
    // 1..7 the built-in vehicle types; 8 and above unit type (type - 7).
    uint8_t Vehicle_Type = 0;
    int32_t Value_Formula = 0; // formula-list index; 0 = none
    // Owner kind 11.
    std::unique_ptr<TAbilities_Inherent> Abilities;

    // The value formula with the empire's record and race (when Empire is
    // found), this size in slot 11 and the level variable, truncated; 0
    // without a formula. A value outside 32 bits raises ERange_Error.
    int32_t Evaluate_Formula(uint16_t Empire, uint16_t Level) const;
};

extern TRule_Table<TVehicle_Size> Vehicle_Sizes;
