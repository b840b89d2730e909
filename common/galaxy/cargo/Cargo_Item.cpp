/*
 * TCargo_Item keeps common fields plus a variant Details whose alternative follows Kind. Each
 * accessor asks for the alternative of the kind it serves and falls back to 0, an empty string,
 * nullptr or untouched outputs when the item holds another kind. Save and Load write and read the
 * common fields, then a has-details flag, then the kind's own payload, so the two must change
 * together. Apply_Damage sends a hit to the kind's own damage method and then to the
 * Cargo_Damage_Reports functions.
 */
#include "galaxy/cargo/Cargo_Item.h"

#include "core/errors/Errors.h"
#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/cargo/Cargo_Damage_Reports.h"
#include "rules/designs/VehicleDesigns.h"
#include "rules/settings/Datafile_GameSettings.h"

namespace {

int32_t Amount_Storage(float Amount, float TGame_Settings::* Setting) {
    // Supplies and ordnance take storage as amount times a per-kind setting, truncated by
    // Checked_Trunc. For example, an amount of 10 with a setting of 2.5 gives 25.
    return Checked_Trunc<int32_t>(double{Amount} * Cargo_Setting(Setting));
}

} // namespace

void TCargo_Item::Make_Kind(uint8_t New_Kind) {
    // Kind is set even for a value with no case, whose details are then freed.
    Kind = New_Kind;
    switch (New_Kind) {
    case Cargo_Kind_Population: Details.emplace<TCargo_Item_Population>(); break;
    case Cargo_Kind_Facility: Details.emplace<TCargo_Item_Facility>(); break;
    // A unit is built with a pointer back to this item.
    case Cargo_Kind_Unit: Details.emplace<TCargo_Item_Unit>(this); break;
    case Cargo_Kind_Supplies: Details.emplace<TCargo_Item_Supplies>(); break;
    case Cargo_Kind_Ordnance: Details.emplace<TCargo_Item_Ordnance>(); break;
    default: Free_Details();
    }
}

void TCargo_Item::Assign(const TCargo_Item& Source) {
    // Self-assignment returns early, because Free_Details below would otherwise destroy what is
    // being copied.
    if (&Source == this) return;
    ID = Source.ID;
    Flag = Source.Flag;
    Vector = Source.Vector;
    Extra = Source.Extra;
    Free_Details();
    Kind = Source.Kind;
    if (!Source.Has_Details()) return;
    // Details are made for the source's kind, so a source whose details do
    // not match its kind copies none.
    if (const auto* unit = Source.Get_If<TCargo_Item_Unit>(Cargo_Kind_Unit)) {
        // The unit is rebuilt with this item as its owner and then assigned, rather than the
        // variant being copied, so its back pointer names this item and not Source.
        Details.emplace<TCargo_Item_Unit>(this).Assign(*unit);
        return;
    }
    switch (Source.Kind) {
    case Cargo_Kind_Population:
    case Cargo_Kind_Facility:
    case Cargo_Kind_Supplies:
    case Cargo_Kind_Ordnance:
        // This test relies on each kind's alternative sitting at the variant index equal to its
        // Kind value.
        if (Source.Details.index() == Source.Kind) Details = Source.Details;
        break;
    default: break;
    }
}

// Writes in the order ID, Kind, Flag, Vector, Extra, has-details, payload; Load reads in the same
// order. Supplies and ordnance write only their amount. The result is always true.
bool TCargo_Item::Save(TValue_Writer& W) const {
    Write_Integer(W, ID);
    Write_Byte(W, Kind);
    Write_Boolean(W, Flag);
    Write_Vector(W, Vector);
    Write_Single(W, Extra);
    // The flag is written even when no payload follows, so Load knows whether to read one.
    Write_Boolean(W, Has_Details());
    if (const auto* p = Get_If<TCargo_Item_Population>(Cargo_Kind_Population)) p->Save(W);
    else if (const auto* f = Get_If<TCargo_Item_Facility>(Cargo_Kind_Facility)) f->Save(W);
    else if (const auto* u = Get_If<TCargo_Item_Unit>(Cargo_Kind_Unit)) u->Save(W);
    else if (const auto* s = Get_If<TCargo_Item_Supplies>(Cargo_Kind_Supplies)) Write_Single(W, s->Amount);
    else if (const auto* o = Get_If<TCargo_Item_Ordnance>(Cargo_Kind_Ordnance)) Write_Single(W, o->Amount);
    return true;
}

bool TCargo_Item::Load(TValue_Reader& R) {
    ID = Read_Integer(R);
    Kind = Read_Byte(R);
    Flag = Read_Boolean(R);
    Read_Vector(R, Vector);
    Extra = Read_Single(R);
    const bool has_details = Read_Boolean(R);
    Free_Details();
    // Without the flag, or with a kind outside Cargo_Kind_Population..Cargo_Kind_Ordnance, no
    // payload is read and the item keeps no details. It still reports true.
    if (!has_details || Kind < Cargo_Kind_Population || Kind > Cargo_Kind_Ordnance) return true;
    // Builds an empty detail of the kind so the matching Load below has somewhere to read into.
    Make_Kind(Kind);
    if (auto* p = Get_If<TCargo_Item_Population>(Cargo_Kind_Population)) p->Load(R);
    else if (auto* f = Get_If<TCargo_Item_Facility>(Cargo_Kind_Facility)) f->Load(R);
    else if (auto* u = Get_If<TCargo_Item_Unit>(Cargo_Kind_Unit)) u->Load(R);
    else if (auto* s = Get_If<TCargo_Item_Supplies>(Cargo_Kind_Supplies)) s->Amount = Read_Single(R);
    else if (auto* o = Get_If<TCargo_Item_Ordnance>(Cargo_Kind_Ordnance)) o->Amount = Read_Single(R);
    return true;
}

void TCargo_Item::Make_Supplies(float Amount) {
    Make_Kind(Cargo_Kind_Supplies);
    // std::get cannot fail here, because Make_Kind has just emplaced this alternative.
    std::get<TCargo_Item_Supplies>(Details).Amount = Amount;
}

void TCargo_Item::Make_Ordnance(float Amount) {
    Make_Kind(Cargo_Kind_Ordnance);
    std::get<TCargo_Item_Ordnance>(Details).Amount = Amount;
}

void TCargo_Item::Set_Empire(uint16_t Empire_ID) {
    // Only population and units carry an empire. Other kinds ignore this call, and Get_Empire
    // gives 0 for them.
    if (auto* p = Get_Population()) p->Empire_ID = Empire_ID;
    else if (auto* u = Get_Unit()) u->Set_Empire(Empire_ID);
}

uint16_t TCargo_Item::Get_Empire() const {
    if (const auto* p = Get_If<TCargo_Item_Population>(Cargo_Kind_Population)) return p->Empire_ID;
    if (const auto* u = Get_Unit()) return u->Empire_ID;
    return 0;
}

// The Setting_225 and Setting_227 values used for supplies and ordnance are also used by
// Apply_Damage below.
int32_t TCargo_Item::Get_Storage() const {
    if (const auto* p = Get_If<TCargo_Item_Population>(Cargo_Kind_Population)) return p->Get_Storage();
    if (const auto* f = Get_If<TCargo_Item_Facility>(Cargo_Kind_Facility)) return f->Get_Storage();
    if (const auto* u = Get_Unit()) return u->Get_Storage();
    if (const auto* s = Get_If<TCargo_Item_Supplies>(Cargo_Kind_Supplies))
        return Amount_Storage(s->Amount, &TGame_Settings::Setting_225);
    if (const auto* o = Get_If<TCargo_Item_Ordnance>(Cargo_Kind_Ordnance))
        return Amount_Storage(o->Amount, &TGame_Settings::Setting_227);
    return 0;
}

int32_t TCargo_Item::Get_Damage() const {
    if (const auto* f = Get_If<TCargo_Item_Facility>(Cargo_Kind_Facility)) return f->Damage_Taken;
    if (const auto* u = Get_Unit()) return u->Damage_Total;
    return 0;
}

// Facilities and units give structure minus damage through Checked_Sub, so a facility with
// Structure 100 and 30 damage gives 70. Every other kind gives its storage.
int32_t TCargo_Item::Get_Structure_Left() const {
    if (const auto* f = Get_If<TCargo_Item_Facility>(Cargo_Kind_Facility))
        return Checked_Sub(f->Structure, f->Damage_Taken);
    if (const auto* u = Get_Unit()) return Checked_Sub(u->Size, u->Damage_Total);
    return Get_Storage();
}

// Empire matters only to facilities. Supplies and ordnance truncate their amount, so 12.7 gives
// 12.
int32_t TCargo_Item::Get_Value(uint16_t Empire) const {
    if (const auto* p = Get_If<TCargo_Item_Population>(Cargo_Kind_Population)) return p->Get_Value();
    if (const auto* f = Get_If<TCargo_Item_Facility>(Cargo_Kind_Facility)) return f->Get_Value(Empire);
    if (const auto* u = Get_Unit()) return u->Get_Value();
    if (const auto* s = Get_If<TCargo_Item_Supplies>(Cargo_Kind_Supplies)) return Checked_Trunc<int32_t>(s->Amount);
    if (const auto* o = Get_If<TCargo_Item_Ordnance>(Cargo_Kind_Ordnance)) return Checked_Trunc<int32_t>(o->Amount);
    return 0;
}

std::string TCargo_Item::Get_Text() const {
    if (const auto* p = Get_If<TCargo_Item_Population>(Cargo_Kind_Population)) return p->Get_Text();
    if (const auto* f = Get_If<TCargo_Item_Facility>(Cargo_Kind_Facility)) return f->Get_Text();
    if (const auto* u = Get_Unit()) return u->Get_Text();
    // Supplies and ordnance show as a main-text label, a space and the formatted amount. A kind
    // with no match gives an empty string.
    if (const auto* s = Get_If<TCargo_Item_Supplies>(Cargo_Kind_Supplies))
        return Main_Text(10, 4) + " " + Format_Big_Number(s->Amount);
    if (const auto* o = Get_If<TCargo_Item_Ordnance>(Cargo_Kind_Ordnance))
        return Main_Text(10, 5) + " " + Format_Big_Number(o->Amount);
    return {};
}

// The outputs stay untouched when the item is not a facility, so callers must set them beforehand.
// The population getters below follow the same rule.
void TCargo_Item::Get_Facility_Values(int32_t& Facility_Index, int32_t& Level, int32_t& Damage_Taken,
                                      int32_t& Structure) const {
    if (const auto* f = Get_If<TCargo_Item_Facility>(Cargo_Kind_Facility)) {
        Facility_Index = f->Facility_Index;
        Level = f->Level;
        Damage_Taken = f->Damage_Taken;
        Structure = f->Structure;
    }
}

void TCargo_Item::Set_Facility_Values(int32_t Facility_Index, int32_t Level, int32_t Damage_Taken,
                                      int32_t Structure) {
    // Overwrites the whole facility detail, in field order index, level, damage, structure.
    // Nothing happens for other kinds.
    if (auto* f = Get_Facility()) *f = {Facility_Index, Level, Damage_Taken, Structure};
}

void TCargo_Item::Get_Population_Values(uint16_t& Race_ID, uint16_t& Empire_ID, int32_t& Amount) const {
    if (const auto* p = Get_If<TCargo_Item_Population>(Cargo_Kind_Population)) {
        Race_ID = p->Race_ID;
        Empire_ID = p->Empire_ID;
        Amount = p->Amount;
    }
}

void TCargo_Item::Get_Population_Details(uint16_t& Race_ID, uint16_t& Empire_ID, int32_t& Value_1,
                                         float& Value_2) const {
    if (const auto* p = Get_If<TCargo_Item_Population>(Cargo_Kind_Population)) {
        Race_ID = p->Race_ID;
        Empire_ID = p->Empire_ID;
        Value_1 = p->Value_1;
        Value_2 = p->Value_2;
    }
}

void TCargo_Item::Set_Population_Values(uint16_t Race_ID, uint16_t Empire_ID, int32_t Amount,
                                        int32_t Value_1, float Value_2) {
    // Sets all five population fields at once; it does nothing when the item is not population.
    if (auto* p = Get_Population()) *p = {Race_ID, Empire_ID, Amount, Value_1, Value_2};
}

void TCargo_Item::Get_Supplies_Amount(float& Amount) const {
    if (const auto* s = Get_If<TCargo_Item_Supplies>(Cargo_Kind_Supplies)) Amount = s->Amount;
}

void TCargo_Item::Set_Supplies_Amount(float Amount) {
    if (auto* s = Get_If<TCargo_Item_Supplies>(Cargo_Kind_Supplies)) s->Amount = Amount;
}

void TCargo_Item::Get_Ordnance_Amount(float& Amount) const {
    if (const auto* o = Get_If<TCargo_Item_Ordnance>(Cargo_Kind_Ordnance)) Amount = o->Amount;
}

void TCargo_Item::Set_Ordnance_Amount(float Amount) {
    if (auto* o = Get_If<TCargo_Item_Ordnance>(Cargo_Kind_Ordnance)) o->Amount = Amount;
}

TVehicle_Size* TCargo_Item::Get_Unit_Vehicle_Size() const {
    // This and the unit accessors below answer nullptr, 0, false or 0.0f when the item is not a
    // unit.
    const auto* u = Get_Unit();
    return u ? u->Get_Vehicle_Size() : nullptr;
}

int32_t TCargo_Item::Get_Unit_Component_Count() const {
    const auto* u = Get_Unit();
    return u ? u->Get_Design_Component_Count() : 0;
}

TVehicle_Design_Component* TCargo_Item::Get_Unit_Component(int32_t K) {
    auto* u = Get_Unit();
    return u ? u->Get_Component_At(K) : nullptr;
}

bool TCargo_Item::Is_Unit_Location_Allowed(uint8_t Location) const {
    const auto* u = Get_Unit();
    return u && u->Is_Location_Allowed(Location);
}

void TCargo_Item::Set_Design_Slot_Value(int32_t Slot, int32_t Value) {
    const auto* u = Get_Unit();
    // Writes nothing when the item is not a unit or the unit has no design.
    if (TVehicle_Design* design = u ? u->Get_Design() : nullptr) design->Set_Slot_Value(Slot, Value);
}

float TCargo_Item::Get_Design_Pair_Value(int32_t I) const {
    const auto* u = Get_Unit();
    const TVehicle_Design* design = u ? u->Get_Design() : nullptr;
    return design ? design->Get_Pair_Value(I) : 0.0f;
}

// Returns whether the hit destroyed the item. Damage is passed through by reference to the kind's
// own damage method. Population always goes to its report, which ignores losses of zero or less.
// Facilities and units report only when the hit dealt damage. Any kind with no match takes no
// damage and returns false.
bool TCargo_Item::Apply_Damage(const TCargo_Damage_Context& Context, float& Damage) {
    if (auto* p = Get_Population()) {
        const TCargo_Hit hit = p->Apply_Damage(Context.Damage_Type, Damage);
        Report_Population_Killed(Context, p->Empire_ID, hit.Amount);
        return hit.Destroyed;
    }
    if (auto* f = Get_Facility()) {
        const TCargo_Hit hit = f->Apply_Damage(Context.Damage_Type, Damage);
        if (hit.Dealt) Report_Facility_Hit(Context, hit.Destroyed, f->Structure, hit.Amount);
        return hit.Destroyed;
    }
    if (auto* u = Get_Unit()) {
        const TCargo_Hit hit = u->Apply_Damage(Context.Damage_Type, Context.Direction, Context.Refresh != 0, Damage);
        // Damage is passed as it stands after the unit's Apply_Damage call, matching what
        // Report_Unit_Hit expects as Damage_Left.
        if (hit.Dealt) Report_Unit_Hit(Context, *u, hit.Destroyed, Damage);
        return hit.Destroyed;
    }
    if (auto* s = Get_If<TCargo_Item_Supplies>(Cargo_Kind_Supplies))
        return Apply_Amount_Damage(s->Amount, Cargo_Setting(&TGame_Settings::Setting_225), Damage);
    if (auto* o = Get_If<TCargo_Item_Ordnance>(Cargo_Kind_Ordnance))
        return Apply_Amount_Damage(o->Amount, Cargo_Setting(&TGame_Settings::Setting_227), Damage);
    return false;
}

void TCargo_Item::Get_Upkeep(uint16_t Empire, const TCargo_Upkeep_Percents& Percents,
                             TResource_Amounts& Amounts) const {
    // Amounts is cleared first, so supplies, ordnance and unmatched kinds report zero upkeep.
    // Population, facilities and units use Percent entries 3, 2 and 1.
    Clear_Resource_Amounts(Amounts);
    if (const auto* p = Get_If<TCargo_Item_Population>(Cargo_Kind_Population))
        p->Get_Upkeep(Amounts, Percents.Percent[3]);
    else if (const auto* f = Get_If<TCargo_Item_Facility>(Cargo_Kind_Facility))
        f->Get_Upkeep(Empire, Amounts, Percents.Percent[2]);
    else if (const auto* u = Get_If<TCargo_Item_Unit>(Cargo_Kind_Unit))
        u->Get_Upkeep(Empire, Amounts, Percents.Percent[1]);
}

void TCargo_Item::Regenerate(uint8_t Mode, double Elapsed) {
    // Regeneration and the fills below act only on units; other kinds are left unchanged.
    if (auto* u = Get_Unit()) u->Regenerate(Mode, Elapsed);
}

void TCargo_Item::Fill_Unit_Supplies() {
    if (auto* u = Get_Unit()) u->Fill_Supplies();
}

void TCargo_Item::Fill_Unit_Ordnance() {
    if (auto* u = Get_Unit()) u->Fill_Ordnance();
}

float TCargo_Item::Add_Unit_Supplies(float Amount) {
    auto* u = Get_Unit();
    // When the item is not a unit, the whole Amount comes back. The ordnance version below does
    // the same.
    return u ? u->Add_Supplies(Amount) : Amount;
}

float TCargo_Item::Add_Unit_Ordnance(float Amount) {
    auto* u = Get_Unit();
    return u ? u->Add_Ordnance(Amount) : Amount;
}
