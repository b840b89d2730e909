#include "core/lists/Lists_LongIntList.h"

#include <algorithm>

void TLongintList::Add_List(const TLongintList& Other) {
    const int32_t other_count = Other.Count();
    if (other_count == 0) return;
    // Reserving first keeps a failing append from changing the list, and
    // keeps a self-append from reading items it is writing. Room grows by
    // half again, not to the exact count: a list gathered piece by piece (a
    // galaxy's colonies, system by system) would otherwise be copied whole
    // for every piece.
    const int32_t needed = Checked_Add(Count(), other_count);
    if (needed > Capacity())
        Set_Capacity(needed > Max_Count ? needed
                                        : std::clamp(Capacity() + Capacity() / 2, needed, Max_Count));
    std::copy_n(Other.Items(), other_count, Items() + Count());
    Set_Count_Unchecked(Count() + other_count);
}

int32_t TLongintList::Index_Of(int32_t V) const {
    const int32_t* first = Items();
    const int32_t* last = first + Count();
    const int32_t* found = std::find(first, last, V);
    return found == last ? -1 : static_cast<int32_t>(found - first) + 1;
}
