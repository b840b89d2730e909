/*
 * Checks the global gathering of ability results. It covers which stored results a querying empire
 * and location admit, the enemy test between empires, and keeping one copy of each gathered
 * ability. It also covers trimming single-instance types, combining results by per-type rules,
 * filling placeholders in descriptions, and nesting queries on the shared Ability_Results list.
 * Result lists are 1-based: slot 0 of Items is unused, and Count gives the last used slot.
 * Combine_Ability_Results is checked on fixed cases and against Combine_Pairwise, a direct
 * field-by-field rendering of the rule, over thousands of random lists.
 */
#include "rules/abilities/Abilities_Global.h"

#include "Ability_Test_Holder.h"
#include "Test_Rules_Galaxy.h"
#include "Test_Support.h"
#include "core/errors/Errors.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/abilities/Abilities_Const.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <iterator>

namespace {
// Builds a result with empire 1, both values 0 and no description unless given.
TAbility_Result_Record Result(uint16_t Type, uint8_t Scope, uint16_t Empire = 1, float V1 = 0,
                              float V2 = 0, std::string Description = {}) {
    TAbility_Result_Record r;
    r.Ability_Type = Type;
    r.Scope = Scope;
    r.Empire = Empire;
    r.Values = {V1, V2};
    r.Description = std::move(Description);
    return r;
}

// Items gets one more slot than Count, so the entries occupy 1..Count.
TAbilities_Result_List_Rec List_Of(std::vector<TAbility_Result_Record> Entries) {
    TAbilities_Result_List_Rec list;
    list.Count = static_cast<int32_t>(Entries.size());
    list.Capacity = list.Count;
    list.Items.resize(Entries.size() + 1);
    for (size_t i = 0; i < Entries.size(); ++i) list.Items[i + 1] = Entries[i];
    return list;
}

std::vector<uint16_t> Types(const TAbilities_Result_List_Rec& L) {
    std::vector<uint16_t> t;
    // Reads only the live slots 1..Count, ignoring anything past the count.
    for (int32_t i = 1; i <= L.Count; ++i) t.push_back(L.Item(i).Ability_Type);
    return t;
}

std::vector<float> Values_1(const TAbilities_Result_List_Rec& L) {
    std::vector<float> v;
    for (int32_t i = 1; i <= L.Count; ++i) v.push_back(L.Item(i).Values[0]);
    return v;
}

int32_t Loc(int32_t X, int32_t Y) { return TGame_Settings::Make_Location(X, Y); }

// Admits one stored entry into a fresh gathering; True when it got in.
bool Admits(const TAbility_Result_Record& Entry, int32_t Location, uint16_t Empire) {
    // The scope object stays alive across the add and the count check, so Ability_Results holds
    // only what this call admitted.
    TAbility_Query_Scope scope;
    Add_Scoped_Ability_Results(List_Of({Entry}), Location, Empire);
    return Ability_Results.Count == 1;
}
} // namespace

// The query comes from empire 1; a query location of 0 stands for no location. Worked examples:
// scope 3 admits an entry at the same sector, not one two sectors away. Scope 7 with range 2
// admits an entry two sectors away but not three. Scope 4 admits only empire 1's own entries and
// scope 5 only another empire's. Scopes 0, 1, 2 and 19 are never admitted.
TEST(Abilities_Global, ScopeAdmissionBySectorRangeSystemAndGalaxy) {
    // A galaxy with no empire records, so the enemy relation is false for every pair.
    TTest_Galaxy_Guard galaxy; // no empire
    const int32_t here = Loc(0, 0);
    const int32_t two_away = Loc(2, 0);
    struct TCase {
        uint8_t Scope;
        uint16_t Entry_Empire;
        int32_t Entry_Location, Range, Query_Location;
        bool Admitted;
    };
    const TCase cases[] = {
        {1, 1, here, 0, here, false},       {2, 1, here, 0, 0, false},
        {0, 1, here, 0, here, false},       {19, 1, here, 0, here, false},
        {3, 2, here, 0, here, true},        {3, 2, two_away, 0, here, false},
        {3, 2, two_away, 0, 0, true},       {4, 1, here, 0, here, true},
        {4, 2, here, 0, here, false},       {5, 2, here, 0, here, true},
        {5, 1, here, 0, here, false},       {7, 2, two_away, 2, here, true},
        {7, 2, Loc(3, 0), 2, here, false},  {7, 2, Loc(3, 0), 2, 0, true},
        {8, 2, two_away, 2, here, false},   {9, 2, two_away, 2, here, true},
        {11, 2, Loc(9, 9), 0, here, true},  {12, 1, 0, 0, here, true},
        {13, 1, 0, 0, here, false},         {15, 2, 0, 0, here, true},
        {16, 2, 0, 0, 0, false},            {17, 2, 0, 0, 0, true},
        // Without empire records nobody is an enemy.
        {6, 2, here, 0, here, false},       {10, 2, here, 5, here, false},
        {14, 2, 0, 0, here, false},         {18, 2, 0, 0, here, false},
    };
    for (const auto& c : cases) {
        // Type 40 stands for any ordinary type; only the scope, empire, location and range matter
        // here.
        auto entry = Result(40, c.Scope, c.Entry_Empire);
        entry.Location = c.Entry_Location;
        entry.Range = c.Range;
        EXPECT_EQ(Admits(entry, c.Query_Location, 1), c.Admitted)
            << "scope " << int(c.Scope) << " empire " << c.Entry_Empire << " range " << c.Range;
    }
}

// Empires 1 and 2 name each other as friends and 3 names nobody. An empire is no enemy of itself
// or of a friend, and the relation also holds when asked from 3's side. The first argument is the
// querying empire.
TEST(Abilities_Global, EnemiesAreOtherEmpiresWithoutATreatyOrAllianceWithTheQueryingEmpire) {
    TTest_Galaxy_Guard galaxy;
    galaxy.Add_Empire(1).Friends = {2};
    galaxy.Add_Empire(2).Friends = {1};
    galaxy.Add_Empire(3);
    EXPECT_FALSE(Is_Enemy_Empire(1, 1));
    EXPECT_FALSE(Is_Enemy_Empire(1, 2));
    EXPECT_TRUE(Is_Enemy_Empire(1, 3));
    EXPECT_TRUE(Is_Enemy_Empire(3, 1));
    EXPECT_FALSE(Is_Enemy_Empire(9, 1)); // the querying empire has no record
    // Scope 14 admits empire 3's entry for empire 1, as an enemy, but refuses friendly empire 2's
    // entry.
    EXPECT_TRUE(Admits(Result(14, 14, 3), 0, 1));
    EXPECT_FALSE(Admits(Result(14, 14, 2), 0, 1));
}

// An ability is identified by source, holder and ability index. Re-offering a and b adds nothing,
// while a_elsewhere differs only in source and gets in, giving 3 results.
TEST(Abilities_Global, AStoredResultIsAdmittedOncePerGatheringWhateverTheOrder) {
    auto a = Result(40, 11);
    a.Source_ID = 0, a.Holder_ID = 5, a.Ability_Index = 1;
    auto b = Result(40, 11);
    b.Source_ID = 0, b.Holder_ID = 3, b.Ability_Index = 2;
    auto a_elsewhere = a;
    a_elsewhere.Source_ID = 12; // the same ability reached through another object
    TAbility_Query_Scope scope;
    // A later holder with a lower id must not hide that holder 5 is present.
    Add_Scoped_Ability_Results(List_Of({a, b}), 0, 1);
    Add_Scoped_Ability_Results(List_Of({a, b, a_elsewhere}), 0, 1);
    EXPECT_EQ(Ability_Results.Count, 3);
    EXPECT_TRUE(Is_Ability_Already_Gathered(0, 5, 1));
    EXPECT_TRUE(Is_Ability_Already_Gathered(12, 5, 1));
    // Same source and holder but another ability index counts as not gathered.
    EXPECT_FALSE(Is_Ability_Already_Gathered(0, 5, 2));
}

// For type 114 only the first result per empire and scope stays. Of values 1, 2, 3 and 4, value 2
// goes because it repeats empire 1 scope 11, while 3 (scope 12) and 4 (empire 2) stay. Once
// anything is dropped, the list is compacted, and the empty type-0 entry goes too.
TEST(Abilities_Global, SingleInstanceResultsKeepTheFirstPerEmpireAndScope) {
    auto list = List_Of({Result(114, 11, 1, 1), Result(0, 11), Result(114, 11, 1, 2),
                         Result(114, 12, 1, 3), Result(114, 11, 2, 4), Result(40, 11)});
    Remove_Duplicate_Ability_Results(list);
    EXPECT_EQ(Types(list), (std::vector<uint16_t>{114, 114, 114, 40}));
    EXPECT_EQ(Values_1(list), (std::vector<float>{1, 3, 4, 0}));

    // With no repeat, the list is left as it is, type-0 entry included.
    auto untouched = List_Of({Result(0, 11), Result(40, 11)});
    Remove_Duplicate_Ability_Results(untouched);
    EXPECT_EQ(untouched.Count, 2); // nothing dropped: no compaction
}

// Results combine only when type, empire and scope are equal and descriptions match ignoring case.
// Worked examples: type 3 keeps the larger value 1 (5, 7, 3 gives 7), and type 73 keeps the
// smaller (2). Type 145 must match on value 1 and then sums value 2 (10 + 20 = 30). Values of 0
// and -0 count as equal.
TEST(Abilities_Global, CombineRules) {
    struct TCase {
        const char* Name;
        std::vector<TAbility_Result_Record> In;
        std::vector<float> Values_1, Values_2;
    };
    // Sets value text 0, which the must-match rule of type 16 compares ignoring case.
    auto with_text = [](TAbility_Result_Record r, const char* t) {
        r.Value_Texts.Set(0, t);
        return r;
    };
    const TCase cases[] = {
        {"sum, description in another case", {Result(18, 11, 1, 2, 0, "Lab"), Result(18, 11, 1, 3, 0, "LAB")}, {5}, {0}},
        {"other description stays apart", {Result(18, 11, 1, 2, 0, "Lab"), Result(18, 11, 1, 3, 0, "Dock")}, {2, 3}, {0, 0}},
        {"other scope stays apart", {Result(18, 11, 1, 2), Result(18, 12, 1, 3)}, {2, 3}, {0, 0}},
        {"other empire stays apart", {Result(18, 11, 1, 2), Result(18, 11, 2, 3)}, {2, 3}, {0, 0}},
        {"larger folds left to right", {Result(3, 11, 1, 5), Result(3, 11, 1, 7), Result(3, 11, 1, 3)}, {7}, {0}},
        {"smaller", {Result(73, 11, 1, 5), Result(73, 11, 1, 2), Result(73, 11, 1, 9)}, {2}, {0}},
        {"keep first", {Result(1, 11, 1, 5), Result(1, 11, 1, 9)}, {5}, {0}},
        {"larger of value 2", {Result(6, 11, 1, 1, 4), Result(6, 11, 1, 8, 6)}, {1}, {6}},
        {"must match: values differ", {Result(145, 11, 1, 1, 10), Result(145, 11, 1, 2, 20)}, {1, 2}, {10, 20}},
        {"must match: equal, value 2 sums", {Result(145, 11, 1, 1, 10), Result(145, 11, 1, 1, 20)}, {1}, {30}},
        {"must match: each value folds into its first", {Result(145, 11, 1, 1, 10), Result(145, 11, 1, 2, 20), Result(145, 11, 1, 1, 1), Result(145, 11, 1, 2, 2)}, {1, 2}, {11, 22}},
        {"must match: zero of either sign is one value", {Result(145, 11, 1, 0.0f, 10), Result(145, 11, 1, -0.0f, 5)}, {0}, {15}},
        {"must match: texts differ", {with_text(Result(16, 11, 1, 1), "a"), with_text(Result(16, 11, 1, 1), "b")}, {1, 1}, {0, 0}},
        {"must match: texts equal ignoring case", {with_text(Result(16, 11, 1, 1), "a"), with_text(Result(16, 11, 1, 1), "A")}, {1}, {0}},
        {"an earlier empty entry goes", {Result(0, 11), Result(18, 11, 1, 1), Result(18, 11, 1, 1)}, {2}, {0}},
    };
    for (const auto& c : cases) {
        auto list = List_Of(c.In);
        Combine_Ability_Results(list);
        EXPECT_EQ(Values_1(list), c.Values_1) << c.Name;
        std::vector<float> v2;
        for (int32_t i = 1; i <= list.Count; ++i) v2.push_back(list.Item(i).Values[1]);
        EXPECT_EQ(v2, c.Values_2) << c.Name;
    }
}

namespace {
// Combining as the rule states it: every later result is compared with each
// earlier one that is still there, field by field.
void Combine_Pairwise(TAbilities_Result_List_Rec& List) {
    bool changed = false;
    for (int32_t i = 1; i <= List.Count; ++i) {
        auto& first = List.Items[static_cast<size_t>(i)];
        if (first.Ability_Type == 0) continue;
        for (int32_t j = i + 1; j <= List.Count; ++j) {
            auto& later = List.Items[static_cast<size_t>(j)];
            // Any field that differs leaves the pair apart; descriptions compare ignoring case.
            if (later.Ability_Type != first.Ability_Type || later.Empire != first.Empire ||
                later.Scope != first.Scope || !Same_Text(later.Description, first.Description))
                continue;
            const auto [rule_1, rule_2] = Get_Ability_Combine_Rules(first.Ability_Type);
            const uint8_t rules[2] = {rule_1, rule_2};
            // Works on a copy of the first result's values, so a must-match failure midway leaves
            // the first result as it was.
            auto w = first.Values;
            bool merge = true;
            // A failed must-match stops the value loop and leaves both results. Since a NaN never
            // equals anything, a NaN value never merges under rule 1, and rules 3 and 4 never pick
            // it.
            for (size_t k = 0; k < 2 && merge; ++k) {
                const float v = later.Values[k];
                switch (rules[k]) {
                case 1:
                    merge = first.Values[k] == v &&
                            Same_Text(first.Value_Texts[k], later.Value_Texts[k]);
                    break;
                case 2: w[k] += v; break;
                case 3: if (v > w[k]) w[k] = v; break;
                case 4: if (v < w[k]) w[k] = v; break;
                default: break;
                }
            }
            if (merge) {
                first.Values = w;
                // The merged later result is marked removed; the inner loop then skips it, since
                // its type 0 no longer equals any first type.
                later.Ability_Type = 0;
            }
            // Set whenever the key fields matched, even if the values kept them apart. That is
            // enough to make compaction run and drop every type-0 result, including ones that were
            // empty from the start.
            changed = true;
        }
    }
    // When no pair matched at all, the list stays as it is, empty entries included.
    if (!changed) return;
    int32_t kept = 0;
    // Moves the live results down over the removed ones, keeping their order.
    for (int32_t i = 1; i <= List.Count; ++i)
        if (List.Items[static_cast<size_t>(i)].Ability_Type != 0)
            List.Items[static_cast<size_t>(++kept)] = List.Items[static_cast<size_t>(i)];
    List.Count = kept;
}

// Every field, values by their bits (a NaN equals itself here).
std::string Dump(const TAbilities_Result_List_Rec& List) {
    // Escapes newlines so a text cannot add lines to the dump.
    const auto shown = [](const std::string& Text) { return Replace_Text(Text, "\n", "\\n"); };
    std::string d;
    for (int32_t i = 1; i <= List.Count; ++i) {
        const auto& r = List.Item(i);
        d += std::to_string(r.Ability_Type) + '|' + std::to_string(r.Empire) + '|' +
             std::to_string(r.Scope) + '|' + shown(r.Description) + '|' + shown(r.Value_Texts[0]) +
             '|' + shown(r.Value_Texts[1]) + '|' +
             std::to_string(std::bit_cast<uint32_t>(r.Values[0])) + '|' +
             std::to_string(std::bit_cast<uint32_t>(r.Values[1])) + '|' +
             std::to_string(r.Holder_ID) + '\n';
    }
    return d;
}
} // namespace

TEST(Abilities_Global, CombiningMergesOnlyResultsEqualFieldByField) {
    // Descriptions and texts that hold what a joined key would put between
    // the fields: "a" with text "x <5>\ny" and "a <5>\nx" with text "y".
    const std::string five = std::to_string(std::bit_cast<uint32_t>(5.0f));
    auto a = Result(16, 11, 1, 5, 0, "a");
    a.Value_Texts.Set(0, "x " + five + "\ny");
    auto b = Result(16, 11, 1, 5, 0, "a " + five + "\nx");
    b.Value_Texts.Set(0, "y");
    auto list = List_Of({a, b});
    Combine_Ability_Results(list);
    // Both stay: their descriptions differ, even though the key fields run together into the same
    // text.
    EXPECT_EQ(Types(list), (std::vector<uint16_t>{16, 16}));
    EXPECT_EQ(list.Item(2).Description, b.Description);

    // Against the rule itself, on random lists drawn from few fields, so that
    // equal groups, separator-laden texts, NaN and both zeros meet often.
    const uint16_t types[] = {0, 1, 12, 16, 18, 43, 44, 73, 145, 237};
    const std::string descriptions[] = {"a", "A", "a " + five + "\nx", ""};
    const std::string texts[] = {"x " + five + "\ny", "y", "Y", ""};
    const float values[] = {5.0f, 5.0f, 0.0f, -0.0f, 2.5f, std::nanf("")};
    // A fixed seed makes every round reproducible.
    uint32_t seed = 12345;
    // A linear congruential step, then the high 32 bits of seed times n, give a draw from 0 to
    // n-1.
    const auto draw = [&seed](size_t n) {
        seed = seed * 134775813u + 1;
        return static_cast<size_t>((uint64_t{seed} * n) >> 32);
    };
    for (int round = 0; round < 3000; ++round) {
        // Each round builds between 1 and 12 results.
        std::vector<TAbility_Result_Record> entries(draw(12) + 1);
        for (size_t i = 0; i < entries.size(); ++i) {
            auto& r = entries[i];
            // Only scopes 11 and 12 and empires 1 and 2 are drawn, so key matches are frequent.
            r = Result(types[draw(std::size(types))], static_cast<uint8_t>(11 + draw(2)),
                       static_cast<uint16_t>(1 + draw(2)), values[draw(std::size(values))],
                       values[draw(std::size(values))], descriptions[draw(std::size(descriptions))]);
            r.Value_Texts = {texts[draw(std::size(texts))], texts[draw(std::size(texts))]};
            // The position in the input serves as the holder id, so the dump shows which record
            // each survivor came from.
            r.Holder_ID = static_cast<int32_t>(i);
        }
        auto combined = List_Of(entries), expected = List_Of(entries);
        Combine_Ability_Results(combined);
        Combine_Pairwise(expected);
        // On a mismatch the input is printed too, to reproduce the round.
        ASSERT_EQ(Dump(combined), Dump(expected)) << "round " << round << "\nfrom\n"
                                                  << Dump(List_Of(entries));
    }
}

// Main_Text(5, 10) and (5, 11) are the value 1 and value 2 placeholders; the second is lowered, so
// placeholders match ignoring case. Values drop trailing zeros and group thousands with commas:
// 2.5 and 2.0 give "2.5/2", and 1234567 gives "1,234,567". Placeholders 12, 14 and 13 give the
// empire's full name, the coordinates as "(3, -2)" and the system's name. Each occurrence is
// replaced.
TEST(Abilities_Global, DescribeFillsValuesCoordinatesEmpireAndSystemName) {
    TSample_Game_Data data;
    const std::string a1 = Main_Text(5, 10), a2 = Main_Text(5, 11);
    const std::string empire = Main_Text(5, 12), coords = Main_Text(5, 14);
    struct TCase {
        float V1, V2;
        const char* Expected;
    };
    const TCase cases[] = {{2.5f, 2.0f, "2.5/2"}, {1234567.0f, -0.5f, "1,234,567/-0.5"}, {0, 0, "0/0"}};
    for (const auto& c : cases) {
        auto r = Result(18, 11, 0, c.V1, c.V2);
        EXPECT_EQ(Describe_Ability_Result(a1 + "/" + Lower_Case_Text(a2), r), c.Expected);
    }
    auto r = Result(18, 11, 2, 1);
    r.Location = Loc(3, -2);
    r.System = 4;
    const std::string system = Main_Text(5, 13);
    {
        TTest_Galaxy_Guard galaxy;
        galaxy.Add_Empire(2).Full_Name = "Vey Concord";
        galaxy.Add_System(4, "Ashfall");
        EXPECT_EQ(Describe_Ability_Result(empire + " at " + coords + " " + empire + " in " + system, r),
                  "Vey Concord at (3, -2) Vey Concord in Ashfall");
    }
    // Without the empire's record or the system their placeholders stay.
    TTest_Galaxy_Guard nothing;
    EXPECT_EQ(Describe_Ability_Result(empire + system, r), empire + system);
}

// The hook runs part-way through the outer gathering and starts a query of its own on the shared
// results. The outer total must still be 1 + 2 + 4 = 7, and the inner one only its own type-18
// value, 100.
TEST(Abilities_Global, ANestedQueryKeepsTheOuterResultsWhole) {
    TTest_Holder outer, inner;
    outer.Add(18, 1);
    outer.Add(18, 2);
    outer.Add(18, 4);
    inner.Add(18, 100);
    inner.Add(19, 200);
    float inner_total = 0;
    // Half-way through the outer gathering a formula asks a query of its own.
    outer.Hook_After = 1;
    outer.Hook = [&] { inner_total = inner.Total_Ability_Value(0, 18, 1, 0); };
    EXPECT_EQ(outer.Total_Ability_Value(0, 18, 1, 0), 7.0f);
    EXPECT_EQ(inner_total, 100.0f);
    // The outermost query's results stay for whoever reads them next.
    EXPECT_EQ(Ability_Results.Count, 3);

    // An inner query that fails still hands the outer list back.
    outer.Hook = [&] { inner.Total_Ability_Value(0, 19, 3, 0); };
    EXPECT_THROW(outer.Total_Ability_Value(0, 18, 1, 0), ERange_Error);
    // This time the inner failure is caught inside the hook. The outer count of 3 shows the outer
    // results were handed back intact.
    outer.Hook = [&] {
        try {
            inner.Total_Ability_Value(0, 19, 3, 0);
        } catch (const ERange_Error&) {
        }
    };
    EXPECT_EQ(outer.Count_Ability(0, 18), 3);
}
