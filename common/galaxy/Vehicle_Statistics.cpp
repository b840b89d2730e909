/*
 * Keeps a vehicle's destroyed, captured and damage counts, adding through Checked_Add. Destroyed
 * and captured additions are also passed on to the design statistics of the empire the vehicle
 * names, under the design the vehicle names; damage stays local.
 */
#include "Vehicle_Statistics.h"

#include "Checked_Math.h"
#include "Empire_List.h"

void TVehicle_Statistics::Add_Destroyed(int32_t N) {
    Destroyed = Checked_Add(Destroyed, N);
    Update_Design_Statistics(Statistics_Destroyed, N);
}

void TVehicle_Statistics::Add_Captured(int32_t N) {
    Captured = Checked_Add(Captured, N);
    Update_Design_Statistics(Statistics_Captured, N);
}

void TVehicle_Statistics::Add_Damage(int32_t N) { Damage = Checked_Add(Damage, N); }

// Without a vehicle or an empire list, the local counts still change but no design statistics do.
void TVehicle_Statistics::Update_Design_Statistics(uint8_t Kind, int32_t N) const {
    if (!Vehicle || !Main_Empire_List) return;
    const uint16_t Empire_Number = Vehicle->Get_Statistics_Empire();
    const uint16_t Design = Vehicle->Get_Statistics_Design_ID();
    // An empire of 0 or a design of 0 has no design statistics to add to, so nothing is recorded.
    if (Empire_Number == 0 || Design < 1) return;
    TEmpire* Empire = Main_Empire_List->Get_Empire(Empire_Number);
    if (!Empire) return;
    TDesign_Statistics& Statistics = Empire->Design_Statistics;
    switch (Kind) {
    case Statistics_Built: Statistics.Add_Built(Design, N); break;
    case Statistics_Destroyed: Statistics.Add_Destroyed(Design, N); break;
    case Statistics_Captured: Statistics.Add_Captured(Design, N); break;
    // Any other kind changes nothing.
    default: break;
    }
}
