#pragma once
// One entry of the cargo a space object carries. The item holds what every
// kind shares (id, kind, the saved extras) and owns the data of its kind,
// to which each operation dispatches. Items are made, numbered and saved by
// their list (Cargo_Item_List.h).

#include "core/game/Global.h"
#include "galaxy/cargo/Cargo_Item_Details.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

class TCargo_Item_List;
class TValue_Reader;
class TValue_Writer;

enum : uint8_t {
    Cargo_Kind_None = 0,
    Cargo_Kind_Population = 1,
    Cargo_Kind_Facility = 2,
    Cargo_Kind_Unit = 3,
    Cargo_Kind_Supplies = 4,
    Cargo_Kind_Ordnance = 5,
};

// The two percentages of upkeep the items read: [1] units, [2] facilities,
// [3] population ([0] is not read).
struct TCargo_Upkeep_Percents {
    float Percent[4]{};
};

// Where and by whom damage is dealt, as the items pass it on.
struct TCargo_Damage_Context {
    int32_t Attacker_ID = 0;
    uint16_t Damage_Type = 0;
    int32_t Direction = 0;
    uint8_t Pass_A = 0, Pass_B = 0;
    uint8_t Quiet = 0;
    int32_t Pass_C = 0;
    int32_t System = 0;
    int32_t Sector = 0;
    uint8_t Refresh = 0;
};

class TCargo_Item {
public:
    explicit TCargo_Item(TCargo_Item_List* Owner_List = nullptr) : Owner_List(Owner_List) {}
    TCargo_Item(const TCargo_Item&) = delete;
    TCargo_Item& operator=(const TCargo_Item&) = delete;

    TCargo_Item_List* const Owner_List;
    int32_t ID = 0;
    uint8_t Kind = Cargo_Kind_None;
    bool Flag = false;
    TVector3 Vector;
    float Extra = 0.0f;

    // Copies the common fields and a fresh copy of the source's details.
    void Assign(const TCargo_Item& Source);
    // Both answer True; Load raises ERead_Error or ERange_Error where the
    // stream does not hold an item (the item may then be half read and is to
    // be dropped).
    bool Save(TValue_Writer& W) const;
    bool Load(TValue_Reader& R);
    void Set_ID(int32_t New_ID) { ID = New_ID; }
    bool Has_Details() const { return !std::holds_alternative<std::monostate>(Details); }
    void Free_Details() { Details = std::monostate{}; }

    // Kind 1..5 with fresh details (all 0); any other kind without details.
    void Make_Kind(uint8_t New_Kind);
    void Make_Supplies(float Amount);
    void Make_Ordnance(float Amount);
    void Set_Empire(uint16_t Empire_ID);
    uint16_t Get_Empire() const;
    int32_t Get_Storage() const;
    int32_t Get_Damage() const;
    int32_t Get_Structure_Left() const;
    int32_t Get_Value(uint16_t Empire) const;
    std::string Get_Text() const;

    void Get_Facility_Values(int32_t& Facility_Index, int32_t& Level, int32_t& Damage_Taken,
                             int32_t& Structure) const;
    void Set_Facility_Values(int32_t Facility_Index, int32_t Level, int32_t Damage_Taken,
                             int32_t Structure);
    void Get_Population_Values(uint16_t& Race_ID, uint16_t& Empire_ID, int32_t& Amount) const;
    void Get_Population_Details(uint16_t& Race_ID, uint16_t& Empire_ID, int32_t& Value_1,
                                float& Value_2) const;
    void Set_Population_Values(uint16_t Race_ID, uint16_t Empire_ID, int32_t Amount, int32_t Value_1,
                               float Value_2);
    void Get_Supplies_Amount(float& Amount) const;
    void Set_Supplies_Amount(float Amount);
    void Get_Ordnance_Amount(float& Amount) const;
    void Set_Ordnance_Amount(float Amount);

    TCargo_Item_Population* Get_Population() { return Get_If<TCargo_Item_Population>(Cargo_Kind_Population); }
    TCargo_Item_Facility* Get_Facility() { return Get_If<TCargo_Item_Facility>(Cargo_Kind_Facility); }
    TCargo_Item_Unit* Get_Unit() { return Get_If<TCargo_Item_Unit>(Cargo_Kind_Unit); }
    const TCargo_Item_Unit* Get_Unit() const {
        return const_cast<TCargo_Item*>(this)->Get_Unit();
    }
    TVehicle_Size* Get_Unit_Vehicle_Size() const;
    int32_t Get_Unit_Component_Count() const;
    TVehicle_Design_Component* Get_Unit_Component(int32_t K);
    bool Is_Unit_Location_Allowed(uint8_t Location) const;
    void Set_Design_Slot_Value(int32_t Slot, int32_t Value);
    float Get_Design_Pair_Value(int32_t I) const;

    // Deals Damage (what is left of it on return); answers True when the
    // item is used up or destroyed. A hit is reported to the empire that
    // loses, the attacker and the designs (Cargo_Damage_Reports.h).
    bool Apply_Damage(const TCargo_Damage_Context& Context, float& Damage);
    // Clears Amounts, then the upkeep of the kind.
    void Get_Upkeep(uint16_t Empire, const TCargo_Upkeep_Percents& Percents,
                    TResource_Amounts& Amounts) const;
    // A unit's shields and repairs (TCargo_Item_Unit::Regenerate).
    void Regenerate(uint8_t Mode, double Elapsed);
    void Fill_Unit_Supplies();
    void Fill_Unit_Ordnance();
    // A unit takes what fits and answers what is left; other kinds answer
    // Amount unchanged.
    float Add_Unit_Supplies(float Amount);
    float Add_Unit_Ordnance(float Amount);

private:
    template <typename T> T* Get_If(uint8_t Of_Kind) {
        return Kind == Of_Kind ? std::get_if<T>(&Details) : nullptr;
    }
    template <typename T> const T* Get_If(uint8_t Of_Kind) const {
        return Kind == Of_Kind ? std::get_if<T>(&Details) : nullptr;
    }

    std::variant<std::monostate, TCargo_Item_Population, TCargo_Item_Facility, TCargo_Item_Unit,
                 TCargo_Item_Supplies, TCargo_Item_Ordnance>
        Details;
};
