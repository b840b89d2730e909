#include "galaxy/abilities/Abilities_Galactic.h"

#include "Ability_Test_Holder.h"
#include "Test_Support.h"
#include "core/errors/Errors.h"
#include "core/lists/Lists_ByteList.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Const.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
// A system list whose galaxy-wide results come from a test holder.
class Abilities_Galactic_Test : public ::testing::Test {
protected:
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
    EXPECT_EQ(Galaxy().Get_Ability_18_Total(4, 0), 5.0f); // combined into one
    ASSERT_FALSE(Own.Queries.empty());
    EXPECT_EQ(Own.Queries.back().Scope_Category, Scope_Category_Own);

    TString_List strings;
    TbyteList scopes;
    Own.Results[0].Description = Own.Results[1].Description = "x";
    EXPECT_EQ(Galaxy().Get_Ability_Descriptions(strings, scopes, 0, true), 2);
    EXPECT_EQ(Own.Queries.back().Scope_Category, Scope_Category_All);
}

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
    for (uint8_t kind : {uint8_t{4}, uint8_t{41}}) {
        Galaxy().Set_Source(1, 0, 0, kind, &Own);
        EXPECT_EQ(Galaxy().Get_Ability_18_Total(1, 0), 1.0f) << int(kind);
    }
    // Kind 37 is the galaxy object itself: no own results, and no endless gathering.
    Galaxy().Set_Source(1, 0, 0, Owner_Kind_Galaxy, &Galaxy());
    EXPECT_EQ(Galaxy().Get_Ability_18_Total(1, 0), 1.0f);
}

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
    EXPECT_EQ(Galaxy().Get_Ability_83_Max_Tenths(1, 0), 12);
    std::array<int32_t, 5> ints{};
    Galaxy().Get_Ability_Group_131(1, 0, ints);
    EXPECT_EQ(ints, (std::array<int32_t, 5>{2, 0, 0, -1, 0}));
    std::array<int32_t, 3> per_resource{};
    Galaxy().Get_Ability_156_Per_Resource(1, 0, per_resource);
    EXPECT_EQ(per_resource, (std::array<int32_t, 3>{5, 0, 7}));
    EXPECT_EQ(Galaxy().Get_Ability_104_To_106_Total(1, 2, 0), 12.5f);
    EXPECT_EQ(Galaxy().Get_Ability_15_Total_By_Key(1, 0), 10);
    const size_t asked = Own.Queries.size();
    EXPECT_EQ(Galaxy().Get_Ability_104_To_106_Total(1, 4, 0), 0.0f);
    EXPECT_EQ(Own.Queries.size(), asked); // answered without gathering
    Own.Add(145, 70000, 0, 1);
    EXPECT_THROW(Galaxy().Get_Ability_145_Min(1, 0), ERange_Error);
}

namespace {
// Two systems of a real system list; system 1 carries abilities of the own,
// system and galaxy scopes, stored by its recalculation.
class Abilities_Galactic_Systems : public ::testing::Test {
protected:
    void SetUp() override {
        Formula_List = std::make_unique<TFormula_List>();
        System_List = std::make_unique<TSystem_List>();
        ASSERT_TRUE(System_List->Set_Number_Of_Systems(2));
        auto& abilities = System_List->Get_System(1)->Get_Abilities();
        abilities.Set_Count(4);
        const std::pair<uint8_t, const char*> given[] = {{1, "1"}, {12, "10"}, {15, "100"}, {3, "1000"}};
        for (int i = 1; i <= 4; ++i) {
            auto& a = abilities.Ability(i);
            a.Ability_Type = 18;
            a.Scope = given[i - 1].first;
            std::string error;
            ASSERT_TRUE(Formula_List->Add_Formula("", given[i - 1].second, error, a.Value_Formulas[0]));
        }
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

namespace {
// A galaxy whose stored lists hold results of several types, combine rules
// and scopes, with descriptions equal but for case and sums that depend on
// their order: what a query for one type finds must not depend on whether
// the galaxy object gathered the other types too.
class Abilities_Galactic_One_Type : public ::testing::Test {
protected:
    struct TGiven {
        uint16_t Type;
        uint8_t Scope;
        const char* Value;
        const char* Description;
    };

    void SetUp() override {
        Formula_List = std::make_unique<TFormula_List>();
        System_List = std::make_unique<TSystem_List>();
        ASSERT_TRUE(System_List->Set_Number_Of_Systems(2));
        const TGiven first[] = {
            {18, 11, "100000000", "Yield"}, {18, 11, "1", "YIELD"},  {18, 11, "-100000000", "yield"},
            {18, 3, "4", "Yield"},          {18, 7, "8", "Yield"},    {150, 12, "3", "Depth"},
            {150, 15, "9", "Depth"},        {150, 15, "2", "DEPTH"},  {145, 16, "1", "Pair"},
            {145, 16, "2", "Pair"},         {145, 16, "1", "pair"},   {114, 15, "1", "Once"},
            {114, 15, "5", "Other"},        {114, 11, "6", "Once"},   {18, 17, "7", "Far"},
            {0, 15, "1", "None"},
        };
        const TGiven second[] = {
            {18, 15, "1", "Yield"}, {18, 15, "100000000", "yield"}, {150, 15, "12", "Depth"},
            {150, 11, "1", "Depth"}, {145, 16, "1", "PAIR"},
        };
        Give(1, first);
        Give(2, second);
        System_List->Get_System(1)->Recalc(false);
        System_List->Get_System(2)->Recalc(false);
        // Results that the galaxy list holds for no system (as empires' are).
        for (const auto& [value, scope] : {std::pair{1e8f, 15}, {-1e8f, 15}, {3.0f, 16}, {5.0f, 15}})
            Galaxy_Holder.Add(18, value, 0, static_cast<uint8_t>(scope));
        Galaxy_Holder.Add(150, 20, 0, 15);
        for (auto& r : Galaxy_Holder.Results) r.Description = "Yield";
        System_List->Collect_Galaxy_Results_Of(Galaxy_Holder, 0, 0);
        Own.Add(18, 0.5f, 0, 1);
        Own.Add(150, 30, 0, 2);
        Own.Add(114, 1, 0, 1);
        // An own result under the name of a galaxy entry, which then stays out.
        Twin.Add(18, 0.25f, 0, 1);
        Twin.Results[0].Holder_ID = Galaxy_Holder.Get_Holder_ID();
        Twin.Results[0].Ability_Index = 2;
    }
    void TearDown() override {
        System_List.reset();
        Formula_List.reset();
    }

    template <size_t N> void Give(int32_t System, const TGiven (&Given)[N]) {
        auto& abilities = System_List->Get_System(System)->Get_Abilities();
        abilities.Set_Count(static_cast<int32_t>(N));
        for (int32_t i = 1; i <= static_cast<int32_t>(N); ++i) {
            const TGiven& g = Given[i - 1];
            auto& a = abilities.Ability(i);
            a.Ability_Type = g.Type;
            a.Scope = g.Scope;
            a.Description = g.Description;
            std::string error;
            ASSERT_TRUE(Formula_List->Add_Formula("", g.Value, error, a.Value_Formulas[0]));
        }
    }

    // The results of Type that a gathering leaves, when told the type or not.
    std::vector<TAbility_Result_Record> Gathered(uint16_t Type, bool Told) {
        TAbility_Query_Scope scope;
        TAbility_Query_Record q;
        q.Raw_Description = true;
        q.Evaluate = true;
        q.Empire = System_List->Get_Galaxy_Abilities().Get_Empire();
        if (Told) q.Wanted_Type = Type;
        System_List->Get_Galaxy_Abilities().Gather_Abilities(q);
        std::vector<TAbility_Result_Record> found;
        for (int32_t i = 1; i <= Ability_Results.Count; ++i)
            if (Ability_Results.Item(i).Ability_Type == Type) found.push_back(Ability_Results.Item(i));
        return found;
    }

    TSample_Game_Data Data;
    TTest_Holder Galaxy_Holder;
    TTest_Holder Own;
    TTest_Holder Twin;
};
} // namespace

TEST_F(Abilities_Galactic_One_Type, AQueryForOneTypeFindsWhatTheFullGatheringFinds) {
    auto& galaxy = System_List->Get_Galaxy_Abilities();
    struct TSource {
        uint16_t Empire;
        int32_t System, Location;
        TAbilities_Base* Holder; // with kind 12; none: the system itself
    };
    const TSource sources[] = {
        {0, 1, 0, nullptr}, {0, 1, TGame_Settings::Make_Location(2, 2), nullptr}, {3, 1, 0, nullptr}, {0, 2, 0, nullptr},
        {0, 0, 0, &Own},    {3, 2, TGame_Settings::Make_Location(1, 1), &Own},
        // Its own results are the galaxy list's own entries: each may be gathered once only.
        {0, 0, 0, &Galaxy_Holder}, {0, 1, 0, &Twin},
    };
    for (const TSource& s : sources) {
        if (s.Holder)
            galaxy.Set_Source(s.Empire, s.System, s.Location, Owner_Kind_Vehicle_Design, s.Holder);
        else
            galaxy.Set_Source(s.Empire, s.System, s.Location, Owner_Kind_Star_System,
                              System_List->Get_System(s.System));
        for (uint16_t type : {uint16_t{18}, uint16_t{150}, uint16_t{145}, uint16_t{114}, uint16_t{7}}) {
            const auto whole = Gathered(type, false);
            const auto told = Gathered(type, true);
            ASSERT_EQ(told.size(), whole.size()) << type << " " << s.System << " " << s.Location;
            for (size_t i = 0; i < whole.size(); ++i) {
                EXPECT_EQ(told[i].Values, whole[i].Values) << type << " #" << i;
                EXPECT_EQ(Identity_Of(told[i]), Identity_Of(whole[i])) << type << " #" << i;
                EXPECT_EQ(told[i].Description, whole[i].Description) << type << " #" << i;
                EXPECT_EQ(told[i].Scope, whole[i].Scope) << type << " #" << i;
            }
        }
    }
}

TEST_F(Abilities_Galactic_One_Type, AQueryForOneTypeFollowsTheStoredListsAsTheyChange) {
    auto& galaxy = System_List->Get_Galaxy_Abilities();
    galaxy.Set_Source(0, 1, 0, Owner_Kind_Star_System, System_List->Get_System(1));
    EXPECT_EQ(galaxy.Get_Ability_150_Max(0, 0), 20);
    // The getter left out what it does not look at.
    for (int32_t i = 1; i <= Ability_Results.Count; ++i)
        EXPECT_EQ(Ability_Results.Item(i).Ability_Type, 150);

    // Growth of the galaxy list, then a system's results dropped and taken again.
    TTest_Holder more;
    more.Add(150, 40, 0, 15);
    System_List->Collect_Galaxy_Results_Of(more, 0, 2);
    EXPECT_EQ(galaxy.Get_Ability_150_Max(0, 0), 40);
    // Dropping system 2's results drops those of no system too.
    System_List->Remove_System_Results(2);
    EXPECT_EQ(galaxy.Get_Ability_150_Max(0, 0), 9);
    // A system's own galaxy result turned into one for other empires' eyes.
    System_List->Get_System(1)->Get_Abilities().Ability(7).Scope = 13;
    System_List->Get_System(1)->Recalc(false);
    EXPECT_EQ(galaxy.Get_Ability_150_Max(0, 0), 3);
    float total = 0;
    for (const auto& r : Gathered(18, false)) total += r.Values[0];
    EXPECT_EQ(galaxy.Get_Ability_18_Total(0, 0), total);
}
