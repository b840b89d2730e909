#pragma once
// The tech areas of the game's rules: what an empire researches, each up to
// its highest level.

#include "rules/tables/Rule_Table.h"

#include <cstdint>
#include <string>

struct TTech_Area {
    std::string Name;
    uint16_t Max_Level = 0;
};

extern TRule_Table<TTech_Area> Tech_Areas;

// The sum of the highest levels of every tech area; 0 without areas.
int32_t Get_Total_Tech_Area_Levels();
