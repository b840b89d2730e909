#pragma once
// Empire records of Main_Empire_List for the galaxy's tests.

#include "galaxy/empire/Empire_List.h"

#include <cstdint>
#include <memory>

// Empire Number of Main_Empire_List (created when missing) with Race_ID.
inline TEmpire& Add_Empire(uint16_t Number, uint16_t Race_ID = 0) {
    if (!Main_Empire_List) Main_Empire_List = std::make_unique<TEmpire_List>();
    auto empire = std::make_unique<TEmpire>();
    empire->Number = Number;
    empire->Race_ID = Race_ID;
    TEmpire& added = *empire;
    Main_Empire_List->Set_Empire(std::move(empire));
    return added;
}

// No empire list before and after the guard's lifetime.
class TEmpire_List_Guard {
public:
    TEmpire_List_Guard() { Main_Empire_List.reset(); }
    ~TEmpire_List_Guard() { Main_Empire_List.reset(); }
    TEmpire_List_Guard(const TEmpire_List_Guard&) = delete;
    TEmpire_List_Guard& operator=(const TEmpire_List_Guard&) = delete;
};
