/*
 * Holds one vehicle design's slot values, components, size lookup and allowed mount locations. The
 * constructor creates both ability lists owned by the design and points the statistics back at the
 * design. Components come from the shared list and are stamped with this design and its empire
 * each time they are fetched. A type above the built-in ones defers to the global unit-type table.
 */
#include "rules/designs/VehicleDesigns.h"

#include "core/errors/Checked_Math.h"
#include "rules/designs/Datafile_VehicleSize.h"
#include "rules/designs/Vehicle_Types.h"
#include "rules/designs/Vehicle_Unit_Types.h"

TVehicle_Design::TVehicle_Design()
    : Abilities(std::make_unique<TAbilities_Inherent>(this, Owner_Kind_Vehicle_Design)),
      Extra_Abilities(std::make_unique<TAbilities_Inherent>(this, Owner_Kind_Vehicle_Design)) {
    // Statistics reach the empire and design id through this pointer; without it,
    // Update_Design_Statistics does nothing. Copying is deleted, so no copy carries a pointer to
    // another design.
    Statistics.Vehicle = this;
}

void TVehicle_Design::Set_Slot_Value(int32_t Slot, int32_t New_Value) {
    int32_t& stored = Slot_Values[static_cast<size_t>(Range_Check(Slot, 1, Design_Slot_Count))];
    // Changed is only ever set here, never cleared; writing the value already stored leaves it as
    // it was.
    if (stored != New_Value) Changed = true;
    stored = New_Value;
}

TVehicle_Design_Component* TVehicle_Design::Get_Component(int32_t I) const {
    TVehicle_Design_Component* component = Components.Get_Item(I);
    if (component) {
        component->Set_Empire_ID(Empire_ID);
        component->Set_Design(this);
    }
    return component;
}

TVehicle_Size* TVehicle_Design::Get_Vehicle_Size() const { return Vehicle_Sizes.Get(Vehicle_Size_ID); }

uint8_t TVehicle_Design::Get_Vehicle_Type() const {
    const TVehicle_Size* size = Get_Vehicle_Size();
    return size ? size->Vehicle_Type : 0;
}

float TVehicle_Design::Get_Pair_Value(int32_t I) const {
    // Pair 1 is element 0 and pair 2 is element 1.
    return I == 1 || I == 2 ? Pair_Values[static_cast<size_t>(I - 1)] : 0.0f;
}

bool TVehicle_Design::Is_Mount_Location_Allowed(uint8_t Location) const {
    const uint8_t type = Get_Vehicle_Type();
    // Locations open to both ships and bases; ships add 13..16, so location 14 is allowed on a
    // ship and refused on a base.
    const bool common = Location == 1 || (Location >= 4 && Location <= 11) || Location == 20 ||
                        Location == 21 || Location == 27;
    switch (type) {
    case Vehicle_Type_Ship: return common || (Location >= 13 && Location <= 16);
    case Vehicle_Type_Base: return common;
    default:
        // The unit type is the type minus 7, so type 9 asks about unit type 2; types 0 and 3..7
        // give 0 or less, which Is_Location_Allowed refuses.
        return Vehicle_Unit_Types && Vehicle_Unit_Types->Is_Location_Allowed(type - Last_Built_In_Vehicle_Type, Location);
    }
}
