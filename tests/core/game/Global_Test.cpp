/*
 * Checks the shared game helpers: texts taken from the main text table, number formatting, and
 * resource arithmetic that raises instead of overflowing. It also checks the seeded random
 * generator, text comparison of versions, and how error reports are collected.
 */
#include "Test_Support.h"
#include "core/errors/Error_Report.h"
#include "core/errors/Errors.h"
#include "core/game/Global.h"
#include "core/game/Random_Generator.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <gtest/gtest.h>

TEST(Global, Texts_From_The_Table) {
    TSample_Game_Data game;
    EXPECT_EQ(Get_Boolean_Text(true), Main_Text(215, 76));
    EXPECT_EQ(Get_Resource_Name(1), Main_Text(215, 93));
    // Index 0 has no resource name; likewise 6 lies outside 1 to 5 and gives empty text.
    EXPECT_EQ(Get_Resource_Name(0), "");
    EXPECT_EQ(Get_Text_0_To_5(5), Main_Text(215, 103));
    EXPECT_EQ(Get_Text_1_To_5(2), Main_Text(215, 173));
    EXPECT_EQ(Get_Text_1_To_5(6), "");
    EXPECT_EQ(Format_Amount_Text(9999), "9999" + Main_Text(215, 320));
    // From 10000 up the amount is divided by a thousand and rounded: 10500 gives 10.5, which shows
    // as 11.
    EXPECT_EQ(Format_Amount_Text(10000), "10" + Main_Text(215, 321));
    EXPECT_EQ(Format_Amount_Text(10500), "11" + Main_Text(215, 321));
    EXPECT_EQ(Format_Big_Number(999999999.0), "999,999,999");
    // Past 999,999,999 the number is divided by a million, so 1234567890 shows as 1,235. On the
    // next line it is divided by a billion, so 1234567890123 also shows as 1,235, but with the
    // other suffix text.
    EXPECT_EQ(Format_Big_Number(1234567890.0), "1,235" + Main_Text(215, 320));
    EXPECT_EQ(Format_Big_Number(1234567890123.0), "1,235" + Main_Text(215, 321));
}

TEST(Global, Record_Arithmetic_Is_Checked) {
    TResource_Amounts a, b;
    a.Amount = {0, 1, 2, 2147483647};
    b.Amount = {0, 1, 1, 1};
    // 2147483647 + 1 in the last slot overflows.
    EXPECT_THROW(Add_Resource_Amounts(a, b), EInt_Overflow);
    a.Amount = {0, 10, -20, 30};
    Scale_Resource_Amounts(a, 1.55);
    // The products 15.5, -31 and 46.5 lose their fractions.
    EXPECT_EQ(a.Amount, (std::array<int32_t, 4>{0, 15, -31, 46}));
    Clamp_Resource_Amounts(a);
    // Clamping raises the negative amount to 0.
    EXPECT_EQ(a.Amount[2], 0);
    a.Amount[1] = 2000000000;
    // 2,000,000,000 × 2 does not fit an int32 and raises the range error, not the overflow one.
    EXPECT_THROW(Scale_Resource_Amounts(a, 2.0), ERange_Error);
    TFive_Longints l;
    l.Value[4] = 2147483647;
    EXPECT_THROW(Add_To_Five_Longints(l, 1), EInt_Overflow);
    EXPECT_FLOAT_EQ(Distance_2D(0, 0, 3, 4), 5.0f);
}

TEST(Global, One_Random_Sequence_From_Seed_Zero) {
    const uint32_t saved = Random_Seed;
    Random_Seed = 0;
    // seed 1: draw below 10 is the high word of 1 * 10 = 0.
    EXPECT_EQ(Random_Below(10), 0);
    EXPECT_EQ(Random_Seed, 1u);
    // From seed 1 the next seed is 134775814, and the draw is the high 32 bits of the seed times
    // the bound.
    EXPECT_EQ(Random_Below(10), static_cast<int32_t>((uint64_t{134775814} * 10) >> 32));
    Random_Seed = 0xFFFFFFFFu;
    const int32_t high = Random_Below(1000);
    EXPECT_GE(high, 0);
    EXPECT_LT(high, 1000);
    for (int i = 0; i < 1000; ++i) {
        // Random_Between includes both ends; Random_Double_Between excludes the upper one.
        const int32_t v = Random_Between(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        const double f = Random_Double_Between(1.0, 2.0);
        ASSERT_GE(f, 1.0);
        ASSERT_LT(f, 2.0);
    }
    // The seed is global and shared with other tests, so it is put back.
    Random_Seed = saved;
}

TEST(Global, Versions_Compare_As_Text) {
    Load_Version = "1.06";
    EXPECT_TRUE(Version_At_Least("0.80"));
    EXPECT_TRUE(Version_At_Least("1.06"));
    EXPECT_FALSE(Version_At_Least("1.11"));
    Load_Version.clear();
}

TEST(Error_Report, Data_File_Errors_Are_Listed_Under_Title_File_And_Rule) {
    TSample_Game_Data game;
    TReport_Capture capture;
    // An empty error list still yields one list: the section name, the file line and a dashed
    // rule. The two messages are recorded separately, with the file error second.
    Show_Data_File_Errors({}, "Settings", "/g/data/settings.txt");
    Show_Game_Message("Title", "Text");
    Show_File_Error_Message("/x");
    ASSERT_EQ(capture.Lists.size(), 1u);
    EXPECT_EQ(capture.Lists[0].Title, Main_Text(213, 2));
    EXPECT_EQ(capture.Lists[0].Lines,
              (TString_List{"Settings", Main_Text(213, 1) + " /g/data/settings.txt",
                            "-------------------------"}));
    ASSERT_EQ(capture.Messages.size(), 2u);
    EXPECT_EQ(capture.Messages[1],
              std::make_pair(Main_Text(213, 3), Main_Text(213, 4) + " /x"));
}
