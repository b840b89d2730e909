// Behaviour the three value lists share, run against each of them with its
// own limits and error.

#include "Test_Support.h"
#include "core/lists/Lists_ByteList.h"
#include "core/lists/Lists_LongIntList.h"
#include "core/lists/Lists_WordList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Bundles one list type with the error it raises for bad indexes and sizes, with how many items
// Add accepts, and with the errors for going past that count and for a negative count. The byte
// list uses ERange_Error for the last two.
template <typename List, typename Error, int32_t Add_Limit, typename Past_Add_Limit_Error,
          typename Negative_Count_Error>
struct TList_Case {
    using TList = List;
    using EError = Error;
    using EPast_Add_Limit = Past_Add_Limit_Error;
    using ENegative_Count = Negative_Count_Error;
    static constexpr int32_t Most_By_Add = Add_Limit;
};

using TList_Cases = ::testing::Types<
    TList_Case<TLongintList, Lists_LongIntList::EListError, 16368, Lists_LongIntList::EListError,
               Lists_LongIntList::EListError>,
    TList_Case<TWordList, Lists_WordList::EListError, 32752, Lists_WordList::EListError,
               Lists_WordList::EListError>,
    TList_Case<TbyteList, Lists_ByteList::EListError, 65520, ERange_Error, ERange_Error>>;

template <typename Case> class Value_List_Test : public ::testing::Test {};
// Each TYPED_TEST below runs once for every entry of TList_Cases.
TYPED_TEST_SUITE(Value_List_Test, TList_Cases);

TYPED_TEST(Value_List_Test, Add_Grows_In_Fixed_Steps_And_Answers_The_Zero_Based_Index) {
    typename TypeParam::TList list;
    std::vector<int32_t> capacities;
    for (int32_t i = 0; i < 50; ++i) {
        // Add answers the zero-based index of the new item, while Get counts from 1, so Get(1) is
        // the first value added.
        EXPECT_EQ(list.Add(static_cast<uint8_t>(i + 1)), i);
        if (capacities.empty() || capacities.back() != list.Capacity())
            capacities.push_back(list.Capacity());
    }
    // Capacity doubles from 4 up to 32, then grows by 16 at a time.
    EXPECT_EQ(capacities, (std::vector<int32_t>{4, 8, 16, 32, 48, 64}));
    EXPECT_EQ(list.Count(), 50);
    EXPECT_EQ(list.Get(1), 1);
    EXPECT_EQ(list.Get(50), 50);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // Clear frees the room as well as the items.
    EXPECT_EQ(list.Capacity(), 0);
}

TYPED_TEST(Value_List_Test, Index_Outside_One_To_Count_Raises_The_Lists_Own_Error) {
    TSample_Game_Data data;
    typename TypeParam::TList list;
    EXPECT_THROW(list.Get(1), typename TypeParam::EError);
    list.Add(7);
    list.Add(8);
    // 0, one past the count and a negative index all raise, for reading and writing alike.
    for (int32_t i : {0, 3, -1}) {
        EXPECT_THROW(list.Get(i), typename TypeParam::EError) << i;
        EXPECT_THROW(list.Put(i, 1), typename TypeParam::EError) << i;
    }
    try {
        list.Get(0);
    } catch (const typename TypeParam::EError& e) {
        EXPECT_NE(std::string(e.what()).find("List: index out of bounds"), std::string::npos);
    }
    list.Put(2, 9);
    EXPECT_EQ(list.Get(2), 9);
}

TYPED_TEST(Value_List_Test, Add_Stops_At_Its_Growth_Limit_Without_Changing_The_List) {
    typename TypeParam::TList list;
    for (int32_t i = 0; i < TypeParam::Most_By_Add; ++i)
        list.Add(static_cast<uint8_t>(i));
    // One more Add raises, and the count and items stay as they were.
    EXPECT_THROW(list.Add(1), typename TypeParam::EPast_Add_Limit);
    EXPECT_EQ(list.Count(), TypeParam::Most_By_Add);
    EXPECT_EQ(list.Get(TypeParam::Most_By_Add), static_cast<uint8_t>(TypeParam::Most_By_Add - 1));
}

TYPED_TEST(Value_List_Test, Capacity_And_Count_Reach_The_Full_Limit_And_No_Further) {
    using TList = typename TypeParam::TList;
    // Set_Capacity and Set_Count go up to the list's own Max_Count, which is checked separately
    // from the Add limit.
    const int32_t most = TList::Max_Count;
    TList list;
    list.Set_Capacity(most);
    EXPECT_EQ(list.Capacity(), most);
    EXPECT_THROW(list.Set_Capacity(most + 1), typename TypeParam::EError);
    list.Set_Count(most);
    EXPECT_EQ(list.Count(), most);
    EXPECT_THROW(list.Set_Count(most + 1), typename TypeParam::EError);
    EXPECT_THROW(list.Set_Count(-1), typename TypeParam::ENegative_Count);
    // Capacity below the current count raises and leaves both values unchanged.
    EXPECT_THROW(list.Set_Capacity(most - 1), typename TypeParam::EError);
    EXPECT_EQ(list.Count(), most);
    EXPECT_EQ(list.Capacity(), most);
}

TYPED_TEST(Value_List_Test, Set_Count_Zeroes_New_Items_Also_After_A_Shrink) {
    typename TypeParam::TList list;
    list.Set_Count(5);
    for (int32_t i = 1; i <= 5; ++i)
        EXPECT_EQ(list.Get(i), 0);
    list.Put(4, 3);
    list.Put(5, 4);
    // Shrinking drops the items beyond 3; growing again fills positions 4 and 5 with 0, not the
    // old 3 and 4.
    list.Set_Count(3);
    EXPECT_THROW(list.Get(4), typename TypeParam::EError);
    list.Set_Count(5);
    EXPECT_EQ(list.Get(4), 0);
    EXPECT_EQ(list.Get(5), 0);
}

TYPED_TEST(Value_List_Test, Copies_Are_Independent_And_Self_Assignment_Keeps_The_Items) {
    using TList = typename TypeParam::TList;
    TList list;
    list.Add(1);
    list.Add(2);
    TList copy(list);
    copy.Put(1, 5);
    EXPECT_EQ(list.Get(1), 1);
    const TList& same = list;
    list = same;
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get(2), 2);
    TList moved(std::move(copy));
    EXPECT_EQ(moved.Get(1), 5);
    // Equality compares the items: the lists differ only while position 1 holds 5 against 1.
    EXPECT_FALSE(moved == list);
    moved.Put(1, 1);
    EXPECT_TRUE(moved == list);
}

} // namespace
