#pragma once
// The racial traits of the game's rules. A race keeps one level per trait,
// by the trait's number here.

#include "rules/tables/Rule_Table.h"

#include <string>

struct TRacial_Trait {
    std::string Name;
};

extern TRule_Table<TRacial_Trait> Racial_Traits;
