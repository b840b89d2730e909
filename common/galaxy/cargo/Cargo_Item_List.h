#pragma once
// The cargo of a space object or colony: population, facilities, units,
// supplies and ordnance. The list numbers its items (ids are not reused while
// the list lives), owns them, answers totals and searches, adds and removes
// population, supplies and ordnance, spreads damage over the items and saves
// itself inside its colony's record. Changes the owner must see are told to
// it through Update_Colony.

#include "core/text/Text_Helpers.h"
#include "galaxy/cargo/Cargo_Abilities.h"
#include "galaxy/cargo/Cargo_Item.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TSpace_Object;
class TValue_Reader;
class TValue_Writer;
class TVehicle_Design_Component;
class TDamage_Type;
class TVehicle_Size;

class TCargo_Item_List {
public:
    explicit TCargo_Item_List(TSpace_Object* Owner = nullptr)
        : Owner(Owner), Abilities(std::make_unique<TCargo_Item_List_Abilities>(Owner)) {}
    TCargo_Item_List(const TCargo_Item_List&) = delete;
    TCargo_Item_List& operator=(const TCargo_Item_List&) = delete;

    TSpace_Object* Get_Owner() const { return Owner; }
    // What the cargo brings to its owner (races, facilities, units).
    TCargo_Item_List_Abilities& Get_Abilities() const { return *Abilities; }
    int32_t Count() const { return static_cast<int32_t>(Items.size()); }
    int32_t Get_Last_ID() const { return Last_ID; }
    void Set_Last_ID(int32_t ID) { Last_ID = ID; }

    // Frees every item; Last_ID is kept so that ids are not handed out twice.
    void Clear() { Items.clear(); }
    // Item I for 1 <= I <= Count, else nil.
    TCargo_Item* Get_Item(int32_t I) const;
    TCargo_Item* Find_By_ID(int32_t ID) const;
    // The next id in 1..1,999,999,999 that no item holds.
    int32_t New_ID();
    // Appends a copy of Template under a new id (the template stays the
    // caller's) and answers the id; Empire_ID other than 0 is given to it.
    int32_t Add(const TCargo_Item& Template, bool Notify, uint16_t Empire_ID);
    // Index outside 1..Count deletes nothing; the owner is told all the same.
    void Delete(int32_t Index, bool Notify);
    void Delete_By_ID(int32_t ID, bool Notify);
    // Copies of the source's items under their own ids, and its Last_ID.
    void Assign(const TCargo_Item_List& Source, bool Notify);
    void Notify_Owner() const;
    // True unless an item's save fails.
    bool Save(TValue_Writer& W) const;
    // Replaces the list with the stored one; answers whether every item
    // loaded. A damaged or short record raises ERead_Error or ERange_Error
    // and leaves the list as it was.
    bool Load(TValue_Reader& R);

    // Totals and searches; integer sums raise EInt_Overflow past 32 bits.
    int32_t Get_Total_Damage() const;
    int32_t Get_Total_Storage() const;
    int32_t Get_Storage_Of_Kind(uint8_t Kind) const;
    int32_t Get_Structure_Left_Of_Kind(uint8_t Kind) const;
    int32_t Get_Value_Of_Kind(uint16_t Empire, uint8_t Kind) const;
    int32_t Count_Units() const;
    int32_t Get_Population_Total() const;
    // The race with the largest population (the first of equals); 0 when
    // no population is above 0.
    uint16_t Get_Largest_Race() const;
    int32_t Get_Race_Value_1(uint16_t Race_ID) const;
    // Value_1 weighted by population, each term truncated.
    int32_t Get_Average_Value_1() const;
    bool All_Races_Native(uint8_t Atmosphere) const;
    bool Has_Race_Without_Ability_116() const;
    float Get_Supplies_Total() const;
    float Get_Ordnance_Total() const;
    bool Has_Non_Supply_Items() const;
    int32_t Count_Components_At_Location(uint8_t Location) const;
    // Component K counted over the units allowed at Location; nil past them.
    TVehicle_Design_Component* Get_Component_At_Location(uint8_t Location, int32_t K) const;
    // The first unit's vehicle size; nullptr when the list holds no unit.
    const TVehicle_Size* Get_First_Vehicle_Size() const;
    float Get_Max_Design_Pair_Value(int32_t I) const;
    void Get_Upkeep(uint16_t Empire, const TCargo_Upkeep_Percents& Percents,
                    TResource_Amounts& Amounts) const;
    bool Has_Foreign_Units(uint16_t Empire) const;
    // The one empire that owns every unit at location 19; 0 for none or two.
    uint16_t Get_Sole_Unit_Empire() const;
    int32_t Count_Facilities_With_Ability(uint16_t Empire, uint16_t Ability_Type) const;
    int32_t Count_Facilities_Named(const std::string& Name) const;

    void Set_Empire(uint16_t Empire_ID);
    void Set_Design_Slot_Values(int32_t Slot, int32_t Value);
    void Set_All_Value_1(int32_t V, bool Notify);
    void Set_All_Value_2(float V, bool Notify);
    // Takes population from the races that can lose it, in list order;
    // answers what was taken. A negative Amount takes nothing.
    int32_t Remove_Population(int32_t Amount, bool Notify);
    // Units take what fits first (when Fill_Units), the rest goes to the
    // first supplies item or a new one. A negative Amount takes from the
    // first supplies item only.
    void Add_Supplies(bool Notify, bool Fill_Units, float Amount);
    void Add_Ordnance(bool Notify, bool Fill_Units, float Amount);
    void Regenerate(uint8_t Mode, double Elapsed);
    void Fill_Unit_Supplies(uint16_t Empire);
    void Fill_Unit_Ordnance(uint16_t Empire);
    // Deals Damage to items drawn at random, as the damage type allows (by
    // kind, and by its requirements for the owner's empire, which see a
    // facility in slot 3 and a unit's item in slot 34); used-up items are
    // removed. Answers True when nothing but supplies and
    // ordnance is left.
    bool Apply_Damage(const TCargo_Damage_Context& Context, float Damage);
    bool Apply_Damage_To_Item(int32_t Item_ID, const TCargo_Damage_Context& Context, float Damage);

    void List_Item_Texts(TString_List& Lines) const;
    void List_Facility_Texts(TString_List& Lines) const;
    void List_Race_Names(TString_List& Lines) const;
    void List_Population_Amounts(TString_List& Lines) const;

    // Whether the owner keeps its units from taking supplies and ordnance
    // as they arrive; False without an owner.
    bool Owner_Skips_Unit_Refill() const;

private:
    template <typename TFunction> int32_t Sum(TFunction Of) const;
    int32_t Index_Of_ID(int32_t ID) const;
    bool Meets_Requirements(TDamage_Type& Type, const TCargo_Item& Item) const;
    void Add_Amount(bool Notify, bool Fill_Units, float Amount, uint8_t Kind);

    TSpace_Object* Owner = nullptr;
    std::vector<std::unique_ptr<TCargo_Item>> Items;
    std::unique_ptr<TCargo_Item_List_Abilities> Abilities;
    int32_t Last_ID = 0;
};
