#pragma once
// The ability side of the formula world: the built-ins that ask an object's
// ability holder (has the slot-1 object or the slot-3 facility an ability
// type; the total or count of a type on the slot-12 design). The galaxy side
// derives from this class to add its own questions, and the program installs
// that one world with Set_Formula_World.
//
// An object answers these questions when it was put in its slot as a
// TAbility_Holder_Object (see Formula_Object_Pointers.h: a slot hands an
// object back only under the type it was stored as).

#include "rules/formula/Formula_World.h"

#include <cstdint>

class TAbilities_Base;

class TAbility_Holder_Object {
public:
    virtual ~TAbility_Holder_Object() = default;
    // The holder that answers for the object; nullptr when it has none.
    virtual TAbilities_Base* Get_Ability_Holder() const = 0;
    // The empire the object belongs to (a design's empire); 0 for none.
    virtual uint16_t Get_Ability_Empire() const { return 0; }
    // The level number 0..5 of an object that has levels (in slot 1).
    virtual int32_t Get_Level_Number() const { return 0; }
};

class TAbilities_Formula_World : public TFormula_World {
public:
    // The level number of the slot-1 object; nullopt without one.
    std::optional<int32_t> Level_Object_Level(const TFormula_Object_Pointers& Objects) const override;
    // Has the holder of slot 1 or 3 the type named Name for the slot-21
    // empire's number (0 without one)?
    bool Holder_Has_Ability(const TFormula_Object_Pointers& Objects, int Slot,
                            const std::string& Name) const override;
    // Total of value Which (1 or 2) of the type named Name over the slot-12
    // design's abilities, for the design's empire; 0 without design or type.
    double Design_Ability_Total(const TFormula_Object_Pointers& Objects, const std::string& Name,
                                int32_t Which) const override;
    int32_t Design_Ability_Count(const TFormula_Object_Pointers& Objects,
                                 const std::string& Name) const override;
};
