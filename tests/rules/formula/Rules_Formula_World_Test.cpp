// The built-ins that ask the rules tables, each through a formula: with its
// table and object, without them, and with only the zero world installed.

#include "rules/formula/Rules_Formula_World.h"

#include "Rules_Table_Builders.h"
#include "Test_Rules_Galaxy.h"
#include "Test_Support.h"
#include "rules/formula/Datafile_Formula_Line.h"
#include "rules/game/Datafile_Requirements.h"
#include "rules/tables/Datafile_PlanetPhysicalTypes.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
// Each test fills only the slot fields it needs. Value and With_And_Without read them when they
// evaluate, so a field set partway through a test affects only the checks that follow.
class Rules_Formula_World_Test : public ::testing::Test {
protected:
    // Formula Text with Slots, as a number (Booleans as 1 or 0).
    double Value(const std::string& Text) {
        // Add_Test_Formula registers a fresh formula on every call, so the same text evaluated
        // twice gets two lines, each bound to the slots as they stand at that moment. A Real
        // result is returned as it is; any other kind is returned through Value_Long.
        TFormula_Line& line = *Formula_List->Get_Formula(Add_Test_Formula(Text));
        Set_Slots(line);
        const TFormula_Value v = line.Evaluate_Value();
        return v.Value_Kind == Formula_Kind_Real ? v.Value_Real : v.Value_Long;
    }
    // A null pointer leaves its slot unset, which is how the tests check a built-in without its
    // object. Slots 11 and 12 take the vehicle size at Size_Level and the design, 21 and 22 take
    // the empire and the race, and the requirement set is attached with its own level.
    void Set_Slots(TFormula_Line& Line) {
        if (Size) Line.Set_Object(11, Size, Size_Level);
        if (Design) Line.Set_Object<TAbility_Holder_Object>(12, Design, 0);
        if (Empire) Line.Set_Object<TRules_Empire>(21, Empire, 0);
        if (Race) Line.Set_Object(22, Race, 0);
        if (Set) Line.Set_Requirement_Object(Set, Set_Level);
    }
    // The answer of Text with and without the rules world installed.
    std::pair<double, double> With_And_Without(const std::string& Text) {
        const double with = Value(Text);
        // Set_Formula_World(nullptr) hands back the installed rules world, and putting it back at
        // once keeps every later check under the rules world. Only the middle evaluation runs on
        // the zero world, which answers 0 for each built-in tried here.
        auto rules = Set_Formula_World(nullptr);
        const double without = Value(Text);
        Set_Formula_World(std::move(rules));
        return {with, without};
    }

    // Members are built in declaration order, so the sample data exists before the table, world
    // and galaxy guards, and they are destroyed in reverse.
    TSample_Game_Data Data;
    TRules_Tables_Guard Tables;
    TRules_World_Guard World;
    TTest_Galaxy_Guard Galaxy;
    const TVehicle_Size* Size = nullptr;
    int32_t Size_Level = 0;
    const TVehicle_Design* Design = nullptr;
    const TRules_Empire* Empire = nullptr;
    const TRace* Race = nullptr;
    const TRequirements* Set = nullptr;
    int32_t Set_Level = 0;
};
} // namespace

TEST_F(Rules_Formula_World_Test, Vehicle_Size_Value) {
    const TVehicle_Size& size = Add_Vehicle_Size(1, "[Level] * 3");
    EXPECT_EQ(Value("Vehicle_Size_Value()"), 0.0);
    Size = &size;
    Size_Level = 7;
    // With the rules world, [Level] * 3 at level 7 gives 21.
    EXPECT_EQ(With_And_Without("Vehicle_Size_Value()"), std::make_pair(21.0, 0.0));
    Size_Level = 70000; // not a level: the built-in fails and answers 0
    EXPECT_EQ(Value("Vehicle_Size_Value()"), 0.0);
}

TEST_F(Rules_Formula_World_Test, Racial_Trait_And_Native_Planet_Type) {
    Add_Racial_Trait("Aquatic");
    const TRace& race = Add_Race(3, "Folk", {2}, 1);
    EXPECT_EQ(Value("Has_Racial_Trait(\"aquatic\")"), 0.0);
    Race = &race;
    // Folk holds Aquatic at level 2, yet the built-in answers 1 rather than the level; the name is
    // matched ignoring case.
    EXPECT_EQ(With_And_Without("Has_Racial_Trait(\"AQUATIC\")"), std::make_pair(1.0, 0.0));
    EXPECT_EQ(Value("Has_Racial_Trait(\"Flying\")"), 0.0);

    // The physical type table is installed for this test only and reset at its end, so later tests
    // run without one.
    Planet_Physical_Types = std::make_unique<TPlanet_Physical_Types>();
    Planet_Physical_Types->Add("Ocean", "", 1, "");
    const std::string test = "Native_Planet_Type(\"ocean\")";
    EXPECT_EQ(Value(test), 0.0); // slot 22 alone does not count: the empire's race does
    Empire = &Galaxy.Add_Empire(1, 9);
    EXPECT_EQ(Value(test), 0.0); // a race id without a race
    // Empire 2 has race 3, Folk, whose native type 1 is Ocean, matched here ignoring case.
    Empire = &Galaxy.Add_Empire(2, 3);
    EXPECT_EQ(With_And_Without(test), std::make_pair(1.0, 0.0));
    EXPECT_EQ(Value("Native_Planet_Type(\"Rock\")"), 0.0);
    Planet_Physical_Types.reset();
}

TEST_F(Rules_Formula_World_Test, Requirement_Met_Asks_The_Requirement_Pair) {
    TRequirements set;
    set.Items = {{"at level 4", Add_Test_Formula("[Level] = 4")}};
    EXPECT_EQ(Value("Requirement_Met(1)"), 0.0);
    Set = &set;
    Set_Level = 4;
    EXPECT_EQ(With_And_Without("Requirement_Met(1)"), std::make_pair(1.0, 0.0));
    // Requirement numbers count from 1 into Items. Item 1 is the only one, so 0, 2 and 70000 name
    // nothing and each answers 0.
    EXPECT_EQ(Value("Requirement_Met(2)"), 0.0);
    EXPECT_EQ(Value("Requirement_Met(0)"), 0.0);
    EXPECT_EQ(Value("Requirement_Met(70000)"), 0.0);
    // At level 3 the item's [Level] = 4 fails, which shows the built-in passes the set's level to
    // the item.
    Set_Level = 3;
    EXPECT_EQ(Value("Requirement_Met(1)"), 0.0);
}

TEST_F(Rules_Formula_World_Test, Design_Components_By_Name) {
    Add_Ship_Component("Laser", {"Beam Weapon"});
    TVehicle_Design design;
    Add_Design_Component(design, 1);
    Add_Design_Component(design, 1);
    EXPECT_EQ(Value("Has_Component(\"beam weapon\")"), 0.0);
    EXPECT_EQ(Value("Count_Components(\"Laser\")"), 0.0);
    Design = &design;
    // Has_Component matches a component's type names, such as Beam Weapon, while Count_Components
    // matches the component's own name. That is why Has_Component("Laser") and
    // Count_Components("Beam Weapon") both give 0.
    EXPECT_EQ(With_And_Without("Has_Component(\"Beam Weapon\")"), std::make_pair(1.0, 0.0));
    EXPECT_EQ(Value("Has_Component(\"\")"), 0.0);
    EXPECT_EQ(Value("Has_Component(\"Laser\")"), 0.0);
    // Laser sits in two design entries, so the count is 2.
    EXPECT_EQ(With_And_Without("Count_Components(\"LASER\")"), std::make_pair(2.0, 0.0));
    EXPECT_EQ(Value("Count_Components(\"Beam Weapon\")"), 0.0);
}

TEST_F(Rules_Formula_World_Test, Design_Ability_Percent) {
    const std::string type = Get_Ability_Type_Name(18);
    TShip_Component& lab = Add_Ship_Component("Lab");
    Add_Test_Ability(*lab.Abilities, 18, 1, "[Level]");
    Add_Ship_Component("Hull");
    TVehicle_Design design;
    Add_Design_Component(design, 1, 1, 2); // value 2
    Add_Design_Component(design, 1, 2, 5); // value 5
    Add_Design_Component(design, 2, 5);
    const std::string all = "Design_Ability_Percent(\"" + type + "\", \"\")";
    EXPECT_EQ(Value(all), 0.0);
    Design = &design;
    // 3 of 8 is 37.5 percent, and the answer is 37, so the fraction is dropped rather than
    // rounded.
    EXPECT_EQ(With_And_Without(all), std::make_pair(37.0, 0.0)); // 3 of 8
    EXPECT_EQ(Value("Design_Ability_Percent(\"No Such Type\", \"\")"), 0.0);
    // a text that names no object of the type is compared with value 1's text
    EXPECT_EQ(Value("Design_Ability_Percent(\"" + type + "\", \"5\")"), 0.0);

    TVehicle_Design empty;
    Design = &empty;
    EXPECT_EQ(Value(all), 0.0); // a total of 0 fails and answers 0
}

TEST_F(Rules_Formula_World_Test, Design_Ability_Percent_By_An_Object_Name) {
    // type 184 names a vehicle unit type: the text resolves to its number,
    // which value 1 must equal
    Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
    // Crawler, added second, resolves to 2, which equals the Bay's ability value "2". Both design
    // entries are the Bay, so "crawler" gives 100.
    Vehicle_Unit_Types->Add("Walker");
    Vehicle_Unit_Types->Add("Crawler");
    const std::string type = Get_Ability_Type_Name(184);
    ASSERT_FALSE(type.empty());
    TShip_Component& bay = Add_Ship_Component("Bay");
    Add_Test_Ability(*bay.Abilities, 184, 1, "2");
    TVehicle_Design design;
    Add_Design_Component(design, 1, 1);
    Add_Design_Component(design, 1, 3);
    Design = &design;
    EXPECT_EQ(Value("Design_Ability_Percent(\"" + type + "\", \"crawler\")"), 100.0);
    EXPECT_EQ(Value("Design_Ability_Percent(\"" + type + "\", \"Walker\")"), 0.0);
}

TEST_F(Rules_Formula_World_Test, Total_Tech_Area_Levels) {
    Add_Tech_Area("Physics", 20);
    Add_Tech_Area("Biology", 30);
    // The rules world sums the areas' levels, 20 + 30 = 50, while the base TFormula_World answers
    // 0 with the same tables.
    EXPECT_EQ(TRules_Formula_World().Total_Tech_Area_Levels(), 50);
    EXPECT_EQ(TFormula_World().Total_Tech_Area_Levels(), 0);
}
