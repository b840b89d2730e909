/*
 * Tests the query helpers of the ability holder base through TTest_Holder. Add scripts results as
 * type, value 1, value 2, scope and text, and Queries records each query the holder receives. Each
 * test builds its own holders, so results never mix. The tests check how totals, extremes, by-key
 * sums and value and text matches are computed from the scripted results, and which values raise
 * ERange_Error. They also check the query flags each helper sets, how collectors append to a
 * result list, and how result records copy their value texts.
 */
#include "rules/abilities/Abilities_Base.h"

#include "Ability_Test_Holder.h"
#include "core/errors/Errors.h"
#include "core/lists/Lists_ByteList.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Abilities_Base, HolderIdsAreUniqueAndIncreasing) {
    TTest_Holder a, b;
    EXPECT_GT(a.Get_Holder_ID(), 0);
    // Ids come from the global Ability_Holder_Counter, one step per new holder.
    EXPECT_EQ(b.Get_Holder_ID(), a.Get_Holder_ID() + 1);
    EXPECT_EQ(Ability_Holder_Counter, b.Get_Holder_ID());
}

TEST(Abilities_Base, MaximumAndMinimumStartValues) {
    TTest_Holder negatives;
    negatives.Add(9, -3);
    negatives.Add(9, -1);
    // The maximum starts at 0, so results of -3 and -1 still give 0.
    EXPECT_EQ(negatives.Max_Ability_Value(0, 9, 1, 0), 0.0f);
    EXPECT_EQ(negatives.Min_Ability_Value(0, 9, 1, 0), -3.0f);

    TTest_Holder none;
    EXPECT_EQ(none.Min_Ability_Value(0, 9, 1, 0), 0.0f);

    TTest_Holder some;
    some.Add(9, 5);
    some.Add(9, 1e12f); // above the start value: never the minimum
    some.Add(10, 2);    // another type
    EXPECT_EQ(some.Min_Ability_Value(0, 9, 1, 0), 5.0f);
    EXPECT_EQ(some.Max_Ability_Value(0, 9, 1, 0), 1e12f);

    TTest_Holder huge;
    huge.Add(9, 1e12f);
    // With the only result at or above the minimum's start value, no result counts, and 0 comes
    // back.
    EXPECT_EQ(huge.Min_Ability_Value(0, 9, 1, 0), 0.0f);
}

TEST(Abilities_Base, TotalsCountsAndTests) {
    TTest_Holder h;
    h.Add(18, 1.5f, 10);
    h.Add(18, 2.5f, 20);
    h.Add(156, 1, 4);
    h.Add(156, 2, 8);
    h.Add(156, 1, 16);
    h.Add(30, 3, 0, 11, "Plasma");
    EXPECT_EQ(h.Total_Ability_Value(0, 18, 1, 0), 4.0f);
    // Index 1 sums 1.5 + 2.5 = 4, and index 2 sums 10 + 20 = 30.
    EXPECT_EQ(h.Total_Ability_Value(0, 18, 2, 0), 30.0f);
    EXPECT_EQ(h.Count_Ability(0, 156), 3);
    EXPECT_TRUE(h.Has_Ability(0, 30));
    EXPECT_FALSE(h.Has_Ability(0, 31));
    // Sums value 2 over the results whose value 1 equals 1.0: 4 + 16 = 20.
    EXPECT_EQ(h.Total_Ability_Value_Where(0, 156, 2, 1, 1.0f, 0), 20.0f);
    EXPECT_TRUE(h.Has_Ability_Value(0, 156, 2, 8.0f, 0));
    EXPECT_TRUE(h.Has_Ability_Integer_Value(0, 156, 2, 0));
    EXPECT_FALSE(h.Has_Ability_Value(0, 156, 1, 3.0f, 0));
    // The text match ignores case but must cover the whole text.
    EXPECT_TRUE(h.Has_Ability_Text_1(0, 30, "pLASMA", 0));
    EXPECT_FALSE(h.Has_Ability_Text_1(0, 30, "Plasm", 0));

    std::array<float, 5> totals{};
    h.Total_Five_Ability_Values(0, {18, 0, 156, 30, 18}, {1, 1, 2, 1, 2}, totals, 0);
    // Each slot pairs a type with a value index. Type 0 matches nothing, and 156 with index 2
    // gives 4 + 8 + 16 = 28.
    EXPECT_EQ(totals, (std::array<float, 5>{4, 0, 28, 3, 30}));
}

TEST(Abilities_Base, AValueIndexOtherThanOneOrTwoFailsOnlyWhenAResultIsMet) {
    TTest_Holder h;
    h.Add(18, 1);
    EXPECT_EQ(h.Total_Ability_Value(0, 19, 3, 0), 0.0f);
    // Index 3 raises only once a result of that type is met. Type 19 has none, so it quietly
    // returns 0.
    EXPECT_THROW(h.Total_Ability_Value(0, 18, 3, 0), ERange_Error);
    EXPECT_THROW(h.Max_Ability_Value(0, 18, 0, 0), ERange_Error);
}

TEST(Abilities_Base, TotalByKeyTakesTheLargestAmountPerKey) {
    TTest_Holder h;
    h.Add(12, 5, 1);
    h.Add(12, 7, 1);
    h.Add(12, 3, 2);
    h.Add(12, 9, 0); // key 0 counts for nothing
    // Value 2 is the key, and each key adds its largest value 1: max(5, 7) + 3 = 10.
    EXPECT_EQ(h.Total_Ability_Value_By_Key(0, 12, 1, 2, 0), 10.0f);

    TTest_Holder bad_key;
    bad_key.Add(12, 5, 70000);
    // A key that does not fit, or a NaN key, raises instead of being rounded.
    EXPECT_THROW(bad_key.Total_Ability_Value_By_Key(0, 12, 1, 2, 0), ERange_Error);
    TTest_Holder nan_key;
    nan_key.Add(12, 5, std::numeric_limits<float>::quiet_NaN());
    EXPECT_THROW(nan_key.Total_Ability_Value_By_Key(0, 12, 1, 2, 0), ERange_Error);
}

TEST(Abilities_Base, QueriesAskForWhatTheyUse) {
    TTest_Holder h;
    h.Has_Ability(4, 18);
    h.Total_Ability_Value(4, 18, 1, 9);
    h.Has_Ability_Text(4, 18, 1, "x", 9);
    ASSERT_EQ(h.Queries.size(), 3u);
    const auto& presence = h.Queries[0];
    EXPECT_EQ(presence.Empire, 4);
    // A presence test asks for raw descriptions and no evaluation, since it only needs to know a
    // result exists.
    EXPECT_TRUE(presence.Raw_Description);
    EXPECT_FALSE(presence.Evaluate);
    EXPECT_EQ(presence.Scope_Category, 0);
    EXPECT_EQ(presence.Copies, 1);
    EXPECT_TRUE(h.Queries[1].Evaluate);
    // Level is the last argument of the total.
    EXPECT_EQ(h.Queries[1].Level, 9);
    EXPECT_FALSE(h.Queries[1].Value_1_As_Text);
    EXPECT_TRUE(h.Queries[2].Value_1_As_Text && h.Queries[2].Value_2_As_Text);
}

TEST(Abilities_Base, CollectorsAppendWithTheSourceAndGrowByHundreds) {
    TTest_Holder h;
    h.Add(40, 1);
    h.Add(41, 2);
    TAbilities_Result_List_Rec target;
    h.Collect_System_Results(77, 3, 5, 1234, true, target);
    ASSERT_EQ(target.Count, 2);
    EXPECT_EQ(target.Capacity, 102);
    EXPECT_EQ(target.Item(2).Ability_Type, 41);
    EXPECT_EQ(target.Item(2).Source_ID, 77);
    EXPECT_EQ(target.Item(2).Empire, 3);
    EXPECT_EQ(target.Item(2).Location, 1234);
    // A system collection queries with scope category 4 and wants descriptions. A galaxy
    // collection uses 5 and no raw descriptions.
    EXPECT_EQ(h.Queries.back().Scope_Category, 4);
    EXPECT_TRUE(h.Queries.back().Raw_Description);
    EXPECT_TRUE(h.Queries.back().With_Description);

    h.Collect_Galaxy_Results(0, 3, 5, 0, target);
    EXPECT_EQ(target.Count, 4);
    EXPECT_EQ(target.Capacity, 102);
    EXPECT_EQ(target.Item(4).Source_ID, 0);
    EXPECT_EQ(h.Queries.back().Scope_Category, 5);
    EXPECT_FALSE(h.Queries.back().Raw_Description);
}

TEST(Abilities_Base, AbilityListLeavesOutDroppedEntries) {
    TTest_Holder h;
    h.Add(40, 1, 0, 3);
    // A type-0 result is dropped, so its description and scope are missing from both lists.
    h.Add(0, 1, 0, 4);
    h.Add(41, 1, 0, 15);
    h.Results[0].Description = "first";
    h.Results[2].Description = "third";
    TString_List strings;
    TbyteList scopes;
    EXPECT_EQ(h.Get_Ability_List(0, 1, 0, strings, scopes, 0), 2);
    EXPECT_EQ(strings, (TString_List{"first", "third"}));
    ASSERT_EQ(scopes.Count(), 2);
    // Scopes line up with the kept strings, and TbyteList indexes from 1.
    EXPECT_EQ(scopes.Get(1), 3);
    EXPECT_EQ(scopes.Get(2), 15);
}

TEST(Abilities_Base, IntegerGettersRefuseValuesThatDoNotFit) {
    TTest_Holder h;
    h.Add(16, 70000);
    h.Add(47, 3e9f);
    EXPECT_THROW(h.Get_Ability_16_Max(0), ERange_Error);
    EXPECT_THROW(h.Get_Ability_47_Total(0, 0), ERange_Error);
    TTest_Holder ok;
    ok.Add(16, 12.9f);
    ok.Add(47, -2.5f);
    // Values are truncated toward zero: 12.9 gives 12 and -2.5 gives -2.
    EXPECT_EQ(ok.Get_Ability_16_Max(0), 12);
    EXPECT_EQ(ok.Get_Ability_47_Total(0, 0), -2);
}

// The texts read empty before any is set and after an empty one is set, and
// copies (into a result with texts or without) stand on their own.
TEST(Abilities_Base, ResultValueTextsReadEmptyUntilSetAndCopyWhole) {
    TAbility_Result_Record none;
    // Only indexes 0 and 1 exist, and index 2 raises both when read and when set.
    for (size_t k : {0u, 1u}) EXPECT_EQ(none.Value_Texts[k], "") << k;
    EXPECT_THROW(none.Value_Texts[2], ERange_Error);
    EXPECT_THROW(none.Value_Texts.Set(2, "x"), ERange_Error);
    none.Value_Texts.Set(1, "");
    EXPECT_EQ(none.Value_Texts[1], "");

    TAbility_Result_Record some;
    some.Value_Texts.Set(1, "second");
    EXPECT_EQ(some.Value_Texts[0], "");
    EXPECT_EQ(some.Value_Texts[1], "second");

    // The copy stands on its own: setting its first text leaves the source unchanged.
    TAbility_Result_Record copy = some;
    copy.Value_Texts.Set(0, "first");
    EXPECT_EQ(some.Value_Texts[0], "");
    EXPECT_EQ(copy.Value_Texts[0], "first");
    EXPECT_EQ(copy.Value_Texts[1], "second");

    TAbility_Result_Record target;
    target.Value_Texts.Set(0, "old");
    target = some; // over texts of its own
    EXPECT_EQ(target.Value_Texts[0], "");
    EXPECT_EQ(target.Value_Texts[1], "second");
    target = none; // back to none
    EXPECT_EQ(target.Value_Texts[0], "");
    EXPECT_EQ(target.Value_Texts[1], "");
    target = copy; // from none
    EXPECT_EQ(target.Value_Texts[0], "first");
    const TAbility_Result_Record& same = some;
    // Assigning a record to itself keeps its texts.
    some = same;
    EXPECT_EQ(some.Value_Texts[1], "second");

    TAbility_Result_Record moved = std::move(copy);
    EXPECT_EQ(moved.Value_Texts[0], "first");
    // Clearing the record empties texts it had set.
    Clear_Ability_Result_Record(moved);
    EXPECT_EQ(moved.Value_Texts[0], "");
    const TResult_Value_Texts pair("a", "b");
    EXPECT_EQ(pair[0], "a");
    EXPECT_EQ(pair[1], "b");
}
