/*
 * TRequirements::Evaluate combines its Items by Mode and can collect the descriptions of failed
 * items, while Evaluate_Specific_Requirement tests one item by its number counted from 1. Each
 * item formula runs with the level, the empire and its race, the owner in Owner_Slot, and extra
 * variables and objects that serve a single evaluation. The Requirement_Met built-in reaches back
 * into the set being evaluated at its level. An item that asks for itself while it runs is cut off
 * and answers false.
 */
#include "rules/game/Datafile_Requirements.h"

#include "Rules_Table_Builders.h"
#include "Test_Rules_Galaxy.h"
#include "Test_Support.h"
#include "core/game/Global.h"
#include "rules/formula/Datafile_Formula_Line.h"

#include <gtest/gtest.h>

namespace {
// A requirement whose formula is Text; "" gives one without a formula.
TRequirement Requirement(const std::string& Description, const std::string& Text) {
    // Formula number 0 marks an item that has no formula.
    return {Description, Text.empty() ? 0 : Add_Test_Formula(Text)};
}

class Requirements_Test : public ::testing::Test {
protected:
    TSample_Game_Data Data;
    TRules_Tables_Guard Tables;
    TRules_World_Guard World;
    TTest_Galaxy_Guard Galaxy;

    // Requirements R1, R2, ... that hold (1), fail (0) or have no formula (-1).
    void Set_Outcomes(const std::vector<int>& Outcomes) {
        Set.Items.clear();
        for (size_t i = 0; i < Outcomes.size(); ++i) {
            // Items are described R1, R2 and so on by their place, and those are the names the
            // failure lists in the cases expect.
            const std::string text = Outcomes[i] < 0 ? "" : Outcomes[i] ? "True" : "False";
            Set.Items.push_back(Requirement("R" + std::to_string(i + 1), text));
        }
    }

    TRequirements Set;
};
} // namespace

TEST_F(Requirements_Test, Modes_With_And_Without_A_Failure_List) {
    struct TCase {
        uint8_t Mode;
        std::vector<int> Outcomes; // 1 holds, 0 fails, -1 no formula
        std::vector<uint16_t> Listed;
        bool With_Failures;
        bool Result;
        TString_List Failures;
    };
    // Modes 1, 0 and 6 answer true even with a failing item, and mode 2 answers false even with a
    // holding one. Mode 3 needs every item, lists each failure, and lets a formula-less item keep
    // the outcome so far. Mode 4 needs one holding item, is false when empty, does not count a
    // formula-less item as holding, and lists failures met before the first success. Mode 5 checks
    // the 1-based numbers in Index_List: it is false for an empty list, and a number naming no
    // item fails without a text.
    const TCase cases[] = {
        {1, {0}, {}, true, true, {}},
        {2, {1}, {}, true, false, {}},
        {0, {0}, {}, true, true, {}},
        {6, {0}, {}, true, true, {}},
        {3, {}, {}, true, true, {}},
        {3, {0, 1}, {}, true, false, {"R1"}},
        {3, {0, 0}, {}, true, false, {"R1", "R2"}},
        {3, {1, -1, 1}, {}, true, true, {}}, // no formula: the outcome so far stands
        {3, {-1, 0}, {}, true, false, {"R2"}},
        {4, {}, {}, true, false, {}},
        {4, {0, 1, 0}, {}, true, true, {"R1"}},
        {4, {-1, 0}, {}, true, false, {"R2"}},
        {5, {1, 1, 1}, {}, true, false, {}},
        {5, {1, 1, 0}, {2, 9}, true, false, {}}, // 9 fails without a text
        {5, {1, 0, 0}, {2, 0, 3}, true, false, {"R2", "R3"}},
        {5, {1, 0, 1}, {3, 1}, true, true, {}},
        {5, {1, -1}, {2}, true, true, {}},
    };
    for (const TCase& c : cases) {
        Set_Outcomes(c.Outcomes);
        Set.Mode = c.Mode;
        Set.Index_List = c.Listed;
        TString_List failures;
        EXPECT_EQ(Set.Evaluate(nullptr, nullptr, 0, &failures), c.Result) << int(c.Mode);
        EXPECT_EQ(failures, c.Failures) << int(c.Mode);
    }
}

TEST_F(Requirements_Test, Without_A_Failure_List_All_Stops_At_The_First_Failure) {
    // the second requirement raises when it is evaluated
    Set.Items = {Requirement("R1", "False"), Requirement("R2", "2 ^ 40")};
    Set.Mode = Requirement_Mode_All;
    // With no failure list, evaluation stops at the first failure, so R2, whose 2 ^ 40 raises,
    // never runs. Passing a failure list makes evaluation go on and raise.
    EXPECT_FALSE(Set.Evaluate(nullptr, nullptr, 0, nullptr));
    TString_List failures;
    EXPECT_THROW(Set.Evaluate(nullptr, nullptr, 0, &failures), ERange_Error);

    Set.Items = {Requirement("R1", "True"), Requirement("R2", "2 ^ 40")};
    Set.Mode = Requirement_Mode_Any;
    // The any mode stops at the first item that holds, even when a failure list is passed.
    EXPECT_TRUE(Set.Evaluate(nullptr, nullptr, 0, &failures));
    Set.Mode = Requirement_Mode_Listed;
    Set.Index_List = {1, 7, 2};
    // Number 7 names no item and fails, which ends the listed check before R2 runs.
    EXPECT_FALSE(Set.Evaluate(nullptr, nullptr, 0, nullptr));
}

TEST_F(Requirements_Test, Formulas_See_Level_Variables_Empire_Race_Owner_And_Extras) {
    Add_Racial_Trait("Brave");
    Add_Race(1, "Bold", {1});
    Add_Race(2, "Meek", {0});
    const TTest_Empire& bold = Galaxy.Add_Empire(1, 1);
    const TTest_Empire& meek = Galaxy.Add_Empire(2, 2);
    TFacility& owner = Add_Facility("Owner");
    Add_Test_Ability(*owner.Abilities, 18, 1, "[Level]");
    const std::string type = Get_Ability_Type_Name(18);

    Set.Mode = Requirement_Mode_All;
    Set.Items = {Requirement("level", "[Level] > 2")};
    EXPECT_TRUE(Set.Evaluate(nullptr, nullptr, 3, nullptr));
    EXPECT_FALSE(Set.Evaluate(nullptr, nullptr, 2, nullptr));

    Set.Items = {Requirement("variable", "[Extra] = 5")};
    // Variable names are matched ignoring case.
    Set.Variable_Names = {"[extra]"};
    Set.Variable_Values = {5};
    EXPECT_TRUE(Set.Evaluate(nullptr, nullptr, 0, nullptr));
    EXPECT_TRUE(Set.Variable_Names.empty()); // they served that one evaluation
    // Without [Extra], the formula no longer holds.
    EXPECT_FALSE(Set.Evaluate(nullptr, nullptr, 0, nullptr));

    Set.Items = {Requirement("race", "Has_Racial_Trait(\"Brave\")")};
    EXPECT_TRUE(Set.Evaluate(&bold, nullptr, 0, nullptr));
    EXPECT_FALSE(Set.Evaluate(&meek, nullptr, 0, nullptr));
    // A race passed in replaces the empire's own race: Meek lacks the trait, but race 1, Bold, has
    // it.
    EXPECT_TRUE(Set.Evaluate(&meek, Main_Race_List->Get_Race_By_ID(1), 0, nullptr));
    // the race given counts only with an empire
    EXPECT_FALSE(Set.Evaluate(nullptr, Main_Race_List->Get_Race_By_ID(1), 0, nullptr));

    Set.Items = {Requirement("owner", "Facility_Has_Ability(\"" + type + "\")")};
    EXPECT_FALSE(Set.Evaluate(nullptr, nullptr, 0, nullptr));
    // Facility_Has_Ability finds the owner only once Owner_Slot places it in slot 3.
    Set.Owner_Slot = 3;
    Set.Owner_Object = TFormula_Object_Ref(static_cast<const TAbility_Holder_Object*>(&owner));
    EXPECT_TRUE(Set.Evaluate(nullptr, nullptr, 0, nullptr));
    Set.Owner_Slot = 0;
    Set.Add_Object_Pointer<TAbility_Holder_Object>(3, &owner, 0);
    EXPECT_TRUE(Set.Evaluate(nullptr, nullptr, 0, nullptr));
    EXPECT_FALSE(Set.Evaluate(nullptr, nullptr, 0, nullptr)); // the extra served once
    Set.Add_Object_Pointer<TAbility_Holder_Object>(0, &owner, 0); // slot 0: skipped
    EXPECT_FALSE(Set.Evaluate(nullptr, nullptr, 0, nullptr));
    Set.Add_Object_Pointer<TAbility_Holder_Object>(42, &owner, 0);
    // Slot 42 is out of range and raises ERange_Error.
    EXPECT_THROW(Set.Evaluate(nullptr, nullptr, 0, nullptr), ERange_Error);
    EXPECT_FALSE(Set.Evaluate(nullptr, nullptr, 0, nullptr)); // dropped also then
}

TEST_F(Requirements_Test, Specific_Requirement_And_The_Requirement_Built_In) {
    Galaxy.Add_Empire(4);
    Set.Items = {Requirement("first", "[Level] = 2"), Requirement("second", ""),
                 Requirement("last", "Requirement_Met(1)")};
    struct TCase {
        int32_t Index;
        int32_t Level;
        bool Result;
    };
    // 0 and 4 name no item and answer false. Item 2 has no formula and also answers false here,
    // unlike in the mode 3 cases. Item 3 asks item 1 at the same level, so it holds only at level
    // 2.
    for (const TCase& c : {TCase{0, 2, false}, TCase{1, 2, true}, TCase{1, 3, false},
                           TCase{2, 2, false}, TCase{3, 2, true}, TCase{3, 5, false},
                           TCase{4, 2, false}})
        EXPECT_EQ(Set.Evaluate_Specific_Requirement(4, nullptr, c.Level, c.Index), c.Result)
            << c.Index << " at " << c.Level;

    // through the built-in, with the set's level
    Set.Mode = Requirement_Mode_Listed;
    // Item 3 asks item 1 at the level passed to Evaluate, so level 2 holds and level 1 does not.
    Set.Index_List = {3};
    EXPECT_TRUE(Set.Evaluate(nullptr, nullptr, 2, nullptr));
    EXPECT_FALSE(Set.Evaluate(nullptr, nullptr, 1, nullptr));
}

TEST_F(Requirements_Test, A_Requirement_That_Asks_For_Itself_Is_Cut_Off) {
    Set.Mode = Requirement_Mode_All;
    Set.Items = {Requirement("self", "Requirement_Met(1) or ([Level] = 1)")};
    // The inner Requirement_Met(1) is cut off and answers false, so the item holds only through
    // [Level] = 1. At level 0 it fails and is listed.
    EXPECT_TRUE(Set.Evaluate(nullptr, nullptr, 1, nullptr));
    TString_List failures;
    EXPECT_FALSE(Set.Evaluate(nullptr, nullptr, 0, &failures));
    EXPECT_EQ(failures, TString_List{"self"});

    // each asks for the other: the inner ask for the one asked first is cut
    // off, so each sees the other answer as if it had asked only once
    Set.Items = {Requirement("a", "Requirement_Met(2)"),
                 Requirement("b", "not Requirement_Met(1)")};
    EXPECT_TRUE(Set.Evaluate_Specific_Requirement(0, nullptr, 0, 1));  // b sees a cut off
    EXPECT_TRUE(Set.Evaluate_Specific_Requirement(0, nullptr, 0, 2));  // a sees b cut off
    // nothing stays marked afterwards
    Set.Items[1] = Requirement("b", "True");
    EXPECT_TRUE(Set.Evaluate_Specific_Requirement(0, nullptr, 0, 1));
}

TEST_F(Requirements_Test, Without_A_Set_The_Built_In_Answers_False) {
    const int32_t index = Add_Test_Formula("Requirement_Met(1)");
    EXPECT_FALSE(Formula_List->Get_Formula(index)->Evaluate_As_Boolean());
}
