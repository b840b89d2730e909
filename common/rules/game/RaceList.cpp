/*
 * Holds the global race list and finds a race by ID with a scan over every entry.
 */
#include "rules/game/RaceList.h"

std::unique_ptr<TRace_List> Main_Race_List;

TRace* TRace_List::Get_Race_By_ID(uint16_t ID) const {
    TRace* found = nullptr;
    for (int32_t i = 1; i <= Count(); ++i)
        if (TRace* race = Items.Get(i); race && race->ID == ID) found = race;
    return found;
}
