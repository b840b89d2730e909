/*
 * Tests TGalaxy_Abilities, the galaxy ability object held by the global system list. Set_Source
 * points it at an empire, system, location, owner kind and holder. Its getters then gather that
 * holder's own results together with galaxy results the system list has stored. TTest_Holder
 * objects supply scripted results, record every query they get, and can run a hook during a
 * gather. The first fixture gives each test a fresh System_List and stores Galaxy_Holder's results
 * through it. The second builds a real two-system list whose formula abilities are stored by
 * recalculating system 1.
 */
#include "Abilities_Galactic.h"

#include "Abilities_Const.h"
#include "Abilities_Inherent.h"
#include "Ability_Test_Holder.h"
#include "Datafile_Formula_List.h"
#include "Datafile_GameSettings.h"
#include "Errors.h"
#include "SolarSystem.h"
#include "Test_Support.h"
#include "Lists_ByteList.h"
#include "SolarSystemList.h"

#include <gtest/gtest.h>

namespace {
// A system list whose galaxy-wide results come from a test holder.
class Abilities_Galactic_Test : public ::testing::Test {
protected:
    // A new global list per test, so stored galaxy results never carry over between tests.
    void SetUp() override { System_List = std::make_unique<TSystem_List>(); }
    void TearDown() override { System_List.reset(); }

    // Stores Galaxy_Holder's galaxy-scope results for Empire, as the system list does.
    void Store_Galaxy_Results(uint16_t Empire) {
        System_List->Collect_Galaxy_Results_Of(Galaxy_Holder, Empire, 0);
    }
    TGalaxy_Abilities& Galaxy() { return System_List->Get_Galaxy_Abilities(); }

    TTest_Holder Galaxy_Holder;
    TTest_Holder Own;
};
} // namespace

TEST_F(Abilities_Galactic_Test, OwnResultsComeFromTheSourceWithTheQueryAsked) {
    Own.Add(18, 2, 0, 1);
    Own.Add(18, 3, 0, 2);
    Galaxy().Set_Source(4, 0, 0, Owner_Kind_Vehicle_Design, &Own);
    // The own query sums the two results: 2 + 3 = 5.
    EXPECT_EQ(Galaxy().Get_Ability_18_Total(4, 0), 5.0f); // combined into one
    ASSERT_FALSE(Own.Queries.empty());
    EXPECT_EQ(Own.Queries.back().Scope_Category, Scope_Category_Own);

    TString_List strings;
    TbyteList scopes;
    // Both results get a description, so both are listed.
    Own.Results[0].Description = Own.Results[1].Description = "x";
    EXPECT_EQ(Galaxy().Get_Ability_Descriptions(strings, scopes, 0, true), 2);
    EXPECT_EQ(Own.Queries.back().Scope_Category, Scope_Category_All);
}

// The stored results have scopes 15, 16 and 17 and values 1, 10 and 100, all stored for empire 2.
// A source of empire 2 gets 1 + 10 = 11, and a source of empire 3 gets 1 + 100 = 101. The empire
// the query names (9) has no effect.
TEST_F(Abilities_Galactic_Test, GalaxyResultsAreJudgedForTheSourcesEmpire) {
    Galaxy_Holder.Add(18, 1, 0, 15);
    Galaxy_Holder.Add(18, 10, 0, 16);
    Galaxy_Holder.Add(18, 100, 0, 17);
    Store_Galaxy_Results(2);
    struct TCase {
        uint16_t Source_Empire;
        float Total;
    };
    for (const TCase& c : {TCase{2, 11}, TCase{3, 101}}) {
        // Whatever empire the query names, the scopes are judged for the source's.
        Galaxy().Set_Source(c.Source_Empire, 0, 0);
        EXPECT_EQ(Galaxy().Get_Ability_18_Total(9, 0), c.Total) << c.Source_Empire;
    }
}

TEST_F(Abilities_Galactic_Test, SourcesWithoutAHolderAddOnlyStoredResults) {
    Galaxy_Holder.Add(18, 1, 0, 15);
    Store_Galaxy_Results(1);
    Own.Add(18, 50, 0, 1);
    // With owner kinds 4 and 41, Own's 50 is never added. Only the stored galaxy result of 1
    // counts.
    for (uint8_t kind : {uint8_t{4}, uint8_t{41}}) {
        Galaxy().Set_Source(1, 0, 0, kind, &Own);
        EXPECT_EQ(Galaxy().Get_Ability_18_Total(1, 0), 1.0f) << int(kind);
    }
    // Kind 37 is the galaxy object itself: no own results, and no endless gathering.
    Galaxy().Set_Source(1, 0, 0, Owner_Kind_Galaxy, &Galaxy());
    EXPECT_EQ(Galaxy().Get_Ability_18_Total(1, 0), 1.0f);
}

// With No_Combine, the two type-18 results stay apart as 2 and 3. Of the two type-114 results only
// the first (1) is kept, which gives 3 items. Ability_Results is the global result list and is
// indexed from 1.
TEST_F(Abilities_Galactic_Test, NoCombineKeepsEqualResultsApartButStillDropsRepeats) {
    Own.Add(18, 2, 0, 1);
    Own.Add(18, 3, 0, 1);
    Own.Add(114, 1, 0, 1);
    Own.Add(114, 2, 0, 1);
    Galaxy().Set_Source(1, 0, 0, Owner_Kind_Vehicle_Design, &Own);
    TAbility_Query_Scope scope;
    TAbility_Query_Record q;
    q.No_Combine = true;
    Galaxy().Gather_Abilities(q);
    ASSERT_EQ(Ability_Results.Count, 3);
    EXPECT_EQ(Ability_Results.Item(1).Values[0], 2.0f);
    EXPECT_EQ(Ability_Results.Item(2).Values[0], 3.0f);
    EXPECT_EQ(Ability_Results.Item(3).Values[0], 1.0f);
}

// While Own is being gathered, the hook repoints the galaxy object at empire 7 and another holder
// and runs a full query there, getting 40. The outer query must still total 5 and keep empire 1
// and system 3.
TEST_F(Abilities_Galactic_Test, ANestedQueryThatRepointsTheObjectLeavesTheOuterSourceAlone) {
    Own.Add(18, 2, 0, 1);
    Own.Add(18, 3, 0, 1);
    TTest_Holder other;
    other.Add(18, 40, 0, 1);
    float inner = 0;
    Own.Hook_After = 1;
    Own.Hook = [&] {
        Galaxy().Set_Source(7, 0, 0, Owner_Kind_Vehicle_Design, &other);
        inner = Galaxy().Get_Ability_18_Total(7, 0);
    };
    Galaxy().Set_Source(1, 3, 0, Owner_Kind_Vehicle_Design, &Own);
    EXPECT_EQ(Galaxy().Get_Ability_18_Total(1, 0), 5.0f);
    EXPECT_EQ(inner, 40.0f);
    EXPECT_EQ(Galaxy().Get_Empire(), 1);
    EXPECT_EQ(Galaxy().Get_System(), 3);
    // With the hook gone, a fresh query on the same source again gives 5, so the outer source was
    // left intact.
    Own.Hook = nullptr;
    EXPECT_EQ(Galaxy().Get_Ability_18_Total(1, 0), 5.0f);
}

TEST_F(Abilities_Galactic_Test, GettersByTypeTruncateAndGroup) {
    Own.Add(83, 1.27f, 0, 1);
    Own.Add(131, 2.9f, 0, 1);
    Own.Add(111, -1.5f, 0, 1);
    Own.Add(156, 1, 5, 1);
    Own.Add(156, 3, 7, 2); // another scope: not merged with the first
    Own.Add(105, 12.5f, 0, 1);
    Own.Add(15, 4, 1, 1);
    Own.Add(15, 6, 2, 2);
    Galaxy().Set_Source(1, 0, 0, Owner_Kind_Vehicle_Design, &Own);
    // 1.27 is 12.7 tenths, which truncates to 12.
    EXPECT_EQ(Galaxy().Get_Ability_83_Max_Tenths(1, 0), 12);
    std::array<int32_t, 5> ints{};
    Galaxy().Get_Ability_Group_131(1, 0, ints);
    // 2.9 truncates to 2 in slot 0, and the type-111 value -1.5 truncates to -1 in slot 3.
    EXPECT_EQ(ints, (std::array<int32_t, 5>{2, 0, 0, -1, 0}));
    std::array<int32_t, 3> per_resource{};
    Galaxy().Get_Ability_156_Per_Resource(1, 0, per_resource);
    // The first value picks the slot (1 to slot 0, 3 to slot 2), and the second value is the
    // amount put there.
    EXPECT_EQ(per_resource, (std::array<int32_t, 3>{5, 0, 7}));
    EXPECT_EQ(Galaxy().Get_Ability_104_To_106_Total(1, 2, 0), 12.5f);
    // Key 1 gives 4 and key 2 gives 6, for a total of 10.
    EXPECT_EQ(Galaxy().Get_Ability_15_Total_By_Key(1, 0), 10);
    const size_t asked = Own.Queries.size();
    // Index 4 is outside the 104-106 range, so 0 comes back without querying Own.
    EXPECT_EQ(Galaxy().Get_Ability_104_To_106_Total(1, 4, 0), 0.0f);
    EXPECT_EQ(Own.Queries.size(), asked); // answered without gathering
    Own.Add(145, 70000, 0, 1);
    // 70000 does not fit the getter's integer result.
    EXPECT_THROW(Galaxy().Get_Ability_145_Min(1, 0), ERange_Error);
}

namespace {
// Two systems of a real system list; system 1 carries abilities of the own,
// system and galaxy scopes, stored by its recalculation.
class Abilities_Galactic_Systems : public ::testing::Test {
protected:
    // Formula_List must exist before formulas are added to it. TearDown releases the two lists in
    // reverse order.
    void SetUp() override {
        Formula_List = std::make_unique<TFormula_List>();
        System_List = std::make_unique<TSystem_List>();
        ASSERT_TRUE(System_List->Set_Number_Of_Systems(2));
        auto& abilities = System_List->Get_System(1)->Get_Abilities();
        abilities.Set_Count(4);
        // Each pair is a scope and a formula. Scope 1 gives 1, 12 gives 10, 15 gives 100 and 3
        // gives 1000, so every total shows at a glance which scopes reached the source.
        const std::pair<uint8_t, const char*> given[] = {{1, "1"}, {12, "10"}, {15, "100"}, {3, "1000"}};
        for (int i = 1; i <= 4; ++i) {
            auto& a = abilities.Ability(i);
            a.Ability_Type = 18;
            a.Scope = given[i - 1].first;
            std::string error;
            ASSERT_TRUE(Formula_List->Add_Formula("", given[i - 1].second, error, a.Value_Formulas[0]));
        }
        // Recalculation evaluates the formulas and stores the system's results in the list.
        System_List->Get_System(1)->Recalc(false);
    }
    void TearDown() override {
        System_List.reset();
        Formula_List.reset();
    }
    float Total_For(uint16_t Empire, int32_t System, int32_t Location) {
        auto& g = System_List->Get_Galaxy_Abilities();
        g.Set_Source(Empire, System, Location, Owner_Kind_Star_System, System_List->Get_System(System));
        return g.Get_Ability_18_Total(Empire, 0);
    }

    TSample_Game_Data Data;
};
} // namespace

TEST_F(Abilities_Galactic_Systems, SystemAndGalaxyResultsReachTheSourceByScope) {
    struct TCase {
        uint16_t Empire;
        int32_t System, Location;
        float Total;
    };
    // Dropping the system result (10) leaves 1101. Dropping the sector result (1000) leaves 111.
    // Only the galaxy result reaches system 2.
    const TCase cases[] = {
        {0, 1, 0, 1111},   // own, system (own empire), galaxy, sector (anywhere)
        {5, 1, 0, 1101},   // the system's stored results belong to empire 0
        {0, 1, TGame_Settings::Make_Location(1, 1), 111}, // the sector ability is elsewhere
        {0, 2, 0, 100},    // another system sees the galaxy result only
    };
    for (const auto& c : cases)
        EXPECT_EQ(Total_For(c.Empire, c.System, c.Location), c.Total)
            << c.Empire << " " << c.System << " " << c.Location;
}
