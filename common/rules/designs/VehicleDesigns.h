#pragma once
// A vehicle design: a vehicle size, a list of components and abilities of
// its own; the units that colonies and fleets carry are built from designs.
//
// Formulas see a design in slot 12 as a TAbility_Holder_Object.

#include "core/game/Global.h"
#include "rules/abilities/Abilities_Formula_World.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/designs/VehicleDesignComponentList.h"
#include "rules/designs/Vehicle_Statistics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TVehicle_Size;

constexpr int Design_Slot_Count = 24;

class TVehicle_Design : public TAbility_Holder_Object, public TStatistics_Vehicle {
public:
    TVehicle_Design();
    TVehicle_Design(const TVehicle_Design&) = delete;
    TVehicle_Design& operator=(const TVehicle_Design&) = delete;

    int32_t ID = 0;
    std::string Name;
    uint16_t Empire_ID = 0;
    uint16_t Vehicle_Size_ID = 0; // index into Vehicle_Sizes
    uint16_t Design_Level = 0;
    float Value_A = 0.0f; // supply capacity
    float Value_B = 0.0f; // ordnance capacity
    // The value of one unit of the design.
    int32_t Value = 0;
    // The storage a unit takes, which is also its full structure.
    int32_t Size = 0;
    // A unit's upkeep before scaling.
    TResource_Amounts Costs;
    // The summed quantity of its components, against which formulas measure
    // the share of components with an ability.
    int32_t Total_Quantity = 0;
    // Owner kind 12 both.
    std::unique_ptr<TAbilities_Inherent> Abilities;
    std::unique_ptr<TAbilities_Inherent> Extra_Abilities;
    TVehicle_Design_Component_List Components;
    std::array<int32_t, Design_Slot_Count + 1> Slot_Values{}; // 1..24
    bool Changed = false;
    std::array<float, 2> Pair_Values{}; // values 1, 2
    // Units of the design destroyed, captured and their damage dealt; losses
    // also count in the design statistics of the design's empire.
    TVehicle_Statistics Statistics;

    TAbilities_Base* Get_Ability_Holder() const override { return Abilities.get(); }
    uint16_t Get_Ability_Empire() const override { return Empire_ID; }
    uint16_t Get_Statistics_Empire() const override { return Empire_ID; }
    // An id beyond a word has no place in the design statistics: none.
    uint16_t Get_Statistics_Design_ID() const override {
        return ID >= 1 && ID <= UINT16_MAX ? static_cast<uint16_t>(ID) : 0;
    }

    TAbilities_Inherent* Get_Abilities() const { return Abilities.get(); }
    TAbilities_Inherent* Get_Extra_Abilities() const { return Extra_Abilities.get(); }
    // Marks the design changed when Value differs from the stored one. A
    // slot outside 1..24 raises ERange_Error.
    void Set_Slot_Value(int32_t Slot, int32_t Value);
    // Component I (nullptr outside 1..count), stamped with this design's
    // empire and with this design: the shared component changes.
    TVehicle_Design_Component* Get_Component(int32_t I) const;
    // The size of Vehicle_Size_ID; nullptr for 0, past the table or empty.
    TVehicle_Size* Get_Vehicle_Size() const;
    // The size's vehicle type; 0 without a size.
    uint8_t Get_Vehicle_Type() const;
    float Get_Value_A() const { return Value_A; }
    float Get_Value_B() const { return Value_B; }
    // Pair value I for 1, 2; 0.0 otherwise.
    float Get_Pair_Value(int32_t I) const;
    // Ships (type 1) and bases (type 2) have fixed mount locations; unit
    // types allow what their table says; no size allows none.
    bool Is_Mount_Location_Allowed(uint8_t Location) const;
};
