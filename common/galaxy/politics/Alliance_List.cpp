/*
 * Implements member lookup for an alliance and numbered storage for the alliance list. Members and
 * alliances are both numbered from 1 and stored at index k - 1. Numbers outside the range give 0
 * or nullptr instead of an error.
 */
#include "galaxy/politics/Alliance_List.h"

#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"

#include <algorithm>

std::unique_ptr<TAlliance_List> Alliance_List;

uint16_t TAlliance::Get_Member_Count() const {
    // Clamped to 65535 so the 16-bit count does not wrap. Members past that point are never
    // reached by Get_Member, Has_Member or Is_System_Explored.
    return static_cast<uint16_t>(std::min<size_t>(Members.size(), UINT16_MAX));
}

uint16_t TAlliance::Get_Member(int32_t K) const {
    if (K < 1 || K > Get_Member_Count()) return 0;
    return Members[static_cast<size_t>(K - 1)].Empire;
}

bool TAlliance::Has_Member(uint16_t Empire) const {
    // Empire 0 is never a member, even if an entry holds 0.
    if (Empire == 0) return false;
    for (int32_t K = 1; K <= Get_Member_Count(); ++K)
        if (Get_Member(K) == Empire) return true;
    return false;
}

bool TAlliance::Is_System_Explored(int32_t System_Number) const {
    if (!System_List) return false;
    TSystem* System = System_List->Get_System(System_Number);
    if (!System) return false;
    // A free place (empire 0) is nobody, though a system counts as explored
    // by empire 0.
    for (int32_t K = 1; K <= Get_Member_Count(); ++K)
        if (const uint16_t Member = Get_Member(K); Member != 0 && System->Is_Explored(Member))
            return true;
    return false;
}

TAlliance* TAlliance_List::Get_Alliance(int32_t Number) const {
    if (Number < 1 || Number > Count()) return nullptr;
    return Alliances[static_cast<size_t>(Number - 1)].get();
}

void TAlliance_List::Set_Alliance(std::unique_ptr<TAlliance> Alliance) {
    // The alliance's number picks its slot. For example, number 3 in an empty list grows it to
    // three slots and leaves slots 1 and 2 null; an alliance already holding that number is
    // replaced.
    const size_t Index = Alliance->Number;
    // Number 0 has no slot, so the alliance is destroyed with the pointer.
    if (Index == 0) return;
    // Done before the move, because Alliance is empty afterwards.
    Alliance->Political_Status.Owner_Alliance = Alliance->Number;
    if (Alliances.size() < Index) Alliances.resize(Index);
    Alliances[Index - 1] = std::move(Alliance);
}
