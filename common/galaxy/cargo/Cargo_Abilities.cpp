/*
 * Gathers the abilities cargo brings, going down from a whole list to its items, then a unit, then
 * its components. Each level copies the query, adjusts empire, level, scope, system or location
 * for what it visits, and passes the copy to the holders below. None of these methods writes to
 * the caller's Query.
 */
#include "galaxy/cargo/Cargo_Abilities.h"

#include "core/errors/Checked_Math.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/objects/SpaceObject_Base.h"
#include "rules/designs/Datafile_VehicleSize.h"
#include "rules/designs/VehicleDesigns.h"
#include "rules/game/Datafile_Facility.h"
#include "rules/game/RaceList.h"
#include "rules/settings/Datafile_GameSettings.h"

void TCargo_Item_Unit_Component_Abilities::Gather_Abilities(TAbility_Query_Record& Query) {
    const TVehicle_Design* design = Unit.Get_Design();
    if (!design) return;
    const double working = Cargo_Setting(&TGame_Settings::Setting_312);
    for (int32_t k = 1; k <= design->Components.Count(); ++k) {
        const TVehicle_Design_Component* component = Unit.Get_Component_At(k);
        if (!component) continue;
        // A component counts only while its Condition is at most Max_Structure times Setting_312.
        // For example, with Max_Structure 20 and a setting of 0.5, a Condition of 11 is skipped.
        if (component->Condition > component->Max_Structure * working) continue;
        // A fresh copy per component keeps one component's Level from carrying into the next.
        TAbility_Query_Record copy = Query;
        copy.Level = component->Level;
        component->Add_Ability_Results(copy);
    }
}

void TCargo_Item_Unit_Abilities::Gather_Abilities(TAbility_Query_Record& Query) {
    TAbility_Query_Record q = Query;
    // With the mount check on, a unit not allowed location 29 adds nothing, not even its size or
    // design abilities.
    if (q.Unit_Mount_Check && !Unit.Is_Location_Allowed(29)) return;
    TCargo_Item_Unit_Component_Abilities components(Unit);
    q.Empire = Unit.Empire_ID;
    if (const TVehicle_Design* design = Unit.Get_Design()) {
        if (const TVehicle_Size* size = design->Get_Vehicle_Size(); size && size->Abilities) {
            // The vehicle size is asked at Design_Level, and the caller's level comes back for the
            // design's extra holder. The components set their own levels.
            const int32_t level = q.Level;
            q.Level = design->Design_Level;
            size->Abilities->Gather_Abilities(q);
            q.Level = level;
        }
        if (TAbilities_Base* extra = design->Get_Extra_Abilities()) extra->Gather_Abilities(q);
    }
    components.Gather_Abilities(q);
}

void TCargo_Item_List_Abilities::Gather_Abilities(TAbility_Query_Record& Query) {
    if (!Object) return;
    const TCargo_Item_List* list = Object->Get_Cargo_List();
    if (!list) return;
    TAbility_Query_Record q = Query;
    // The mount check is on for every object whose type is not 7.
    q.Unit_Mount_Check = Object->Get_Object_Type() != 7;
    // Every item below is asked at the owning object's system and sector.
    q.System = Object->System_Number;
    q.Location = Object->Sector;
    for (int32_t i = 1; i <= list->Count(); ++i) {
        TCargo_Item& item = *list->Get_Item(i);
        if (const TCargo_Item_Population* people = item.Get_Population()) {
            // Population of the asking empire is skipped. Another empire's race is asked as that
            // empire under scope 2, and both the empire and the scope are restored afterwards.
            if (people->Empire_ID == q.Empire) continue;
            const uint16_t empire = q.Empire;
            q.Empire = people->Empire_ID;
            const TRace* race = Main_Race_List ? Main_Race_List->Get_Race_By_ID(people->Race_ID) : nullptr;
            if (people->Amount > 0 && race && race->Abilities) {
                const uint8_t scope = q.Scope_Override;
                q.Scope_Override = 2;
                race->Abilities->Gather_Abilities(q);
                q.Scope_Override = scope;
            }
            q.Empire = empire;
        } else if (const TCargo_Item_Facility* f = item.Get_Facility()) {
            const TFacility* facility = Facilities.Get(f->Facility_Index);
            if (!facility || !facility->Abilities) continue;
            // A facility is skipped when Damage_Taken exceeds Structure times Setting_313. With
            // Structure 100 and a setting of 0.5, damage 51 skips it and damage 50 keeps it.
            if (f->Damage_Taken > f->Structure * static_cast<double>(Cargo_Setting(&TGame_Settings::Setting_313)))
                continue;
            const int32_t level = q.Level;
            q.Level = f->Level;
            facility->Abilities->Gather_Abilities(q);
            q.Level = level;
        } else if (TCargo_Item_Unit* unit = item.Get_Unit()) {
            // A unit sees the list's copy, including the mount check, system and location set
            // above.
            TCargo_Item_Unit_Abilities holder(*unit);
            holder.Gather_Abilities(q);
        }
    }
}
