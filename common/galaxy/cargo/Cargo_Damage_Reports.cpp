/*
 * Turns a hit on cargo into its side effects. The losing empire gets map markers, and the
 * attacking space object, found by Context.Attacker_ID, gets stored amounts. Vehicle designs get
 * damage and destroyed statistics. Each report looks up its empire and attacker itself and skips
 * any effect whose target is not found. Context.Quiet suppresses the map markers for population,
 * but for units it suppresses the whole report.
 */
#include "galaxy/cargo/Cargo_Damage_Reports.h"

#include "galaxy/cargo/Cargo_Item.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/objects/SpaceLst.h"
#include "rules/designs/VehicleDesigns.h"

#include <algorithm>

namespace {

// Map-marker kinds of lost cargo.
constexpr uint8_t Marker_Population_Killed = 18;
constexpr uint8_t Marker_Unit_Lost = 19;
constexpr uint8_t Marker_Unit_Lost_Count = 25;

// What the attacker counts: amounts it hit and what it destroyed.
constexpr uint8_t Stored_Unit_Damaged = 6;
constexpr uint8_t Stored_Facility_Damaged = 7;
constexpr uint8_t Stored_Unit_Destroyed = 11;
constexpr uint8_t Stored_Facility_Destroyed = 12;
constexpr uint8_t Stored_Population_Killed = 13;

TEmpire* Empire_Of(uint16_t Empire) { return Main_Empire_List ? Main_Empire_List->Get_Empire(Empire) : nullptr; }

TSpace_Object* Attacker_Of(const TCargo_Damage_Context& Context) {
    return Space_Object_List ? Space_Object_List->Find_By_ID(Context.Attacker_ID) : nullptr;
}

// The attacker destroyed something of Size: its own design counts the damage.
void Count_Destroyed(TSpace_Object& Attacker, uint8_t Code, int32_t Size) {
    // The attacker's own unit record adds Size as damage dealt, before the stored amount under
    // Code grows by the same Size.
    if (TVehicle_Design* record = Attacker.Get_Unit_Record()) record->Statistics.Add_Damage(Size);
    Attacker.Add_Stored_Amount(Code, true, static_cast<float>(Size));
}

} // namespace

void Report_Population_Killed(const TCargo_Damage_Context& Context, uint16_t Empire, int32_t Killed) {
    // Zero or negative losses report nothing.
    if (Killed <= 0) return;
    if (TEmpire* empire = Empire_Of(Empire); empire && !Context.Quiet)
        // A marker holds 16 bits: a larger loss shows as the largest.
        empire->Map_Markers.Add(Marker_Population_Killed, static_cast<uint16_t>(std::min(Killed, 65535)),
                                Context.Sector, Context.System);
    // The attacker stores the full figure while the marker is capped. For example, 70000 killed
    // marks 65535 but stores 70000.
    if (TSpace_Object* attacker = Attacker_Of(Context))
        attacker->Add_Stored_Amount(Stored_Population_Killed, true, static_cast<float>(Killed));
}

void Report_Facility_Hit(const TCargo_Damage_Context& Context, bool Destroyed, int32_t Structure,
                         int32_t Left) {
    TSpace_Object* attacker = Attacker_Of(Context);
    if (!attacker) return;
    // A destroyed facility counts its full Structure, while a damaged one stores only Left.
    if (Destroyed) Count_Destroyed(*attacker, Stored_Facility_Destroyed, Structure);
    else attacker->Add_Stored_Amount(Stored_Facility_Damaged, true, static_cast<float>(Left));
}

void Report_Unit_Hit(const TCargo_Damage_Context& Context, const TCargo_Item_Unit& Unit, bool Destroyed,
                     float Damage_Left) {
    // For units, Quiet drops every effect: markers, the attacker's counts and the design's
    // destroyed tally.
    if (Context.Quiet) return;
    TVehicle_Design* design = Unit.Get_Design();
    if (Destroyed) {
        if (TEmpire* empire = Empire_Of(Unit.Empire_ID)) {
            // A loss adds two markers: one at the context's sector and system, and one at 0, 0.
            empire->Map_Markers.Add(Marker_Unit_Lost, 1, Context.Sector, Context.System);
            empire->Map_Markers.Add(Marker_Unit_Lost_Count, 1, 0, 0);
        }
    }
    if (TSpace_Object* attacker = Attacker_Of(Context)) {
        // A unit with no design counts as size 0 destroyed.
        if (Destroyed) Count_Destroyed(*attacker, Stored_Unit_Destroyed, design ? design->Size : 0);
        else attacker->Add_Stored_Amount(Stored_Unit_Damaged, true, Damage_Left);
    }
    // The lost unit's own design counts one more destroyed.
    if (Destroyed && design) design->Statistics.Add_Destroyed(1);
}
