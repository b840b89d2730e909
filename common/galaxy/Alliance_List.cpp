/*
 * Keeps the global alliance list, where each alliance sits at index Number minus one, so alliance
 * numbers start at 1, and answers membership by searching an alliance's member numbers.
 */
#include "Alliance_List.h"

#include <algorithm>

std::unique_ptr<TAlliance_List> Alliance_List;

bool TAlliance::Has_Member(uint16_t Empire) const {
    // An Empire of 0 is never a member, even though free places in Members hold 0.
    return Empire != 0 && std::find(Members.begin(), Members.end(), Empire) != Members.end();
}

TAlliance* TAlliance_List::Get_Alliance(int32_t Number) const {
    if (Number < 1 || static_cast<size_t>(Number) > Alliances.size()) return nullptr;
    return Alliances[static_cast<size_t>(Number - 1)].get();
}

void TAlliance_List::Set_Alliance(std::unique_ptr<TAlliance> Alliance) {
    const size_t Index = Alliance->Number;
    if (Index == 0) return;
    if (Alliances.size() < Index) Alliances.resize(Index);
    Alliances[Index - 1] = std::move(Alliance);
}
