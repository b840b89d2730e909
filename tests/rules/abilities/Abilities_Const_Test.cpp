/*
 * Checks the constant tables behind ability types and scopes. It covers which text-group-4 entry
 * names each type or scope, name lookups in both directions, scope categories, per-type combine
 * rules, and the single-instance and object-reference types. It also covers resolving an object
 * name against the name lists and vehicle unit types. The fixture installs its own global
 * Main_Strings, where entry i reads "E<i>", so any returned name shows the entry it came from.
 * Plain TEST cases use TSample_Game_Data for real names instead. Tests that install Name_Lists or
 * Vehicle_Unit_Types reset them before they end.
 */
#include "Test_Support.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/abilities/Abilities_Const.h"
#include "rules/abilities/Name_Lists.h"
#include "rules/designs/Vehicle_Unit_Types.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// A text table whose group-4 entry i reads "E<i>", so a name shows its entry.
class Abilities_Const_Numbered : public ::testing::Test {
protected:
    // 262 entries are enough to reach the highest entry any type uses: type 239 maps to entry 262.
    void SetUp() override {
        Main_Strings = std::make_unique<TDatafile_Main_Strings>();
        for (int i = 1; i <= 262; ++i) Main_Strings->Add_Text(4, "E" + std::to_string(i));
    }
    // Drops the global table so later tests do not see the numbered names.
    void TearDown() override { Main_Strings.reset(); }
};
} // namespace

// Each pair sits on one side of a jump in the type-to-entry mapping. For example, type 41 gives
// E60, type 42 has no name, and type 43 gives E62, so entry 61 is skipped. From type 213 the
// entries drop back to 87 and 88, so the mapping is not monotonic. Types 240 and 65535 lie past
// the table and get the empty name.
TEST_F(Abilities_Const_Numbered, TypeNamesFollowTheEntryMapAtEveryRunBoundary) {
    const std::pair<uint16_t, int> cases[] = {
        {0, 19},    {41, 60},   {42, 0},    {43, 62},   {59, 78},   {60, 81},   {65, 86},
        {66, 89},   {83, 106},  {84, 0},    {85, 108},  {101, 124}, {102, 0},   {103, 125},
        {138, 160}, {139, 0},   {140, 165}, {186, 211}, {187, 216}, {212, 241}, {213, 87},
        {214, 88},  {215, 161}, {218, 164}, {219, 212}, {222, 215}, {223, 79},  {224, 80},
        {225, 242}, {227, 244}, {228, 251}, {239, 262}, {240, 0},   {65535, 0},
    };
    // An expected entry of 0 stands for the empty name; any other entry n stands for "E<n>".
    for (const auto& [type, entry] : cases)
        EXPECT_EQ(Get_Ability_Type_Name(type), entry ? "E" + std::to_string(entry) : "")
            << "type " << type;
}

// Walks every type, skips the unnamed ones (entry 0) and records each entry, so a repeat fails the
// insert.
TEST_F(Abilities_Const_Numbered, TypeEntriesAreDistinctAndLeaveTheUnusedEntriesFree) {
    std::set<int> used;
    for (uint16_t type = 0; type < Ability_Type_Count; ++type) {
        const int entry = Ability_Type_Text_Index(type);
        if (entry == 0) continue;
        EXPECT_TRUE(used.insert(entry).second) << "entry " << entry << " used twice";
        // Entries 1..18 are the scope names, so no type may use them.
        EXPECT_GE(entry, 19);
    }
    // 236 types carry a name, all on distinct entries.
    EXPECT_EQ(used.size(), 236u);
    // These entries sit inside the used range but belong to no type.
    for (int free_entry : {61, 107, 245, 246, 247, 248, 249, 250}) EXPECT_FALSE(used.count(free_entry));
}

// Scope n uses entry n for 1..18; scopes 0 and 19 fall outside and give the empty name.
TEST_F(Abilities_Const_Numbered, ScopeNamesAreTheFirstEighteenEntries) {
    EXPECT_EQ(Get_Ability_Scope_Name(1), "E1");
    EXPECT_EQ(Get_Ability_Scope_Name(18), "E18");
    EXPECT_EQ(Get_Ability_Scope_Name(0), "");
    EXPECT_EQ(Get_Ability_Scope_Name(19), "");
}

// Lookup compares names without regard to case: "e87" finds entry 87, which belongs to type 213.
TEST_F(Abilities_Const_Numbered, TypeByNameFindsTheLowestTypeIgnoringCaseAndNeverMatchesEmpty) {
    EXPECT_EQ(Get_Ability_Type_By_Name("e87"), 213);
    // A result of 0 also means "not found", so skipping type 0 cannot be told apart from a miss.
    EXPECT_EQ(Get_Ability_Type_By_Name("E19"), 0); // type 0 is never looked up
    EXPECT_EQ(Get_Ability_Type_By_Name("E61"), 0); // an entry that belongs to no type
    // The unnamed types (42, 84, ...) have the empty name: it must not find them.
    EXPECT_EQ(Get_Ability_Type_By_Name(""), 0);
    // Replaces the table so that two type entries share the name "Twin" and every other entry
    // reads "x".
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    for (int i = 1; i <= 262; ++i) Main_Strings->Add_Text(4, i == 125 || i == 30 ? "Twin" : "x");
    EXPECT_EQ(Get_Ability_Type_By_Name("TWIN"), 11); // entry 30 (type 11) before 125 (type 103)
}

// The Last variants return the highest matching type or scope instead of the lowest.
TEST_F(Abilities_Const_Numbered, LastTypeAndScopeByNameTakeTheHighestAndNeverMatchEmpty) {
    EXPECT_EQ(Get_Last_Ability_Type_By_Name("e87"), 213);
    EXPECT_EQ(Get_Last_Ability_Type_By_Name("E61"), 0);
    EXPECT_EQ(Get_Last_Ability_Type_By_Name(""), 0);
    // Scope lookup goes by the scope entries 1..18, so "e18" gives 18, and E19 (a type entry)
    // gives no scope.
    EXPECT_EQ(Get_Last_Ability_Scope_By_Name("e18"), 18);
    EXPECT_EQ(Get_Last_Ability_Scope_By_Name("E19"), 0);
    // Entries 3 and 17 are scopes and 30 and 125 are types, all named "Twin"; every other entry is
    // empty, so an empty query would match many of them if empty names were not refused.
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    for (int i = 1; i <= 262; ++i)
        Main_Strings->Add_Text(4, i == 125 || i == 30 || i == 3 || i == 17 ? "Twin" : "");
    // Of types 11 (entry 30) and 103 (entry 125), the higher one wins.
    EXPECT_EQ(Get_Last_Ability_Type_By_Name("TWIN"), 103);
    EXPECT_EQ(Get_Last_Ability_Scope_By_Name("twin"), 17);
    // Types and scopes without a name must not answer the empty name.
    EXPECT_EQ(Get_Last_Ability_Type_By_Name(""), 0);
    EXPECT_EQ(Get_Last_Ability_Scope_By_Name(""), 0);
    // The same table changed in place answers with its new names.
    Main_Strings->Clear();
    for (int i = 1; i <= 262; ++i) Main_Strings->Add_Text(4, i == 251 ? "Twin" : "x");
    // Entry 251 belongs to type 228, the only "Twin" now.
    EXPECT_EQ(Get_Last_Ability_Type_By_Name("twin"), 228);
    Main_Strings.reset();
    // With no table at all, every lookup yields 0.
    EXPECT_EQ(Get_Last_Ability_Type_By_Name("twin"), 0);
}

// With the sample data, every named type has a non-empty name that no other type shares, ignoring
// case. So looking up its lowered name must find that same type.
TEST(Abilities_Const, SampleTableNamesEveryTypeUniquely) {
    TSample_Game_Data data;
    std::set<std::string> names;
    for (uint16_t type = 1; type < Ability_Type_Count; ++type) {
        const std::string name = Get_Ability_Type_Name(type);
        // The name is fetched before the skip, so unnamed types are asked too and must not fail;
        // only types with an entry are checked.
        if (Ability_Type_Text_Index(type) == 0) continue;
        ASSERT_FALSE(name.empty()) << type;
        EXPECT_TRUE(names.insert(Upper_Case_Text(name)).second) << name;
        EXPECT_EQ(Get_Ability_Type_By_Name(Lower_Case_Text(name)), type);
    }
    // All eighteen scopes carry a sample name.
    for (uint8_t scope = 1; scope <= 18; ++scope) EXPECT_FALSE(Get_Ability_Scope_Name(scope).empty());
}

// Each category admits one contiguous band of scopes: 1 takes 1..2, 2 takes 3..10, 3 takes 11..14,
// and 5 takes 15..18. Category 4 takes 3..14, the union of 2 and 3. Scopes 0, 19 and 20 stay
// outside all of them.
TEST(Abilities_Const, ScopeCategories) {
    struct TCase {
        uint8_t Category;
        uint8_t First, Last; // admitted scopes within 0..20
    };
    const TCase cases[] = {{1, 1, 2}, {2, 3, 10}, {3, 11, 14}, {4, 3, 14}, {5, 15, 18}};
    for (const auto& c : cases)
        for (int scope = 0; scope <= 20; ++scope)
            EXPECT_EQ(Is_Scope_In_Category(static_cast<uint8_t>(scope), c.Category),
                      scope >= c.First && scope <= c.Last)
                << "scope " << scope << " category " << int(c.Category);
    // Category 0 admits any scope, even 0 or 200, while category 6 admits none of the 256 byte
    // values.
    EXPECT_TRUE(Is_Scope_In_Category(0, 0));
    EXPECT_TRUE(Is_Scope_In_Category(200, 0));
    for (int scope = 0; scope <= 255; ++scope) EXPECT_FALSE(Is_Scope_In_Category(static_cast<uint8_t>(scope), 6));
}

// Each pair gives the rule for value 1 and value 2. Combine_Pairwise in the global tests reads
// them as 1 must match, 2 sum, 3 larger, 4 smaller, and 0 keep the first result's value. Type 0,
// the single-instance type 114 and the out-of-table type 300 all give {0, 0}.
TEST(Abilities_Const, CombineRules) {
    const std::pair<uint16_t, std::pair<uint8_t, uint8_t>> cases[] = {
        {3, {3, 0}},   {150, {3, 0}},  {234, {3, 0}}, {6, {0, 3}},   {159, {0, 3}},
        {7, {2, 0}},   {29, {2, 0}},   {32, {2, 0}},  {223, {2, 0}}, {239, {2, 0}},
        {12, {3, 1}},  {71, {3, 1}},   {16, {1, 0}},  {53, {1, 0}},  {43, {3, 3}},
        {44, {1, 1}},  {235, {1, 1}},  {73, {4, 0}},  {224, {4, 0}}, {145, {1, 2}},
        {186, {1, 2}}, {237, {2, 1}},  {0, {0, 0}},   {114, {0, 0}}, {300, {0, 0}},
    };
    for (const auto& [type, rules] : cases) EXPECT_EQ(Get_Ability_Combine_Rules(type), rules) << type;
    // Counts the types whose rules are {0, 0}, over the table range only.
    int keep_both = 0;
    for (uint16_t type = 0; type < Ability_Type_Count; ++type)
        if (Get_Ability_Combine_Rules(type) == std::pair<uint8_t, uint8_t>{0, 0}) ++keep_both;
    EXPECT_EQ(keep_both, 92);
}

// Among types 0..299, only 114 is single-instance, and only 16, 145, 148 and 184..186 name an
// object.
TEST(Abilities_Const, SpecialTypes) {
    for (uint16_t type = 0; type < 300; ++type) {
        EXPECT_EQ(Is_Single_Instance_Ability_Type(type), type == 114);
        const bool names_object = type == 16 || type == 145 || type == 148 ||
                                  (type >= 184 && type <= 186);
        EXPECT_EQ(Is_Object_Reference_Ability_Type(type), names_object) << type;
    }
}

// Types 145 and 148 search List_A, type 16 searches List_B, and types 184..186 search the vehicle
// unit types. Comparison ignores case and indices count from 1. A type outside these, or selector
// 3, gives false without reporting a miss. A search that finds nothing gives false, sets the
// not-found flag and leaves index 0.
TEST(Abilities_Const, ResolveObjectNamesSearchesTheListOfTheType) {
    Name_Lists = std::make_unique<TName_Lists>();
    Name_Lists->List_A = {"Alpha", "Beta", "Gamma"};
    Name_Lists->List_B = {"Gamma"};
    Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
    Vehicle_Unit_Types->Add("Drone");
    Vehicle_Unit_Types->Add("Fighter");
    Vehicle_Unit_Types->Add("drone");

    struct TCase {
        uint16_t Type;
        uint8_t Selector;
        const char* Name;
        bool Result, Not_Found;
        int32_t Index;
    };
    const TCase cases[] = {
        {145, 1, "gamma", true, false, 3}, {148, 1, "Alpha", true, false, 1},
        {16, 1, "GAMMA", true, false, 1},  {16, 1, "Beta", false, true, 0},
        {184, 1, "Drone", true, false, 3}, // the last equal entry wins
        {186, 1, "Fighter", true, false, 2}, {185, 1, "Gamma", false, true, 0},
        {145, 3, "Gamma", false, false, 0}, {18, 1, "Gamma", false, false, 0},
    };
    for (const auto& c : cases) {
        // Both outputs start at the opposite of what is expected, so the checks prove the call
        // writes them.
        bool not_found = !c.Not_Found;
        int32_t index = -1;
        EXPECT_EQ(Resolve_Ability_Object_Name(c.Type, c.Selector, c.Name, not_found, index), c.Result)
            << c.Type << " " << c.Name;
        EXPECT_EQ(not_found, c.Not_Found) << c.Type << " " << c.Name;
        EXPECT_EQ(index, c.Index) << c.Type << " " << c.Name;
    }

    // With both lists gone, a lookup for an object-reference type still reports a miss rather than
    // failing another way.
    Name_Lists.reset();
    Vehicle_Unit_Types.reset();
    bool not_found = false;
    int32_t index = 0;
    EXPECT_FALSE(Resolve_Ability_Object_Name(145, 1, "Gamma", not_found, index));
    EXPECT_TRUE(not_found); // no lists at all: nothing can be found
}
