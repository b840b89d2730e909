/*
 * All four lists grow together, so index K describes one mark.
 */
#include "galaxy/empire/Map_Markers.h"

void TMap_Markers::Add(uint8_t Kind, uint16_t Value, int32_t Sector, int32_t System) {
    if (Count() >= Max_Markers) return;
    Kinds.Add(Kind);
    Values.Add(Value);
    Systems.Add(System);
    Sectors.Add(Sector);
}
