#pragma once
// The facilities of the game's rules: what colonies build. A facility has a
// value formula, a cost, and abilities that its colony gains. Text group 45.
//
// Formulas see a facility in slot 3 as a TAbility_Holder_Object, with the
// facility's level as the slot's parameter.

#include "rules/abilities/Abilities_Formula_World.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/game/Datafile_ResourceCost.h"
#include "rules/tables/Rule_Table.h"

#include <cstdint>
#include <memory>
#include <string>

class TFormula_Line;

class TFacility : public TAbility_Holder_Object {
public:
    TFacility();
    TFacility(const TFacility&) = delete;
    TFacility& operator=(const TFacility&) = delete;

    std::string Name;
    int32_t Value_Formula = 0; // formula-list index; 0 = none
    // Its owner is this facility, in slot 3.
    TResource_Cost Cost;
    // Owner kind 3.
    std::unique_ptr<TAbilities_Inherent> Abilities;

    TAbilities_Base* Get_Ability_Holder() const override { return Abilities.get(); }

    // The value formula for Empire at Level, truncated; 0 without a formula.
    // A value outside 32 bits raises ERange_Error.
    int32_t Evaluate_Value(uint16_t Empire, uint16_t Level) const;
    // Clears Formula's slots; puts in the empire's record and race when
    // Empire is found, and this facility in slot 3 with Level.
    void Set_Formula_Objects(TFormula_Line& Formula, uint16_t Empire, uint16_t Level) const;
};

extern TRule_Table<TFacility> Facilities;
