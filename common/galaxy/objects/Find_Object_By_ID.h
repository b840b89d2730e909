#pragma once
// Finding an item by id in a 1-based list that is usually kept in ascending
// id order: a binary search when the ends are in order, a plain search from
// the front otherwise (so a list that is out of order still finds its ids).
//
// List needs Count() and Get(K) (1..Count) answering a pointer to an item
// with a field ID.

#include <cstdint>

template <typename TList, typename TID>
auto Find_Object_By_ID(const TList& List, TID ID) -> decltype(List.Get(1)) {
    const int32_t Count = List.Count();
    if (Count < 1) return nullptr;
    if (Count == 1) return List.Get(1)->ID == ID ? List.Get(1) : nullptr;
    if (List.Get(1)->ID <= List.Get(Count)->ID) {
        int32_t Low = 1;
        int32_t High = Count;
        while (Low <= High) {
            const int32_t Mid = Low + (High - Low) / 2;
            const auto Item = List.Get(Mid);
            if (Item->ID == ID) return Item;
            if (ID < Item->ID) High = Mid - 1;
            else Low = Mid + 1;
        }
        return nullptr;
    }
    for (int32_t K = 1; K <= Count; ++K)
        if (List.Get(K)->ID == ID) return List.Get(K);
    return nullptr;
}
