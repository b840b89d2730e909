/*
 * Turns the abilities of a component's type into result records without evaluating formulas,
 * taking the values from the component's stored Ability_Values.
 */
#include "rules/designs/VehicleDesignComponentObj.h"

#include "rules/abilities/Abilities_Const.h"
#include "rules/abilities/Abilities_Global.h"
#include "rules/designs/Datafile_ShipComponent.h"

void TVehicle_Design_Component::Add_Ability_Results(const TAbility_Query_Record& Query) const {
    // A component with Ability_Count below 1 adds nothing, even when its type has abilities.
    if (Ability_Count < 1) return;
    const TShip_Component* type = Ship_Components.Get(Component_Type);
    if (!type) return;
    const TAbilities_Inherent& holder = *type->Abilities;
    const int32_t n = holder.Get_Count();
    for (int32_t i = 1; i <= n; ++i) {
        const TAbility_Record ability = holder.Get_Ability(i);
        if (!Is_Scope_In_Category(ability.Scope, Query.Scope_Category)) continue;
        TAbility_Result_Record r;
        r.Ability_Type = ability.Ability_Type;
        r.Holder_ID = holder.Get_Holder_ID();
        // The 1-based number within the type's holder, which matches Ability_Values index k, that
        // is, i - 1.
        r.Ability_Index = i;
        r.Empire = Query.Empire;
        r.System = Query.System;
        r.Location = Query.Location;
        r.Scope = ability.Scope;
        const auto k = static_cast<size_t>(i - 1);
        // When Ability_Values is shorter than the type's list, the later abilities keep the
        // record's default values; e.g. 2 entries for 3 abilities leaves ability 3 unfilled.
        if (Query.Evaluate && k < Ability_Values.size()) {
            const TComponent_Ability_Value& values = Ability_Values[k];
            r.Range = values.Range;
            if (Query.Value_1_As_Text)
                r.Value_Texts.Set(0, values.Text_1);
            else
                r.Values[0] = values.Value_1;
            if (Query.Value_2_As_Text)
                r.Value_Texts.Set(1, values.Text_2);
            else
                r.Values[1] = values.Value_2;
        }
        if (Query.With_Description) {
            r.Description = ability.Description;
            // This runs after the range and values are set, so it receives the filled record.
            if (!Query.Raw_Description) r.Description = Describe_Ability_Result(r.Description, r);
        }
        Append_Ability_Result(r, Query.Copies);
    }
}
