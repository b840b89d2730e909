#pragma once
// The component types of the game's rules: the parts vehicle designs are
// built from. Text group 72.

#include "core/text/Text_Helpers.h"
#include "rules/abilities/Abilities_Formula_World.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/tables/Rule_Table.h"

#include <memory>
#include <string>

// A component type sits in formula slot 1 when a damage type's requirements
// judge the components it may hit.
class TShip_Component : public TAbility_Holder_Object {
public:
    TShip_Component();
    TShip_Component(const TShip_Component&) = delete;
    TShip_Component& operator=(const TShip_Component&) = delete;

    std::string Name;
    // Further names the type answers to.
    TString_List Names;
    // The type's abilities; each component of a design carries its own values
    // for them (owner kind 34, as the cargo units that carry them).
    std::unique_ptr<TAbilities_Inherent> Abilities;

    TAbilities_Base* Get_Ability_Holder() const override { return Abilities.get(); }

    // Some further name equals Name ignoring case.
    bool Has_Listed_Name(const std::string& Name) const;
};

extern TRule_Table<TShip_Component> Ship_Components;
