/*
 * Checks TBitList. Setting a bit past the end grows the list, and bits pack into 32-bit words from
 * the low bit up. Out-of-range access raises and leaves the list unchanged, and shrinking clears
 * the bits that were cut off.
 */
#include "Test_Support.h"
#include "core/lists/Lists_BitList.h"

#include <gtest/gtest.h>

namespace {

TEST(Lists_BitList, Setting_A_Bit_Past_The_End_Grows_The_List) {
    TBitList list;
    list.Set_Bit(40, true);
    EXPECT_EQ(list.Size(), 41);
    EXPECT_EQ(list.Word_Count(), 2);
    EXPECT_EQ(list.Get_Word(0), 0u);
    // Bit 40 is bit 40 - 32 = 8 of word 1.
    EXPECT_EQ(list.Get_Word(1), 1u << 8);
    for (int32_t i = 0; i < 40; ++i)
        EXPECT_FALSE(list.Get_Bit(i)) << i;
    EXPECT_TRUE(list.Get_Bit(40));
    list.Set_Bit(31, true);
    list.Set_Bit(40, false);
    EXPECT_EQ(list.Get_Word(0), 0x80000000u);
    EXPECT_EQ(list.Get_Word(1), 0u);
}

TEST(Lists_BitList, Misuse_Raises_The_Lists_Error_And_Changes_Nothing) {
    TSample_Game_Data data;
    TBitList list;
    list.Set_Size(33);
    list.Set_Bit(32, true);
    // Bits count from 0, so a size of 33 allows bits 0 to 32 and words 0 and 1.
    EXPECT_THROW(list.Get_Bit(33), EBitListError);
    EXPECT_THROW(list.Get_Bit(-1), EBitListError);
    EXPECT_THROW(list.Set_Bit(-1, true), EBitListError);
    EXPECT_THROW(list.Set_Size(-1), EBitListError);
    EXPECT_THROW(list.Get_Word(2), EBitListError);
    EXPECT_THROW(list.Get_Word(-1), EBitListError);
    EXPECT_THROW(list.Set_Word(2, 1), EBitListError);
    // Word 4097 raises ERange_Error rather than the list's own error.
    EXPECT_THROW(list.Get_Word(4097), ERange_Error);
    EXPECT_EQ(list.Size(), 33);
    EXPECT_TRUE(list.Get_Bit(32));
    try {
        list.Get_Bit(33);
    } catch (const EBitListError& e) {
        EXPECT_STREQ(e.what(), "BitList: index out of bounds");
    }
}

TEST(Lists_BitList, Bits_Cut_Off_By_A_Shrink_Do_Not_Come_Back) {
    TBitList list;
    list.Set_Bit(5, true);
    list.Set_Bit(40, true);
    list.Set_Size(3);
    EXPECT_EQ(list.Word_Count(), 1);
    EXPECT_EQ(list.Get_Word(0), 0u);
    // Growing again brings back zeros, not the old bits.
    list.Set_Size(64);
    EXPECT_FALSE(list.Get_Bit(5));
    EXPECT_FALSE(list.Get_Bit(40));
    list.Set_Size(0);
    EXPECT_EQ(list.Word_Count(), 0);
}

TEST(Lists_BitList, Set_Word_Drops_Bits_Beyond_The_Size) {
    TBitList list;
    list.Set_Size(36);
    // Size 36 leaves bits 32 to 35 in word 1, so only its low four bits, 0xF, are kept.
    list.Set_Word(1, 0xFFFFFFFFu);
    EXPECT_EQ(list.Get_Word(1), 0xFu);
    TBitList copy(list);
    EXPECT_EQ(copy, list);
    copy.Set_Bit(0, true);
    EXPECT_FALSE(list.Get_Bit(0));
    const TBitList& same = list;
    list = same;
    EXPECT_EQ(list.Get_Word(1), 0xFu);
}

} // namespace
