/*
 * Answers formula questions about the running game from the global empire, system and space-object
 * lists. A query on an absent list counts zero or answers false, so the map compiler, which leaves
 * those lists empty, gets zero counts. Install_Galaxy_Formula_World creates one such world and
 * hands it to Set_Formula_World.
 */
#include "Galaxy_Formula_World.h"

#include "Empire_List.h"
#include "SolarSystem.h"
#include "SolarSystemList.h"
#include "SpaceLst.h"

int32_t TGalaxy_Formula_World::Empire_Record_Count() const {
    return Main_Empire_List ? Main_Empire_List->Count() : 0;
}

int32_t TGalaxy_Formula_World::Active_Empire_Count() const {
    int32_t N = 0;
    // Empire_Record_Count is 0 without an empire list, so the loop dereferences Main_Empire_List
    // only when it exists; numbers without a record are skipped.
    for (int32_t E = 1; E <= Empire_Record_Count(); ++E) {
        const TEmpire* Empire = Main_Empire_List->Get_Empire(E);
        if (Empire && !Empire->Status_Flag) ++N;
    }
    return N;
}

bool TGalaxy_Formula_World::Empire_Is_Human(int32_t Empire) const {
    const TEmpire* Record = Main_Empire_List ? Main_Empire_List->Get_Empire(Empire) : nullptr;
    return Record && !Record->Is_AI_Controlled();
}

int32_t TGalaxy_Formula_World::System_Count() const {
    return System_List ? System_List->Count() : 0;
}

int32_t TGalaxy_Formula_World::Systems_With_Colony_Of(int32_t Empire) const {
    // The range check lets the cast to a uint16_t empire number below keep the value; 0, negatives
    // and larger values answer 0.
    if (!System_List || Empire < 1 || Empire > 65535) return 0;
    int32_t N = 0;
    for (int32_t S = 1; S <= System_List->Count(); ++S)
        if (System_List->Get_System(S)->Has_Colony_Of_Empire(static_cast<uint16_t>(Empire))) ++N;
    return N;
}

int32_t TGalaxy_Formula_World::Count_Colonies(int32_t Empire, bool Others) const {
    if (!Space_Object_List) return 0;
    int32_t N = 0;
    for (int32_t I = 1; I <= Space_Object_List->Count(); ++I) {
        const TSpace_Object& Object = *Space_Object_List->Get_Object(I);
        if (!Object.Is_Colonised()) continue;
        const int32_t Owner = Object.Get_Owner();
        // With Others set, this counts colonised objects that some other empire owns, leaving out
        // those with owner 0; otherwise it counts only Empire's own, so an Empire of 0 counts the
        // colonised objects without an owner.
        if (Others ? Owner != Empire && Owner != 0 : Owner == Empire) ++N;
    }
    return N;
}

bool TGalaxy_Formula_World::Has_Non_Native_Population(const TFormula_Object_Pointers& Slots) const {
    // Answers false when slot 19 yields no TSpace_Object.
    const TSpace_Object* Object = Slots.Get<TSpace_Object>(19);
    return Object && Object->Has_Non_Native_Population();
}

void Install_Galaxy_Formula_World() { Set_Formula_World(std::make_unique<TGalaxy_Formula_World>()); }
