/*
 * Checks TLongintList's search and bulk append. Positions are 1-based, and appending a list to
 * itself doubles it. An append past the size limit raises and leaves the list as it was.
 */
#include "core/lists/Lists_LongIntList.h"

#include "Core_Test_Values.h"

#include <gtest/gtest.h>

namespace {

TEST(Lists_LongIntList, Index_Of_Answers_The_First_Position_Or_Minus_One) {
    const TLongintList list = Make_List<TLongintList>({-5, 7, 2147483647, 7});
    // 7 sits at positions 2 and 4; the first is answered.
    EXPECT_EQ(list.Index_Of(7), 2);
    EXPECT_EQ(list.Index_Of(-5), 1);
    EXPECT_EQ(list.Index_Of(2147483647), 3);
    EXPECT_EQ(list.Index_Of(8), -1);
    EXPECT_EQ(TLongintList().Index_Of(0), -1);
}

TEST(Lists_LongIntList, Add_List_Appends_In_Order_Also_To_Itself) {
    TLongintList list = Make_List<TLongintList>({1, 2});
    list.Add_List(Make_List<TLongintList>({3, 4, 5}));
    EXPECT_EQ(list, Make_List<TLongintList>({1, 2, 3, 4, 5}));
    list.Add_List(TLongintList());
    EXPECT_EQ(list.Count(), 5);
    list.Add_List(list);
    EXPECT_EQ(list, Make_List<TLongintList>({1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));
    // Also when the room is already there.
    TLongintList roomy = Make_List<TLongintList>({6, 7});
    roomy.Set_Capacity(100);
    // Even when the capacity needs no growth, appending the list to itself copies only its two
    // original items.
    roomy.Add_List(roomy);
    EXPECT_EQ(roomy, Make_List<TLongintList>({6, 7, 6, 7}));
}

TEST(Lists_LongIntList, Add_List_Past_The_Limit_Raises_And_Keeps_The_List) {
    TLongintList big;
    big.Set_Count(10000);
    TLongintList list = Make_List<TLongintList>({9});
    list.Add_List(big);
    // A second append would make 20001 items and raises; the 10001 items and the leading 9 stay.
    EXPECT_THROW(list.Add_List(big), Lists_LongIntList::EListError);
    EXPECT_EQ(list.Count(), 10001);
    EXPECT_EQ(list.Get(1), 9);
}

} // namespace
