#pragma once
// What a hit on cargo tells others: the empire that lost it marks its map,
// the attacking object counts what it did, and the designs involved keep
// their combat record. Each is skipped where its empire, attacker or design
// does not exist (always in the map compiler).

#include <cstdint>

struct TCargo_Damage_Context;
class TCargo_Item_Unit;

// Population of Empire killed; the attacker counts it even when quiet.
void Report_Population_Killed(const TCargo_Damage_Context& Context, uint16_t Empire, int32_t Killed);
// A facility of full Structure hit; Left is what stood before the hit.
void Report_Facility_Hit(const TCargo_Damage_Context& Context, bool Destroyed, int32_t Structure,
                         int32_t Left);
// Unit hit; Damage_Left is what the hit had left after it.
void Report_Unit_Hit(const TCargo_Damage_Context& Context, const TCargo_Item_Unit& Unit, bool Destroyed,
                     float Damage_Left);
