// The colony's numbers with facilities and a race behind them: resource
// rates (halves rounded to the even neighbour), production, supply and
// ordnance generation against the planet's capacity, the planet's cargo
// upkeep, race ratings, the mood of an empty colony and the regeneration of
// its cargo's units.

#include "Colony_Test_World.h"

#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/empire/Empire_List.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Planet, Cargo(), Colony(), Race, Empire() and the setup helpers come from TColony_Test_World.
// Rates and Production fill their outputs with -1 first, so a slot the call never writes shows up
// in the result.
class Planet_Owner_Logic_Test : public ::testing::Test, protected TColony_Test_World {
protected:
    std::array<double, 5> Rates(uint8_t Mode) const {
        TFive_Doubles R;
        R.Value = {-1, -1, -1, -1, -1};
        Planet->Get_Resource_Rates(Mode, R);
        return R.Value;
    }
    // Only resources 1 to 3 are returned; slot 0 is left at 0 and not compared.
    std::array<int32_t, 3> Production() const {
        TResource_Amounts X;
        X.Amount = {0, -1, -1, -1};
        Planet->Get_Production(X);
        return {X.Amount[1], X.Amount[2], X.Amount[3]};
    }
};

TEST_F(Planet_Owner_Logic_Test, Resource_Rates_From_Facility_Abilities) {
    Add_Facility_Item(
        Add_Facility_With("Works", {{128, "10"}, {129, "5"}, {130, "3"}, {108, "7"}, {109, "1"}}));
    // Mine's three abilities give the B parts, and Collector's give the per-star C parts that mode
    // 0 adds.
    Add_Facility_Item(Add_Facility_With("Mine", {{68, "5"}, {69, "7"}, {70, "20"}}));
    Add_Facility_Item(Add_Facility_With("Collector", {{151, "2"}, {153, "1.5"}}));
    struct TCase {
        const char* Name;
        uint8_t Mode;
        bool Raw;
        TThree_Values Values;
        int32_t Mood_Value;
        int32_t Threshold; // value 1 of the population's threshold row; 100 = none
        std::array<double, 5> Expected;
    };
    // Percent values 50, 50, 30 make B 2.5 -> 2, 3.5 -> 4 and 6; mode 0 adds
    // C for two stars: 4, 0, 3.
    const TCase Cases[] = {
        {"mode 0", 0, false, {50, 50, 30}, Neutral_Mood, 100, {16, 9, 12, 7, 1}},
        {"mode 1 has no star part", 1, false, {50, 50, 30}, Neutral_Mood, 100, {12, 9, 9, 7, 1}},
        // Modifier 150: A 15, 7.5 -> 8, 4.5 -> 4, 10.5 -> 10, 1.5 -> 2; B 3, 6, 9.
        {"mood +50", 1, false, {50, 50, 30}, 20, 100, {18, 14, 13, 10, 2}},
        // Modifier 50: A 5, 2.5 -> 2, 1.5 -> 2, 3.5 -> 4, 0.5 -> 0; B 1, 2, 3;
        // C 2, 0, 1.5 -> 2.
        {"mood -50", 0, false, {50, 50, 30}, 80, 100, {8, 4, 7, 4, 0}},
        // 125: A 12.5 -> 12, 6.25 -> 6, 3.75 -> 4, 8.75 -> 9, 1.25 -> 1; B 2.5 -> 2, 5, 7.5 -> 8.
        {"threshold 125", 1, false, {50, 50, 30}, Neutral_Mood, 125, {14, 11, 12, 9, 1}},
        {"mood and threshold cancel", 1, false, {50, 50, 30}, 20, 50, {12, 9, 9, 7, 1}},
        // Raw values cap B: 5, min(7, 3), 20.
        {"raw", 1, true, {1000, 3, 2000}, Neutral_Mood, 100, {15, 8, 23, 7, 1}},
        // Scaled first (2.5 -> 2, 3.5 -> 4, 10), then capped (4 -> 3).
        {"raw with mood -50", 1, true, {1000, 3, 2000}, 80, 100, {7, 5, 12, 4, 0}},
        {"mood level 1", 0, false, {50, 50, 30}, 95, 100, {0, 0, 0, 0, 0}},
    };
    // Each case sets Raw_Values, the planet's three values, every cargo item's mood value and the
    // threshold row before reading the rates.
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Game_Setup->Raw_Values = C.Raw;
        Planet->Set_Up_Planet_From_Map(Type_Planet, "Terra", C.Values, 1.0f, 0, 0, 0);
        Cargo().Set_All_Value_1(C.Mood_Value, false);
        // People are added only while there are none. Later cases change the mood through
        // Set_All_Value_1 instead.
        if (Cargo().Get_Population_Total() == 0) Add_Population(100, C.Mood_Value);
        Set_Thresholds(C.Threshold, 100);
        EXPECT_EQ(Rates(C.Mode), C.Expected);
    }
}

TEST_F(Planet_Owner_Logic_Test, Resource_Rate_Percentages_And_What_Stops_The_Rates) {
    Add_Facility_Item(
        Add_Facility_With("Works", {{128, "10"}, {129, "5"}, {130, "3"}, {108, "7"}, {109, "1"}}));
    Add_Facility_Item(Add_Facility_With("Mine", {{68, "5"}, {69, "7"}, {70, "20"}}));
    // Forum is created here but added to the cargo only at the percentage step.
    const int32_t Forum = Add_Facility_With("Forum", {{131, "50"}, {132, "-50"}, {133, "-100"}});
    // No people: nothing.
    EXPECT_EQ(Rates(1), (std::array<double, 5>{0, 0, 0, 0, 0}));
    Add_Population(100, Neutral_Mood);
    EXPECT_EQ(Rates(1), (std::array<double, 5>{12, 9, 9, 7, 1}));
    // 150 %: 15 + 3; 50 %: 2.5 -> 2 and 2; 0 % and below: nothing.
    Add_Facility_Item(Forum);
    EXPECT_EQ(Rates(1), (std::array<double, 5>{18, 4, 0, 7, 1}));
    // A too damaged facility adds nothing.
    Cargo().Get_Item(Cargo().Count())->Set_Facility_Values(Forum, 1, 9, 10);
    EXPECT_EQ(Rates(1), (std::array<double, 5>{12, 9, 9, 7, 1}));

    // An enemy colony in the same sector, seen by the owner, blockades it.
    TPlanet Enemy;
    Enemy.Set_Up_Planet_From_Map(Type_Planet, "Dis", {1, 1, 1}, 1.0f, 0, 0, 0);
    Enemy.Set_Location(1, Loc(2, 2), true);
    Enemy.Transfer_To_Empire(2);
    Space_Object_List->Add(Enemy, true, true);
    // Full_View lets empire 1 see the enemy colony. Recalc_Full makes the system take the new
    // planet in before the blockade check.
    Empire(1).Full_View = true;
    System_List->Get_System(1)->Recalc_Full();
    ASSERT_TRUE(Colony().Is_Blockaded());
    EXPECT_EQ(Rates(1), (std::array<double, 5>{0, 0, 0, 0, 0}));
}

TEST_F(Planet_Owner_Logic_Test, Production_From_Base_Or_Ability_156_With_Percentages) {
    // Base production is 100, 40 and 7 for resources 1 to 3. Setting_385 is the 1.5 factor applied
    // in the AI case.
    Game_Settings->Setting_107 = 100;
    Game_Settings->Setting_108 = 40;
    Game_Settings->Setting_109 = 7;
    Game_Settings->Setting_385 = 1.5f;
    const int32_t Plant =
        Add_Facility_With("Plant", {{156, "1"}, {156, "3"}, {156, "3"}, {157, "20"}});
    TAbilities_Inherent& Plant_Abilities = *Facilities.Get(Plant)->Abilities;
    for (auto [K, Value] : {std::pair{1, "400"}, {2, "250"}, {3, "50"}})
        Plant_Abilities.Ability(K).Value_Formulas[1] = Add_Test_Formula(Value);
    struct TCase {
        const char* Name;
        int32_t Mood_Value;
        int32_t Threshold; // value 2 of the population's threshold row; 100 = none
        bool Plant;
        bool AI;
        std::array<int32_t, 3> Expected;
    };
    const TCase Cases[] = {
        {"base production", Neutral_Mood, 100, false, false, {100, 40, 7}},
        // 100 x 29 / 100 is 29 (100 x 0.29 would be 28.999...).
        {"threshold 29", Neutral_Mood, 29, false, false, {29, 11, 2}},
        {"threshold 150", Neutral_Mood, 150, false, false, {150, 60, 10}},
        {"threshold below 0", Neutral_Mood, -10, false, false, {0, 0, 0}},
        // Value 2 summed by the resource in value 1, raised by 20 %.
        {"ability 156", Neutral_Mood, 100, true, false, {480, 0, 360}},
        {"ability 156 and threshold 29", Neutral_Mood, 29, true, false, {196, 0, 147}},
        // Scaled by 1.5 and truncated: 10.5 -> 10.
        {"AI controlled", Neutral_Mood, 100, false, true, {150, 60, 10}},
        {"mood level 1", 95, 100, true, false, {0, 0, 0}},
    };
    Add_Population(100, Neutral_Mood);
    // Each case sets mood, thresholds and AI switch. It adds the Plant only when needed and
    // deletes it again as the last cargo item.
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Cargo().Set_All_Value_1(C.Mood_Value, false);
        Set_Thresholds(100, C.Threshold);
        if (C.Plant) Add_Facility_Item(Plant);
        Game_Setup->AI_Control_Switch = C.AI ? 1 : 0;
        Game_Setup->Multiplier_Mode = 3;
        EXPECT_EQ(Production(), C.Expected);
        if (C.Plant) Cargo().Delete(Cargo().Count(), false);
    }
    // With no cargo, and so no people, production is zero.
    Cargo().Clear();
    EXPECT_EQ(Production(), (std::array<int32_t, 3>{0, 0, 0}));
}

TEST_F(Planet_Owner_Logic_Test, Supplies_And_Ordnance_Are_Generated_Up_To_The_Capacity) {
    // Base capacities of 100 supplies and 50 ordnance. Depot's types 174 and 81 add 20 and 5,
    // giving 120 and 55.
    Planet_Sizes[1]->Capacity_Normal = {0, 0, 0, 0, 100.0f, 50.0f};
    Add_Population(100, Neutral_Mood);
    EXPECT_FLOAT_EQ(Planet->Get_Supply_Generation(), 0.0f);
    // Without a percentage the generation is the total as it is.
    const int32_t Yard = Add_Facility_With("Yard", {{172, "30.5"}, {79, "8"}});
    Add_Facility_Item(Yard);
    EXPECT_FLOAT_EQ(Planet->Get_Supply_Generation(), 30.5f);
    EXPECT_FLOAT_EQ(Planet->Get_Ordnance_Generation(), 8.0f);
    // 150 % of 30.5 is 45.75 -> 45; 125 % of 8 is 10; capacities 120 and 55.
    Add_Facility_Item(
        Add_Facility_With("Depot", {{173, "50"}, {80, "25"}, {174, "20"}, {81, "5"}}));
    EXPECT_FLOAT_EQ(Planet->Get_Supply_Generation(), 45.0f);
    EXPECT_FLOAT_EQ(Planet->Get_Ordnance_Generation(), 10.0f);
    EXPECT_FLOAT_EQ(Planet->Get_Supply_Capacity(), 120.0f);
    EXPECT_FLOAT_EQ(Planet->Get_Ordnance_Capacity(), 55.0f);
    struct TCase {
        float Supplies_Held, Supplies_After, Ordnance_Held, Ordnance_After;
    };
    // Holdings of 0 gain the full generation (45 and 10). Holdings of 80 and 50 are capped at 120
    // and 55, and holdings above capacity are brought down to it.
    const TCase Cases[] = {{0, 45, 0, 10}, {80, 120, 50, 55}, {130, 120, 60, 55}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Supplies_Held);
        // Deleting from the end keeps the indexes still to visit valid.
        for (int32_t K = Cargo().Count(); K >= 1; --K) {
            const uint8_t Kind = Cargo().Get_Item(K)->Kind;
            if (Kind == Cargo_Kind_Supplies || Kind == Cargo_Kind_Ordnance)
                Cargo().Delete(K, false);
        }
        Planet->Add_Supplies(false, C.Supplies_Held);
        Planet->Add_Ordnance(false, C.Ordnance_Held);
        // More held than the planet holds: the first add brings it down.
        if (C.Supplies_Held > 120) Cargo().Add_Supplies(false, false, C.Supplies_Held - 120);
        if (C.Ordnance_Held > 55) Cargo().Add_Ordnance(false, false, C.Ordnance_Held - 55);
        EXPECT_FLOAT_EQ(Planet->Get_Supplies(), C.Supplies_Held);
        Planet->Generate_Supplies(true);
        Planet->Generate_Ordnance(true);
        EXPECT_FLOAT_EQ(Planet->Get_Supplies(), C.Supplies_After);
        EXPECT_FLOAT_EQ(Planet->Get_Ordnance(), C.Ordnance_After);
    }
    for (int32_t K = Cargo().Count(); K >= 1; --K)
        if (Cargo().Get_Item(K)->Kind == Cargo_Kind_Supplies) Cargo().Delete(K, false);
    // With the supplies removed, Reset_Supplies stores the full capacity of 120.
    Planet->Reset_Supplies(false);
    EXPECT_FLOAT_EQ(Planet->Get_Supplies_Stored(), 120.0f);
}

TEST_F(Planet_Owner_Logic_Test, Cargo_Upkeep_Is_Raised_By_The_Owners_Abilities_Here) {
    Game_Settings->Setting_92 = 200;  // facilities
    Game_Settings->Setting_93 = 0.5f; // population, resource 1 only
    Game_Settings->Setting_94 = 0;
    Game_Settings->Setting_95 = 0;
    Empire(1).Upkeep_Scaling = true;
    // Facility 1, Mine, costs 10 of resource 1, which Setting_92 doubles to 20.
    Add_Facility("Mine").Cost.Cost_Formulas[1] = Add_Test_Formula("10");
    const int32_t Ledger = Add_Facility_With("Ledger", {{214, "50"}, {64, "-25"}});
    Add_Population(100, Neutral_Mood);
    Add_Facility_Item(1);
    const auto Costs = [this] {
        TResource_Amounts C;
        C.Amount = {0, -1, -1, -1};
        Planet->Get_Cargo_Costs(C);
        return C.Amount;
    };
    // People 100 x 0.5, the mine 10 x 200 %.
    EXPECT_EQ(Costs(), (std::array<int32_t, 4>{0, 70, 0, 0}));
    // People +50 %: 75; the mine -25 %: 15.
    Add_Facility_Item(Ledger);
    EXPECT_EQ(Costs(), (std::array<int32_t, 4>{0, 90, 0, 0}));
    // Without a colony every slot is written as 0, including those filled with -1.
    Planet->Remove_Colony();
    EXPECT_EQ(Costs(), (std::array<int32_t, 4>{0, 0, 0, 0}));
}

TEST_F(Planet_Owner_Logic_Test, Race_Ratings_With_Race_And_Facility_Abilities) {
    // Race: +7 (type 122) and +3.5 -> 3 (type 118); facilities: the largest
    // type 98 (4 and 9) and type 101 (6). Base 60, condition band 4: 85.
    Add_Test_Ability(*Race->Abilities, 122, 1, "7");
    Add_Test_Ability(*Race->Abilities, 118, 1, "3.5");
    Add_Facility_Item(Add_Facility_With("Temple", {{98, "4"}, {101, "6"}}));
    Add_Facility_Item(Add_Facility_With("Shrine", {{98, "9"}}));
    // Race 2 has base 60 and a type 116 ability, which in the last case keeps its rating
    // unaffected by mood.
    TRace& Calm = Add_Race(2, "Calm");
    Calm.Base_Rating = 60;
    Add_Test_Ability(*Calm.Abilities, 116, 1, "1");
    struct TCase {
        const char* Name;
        uint16_t Race_ID;
        int32_t Mood_Value;
        float Condition;
        int32_t Rating;
    };
    const TCase Cases[] = {
        {"mood level 4", 1, Neutral_Mood, 1.0f, 85},
        {"mood level 5", 1, 20, 1.0f, 87},
        {"mood level 2", 1, 80, 1.0f, 80},
        {"mood level 6, condition band 5", 1, 5, 1.4f, 92}, // 85 + 5 + 2
        {"mood level 1", 1, 95, 1.0f, 0},
        {"condition band 1", 1, Neutral_Mood, 0.2f, 65},
        {"no mood for a race with type 116", 2, 95, 1.0f, 75}, // 60 + 9 + 6
    };
    // Each case clears the mood values, drops all people, adds 100 of the case's race and mood,
    // and sets the condition.
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Cargo().Set_All_Value_1(0, false);
        for (int32_t K = Cargo().Count(); K >= 1; --K)
            if (Cargo().Get_Item(K)->Kind == Cargo_Kind_Population) Cargo().Delete(K, false);
        Add_Population(100, C.Mood_Value, C.Race_ID);
        Planet->Set_Condition(false, C.Condition);
        EXPECT_EQ(Colony().Get_Race_Rating(C.Race_ID), C.Rating);
    }
    Add_Test_Ability(*Race->Abilities, 122, 1, "30");
    Planet->Set_Condition(false, 1.0f);
    Cargo().Delete(Cargo().Count(), false);
    Add_Population(100, 5, 1);
    // A larger race ability (type 122) brings the rating to 100. After one status level the rating
    // is 0.
    EXPECT_EQ(Colony().Get_Race_Rating(1), 100);
    Colony().Raise_Status_Level(1);
    EXPECT_EQ(Colony().Get_Race_Rating(1), 0);
}

TEST_F(Planet_Owner_Logic_Test, An_Empty_Colony_Has_The_Mood_Of_Value_0) {
    // 0 is below the last threshold: level 6, whose modifier is 120.
    EXPECT_EQ(Colony().Get_Mood_Level(), 6);
    EXPECT_EQ(Colony().Get_Race_Mood(1), 6);
    EXPECT_EQ(Colony().Get_Mood_Modifier(), 120);
    TString_List Lines;
    Planet->Describe_Colony(Lines);
    // The expected line fills placeholder 224, 15 of text 224, 16 with "20" and swaps text 224, 24
    // for 224, 25.
    const std::string Expected =
        Replace_Text(Replace_Text(Main_Text(224, 16), Main_Text(224, 15), "20"), Main_Text(224, 24),
                     Main_Text(224, 25));
    EXPECT_EQ(Lines, TString_List{Expected});
    // Yet an empty colony yields nothing and names no mood.
    EXPECT_EQ(Colony().Get_Race_Mood_Text(1, false), "");
    EXPECT_EQ(Colony().Get_Race_Rating(1), 0);
}

TEST_F(Planet_Owner_Logic_Test, The_Cargo_Units_Regenerate_With_The_Reserve) {
    TCargo_Item Template;
    Template.Make_Kind(Cargo_Kind_Unit);
    Cargo().Add(Template, false, 1);
    TCargo_Item_Unit& Unit = *Cargo().Get_Item(1)->Get_Unit();
    Unit.Max_Shields = 30;
    Unit.Shield_Regeneration = 10;
    // Shields start at 5 after the first update with 500. The second update brings them to the 30
    // maximum.
    Planet->Update_Abilities(2, 500);
    EXPECT_FLOAT_EQ(Unit.Shields, 5.0f);
    Planet->Update_Abilities(1, 0);
    EXPECT_FLOAT_EQ(Unit.Shields, 30.0f);
}

} // namespace
