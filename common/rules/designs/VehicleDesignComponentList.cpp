/*
 * Owns a design's components in insertion order, numbered from 1, and answers formula questions by
 * looking up each component's type in Ship_Components. Null components and those whose type is not
 * found are skipped by every query.
 */
#include "rules/designs/VehicleDesignComponentList.h"

#include "core/errors/Checked_Math.h"
#include "core/text/Text_Helpers.h"
#include "rules/designs/Datafile_ShipComponent.h"

namespace {
const TShip_Component* Type_Of(const TVehicle_Design_Component& Component) {
    return Ship_Components.Get(Component.Component_Type);
}
} // namespace

TVehicle_Design_Component* TVehicle_Design_Component_List::Get_Item(int32_t I) const {
    if (I < 1 || I > Count()) return nullptr;
    return Items[static_cast<size_t>(I - 1)].get();
}

int32_t TVehicle_Design_Component_List::Add(std::unique_ptr<TVehicle_Design_Component> Component) {
    // The number is computed before the push, so an overflowing count raises before the list
    // changes.
    const int32_t number = Checked_Add(Count(), int32_t{1});
    Items.push_back(std::move(Component));
    return number;
}

bool TVehicle_Design_Component_List::Has_Component_Named(const std::string& Name) const {
    for (const auto& component : Items)
        if (const TShip_Component* type = component ? Type_Of(*component) : nullptr;
            type && type->Has_Listed_Name(Name))
            return true;
    return false;
}

int32_t TVehicle_Design_Component_List::Sum_Quantity_With_Ability(uint16_t Ability_Type,
                                                                   const std::string& Text,
                                                                   int32_t Value) const {
    int32_t sum = 0;
    for (const auto& component : Items) {
        const TShip_Component* type = component ? Type_Of(*component) : nullptr;
        if (!type) continue;
        TAbilities_Inherent& abilities = *type->Abilities;
        const uint16_t empire = component->Empire_ID;
        bool has = false;
        // Text takes precedence over Value. With Text set, Value is ignored; with Text empty and
        // Value 0 or negative, only the type is tested.
        if (!Text.empty())
            has = abilities.Has_Ability_Text_1(empire, Ability_Type, Text, component->Level);
        else if (Value < 1)
            has = abilities.Has_Ability_Type(empire, Ability_Type);
        else
            has = abilities.Has_Ability_Integer_Value(empire, Ability_Type, Value, component->Level);
        // Each matching component adds its whole quantity: two matches of quantity 3 and 5 give 8.
        if (has) sum = Checked_Add(sum, component->Get_Quantity());
    }
    return sum;
}

int32_t TVehicle_Design_Component_List::Count_Components_Named(const std::string& Name) const {
    int32_t count = 0;
    for (const auto& component : Items)
        if (const TShip_Component* type = component ? Type_Of(*component) : nullptr;
            type && Same_Text(type->Name, Name))
            ++count;
    return count;
}
