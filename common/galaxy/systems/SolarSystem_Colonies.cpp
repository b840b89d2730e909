// What a star system counts of its colonies, their cargo and their queues.

#include "galaxy/systems/SolarSystem.h"

#include "core/errors/Checked_Math.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/colony/Construction_Queue.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/objects/SpaceObject_Base.h"

template <typename TCount>
int32_t TSystem::Sum_Over_Objects_Of(uint16_t Empire, TCount Count) const {
    int32_t Total = 0;
    for (int32_t I = 1; I <= Object_Count; ++I) {
        const TSpace_Object& Object = *Objects[static_cast<size_t>(I)];
        if (Object.Get_Owner() == Empire) Total = Checked_Add(Total, Count(Object));
    }
    return Total;
}

int32_t TSystem::Count_Colonies(uint16_t Empire, uint8_t Mode) const {
    int32_t N = 0;
    for (int32_t I = 1; I <= Object_Count; ++I) {
        const TSpace_Object& Object = *Objects[static_cast<size_t>(I)];
        const TPlanet_Owner* Colony = Object.Has_Planet_Owner() ? Object.Get_Planet_Owner() : nullptr;
        if (!Colony || !Colony->Second_Flag) continue;
        const uint16_t Owner = Colony->Get_Empire();
        if (Mode == 0 ? Owner == Empire : Owner != Empire && Owner != 0) ++N;
    }
    return N;
}

int32_t TSystem::Count_Facilities_With_Ability(uint16_t Empire, uint16_t Ability_Type) const {
    return Sum_Over_Objects_Of(Empire, [=](const TSpace_Object& Object) {
        const TCargo_Item_List* Cargo = Object.Get_Cargo_List();
        return Cargo ? Cargo->Count_Facilities_With_Ability(Empire, Ability_Type) : 0;
    });
}

int32_t TSystem::Count_Facilities_Named(uint16_t Empire, const std::string& Name) const {
    return Sum_Over_Objects_Of(Empire, [&Name](const TSpace_Object& Object) {
        const TCargo_Item_List* Cargo = Object.Get_Cargo_List();
        return Cargo ? Cargo->Count_Facilities_Named(Name) : 0;
    });
}

int32_t TSystem::Count_Queued_Facilities_With_Ability(uint16_t Empire, uint16_t Ability_Type) const {
    return Sum_Over_Objects_Of(Empire, [=](const TSpace_Object& Object) {
        const TConstruction_Queue* Queue = Object.Get_Construction_Queue();
        return Queue ? Queue->Count_Facilities_With_Ability(Ability_Type, Empire) : 0;
    });
}

int32_t TSystem::Count_Queued_Facilities_Named(uint16_t Empire, const std::string& Name) const {
    return Sum_Over_Objects_Of(Empire, [&Name](const TSpace_Object& Object) {
        const TConstruction_Queue* Queue = Object.Get_Construction_Queue();
        return Queue ? Queue->Count_Facilities_Named(Name) : 0;
    });
}
