/*
 * Assign works on the base list's raw items: it clears this list, sets the capacity to exactly
 * Other's count and copies. Delete shifts the later items down over item I.
 */
#include "core/lists/Lists_WordList.h"

#include <algorithm>

void TWordList::Assign(const TWordList& Other) {
    if (this == &Other) return;
    Clear();
    if (Other.Count() == 0) return;
    Set_Capacity(Other.Count());
    std::copy_n(Other.Items(), Other.Count(), Items());
    Set_Count_Unchecked(Other.Count());
}

void TWordList::Delete(int32_t I) {
    Check_Index(I);
    std::copy(Items() + I, Items() + Count(), Items() + I - 1);
    Set_Count_Unchecked(Count() - 1);
}
