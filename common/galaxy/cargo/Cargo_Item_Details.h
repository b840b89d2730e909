#pragma once
// The kind-specific data of a cargo item: a population of one race, a
// facility, a unit built from a vehicle design, supplies or ordnance. The
// item (Cargo_Item.h) owns one of these and dispatches to it.

#include "core/game/Global.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCargo_Item;
class TCargo_Item_Unit_Abilities;
class TDamage_Type;
class TGame_Settings;
class TValue_Reader;
class TValue_Writer;
class TVehicle_Design;
class TVehicle_Design_Component;
class TVehicle_Size;

// What a hit did to an item: whether it was dealt at all (there was damage
// and a damage type that reaches the kind), whether it destroyed the item,
// and an amount of the kind (population killed; a facility's structure
// before the hit).
struct TCargo_Hit {
    bool Dealt = false;
    bool Destroyed = false;
    int32_t Amount = 0;
};

// A single setting of the game; 0 while no settings are loaded.
float Cargo_Setting(float TGame_Settings::* Setting);

class TCargo_Item_Population {
public:
    uint16_t Race_ID = 0;
    uint16_t Empire_ID = 0;
    int32_t Amount = 0;
    int32_t Value_1 = 0;
    float Value_2 = 0.0f;

    void Save(TValue_Writer& W) const;
    // Before "0.77" Value_2 was stored as an integer.
    void Load(TValue_Reader& R);
    int32_t Get_Storage() const;
    int32_t Get_Value() const;
    std::string Get_Text() const;
    // Amount of the hit: the population killed.
    TCargo_Hit Apply_Damage(uint16_t Damage_Type, float& Damage);
    void Get_Upkeep(TResource_Amounts& Amounts, float Percent) const;
};

class TCargo_Item_Facility {
public:
    int32_t Facility_Index = 0;
    int32_t Level = 0;
    int32_t Damage_Taken = 0;
    int32_t Structure = 0;

    void Save(TValue_Writer& W) const;
    void Load(TValue_Reader& R);
    int32_t Get_Storage() const { return Structure; }
    int32_t Get_Value(uint16_t Empire) const;
    std::string Get_Text() const;
    // Amount of the hit: the structure left before it.
    TCargo_Hit Apply_Damage(uint16_t Damage_Type, float& Damage);
    // The facility's costs for Empire at its level, scaled as the empire
    // scales facility upkeep; nothing without the facility or the empire.
    void Get_Upkeep(uint16_t Empire, TResource_Amounts& Amounts, float Percent) const;
};

class TCargo_Item_Unit {
public:
    explicit TCargo_Item_Unit(const TCargo_Item* Owner_Item) : Owner_Item(Owner_Item) {}
    // Copies every field but the owner: a copy never points at its source's item.
    void Assign(const TCargo_Item_Unit& Source);

    const TCargo_Item* Owner_Item = nullptr;
    uint16_t Empire_ID = 0;
    int32_t Design_ID = 0;
    int32_t Unit_Value = 0;
    int32_t Damage_Total = 0;
    int32_t Size = 0;
    uint16_t Shield_Type = 0;
    float Shields = 0.0f;
    int32_t Max_Shields = 0;
    float Shield_Gain = 0.0f;
    float Shield_Regeneration = 0.0f;
    float Repair_Rate = 0.0f;
    float Repair_Points = 0.0f;
    int32_t Ability_15 = 0, Ability_14 = 0, Ability_12 = 0;
    // Component_Damage[0] is unused; the count is Component_Damage.size() - 1.
    std::vector<int32_t> Component_Damage{0};
    uint16_t Supplies = 0;
    uint16_t Ordnance = 0;

    int32_t Component_Count() const { return static_cast<int32_t>(Component_Damage.size()) - 1; }

    void Save(TValue_Writer& W) const;
    // The stored component values are kept where the design has the
    // component; without the design every stored value is kept. Before
    // "0.82" supplies and ordnance were not stored: the unit is filled.
    void Load(TValue_Reader& R);
    int32_t Get_Storage() const { return Size; }
    int32_t Get_Value() const;
    std::string Get_Text() const;

    TVehicle_Design* Get_Design() const;
    TVehicle_Size* Get_Vehicle_Size() const;
    int32_t Get_Design_Component_Count() const;
    // Component K of the design, stamped with this unit's damage and empire;
    // outside 1..count the damage array is fitted and nil answered.
    TVehicle_Design_Component* Get_Component_At(int32_t K);
    // Sizes the damage array to the design's count, clearing it, when the
    // counts differ; nothing without a design.
    void Fit_Components();
    void Set_Empire(uint16_t Empire);
    // Size, total damage, shields, repair and the keyed ability totals from
    // the design and what the galaxy grants the unit where its carrier is.
    // Shields never end above the maximum: a unit without its design has
    // none. Without the galaxy (and with the design) its values cannot be
    // known, and the stored shields are kept.
    void Refresh();
    // A holder that gathers for this unit; the caller owns it.
    std::unique_ptr<TCargo_Item_Unit_Abilities> New_Abilities();
    void Sum_Damage();
    // Over the armour components: their full structure and their damage.
    void Sum_Armor(int32_t& Max, int32_t& Damage);
    void Add_Component_Damage(int32_t K, int32_t Amount, bool Do_Refresh);
    void Remove_Component_Damage(int32_t K, int32_t Amount, bool Do_Refresh);
    bool Is_Location_Allowed(uint8_t Location) const;
    float Get_Supply_Capacity() const;
    float Get_Ordnance_Capacity() const;
    // Below 0 stores 0, above 65000 stores 65000.
    void Set_Supplies(float V) { Supplies = Clamp_Load(V); }
    void Set_Ordnance(float V) { Ordnance = Clamp_Load(V); }
    void Fill_Supplies() { Set_Supplies(Get_Supply_Capacity()); }
    void Fill_Ordnance() { Set_Ordnance(Get_Ordnance_Capacity()); }
    // Takes what fits and answers what is left of A.
    float Add_Supplies(float A);
    float Add_Ordnance(float A);
    // The design's costs, scaled as Empire scales unit upkeep; nothing
    // without the design or the empire.
    void Get_Upkeep(uint16_t Empire, TResource_Amounts& Amounts, float Percent) const;

    // Shields, then armour, then the components by mount position from the
    // side Direction (0..4; any other side counts as 0). Damage gets what
    // is left. The unit is destroyed when none of its components of the two
    // position kinds stands (a unit without components is). Without its
    // design, damage or a damage type nothing is dealt.
    TCargo_Hit Apply_Damage(uint16_t Damage_Type, int32_t Direction, bool Refresh_After, float& Damage);
    // Components of Component_Kind (that meet Type's requirements, when it
    // has some) hit line by line from the side Direction; answers what is
    // left of D. Stops after four sweeps even with damage left.
    double Damage_Components_By_Position(int32_t Direction, uint8_t Component_Kind, TDamage_Type* Type,
                                         const TVehicle_Design& Design, double D);
    // Mode 1 restores shields and repairs everything repairable; mode 2 lets
    // Elapsed time pass (shields and repair points per 1000 units); any other
    // mode does nothing.
    void Regenerate(uint8_t Mode, double Elapsed);
    // Spends Points on the damaged components whose type can be repaired, in
    // order; points that find nothing to repair are dropped.
    void Repair_Components(float& Points);

private:
    // The refresh's values from the galaxy query, where the carrier is.
    void Take_Galaxy_Values();
    void Hit_Shields(const TDamage_Type& Type, double& D);
    void Hit_Armor(const TDamage_Type& Type, double& D);
    static uint16_t Clamp_Load(float V);
    static float Add_Load(uint16_t& Current, float Capacity, float A);
};

// Supplies and ordnance are an amount each; they differ in the setting that
// gives their storage per unit and in their text.
class TCargo_Item_Supplies {
public:
    float Amount = 0.0f;
};
class TCargo_Item_Ordnance {
public:
    float Amount = 0.0f;
};

// Supplies or ordnance damage: Damage / Setting units are hit (Damage itself
// without a setting); answers True when the amount is used up.
bool Apply_Amount_Damage(float& Amount, float Setting, float& Damage);
