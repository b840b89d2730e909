// The sparse per-sector table: unwritten sectors read zero, written ones keep
// their value across blocks, and resizing or clearing never lets an old
// value show through again.

#include "galaxy/systems/Sector_Table.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(Sector_Table_Test, Reads_Zero_Until_Written_And_Keeps_Values_Per_Sector) {
    TSector_Table<float> Table;
    EXPECT_EQ(Table.Last_Index(), -1);
    EXPECT_EQ(Table.Get(0), 0.0f);
    Table.Resize(3283);
    for (int32_t I : {0, 63, 64, 3283}) Table.At(I) += static_cast<float>(I) + 0.5f;
    Table.At(64) += 1.0f;
    for (auto [I, Value] : {std::pair{0, 0.5f}, std::pair{1, 0.0f}, std::pair{63, 63.5f},
                            std::pair{64, 65.5f}, std::pair{65, 0.0f}, std::pair{3283, 3283.5f},
                            std::pair{3284, 0.0f}, std::pair{-1, 0.0f}, std::pair{1000, 0.0f}})
        EXPECT_EQ(Table.Get(I), Value) << I;

    int32_t Written = 0;
    Table.For_Each_Written([&](float& Value) { Written += Value != 0.0f; });
    EXPECT_EQ(Written, 4);
    Table.Clear();
    EXPECT_EQ(Table.Get(64), 0.0f);
    EXPECT_EQ(Table.Last_Index(), 3283);
}

TEST(Sector_Table_Test, Shrinking_Drops_The_Cut_Values_For_Good) {
    TSector_Table<std::array<uint8_t, 25>> Table;
    Table.Resize(200);
    Table.At(10)[3] = 7;
    Table.At(70)[1] = 2;
    Table.At(130)[24] = 9;
    Table.Resize(69); // cuts inside the block of 70 and drops the block of 130
    EXPECT_EQ(Table.Get(70)[1], 0);
    Table.Resize(200);
    EXPECT_EQ(Table.Get(10)[3], 7);
    EXPECT_EQ(Table.Get(70)[1], 0);
    EXPECT_EQ(Table.Get(130)[24], 0);
    Table.Resize(-1);
    EXPECT_EQ(Table.Get(10)[3], 0);
}

} // namespace
