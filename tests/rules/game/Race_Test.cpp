/*
 * These tests check the race tables: lookup by ID in the global race list, trait levels matched by
 * name against the racial trait table, the native atmosphere and planet type, and population
 * modifiers scaled by three game settings. They also check the total of the tech area levels.
 */
#include "rules/game/Race.h"

#include "Rules_Table_Builders.h"
#include "rules/game/Datafile_TechArea.h"
#include "rules/game/RaceList.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_PlanetPhysicalTypes.h"

#include <gtest/gtest.h>

TEST(Race_List, Finds_The_Last_Race_Of_An_ID_And_Skips_Empty_Entries) {
    TRules_Tables_Guard tables;
    TRace_List empty;
    EXPECT_EQ(empty.Get_Race_By_ID(3), nullptr);

    Add_Race(3, "Early");
    // The ID lookup skips a null entry, and Get_Item returns it as null.
    Main_Race_List->Add(nullptr);
    Add_Race(4, "Other");
    const TRace& later = Add_Race(3, "Later");
    // Two races carry ID 3, and the lookup finds the later one.
    EXPECT_EQ(Main_Race_List->Get_Race_By_ID(3), &later);
    EXPECT_EQ(Main_Race_List->Get_Race_By_ID(5), nullptr);
    // Get_Item counts from 1: Early is 1, the null entry is 2, Other is 3 and Later is 4, so 5 is
    // past the end.
    EXPECT_EQ(Main_Race_List->Get_Item(2), nullptr);
    EXPECT_EQ(Main_Race_List->Get_Item(5), nullptr);

}

TEST(Race, Trait_Levels_By_Name_Ignoring_Case) {
    TRules_Tables_Guard tables;
    Add_Racial_Trait("Ocean Dwellers");
    Add_Racial_Trait("Hive Mind");
    Add_Racial_Trait("hive mind"); // a second trait of that name
    Add_Racial_Trait("Psychic");   // past the race's levels
    // The levels {2, 0, 5} pair with the traits in table order, so Psychic, the fourth, has no
    // level. Names match ignoring case, and the first Hive Mind's level of 0 lets the lookup go on
    // to the second.
    const TRace& race = Add_Race(1, "Folk", {2, 0, 5});
    struct TCase {
        const char* Name;
        int Level;
    };
    for (const TCase& c : {TCase{"ocean dwellers", 2}, TCase{"OCEAN DWELLERS", 2},
                           TCase{"Hive Mind", 5}, // level 0 of the first counts as none
                           TCase{"Psychic", 0}, TCase{"Nothing", 0}, TCase{"", 0}})
        EXPECT_EQ(race.Get_Trait_Level(c.Name), c.Level) << c.Name;
}

TEST(Race, Native_World) {
    TRules_Tables_Guard tables;
    const TRace& race = Add_Race(1, "Folk", {}, 2, 7);
    EXPECT_TRUE(race.Is_Native_Atmosphere(7));
    EXPECT_FALSE(race.Is_Native_Atmosphere(6));
    EXPECT_EQ(race.Get_Native_Physical_Type_Name(), ""); // no table loaded
    Planet_Physical_Types = std::make_unique<TPlanet_Physical_Types>();
    Planet_Physical_Types->Add("Rock", "", 1, "");
    Planet_Physical_Types->Add("Ice", "", 2, "");
    // The race's native type 2 is the second type added, Ice.
    EXPECT_EQ(race.Get_Native_Physical_Type_Name(), "Ice");
    Planet_Physical_Types.reset();
}

TEST(Race, Population_Modifiers_Scale_By_The_Settings_And_The_Percent) {
    TRules_Tables_Guard tables;
    Game_Settings = std::make_unique<TGame_Settings>();
    const TRace& race = Add_Race(1, "Folk");
    struct TCase {
        int32_t Amount;
        float S93, S94, S95;
        float Percent;
        std::array<int32_t, 3> Values;
    };
    for (const TCase& c : {
             TCase{100, 0.0f, 0.1f, 0.0f, 50.0f, {0, 15, 0}},
             TCase{1000, 0.25f, 0.5f, 1.0f, 0.0f, {250, 500, 1000}},
             TCase{99, 0.5f, 0.5f, 0.5f, -50.0f, {24, 24, 24}}, // 49 then 24.5, each truncated
             TCase{-30, 0.5f, 0.0f, 0.0f, 0.0f, {-15, 0, 0}},
         }) {
        Game_Settings->Setting_93 = c.S93;
        Game_Settings->Setting_94 = c.S94;
        Game_Settings->Setting_95 = c.S95;
        TResource_Amounts values;
        // Resources 1 to 3 are Amount times Setting_93, 94 and 95, truncated, then scaled by (100
        // + Percent) / 100 and truncated again. For example, 100 * 0.1 = 10, and 10 times 1.5
        // gives 15.
        race.Get_Population_Modifiers(c.Amount, values, c.Percent);
        EXPECT_EQ((std::array<int32_t, 3>{values.Amount[1], values.Amount[2], values.Amount[3]}),
                  c.Values)
            << c.Amount;
    }
    Game_Settings->Setting_93 = 3.0f;
    TResource_Amounts values;
    // 1000000000 * 3 is beyond int32.
    EXPECT_THROW(race.Get_Population_Modifiers(1000000000, values, 0.0f), ERange_Error);
    Game_Settings.reset();
}

TEST(Tech_Areas, Total_Of_The_Highest_Levels) {
    TRules_Tables_Guard tables;
    EXPECT_EQ(Get_Total_Tech_Area_Levels(), 0);
    Add_Tech_Area("Physics", 10);
    Tech_Areas.Add(nullptr);
    Add_Tech_Area("Biology", 65535);
    // The null entry is skipped, and the total of 10 + 65535 = 65545 shows it is not held in 16
    // bits.
    EXPECT_EQ(Get_Total_Tech_Area_Levels(), 65545);
}
