/*
 * Keeps a design's combat counters with overflow-checked addition. Destroyed and captured counts
 * are also passed to the owning empire's design statistics; damage stays only here.
 */
#include "rules/designs/Vehicle_Statistics.h"

#include "core/errors/Checked_Math.h"
#include "rules/galaxy_view/Rules_Empire.h"
#include "rules/galaxy_view/Rules_Galaxy.h"

void TVehicle_Statistics::Add_Destroyed(int32_t N) {
    // The counter is added first, so an overflow raises before anything reaches the empire.
    Destroyed = Checked_Add(Destroyed, N);
    Update_Design_Statistics(Statistics_Destroyed, N);
}

void TVehicle_Statistics::Add_Captured(int32_t N) {
    Captured = Checked_Add(Captured, N);
    Update_Design_Statistics(Statistics_Captured, N);
}

void TVehicle_Statistics::Add_Damage(int32_t N) { Damage = Checked_Add(Damage, N); }

void TVehicle_Statistics::Update_Design_Statistics(uint8_t Kind, int32_t N) const {
    if (!Vehicle) return;
    const uint16_t Empire_Number = Vehicle->Get_Statistics_Empire();
    // Empire 0 stands for no empire, so the galaxy is not searched.
    if (Empire_Number == 0) return;
    // An empire number the galaxy does not know counts nothing.
    if (TRules_Empire* Empire = Rules_Galaxy().Find_Empire(Empire_Number))
        Empire->Count_Design_Statistics(Vehicle->Get_Statistics_Design_ID(), Kind, N);
}
