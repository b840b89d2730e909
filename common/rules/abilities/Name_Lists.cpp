/*
 * Holds the global name lists and reads entries by 1-based number, answering an empty string for
 * numbers past the 16-bit capped count or when Name_Lists is null.
 */
#include "rules/abilities/Name_Lists.h"

#include <algorithm>

std::unique_ptr<TName_Lists> Name_Lists;

namespace {
uint16_t Capped_Count(const TString_List& L) {
    return static_cast<uint16_t>(std::min<size_t>(L.size(), UINT16_MAX));
}

std::string Entry(const TString_List& L, int32_t K) {
    // K 70000 in a longer list is out of range here, since the cap is 65535.
    if (K < 1 || K > Capped_Count(L)) return {};
    return L[static_cast<size_t>(K - 1)];
}
} // namespace

uint16_t TName_Lists::Get_Count_A() const { return Capped_Count(List_A); }
uint16_t TName_Lists::Get_Count_B() const { return Capped_Count(List_B); }

std::string Get_Name_List_A_Entry(int32_t K) {
    return Name_Lists ? Entry(Name_Lists->List_A, K) : std::string();
}
std::string Get_Name_List_B_Entry(int32_t K) {
    return Name_Lists ? Entry(Name_Lists->List_B, K) : std::string();
}
