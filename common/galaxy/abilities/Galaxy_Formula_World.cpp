/*
 * Answers the questions formula built-ins ask, using the live galaxy. Empire records come from
 * Main_Empire_List, systems from System_List, and the empire, system and space object come from
 * the formula's slots. Each answer falls back to zero, false or an empty optional when the list,
 * record or slot it needs is absent. That lets a formula be evaluated before any galaxy exists.
 * Empire and system numbers run from 1 through each list's Count(). Install_Galaxy_Formula_World
 * hands a new instance to Set_Formula_World.
 */
#include "galaxy/abilities/Galaxy_Formula_World.h"

#include "core/errors/Checked_Math.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/colony/Construction_Queue.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Base.h"
#include "rules/abilities/Abilities_Const.h"

#include <algorithm>

int32_t TGalaxy_Formula_World::Empire_Record_Count() const {
    return Main_Empire_List ? Main_Empire_List->Count() : 0;
}

int32_t TGalaxy_Formula_World::Active_Empire_Count() const {
    int32_t N = 0;
    // With no list the count is 0, so the loop never dereferences a null Main_Empire_List. A
    // record counts only when it exists and both its status flags are clear.
    for (int32_t E = 1; E <= Empire_Record_Count(); ++E) {
        const TEmpire* Empire = Main_Empire_List->Get_Empire(E);
        if (Empire && !Empire->Status_Flag && !Empire->Status_Flag_2) ++N;
    }
    return N;
}

namespace {
// A null list and an unknown number both give nullptr, so the helpers below need only one check.
TEmpire* Empire_Record(int32_t Number) {
    return Main_Empire_List ? Main_Empire_List->Get_Empire(Number) : nullptr;
}

// The slot-21 empire: the rules store it as what they know of an empire.
const TEmpire* Slot_Empire(const TFormula_Object_Pointers& Slots) {
    // dynamic_cast gives nullptr for an empty slot or for a rules empire that is not a TEmpire,
    // and callers treat either as no empire.
    return dynamic_cast<const TEmpire*>(Slots.Get<TRules_Empire>(Owner_Kind_Empire));
}
} // namespace

int32_t TGalaxy_Formula_World::Tech_Area_Level(const TFormula_Object_Pointers& Slots,
                                               const std::string& Name) const {
    const TEmpire* Empire = Slot_Empire(Slots);
    // With no slot empire every tech area reads as level 0.
    return Empire ? Empire->Research.Get_Tech_Area_Level(Name) : 0;
}

bool TGalaxy_Formula_World::Research_Has_Id(const TFormula_Object_Pointers& Slots,
                                            int32_t Id) const {
    const TEmpire* Empire = Slot_Empire(Slots);
    // Without a slot empire the answer is false, and Id is never narrowed.
    return Empire && Empire->Research.Has_ID(Range_Cast<uint16_t>(Id));
}

std::optional<double> TGalaxy_Formula_World::Empire_Real_Value(int32_t Number) const {
    const TEmpire* Empire = Empire_Record(Number);
    // nullopt lets the formula tell a missing record from a real value of zero.
    if (!Empire) return std::nullopt;
    return Empire->Real_Value;
}

std::optional<int32_t> TGalaxy_Formula_World::Empire_Research_Levels(int32_t Number) const {
    TEmpire* Empire = Empire_Record(Number);
    if (!Empire) return std::nullopt;
    return Empire->Research.Get_Total_Levels();
}

// The answer is nullopt when there is no list, or when any ordered pair of distinct records with
// Status_Flag_2 clear lacks a treaty or shared alliance. Otherwise it is the smallest status
// counter over those pairs. For example, pair counters of 5, 12 and 8 give 5.
std::optional<int32_t> TGalaxy_Formula_World::Lowest_Peace_Counter() const {
    if (!Main_Empire_List) return std::nullopt;
    // Nobody at war: the peace has lasted as long as its youngest treaty.
    int32_t Lowest = 99999;
    for (int32_t E1 = 1; E1 <= Main_Empire_List->Count(); ++E1) {
        TEmpire* First = Empire_Record(E1);
        if (!First || First->Status_Flag_2) continue;
        for (int32_t E2 = 1; E2 <= Main_Empire_List->Count(); ++E2) {
            const TEmpire* Second = Empire_Record(E2);
            if (E2 == E1 || !Second || Second->Status_Flag_2) continue;
            TPolitical_Status& Status = First->Political_Status;
            // Only First's side is asked, so each pair is checked in both directions, and one
            // missing treaty ends the whole search.
            if (!Status.Has_Treaty_Or_Same_Alliance(Party_Empire, E2)) return std::nullopt;
            Lowest = std::min(Lowest, Status.Get_Status_Counter(Party_Empire, E2));
        }
    }
    return Lowest;
}

bool TGalaxy_Formula_World::Empire_Is_Human(int32_t Empire) const {
    const TEmpire* Record = Main_Empire_List ? Main_Empire_List->Get_Empire(Empire) : nullptr;
    // A missing record counts as not human, the same as an AI-controlled one.
    return Record && !Record->Is_AI_Controlled();
}

int32_t TGalaxy_Formula_World::System_Count() const {
    return System_List ? System_List->Count() : 0;
}

int32_t TGalaxy_Formula_World::Systems_With_Colony_Of(int32_t Empire) const {
    // Numbers outside 1..65535 answer 0 before the uint16_t cast, so 65537 cannot become empire 1.
    if (!System_List || Empire < 1 || Empire > 65535) return 0;
    int32_t N = 0;
    for (int32_t S = 1; S <= System_List->Count(); ++S)
        if (System_List->Get_System(S)->Has_Colony_Of_Empire(static_cast<uint16_t>(Empire))) ++N;
    return N;
}

int32_t TGalaxy_Formula_World::Count_Colonies(int32_t Empire, bool Others) const {
    // Unlike the count above, empire 0 is accepted here. Others is passed to the list as 1 or 0.
    if (!System_List || Empire < 0 || Empire > 65535) return 0;
    return System_List->Count_Colonies(static_cast<uint16_t>(Empire), Others ? 1 : 0);
}

// All three slots are read first, and Place picks which one is counted. Cargo and queue places use
// the slot-19 object, while system places use the Owner_Kind_Star_System slot. By_Ability turns
// Text into an ability type; otherwise Text is matched as a facility name.
int32_t TGalaxy_Formula_World::Count_Facilities(const TFormula_Object_Pointers& Slots,
                                                TFormula_Facility_Place Place, bool By_Ability,
                                                const std::string& Text) const {
    const TSpace_Object* Object = Slots.Get<TSpace_Object>(19);
    const TSystem* System = Slots.Get<TSystem>(Owner_Kind_Star_System);
    const TEmpire* Empire = Slot_Empire(Slots);
    // Type 0 means Text names no ability. It also stands for a name count, which never looks at
    // the type.
    const uint16_t Type = By_Ability ? Get_Ability_Type_By_Name(Text) : 0;
    // Counting by ability needs the empire the abilities are asked for and
    // a type the text names.
    if (By_Ability && (!Empire || Type == 0)) return 0;
    // System places need the empire, as do all ability counts, so 0 only reaches name counts of
    // cargo and queues, which take no empire.
    const uint16_t Empire_Number = Empire ? Empire->Number : 0;
    switch (Place) {
    case TFormula_Facility_Place::Cargo_Of_Object: {
        const TCargo_Item_List* Cargo = Object ? Object->Get_Cargo_List() : nullptr;
        if (!Cargo) return 0;
        return By_Ability ? Cargo->Count_Facilities_With_Ability(Empire_Number, Type)
                          : Cargo->Count_Facilities_Named(Text);
    }
    case TFormula_Facility_Place::Queue_Of_Object: {
        const TConstruction_Queue* Queue = Object ? Object->Get_Construction_Queue() : nullptr;
        if (!Queue) return 0;
        // The queue takes the type before the empire, the reverse of the cargo and system calls.
        return By_Ability ? Queue->Count_Facilities_With_Ability(Type, Empire_Number)
                          : Queue->Count_Facilities_Named(Text);
    }
    case TFormula_Facility_Place::System:
        // Both system places need the system and the empire, even when counting by name.
        if (!System || !Empire) return 0;
        return By_Ability ? System->Count_Facilities_With_Ability(Empire_Number, Type)
                          : System->Count_Facilities_Named(Empire_Number, Text);
    case TFormula_Facility_Place::Queue_In_System:
        if (!System || !Empire) return 0;
        return By_Ability ? System->Count_Queued_Facilities_With_Ability(Empire_Number, Type)
                          : System->Count_Queued_Facilities_Named(Empire_Number, Text);
    }
    // Reached only for a Place value outside the four cases.
    return 0;
}

bool TGalaxy_Formula_World::Has_Non_Native_Population(const TFormula_Object_Pointers& Slots) const {
    const TSpace_Object* Object = Slots.Get<TSpace_Object>(19);
    return Object && Object->Has_Non_Native_Population();
}

void Install_Galaxy_Formula_World() { Set_Formula_World(std::make_unique<TGalaxy_Formula_World>()); }
