// The rules find the galaxy's own empires and systems: enemy scopes through
// the empires' alliances, ability descriptions through their names and the
// systems' names, design statistics in the design's empire.

#include "galaxy/abilities/Galaxy_Rules_View.h"

#include "Galaxy_Test_World.h"
#include "Test_Empires.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Global.h"

#include <gtest/gtest.h>

namespace {
class Galaxy_Rules_View_Test : public ::testing::Test {
protected:
    TGalaxy_Test_World World;
    TEmpire_List_Guard Empires;
};
} // namespace

TEST_F(Galaxy_Rules_View_Test, Is_Installed_Wherever_The_Galaxy_Lists_Are) {
    EXPECT_NE(dynamic_cast<const TGalaxy_Rules_View*>(&Rules_Galaxy()), nullptr);
    EXPECT_EQ(Rules_Galaxy().Find_Empire(1), nullptr); // no empire list
    TEmpire& empire = Add_Empire(2);
    EXPECT_EQ(Rules_Galaxy().Find_Empire(2), &empire);
    EXPECT_EQ(Rules_Galaxy().Find_Empire(1), nullptr);
    EXPECT_EQ(Rules_Galaxy().Find_Empire(3), nullptr);
}

TEST_F(Galaxy_Rules_View_Test, Enemies_Are_Empires_Outside_The_Querying_Empires_Alliance) {
    for (uint16_t n : {1, 2, 3}) Add_Empire(n).Alliance_Number = n == 3 ? 0 : 7; // 1 and 2 allied
    EXPECT_FALSE(Is_Enemy_Empire(1, 1));
    EXPECT_FALSE(Is_Enemy_Empire(1, 2));
    EXPECT_TRUE(Is_Enemy_Empire(1, 3));
    EXPECT_TRUE(Is_Enemy_Empire(3, 1));
    EXPECT_FALSE(Is_Enemy_Empire(9, 1)); // the querying empire has no record
}

TEST_F(Galaxy_Rules_View_Test, Descriptions_Name_The_Empire_And_The_System) {
    TEmpire& empire = Add_Empire(2);
    empire.First_Name = "Vey";
    empire.Second_Name = "Concord";
    ASSERT_TRUE(System_List->Set_Number_Of_Systems(3));
    System_List->Get_System(3)->Set_Name("Ashfall");
    TAbility_Result_Record r;
    r.Empire = 2;
    r.System = 3;
    const std::string text = Main_Text(5, 12) + " of " + Main_Text(5, 13);
    EXPECT_EQ(Describe_Ability_Result(text, r), "Vey Concord of Ashfall");
    r.Empire = 1;
    r.System = 4; // past the list: both placeholders stay
    EXPECT_EQ(Describe_Ability_Result(text, r), text);
}
