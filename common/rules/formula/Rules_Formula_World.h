#pragma once
// The rules side of the formula world: the built-ins that ask the game's
// rules tables (the slot-11 vehicle size's value, the slot-22 race's traits,
// the requirement pair, the slot-12 design's components, the slot-21
// empire's race, the tech areas), on top of the ability side. The galaxy
// side derives from this class.
//
// A design answers these when it was put in slot 12 as a
// TAbility_Holder_Object, as the ability questions about it need.

#include "rules/abilities/Abilities_Formula_World.h"

class TRules_Formula_World : public TAbilities_Formula_World {
public:
    // The slot-11 size's formula for no empire at Slot_Params[11] (which must
    // fit 16 bits); 0 without a size.
    int32_t Vehicle_Size_Value(const TFormula_Object_Pointers& Objects) const override;
    bool Race_Has_Trait(const TFormula_Object_Pointers& Objects, const std::string& Name) const override;
    // Requirement Number of the requirement pair's set, at the pair's level,
    // for no empire.
    bool Requirement_Met(const TFormula_Object_Pointers& Objects, int32_t Number) const override;
    bool Design_Has_Component(const TFormula_Object_Pointers& Objects,
                              const std::string& Name) const override;
    std::optional<TQuantity_Share> Design_Ability_Share(const TFormula_Object_Pointers& Objects,
                                                       const std::string& Type_Name,
                                                       const std::string& Object_Text) const override;
    int32_t Design_Components_Named(const TFormula_Object_Pointers& Objects,
                                    const std::string& Name) const override;
    int32_t Total_Tech_Area_Levels() const override;
    std::optional<std::string> Native_Physical_Type_Name(
        const TFormula_Object_Pointers& Objects) const override;
};
