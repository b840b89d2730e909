/*
 * Checks TWordList's Delete and Assign. Deleting at a 1-based position closes the gap, and a bad
 * position raises without changing the list. Assign copies the items, leaving a capacity equal to
 * the three copied.
 */
#include "core/lists/Lists_WordList.h"

#include "Core_Test_Values.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Lists_WordList, Delete_Moves_Later_Items_Down) {
    struct TCase {
        int32_t Index;
        TWordList Expected;
    };
    const std::vector<TCase> cases = {{1, Make_List<TWordList>({2, 3})},
                                      {2, Make_List<TWordList>({1, 3})},
                                      {3, Make_List<TWordList>({1, 2})}};
    // Each position from 1 to 3 is deleted from a fresh 1, 2, 3.
    for (const TCase& c : cases) {
        TWordList list = Make_List<TWordList>({1, 2, 3});
        list.Delete(c.Index);
        EXPECT_EQ(list, c.Expected) << c.Index;
    }
    TWordList list = Make_List<TWordList>({1, 2, 3});
    // Positions 0 and 4 lie outside 1 to 3.
    EXPECT_THROW(list.Delete(0), Lists_WordList::EListError);
    EXPECT_THROW(list.Delete(4), Lists_WordList::EListError);
    EXPECT_EQ(list.Count(), 3);
}

TEST(Lists_WordList, Assign_Copies_And_Keeps_A_List_Assigned_To_Itself) {
    TWordList list = Make_List<TWordList>({1, 2});
    list.Assign(Make_List<TWordList>({65535, 0, 7}));
    EXPECT_EQ(list, Make_List<TWordList>({65535, 0, 7}));
    EXPECT_EQ(list.Capacity(), 3);
    list.Assign(list);
    EXPECT_EQ(list, Make_List<TWordList>({65535, 0, 7}));
    list.Assign(TWordList());
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
