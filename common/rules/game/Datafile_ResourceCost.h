#pragma once
// The resource cost of a rule record: one formula per resource 1..3,
// evaluated for an empire at a level. Text group 66.

#include "core/game/Global.h"
#include "rules/formula/Formula_Object_Pointers.h"

#include <array>
#include <cstdint>

class TResource_Cost {
public:
    // The record that owns the cost, given to the formulas in Owner_Slot
    // (parameter 0); slot 0 gives it to none.
    TFormula_Object_Ref Owner;
    uint8_t Owner_Slot = 0;
    std::array<int32_t, 4> Cost_Formulas{}; // resources 1..3; 0 = no formula

    // Each resource's formula with the empire's record and race (when Empire
    // is found), the owner and the level variable, truncated; 0 without a
    // formula. A value outside 32 bits raises ERange_Error.
    void Evaluate_Costs(uint16_t Empire, uint16_t Level, TResource_Amounts& Costs) const;
};
