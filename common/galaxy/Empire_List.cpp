/*
 * Keeps the global empire list, one slot per empire number at index Number minus one, and finds an
 * empire's race through the global race list when that list exists.
 */
#include "Empire_List.h"

#include "RaceList.h"

std::unique_ptr<TEmpire_List> Main_Empire_List;

TRace* TEmpire::Get_Race() const {
    return Main_Race_List ? Main_Race_List->Get_Race_By_ID(Race_ID) : nullptr;
}

TEmpire* TEmpire_List::Get_Empire(int32_t Number) const {
    if (Number < 1 || Number > Count()) return nullptr;
    return Empires[static_cast<size_t>(Number - 1)].get();
}

void TEmpire_List::Set_Empire(std::unique_ptr<TEmpire> Empire) {
    const size_t Index = Empire->Number;
    if (Index == 0) return;
    if (Empires.size() < Index) Empires.resize(Index);
    Empires[Index - 1] = std::move(Empire);
}
