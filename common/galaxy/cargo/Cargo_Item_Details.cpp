/*
 * Implements the kind-specific cargo data. Each kind saves and loads its fields in a fixed order,
 * turns its amount into storage, value and text through the race, facility and design tables, and
 * takes a share of incoming damage, handing back through the Damage reference what it did not
 * absorb. A unit's derived values (size, damage total, shields, repair, keyed ability totals) are
 * recomputed by Refresh from its design and a galaxy query scoped to the carrier's system and
 * sector. Load and Set_Empire call Refresh, and component damage changes call it when asked, so
 * the derived fields follow the stored ones. Supplies and ordnance share one damage helper that
 * takes their storage setting.
 */
#include "galaxy/cargo/Cargo_Item_Details.h"

#include "core/errors/Checked_Math.h"
#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/abilities/Abilities_Galactic.h"
#include "galaxy/cargo/Cargo_Abilities.h"
#include "galaxy/cargo/Cargo_Item.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/empire/Empire_Bonus.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/empire/Vehicle_Design_List.h"
#include "galaxy/objects/SpaceObject_Base.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Name_Lists.h"
#include "rules/designs/VehicleDesigns.h"
#include "rules/game/Datafile_DamageTypes.h"
#include "rules/game/Datafile_Facility.h"
#include "rules/game/RaceList.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <algorithm>

// Reads one member of the global settings through a pointer-to-member, so one helper serves every
// setting; with no settings object the answer is 0, which makes population storage and value 0.
float Cargo_Setting(float TGame_Settings::* Setting) {
    return Game_Settings ? (*Game_Settings).*Setting : 0.0f;
}

// Population ------------------------------------------------------------

void TCargo_Item_Population::Save(TValue_Writer& W) const {
    // The field order is the stream format: Load reads the same five values in the same order, so
    // both must change together.
    Write_Word(W, Race_ID);
    Write_Word(W, Empire_ID);
    Write_Integer(W, Amount);
    Write_Integer(W, Value_1);
    Write_Single(W, Value_2);
}

void TCargo_Item_Population::Load(TValue_Reader& R) {
    Race_ID = Read_Word(R);
    Empire_ID = Read_Word(R);
    Amount = Read_Integer(R);
    Value_1 = Read_Integer(R);
    Value_2 = Version_At_Least("0.77") ? Read_Single(R) : static_cast<float>(Read_Integer(R));
}

int32_t TCargo_Item_Population::Get_Storage() const {
    // Storage is Amount times a per-population setting, truncated through Checked_Trunc; e.g. 1500
    // at a setting of 0.01 gives 15.
    return Checked_Trunc<int32_t>(static_cast<double>(Amount) * Cargo_Setting(&TGame_Settings::Setting_223));
}

int32_t TCargo_Item_Population::Get_Value() const {
    return Checked_Trunc<int32_t>(static_cast<double>(Amount) * Cargo_Setting(&TGame_Settings::Setting_224));
}

std::string TCargo_Item_Population::Get_Text() const {
    const TRace* race = Main_Race_List ? Main_Race_List->Get_Race_By_ID(Race_ID) : nullptr;
    // With the race known, the text is its name, a joining word from the main text table and the
    // formatted amount; an unknown race or a missing race list falls back to a generic label and
    // the amount.
    if (race) return race->Name + " " + Main_Text(10, 2) + " " + Format_Amount_Text(Amount);
    return Main_Text(10, 1) + " " + Format_Amount_Text(Amount);
}

TCargo_Hit TCargo_Item_Population::Apply_Damage(uint16_t Damage_Type, float& Damage) {
    TCargo_Hit hit;
    if (Damage <= 0) return hit;
    // Without a damage type nothing is hit and the damage passes on.
    const TDamage_Type* type = Get_Damage_Type(Damage_Type);
    if (!type) return hit;
    hit.Dealt = true;
    const float factor = type->Population_Factor;
    // The kill count is Damage times the type's population factor, truncated; e.g. 100 people,
    // factor 2, Damage 80: 160 would die, so all 100 die, 100 / 2 = 50 points are spent and 30
    // pass on.
    int32_t killed = Checked_Trunc<int32_t>(double{Damage} * factor);
    // Any population left ends the hit: Damage becomes 0 even when the factor is 0 and nothing was
    // killed.
    if (Amount > killed) {
        Amount -= killed;
        Damage = 0;
    } else {
        killed = Amount;
        Amount = 0;
        hit.Destroyed = true;
        // The people killed are turned back into damage points by dividing by the factor; a factor
        // of 0 or less skips the division and counts one point per person.
        if (factor > 0) Damage -= static_cast<float>(Checked_Trunc<int32_t>(static_cast<double>(killed) / factor));
        else Damage -= static_cast<float>(killed);
    }
    hit.Amount = killed;
    return hit;
}

void TCargo_Item_Population::Get_Upkeep(TResource_Amounts& Amounts, float Percent) const {
    const TRace* race = Main_Race_List ? Main_Race_List->Get_Race_By_ID(Race_ID) : nullptr;
    // A population's upkeep is worked out by its race for the given percent; without a known race,
    // Amounts is left as it was.
    if (race) race->Get_Population_Modifiers(Amount, Amounts, Percent);
}

// Facility --------------------------------------------------------------

void TCargo_Item_Facility::Save(TValue_Writer& W) const {
    // Same order as Load below: index, level, damage taken, structure.
    Write_Integer(W, Facility_Index);
    Write_Integer(W, Level);
    Write_Integer(W, Damage_Taken);
    Write_Integer(W, Structure);
}

void TCargo_Item_Facility::Load(TValue_Reader& R) {
    Facility_Index = Read_Integer(R);
    Level = Read_Integer(R);
    Damage_Taken = Read_Integer(R);
    Structure = Read_Integer(R);
}

int32_t TCargo_Item_Facility::Get_Value(uint16_t Empire) const {
    // Facility_Index is looked up in the facilities table; an index the table does not hold gives
    // a value of 0, and the text below is then empty.
    const TFacility* facility = Facilities.Get(Facility_Index);
    return facility ? facility->Evaluate_Value(Empire, static_cast<uint16_t>(Level)) : 0;
}

std::string TCargo_Item_Facility::Get_Text() const {
    const TFacility* facility = Facilities.Get(Facility_Index);
    return facility ? facility->Name : std::string();
}

TCargo_Hit TCargo_Item_Facility::Apply_Damage(uint16_t Damage_Type, float& Damage) {
    TCargo_Hit hit;
    if (Damage <= 0) return hit;
    const TDamage_Type* type = Get_Damage_Type(Damage_Type);
    // A facility percentage of 0 (or no damage type) lets the whole damage
    // pass on: turning what is left back into damage points would divide by 0.
    const double share = type ? type->Get_Factor_B() / 100.0 : 0.0;
    if (share <= 0) return hit;
    hit.Dealt = true;
    // Only share of the raw damage reaches the structure, e.g. Factor_B 50 and Damage 100 give d =
    // 50. hit.Amount is the structure left; if d covers it, the rest of d is kept and the facility
    // destroyed, otherwise d is added to Damage_Taken and nothing remains.
    double d = share * Damage;
    hit.Amount = Checked_Sub(Structure, Damage_Taken);
    if (hit.Amount <= d) {
        d -= hit.Amount;
        Damage_Taken = Structure;
        hit.Destroyed = true;
    } else {
        Damage_Taken = Checked_Trunc<int32_t>(Damage_Taken + d);
        d = 0;
    }
    if (Damage_Taken < 0) Damage_Taken = 0;
    // What remains of d becomes raw damage again by dividing by share: e.g. 30 structure left and
    // d 50 leave 20, and 20 / 0.5 gives 40 points that pass on.
    Damage = static_cast<float>(Checked_Trunc<int32_t>(d / share));
    return hit;
}

void TCargo_Item_Facility::Get_Upkeep(uint16_t Empire, TResource_Amounts& Amounts, float Percent) const {
    const TFacility* facility = Facilities.Get(Facility_Index);
    const TEmpire* empire = Main_Empire_List ? Main_Empire_List->Get_Empire(Empire) : nullptr;
    if (!facility || !empire) return;
    TResource_Amounts costs{};
    // Costs are evaluated for the empire at the facility's level into a local buffer, then the
    // empire scales them into Amounts.
    facility->Cost.Evaluate_Costs(Empire, static_cast<uint16_t>(Level), costs);
    empire->Scale_Upkeep(costs, 3, Percent, Amounts);
}

// Unit ------------------------------------------------------------------

void TCargo_Item_Unit::Assign(const TCargo_Item_Unit& Source) {
    // The owner is saved before the member-wise copy, which overwrites Owner_Item along with every
    // other field, and is restored after it.
    const TCargo_Item* owner = Owner_Item;
    *this = Source;
    Owner_Item = owner;
}

void TCargo_Item_Unit::Save(TValue_Writer& W) const {
    Write_Word(W, Empire_ID);
    Write_Integer(W, Design_ID);
    Write_Integer(W, Unit_Value);
    Write_Single(W, Shields);
    // The count is written before the values, and indices run from 1 to match the unused slot 0 of
    // Component_Damage.
    Write_Integer(W, Component_Count());
    for (int32_t k = 1; k <= Component_Count(); ++k) Write_Integer(W, Component_Damage[static_cast<size_t>(k)]);
    // Supplies and ordnance are stored as words; Clamp_Load keeps them within 0..65000.
    Write_Word(W, Supplies);
    Write_Word(W, Ordnance);
}

void TCargo_Item_Unit::Load(TValue_Reader& R) {
    Empire_ID = Read_Word(R);
    Design_ID = Read_Integer(R);
    Unit_Value = Read_Integer(R);
    Shields = Read_Single(R);
    const int32_t stored = Read_Stored_Count(R);
    // Without its design the unit keeps every stored value; the array only
    // grows as values are actually read, so a huge count cannot claim memory.
    const bool has_design = Get_Design() != nullptr;
    // With a design, the array takes the design's count first, so stored values past that count
    // are read but dropped, and values the stream lacks keep what the array held.
    if (has_design) Fit_Components();
    else Component_Damage.assign(1, 0);
    // Every stored value is read, even one that is dropped, so the stream stays aligned for the
    // fields that follow.
    for (int32_t k = 1; k <= stored; ++k) {
        const int32_t value = Read_Integer(R);
        if (!has_design) Component_Damage.push_back(value);
        else if (k <= Component_Count()) Component_Damage[static_cast<size_t>(k)] = value;
    }
    if (Version_At_Least("0.82")) {
        Supplies = Read_Word(R);
        Ordnance = Read_Word(R);
    } else {
        Fill_Supplies();
        Fill_Ordnance();
    }
    // This must come last, once Design_ID and Component_Damage are in place, since it derives
    // size, damage total and shields from them.
    Refresh();
}

int32_t TCargo_Item_Unit::Get_Value() const {
    const TVehicle_Design* design = Get_Design();
    return design ? design->Value : 0;
}

std::string TCargo_Item_Unit::Get_Text() const {
    const TVehicle_Design* design = Get_Design();
    return design ? design->Name : std::string();
}

// Each call looks the design up by ID in the global list, so every design-based answer is 0, empty
// or nil while the list or the design is missing.
TVehicle_Design* TCargo_Item_Unit::Get_Design() const {
    return Vehicle_Design_List ? Vehicle_Design_List->Find_By_ID(Design_ID) : nullptr;
}

TVehicle_Size* TCargo_Item_Unit::Get_Vehicle_Size() const {
    const TVehicle_Design* design = Get_Design();
    return design ? design->Get_Vehicle_Size() : nullptr;
}

int32_t TCargo_Item_Unit::Get_Design_Component_Count() const {
    const TVehicle_Design* design = Get_Design();
    return design ? design->Components.Count() : 0;
}

TVehicle_Design_Component* TCargo_Item_Unit::Get_Component_At(int32_t K) {
    const TVehicle_Design* design = Get_Design();
    // K is checked against both the design's count and this unit's count, since the two can differ
    // until Fit_Components runs; a bad K triggers that fit.
    if (!design || K < 1 || K > design->Components.Count() || K > Component_Count()) {
        Fit_Components();
        return nullptr;
    }
    TVehicle_Design_Component* component = design->Components.Get_Item(K);
    if (!component) return nullptr;
    // The component object belongs to the design and so serves every unit of it; it is stamped
    // with this unit's condition and empire on each call.
    component->Set_Condition(Component_Damage[static_cast<size_t>(K)]);
    component->Set_Empire_ID(Empire_ID);
    return component;
}

void TCargo_Item_Unit::Fit_Components() {
    const TVehicle_Design* design = Get_Design();
    if (!design) return;
    const int32_t count = design->Components.Count();
    // Resizing clears every damage value; when the counts are equal the array is left untouched.
    if (count != Component_Count()) Component_Damage.assign(static_cast<size_t>(count) + 1, 0);
}

void TCargo_Item_Unit::Set_Empire(uint16_t Empire) {
    Empire_ID = Empire;
    Refresh();
}

void TCargo_Item_Unit::Refresh() {
    // The derived values are zeroed first, so a unit without its design keeps them all at 0.
    Max_Shields = 0;
    Shield_Gain = 0;
    Shield_Type = 0;
    Shield_Regeneration = 0;
    Repair_Rate = 0;
    Ability_15 = Ability_14 = Ability_12 = 0;
    if (const TVehicle_Design* design = Get_Design()) {
        Size = design->Size;
        Sum_Damage();
        // What the galaxy grants cannot be known without it: the stored
        // shields stay until it exists.
        if (!System_List) return;
        Take_Galaxy_Values();
    }
    // A unit without its design has no shields left to keep.
    if (Shields > static_cast<float>(Max_Shields)) Shields = static_cast<float>(Max_Shields);
}

void TCargo_Item_Unit::Take_Galaxy_Values() {
    // The carrier is reached through the owner item, its list and the list's owner; if any link is
    // missing the query uses system 0 and sector 0.
    const TSpace_Object* carrier = Owner_Item && Owner_Item->Owner_List ? Owner_Item->Owner_List->Get_Owner() : nullptr;
    const int32_t system = carrier ? carrier->System_Number : 0;
    const int32_t location = carrier ? carrier->Sector : 0;
    TGalaxy_Abilities& galaxy = System_List->Get_Galaxy_Abilities();
    const std::unique_ptr<TCargo_Item_Unit_Abilities> holder = New_Abilities();
    // From here on every ability total is gathered against this unit's holder.
    galaxy.Set_Source(Empire_ID, system, location, Owner_Kind_Cargo_Unit, holder.get());
    // The holder goes with this refresh: the query object must not keep it.
    struct TSource_Reset {
        TGalaxy_Abilities& Galaxy;
        ~TSource_Reset() { Galaxy.Set_Source(0, 0, 0); }
    } reset{galaxy};
    Max_Shields = galaxy.Get_Ability_145_Total_2(Empire_ID, 0);
    if (Empire_Bonus_Switch > 0) Max_Shields = Checked_Add(Max_Shields, Get_Empire_Bonus(Empire_ID));
    Shield_Gain = static_cast<float>(galaxy.Get_Ability_146_Total(Empire_ID, 0));
    Shield_Regeneration = galaxy.Get_Ability_148_Total_2(Empire_ID, 0);
    Repair_Rate = galaxy.Get_Ability_18_Total(Empire_ID, 0);
    Shield_Type = galaxy.Get_Ability_145_Min(Empire_ID, 0);
    const uint16_t shield_names = Name_Lists ? Name_Lists->Get_Count_A() : 0;
    // A shield type above the count of shield names falls back to 0.
    if (Shield_Type > shield_names) Shield_Type = 0;
    Ability_15 = galaxy.Get_Ability_15_Total_By_Key(Empire_ID, 0);
    Ability_14 = galaxy.Get_Ability_14_Total_By_Key(Empire_ID, 0);
    Ability_12 = galaxy.Get_Ability_12_Total_By_Key(Empire_ID, 0);
}

std::unique_ptr<TCargo_Item_Unit_Abilities> TCargo_Item_Unit::New_Abilities() {
    return std::make_unique<TCargo_Item_Unit_Abilities>(*this);
}

void TCargo_Item_Unit::Sum_Damage() {
    int32_t total = 0;
    for (int32_t k = 1; k <= Component_Count(); ++k)
        total = Checked_Add(total, Component_Damage[static_cast<size_t>(k)]);
    Damage_Total = total;
}

void TCargo_Item_Unit::Add_Component_Damage(int32_t K, int32_t Amount, bool Do_Refresh) {
    // An out-of-range K only fits the array, which may clear it. Without Do_Refresh, Damage_Total
    // and the shields stay as they were until the next Refresh.
    if (K < 1 || K > Component_Count()) {
        Fit_Components();
        return;
    }
    int32_t& value = Component_Damage[static_cast<size_t>(K)];
    value = Checked_Add(value, Amount);
    if (Do_Refresh) Refresh();
}

void TCargo_Item_Unit::Remove_Component_Damage(int32_t K, int32_t Amount, bool Do_Refresh) {
    if (K < 1 || K > Component_Count()) {
        Fit_Components();
        return;
    }
    int32_t& value = Component_Damage[static_cast<size_t>(K)];
    // Removal never drives a component's damage below 0.
    value = std::max(Checked_Sub(value, Amount), 0);
    if (Do_Refresh) Refresh();
}

bool TCargo_Item_Unit::Is_Location_Allowed(uint8_t Location) const {
    const TVehicle_Design* design = Get_Design();
    return design && design->Is_Mount_Location_Allowed(Location);
}

float TCargo_Item_Unit::Get_Supply_Capacity() const {
    const TVehicle_Design* design = Get_Design();
    return design ? design->Get_Value_A() : 0.0f;
}

float TCargo_Item_Unit::Get_Ordnance_Capacity() const {
    const TVehicle_Design* design = Get_Design();
    return design ? design->Get_Value_B() : 0.0f;
}

uint16_t TCargo_Item_Unit::Clamp_Load(float V) {
    // The negated test also turns NaN into 0.
    if (!(V > 0)) return 0;
    if (V > 65000) return 65000;
    return static_cast<uint16_t>(V);
}

float TCargo_Item_Unit::Add_Load(uint16_t& Current, float Capacity, float A) {
    if (A <= 0) return A;
    // room may be negative when the load is above capacity; A then covers it, the load drops to
    // the capacity and the excess is added to what is returned. E.g. capacity 100, load 80, A 50:
    // the load becomes 100 and 30 is returned.
    const float room = Capacity - Current;
    if (A >= room) {
        Current = Clamp_Load(Current + room);
        return A - room;
    }
    Current = Clamp_Load(Current + A);
    return 0;
}

void TCargo_Item_Unit::Get_Upkeep(uint16_t Empire, TResource_Amounts& Amounts, float Percent) const {
    const TVehicle_Design* design = Get_Design();
    const TEmpire* empire = Main_Empire_List ? Main_Empire_List->Get_Empire(Empire) : nullptr;
    if (design && empire) empire->Scale_Upkeep(design->Costs, 2, Percent, Amounts);
}

float TCargo_Item_Unit::Add_Supplies(float A) { return Add_Load(Supplies, Get_Supply_Capacity(), A); }
float TCargo_Item_Unit::Add_Ordnance(float A) { return Add_Load(Ordnance, Get_Ordnance_Capacity(), A); }

// Supplies and ordnance -------------------------------------------------

bool Apply_Amount_Damage(float& Amount, float Setting, float& Damage) {
    if (Damage <= 0) return false;
    // d is the number of units the damage reaches; a setting of 0 or less counts one unit per
    // damage point.
    const float d = Setting > 0 ? Damage / Setting : Damage;
    if (d < Amount) {
        Amount -= d;
        Damage = 0;
        return false;
    }
    const float a = Amount;
    Amount = 0;
    // A used-up amount spends a × Setting points, truncated; e.g. Amount 10, Setting 2, Damage 30:
    // d = 15, so 20 points are spent and 10 pass on. With Setting 0, Damage is left unchanged.
    Damage -= static_cast<float>(Checked_Trunc<int32_t>(double{a} * Setting));
    return true;
}
