#pragma once
// The races of a running game. The game creates Main_Race_List; the map
// compiler never does, and every question about a race then finds none.

#include "rules/game/Race.h"
#include "rules/tables/Rule_Table.h"

#include <cstdint>
#include <memory>

class TRace_List {
public:
    int32_t Count() const { return Items.Count(); }
    // Race I; nullptr outside 1..Count or for an empty entry.
    TRace* Get_Item(int32_t I) const { return Items.Get(I); }
    // Appends Race (which may be empty); returns its number.
    int32_t Add(std::unique_ptr<TRace> Race) { return Items.Add(std::move(Race)); }
    // The last race in list order with that ID; nullptr when none.
    TRace* Get_Race_By_ID(uint16_t ID) const;

private:
    TRule_Table<TRace> Items;
};

extern std::unique_ptr<TRace_List> Main_Race_List;
