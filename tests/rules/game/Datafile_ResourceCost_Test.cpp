/*
 * TResource_Cost holds one formula per resource number. Evaluate_Costs writes resources 1 to 3 for
 * an empire at a level: it drops each result's fraction, writes 0 where no formula is set, and
 * raises ERange_Error on a result too large for int32. The formulas see the empire's race and,
 * through Owner_Slot, the owning object.
 */
#include "rules/game/Datafile_ResourceCost.h"

#include "Rules_Table_Builders.h"
#include "Test_Rules_Galaxy.h"
#include "Test_Support.h"
#include "rules/game/Datafile_Facility.h"

#include <gtest/gtest.h>

namespace {
class Resource_Cost_Test : public ::testing::Test {
protected:
    TSample_Game_Data Data;
    TRules_Tables_Guard Tables;
    TRules_World_Guard World;
    TTest_Galaxy_Guard Galaxy;

    static std::array<int32_t, 3> Costs(const TResource_Cost& Cost, uint16_t Empire, uint16_t Level) {
        TResource_Amounts amounts;
        // The amounts are prefilled with 9, so a 0 in the result proves Evaluate_Costs wrote it.
        amounts.Amount = {9, 9, 9, 9};
        Cost.Evaluate_Costs(Empire, Level, amounts);
        return {amounts.Amount[1], amounts.Amount[2], amounts.Amount[3]};
    }
};
} // namespace

TEST_F(Resource_Cost_Test, Each_Resource_At_A_Level) {
    TResource_Cost cost;
    EXPECT_EQ(Costs(cost, 0, 4), (std::array<int32_t, 3>{0, 0, 0}));
    cost.Cost_Formulas[1] = Add_Test_Formula("[Level] * 100");
    cost.Cost_Formulas[3] = Add_Test_Formula("[Level] * 2.5");
    EXPECT_EQ(Costs(cost, 0, 4), (std::array<int32_t, 3>{400, 0, 10}));
    // 3 * 2.5 = 7.5, which gives 7.
    EXPECT_EQ(Costs(cost, 0, 3), (std::array<int32_t, 3>{300, 0, 7}));
    cost.Cost_Formulas[2] = Add_Test_Formula("[Level] * 1000000000.0");
    TResource_Amounts amounts;
    EXPECT_THROW(cost.Evaluate_Costs(0, 3, amounts), ERange_Error);
}

TEST_F(Resource_Cost_Test, Formulas_See_The_Empires_Race_And_The_Owner) {
    Add_Racial_Trait("Frugal");
    Add_Race(5, "Folk", {1});
    Galaxy.Add_Empire(2, 5);
    TFacility& plant = Add_Facility("Plant");
    Add_Test_Ability(*plant.Abilities, 18, 1, "1");
    // a facility's cost sees the facility in slot 3
    plant.Cost.Cost_Formulas[1] = Add_Test_Formula(
        "If(Has_Racial_Trait(\"Frugal\"), 50, 100) + If(Facility_Has_Ability(\"" +
        Get_Ability_Type_Name(18) + "\"), 1, 0)");
    // Empire 2 has race 5 with Frugal, giving 50 + 1 = 51. Empire 0 has no race, giving 100 + 1.
    EXPECT_EQ(Costs(plant.Cost, 2, 0)[0], 51);
    EXPECT_EQ(Costs(plant.Cost, 0, 0)[0], 101);
    plant.Cost.Owner_Slot = 0; // an owner without a slot is not seen
    EXPECT_EQ(Costs(plant.Cost, 2, 0)[0], 50);
}
