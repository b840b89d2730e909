#pragma once
// One component of a vehicle design: an instance of a component type with
// its level, mount position, structure and the values of its type's
// abilities already computed for it.

#include <cstdint>
#include <string>
#include <vector>

struct TAbility_Query_Record;
class TVehicle_Design;

// Component kinds.
enum : uint8_t {
    Component_Kind_Armor = 1,
    // Hit by mount position; a unit lives while one of these is not fully
    // damaged.
    Component_Kind_Position_A = 2,
    Component_Kind_Position_B = 3,
};

struct TComponent_Ability_Value {
    int32_t Range = 0;
    float Value_1 = 0.0f;
    float Value_2 = 0.0f;
    std::string Text_1;
    std::string Text_2;
};

class TVehicle_Design_Component {
public:
    uint8_t Kind = 0;
    int32_t Component_Type = 0; // index into Ship_Components
    int32_t Level = 0;
    uint16_t Row = 0;
    uint16_t Column = 0;
    // The empire under which its abilities are tested.
    uint16_t Empire_ID = 0;
    // The design that owns it (not owned).
    const TVehicle_Design* Design = nullptr;
    int32_t Condition = 0; // damage taken
    int32_t Max_Structure = 0;
    // Points taken off each hit before the component is damaged.
    int32_t Damage_Reduction = 0;
    int32_t Quantity = 0;
    int32_t Ability_Count = 0;
    // One entry per ability of its type, the first for ability 1.
    std::vector<TComponent_Ability_Value> Ability_Values;

    void Set_Empire_ID(uint16_t Empire) { Empire_ID = Empire; }
    void Set_Design(const TVehicle_Design* Owner) { Design = Owner; }
    void Set_Condition(int32_t Value) { Condition = Value; }
    int32_t Get_Quantity() const { return Quantity; }

    // Appends to the result list one result (Query.Copies copies) per ability
    // of its type in the query's scope category, with this component's
    // values; no formula is evaluated. Nothing without a type or abilities.
    // An ability without an entry in Ability_Values gets the values 0.
    void Add_Ability_Results(const TAbility_Query_Record& Query) const;
};
