// What formula built-ins learn about the galaxy through the installed world.

#include "Galaxy_Test_World.h"
#include "core/stream/Encrypt.h"
#include "galaxy/abilities/Galaxy_Formula_World.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/objects/SpaceObject_Star.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/formula/Formula_World.h"

#include <gtest/gtest.h>

namespace {

TEST(Galaxy_Formula_World, Counts_Systems_Colonies_And_Empires) {
    TGalaxy_Test_World World;
    TEncrypt_State_Guard Scrambler;
    Install_Galaxy_Formula_World();
    const TFormula_World& Answers = Formula_World();
    // Three systems, numbered 1 to 3, so the loop below can recalculate each one by its number.
    System_List->Set_Number_Of_Systems(3);
    // Only colonies with their second flag set count as colonies of the
    // built-ins; a colonised system counts either way.
    const auto Colony = [](int32_t System, uint16_t Empire, bool Counted) {
        TPlanet Planet;
        Planet.Set_Location(System, Loc(0, 0), true);
        Planet.Transfer_To_Empire(Empire);
        if (Planet.Has_Planet_Owner()) Planet.Get_Planet_Owner()->Second_Flag = Counted;
        Space_Object_List->Add(Planet, true, true);
    };
    // Empire 2 gets two counted colonies in system 1, one in system 3 and an uncounted one in
    // system 2; empire 5 gets one counted and one uncounted colony, both in system 2.
    Colony(1, 2, true);
    Colony(1, 2, true);
    Colony(3, 2, true);
    Colony(2, 5, true);
    Colony(2, 2, false);
    Colony(2, 5, false);
    Space_Object_List->Add(TStar(), true, true);
    // Systems are recalculated only after every planet and the star have been added, and the
    // answers are read only after that.
    for (int32_t S = 1; S <= 3; ++S) System_List->Get_System(S)->Recalc(true);

    EXPECT_EQ(Answers.System_Count(), 3);
    // Systems 1, 2 and 3 each hold an empire-2 colony, the uncounted one in system 2 included,
    // which gives 3.
    EXPECT_EQ(Answers.Systems_With_Colony_Of(2), 3);
    // With false, only the counted colonies are summed: 2 in system 1 plus 1 in system 3 gives 3.
    EXPECT_EQ(Answers.Count_Colonies(2, false), 3);
    EXPECT_EQ(Answers.Count_Colonies(2, true), 1);
    // No empire list is installed yet, so there are no records.
    EXPECT_EQ(Answers.Empire_Record_Count(), 0);

    Main_Empire_List = std::make_unique<TEmpire_List>();
    auto Human = std::make_unique<TEmpire>();
    Human->Number = 2;
    Main_Empire_List->Set_Empire(std::move(Human));
    auto Machine = std::make_unique<TEmpire>();
    Machine->Number = 3;
    Machine->AI_Controlled = true;
    Machine->Status_Flag = true;
    Main_Empire_List->Set_Empire(std::move(Machine));
    // Only empires 2 and 3 are set, yet the count is 3, not the two that were added.
    EXPECT_EQ(Answers.Empire_Record_Count(), 3);
    EXPECT_EQ(Answers.Active_Empire_Count(), 1);
    EXPECT_TRUE(Answers.Empire_Is_Human(2));
    EXPECT_FALSE(Answers.Empire_Is_Human(3));
    // Number 1 has no record and reads as not human.
    EXPECT_FALSE(Answers.Empire_Is_Human(1));
    // The empire list and the installed world are both globals; clearing them keeps them out of
    // later tests.
    Main_Empire_List.reset();
    Set_Formula_World(nullptr);
}

} // namespace
