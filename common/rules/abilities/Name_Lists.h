#pragma once
// The game's two global name lists. Ability types 145 and 148 name an entry
// of list A and type 16 an entry of list B; an ability stores the entry's
// 1-based number. The map compiler never fills them (the global stays empty);
// the game side of the model does.

#include "core/text/Text_Helpers.h"

#include <cstdint>
#include <memory>
#include <string>

class TName_Lists {
public:
    TString_List List_A;
    TString_List List_B;

    // Entry counts as the lists keep them: 16-bit, so entries past 65535 are
    // never reached by number.
    uint16_t Get_Count_A() const;
    uint16_t Get_Count_B() const;
};

extern std::unique_ptr<TName_Lists> Name_Lists;

// Entry K (1-based) of list A or B of Name_Lists; empty when K is out of
// range or no lists exist.
std::string Get_Name_List_A_Entry(int32_t K);
std::string Get_Name_List_B_Entry(int32_t K);
