/*
 * Facility values come from a value formula evaluated for an empire at a level, and the result is
 * cut toward zero to a whole number. A facility without a formula answers 0, and a result beyond
 * the integer range raises ERange_Error. The formula sees the empire's race and the facility
 * itself.
 */
#include "rules/game/Datafile_Facility.h"

#include "Rules_Table_Builders.h"
#include "Test_Rules_Galaxy.h"
#include "Test_Support.h"
#include "rules/abilities/Abilities_Const.h"
#include "rules/formula/Datafile_Formula_Line.h"

#include <gtest/gtest.h>

namespace {
class Facility_Test : public ::testing::Test {
protected:
    TSample_Game_Data Data; // the level variable's and the functions' names
    TRules_Tables_Guard Tables;
    TRules_World_Guard World;
    TTest_Galaxy_Guard Galaxy;
};
} // namespace

TEST_F(Facility_Test, Value_At_A_Level) {
    EXPECT_EQ(Add_Facility("Empty").Evaluate_Value(0, 5), 0); // no value formula
    const TFacility& mine = Add_Facility("Mine", "[Level] * 10 + 2.9");
    // 3 * 10 + 2.9 is 32.9, giving 32, and 0 - 7.9 gives -7, so the cut goes toward zero.
    EXPECT_EQ(mine.Evaluate_Value(0, 3), 32); // truncated
    EXPECT_EQ(mine.Evaluate_Value(0, 0), 2);
    EXPECT_EQ(Add_Facility("Loss", "0 - 7.9").Evaluate_Value(0, 0), -7);
    // 30 * 100000000 is 3e9, which is beyond int32.
    EXPECT_THROW(Add_Facility("Huge", "[Level] * 100000000.0").Evaluate_Value(0, 30), ERange_Error);
}

TEST_F(Facility_Test, Formulas_See_The_Empire_Its_Race_And_The_Facility) {
    Add_Racial_Trait("Hive Mind");
    Add_Race(2, "Folk", {1});
    Galaxy.Add_Empire(1, 2);
    Galaxy.Add_Empire(3); // no race
    TFacility& lab = Add_Facility("Lab", "If(Has_Racial_Trait(\"hive mind\"), 10, 1) + "
                                         "If(Facility_Has_Ability(\"" +
                                             Get_Ability_Type_Name(18) + "\"), 100, 0)");
    EXPECT_EQ(lab.Evaluate_Value(0, 1), 1);
    // Only empire 1 has race 2 with Hive Mind. Empire 3 has no race and empire 7 does not exist,
    // so both give 1.
    EXPECT_EQ(lab.Evaluate_Value(1, 1), 10);
    EXPECT_EQ(lab.Evaluate_Value(3, 1), 1);
    EXPECT_EQ(lab.Evaluate_Value(7, 1), 1); // no such empire
    Add_Test_Ability(*lab.Abilities, 18, 1, "1");
    EXPECT_EQ(lab.Evaluate_Value(1, 1), 110);
}
