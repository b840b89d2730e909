/*
 * Tests for the list of components held by a vehicle design: finding components by listed name or
 * by their own name, summing quantities of components whose type carries an ability, and a single
 * component adding its own ability values to the shared ability results. The fixture fills the
 * 1-based ship component table with four entries, one of them empty, and each test adds design
 * components that point at those entries by number. Components that point at the empty entry or
 * past the end of the table stay in the list but never match a name or an ability.
 */
#include "rules/designs/VehicleDesignComponentList.h"

#include "Rules_Table_Builders.h"
#include "Test_Support.h"
#include "rules/abilities/Abilities_Global.h"

#include <gtest/gtest.h>

namespace {
class Component_List_Test : public ::testing::Test {
protected:
    // Builds table entries 1 Armor Plate, 2 Engine, 3 empty and 4 Cargo Bay. Armor's type 18
    // ability doubles the level, and Cargo Bay has a type 19 text ability plus a fixed type 18
    // value of 4.
    void SetUp() override {
        TShip_Component& armor = Add_Ship_Component("Armor Plate", {"Plating", "Hull Armor"});
        Add_Test_Ability(*armor.Abilities, 18, 1, "[Level] * 2");
        Add_Ship_Component("Engine", {"Drive"});
        Ship_Components.Add(nullptr);
        TShip_Component& cargo = Add_Ship_Component("Cargo Bay");
        Add_Test_Ability(*cargo.Abilities, 19, 1, "\"hold\"");
        Add_Test_Ability(*cargo.Abilities, 18, 11, "4");
    }

    // Declared before the design, so the game data and rules tables exist while the design is
    // built and are destroyed after it.
    TSample_Game_Data Data;
    TRules_Tables_Guard Tables;
    TVehicle_Design Design;
};
} // namespace

TEST_F(Component_List_Test, Names_Of_The_Component_Types) {
    const TShip_Component& armor = *Ship_Components.Get(1);
    // Listed names match without regard to case.
    EXPECT_TRUE(armor.Has_Listed_Name("hull armor"));
    EXPECT_FALSE(armor.Has_Listed_Name("Armor Plate")); // the name itself is not listed
    EXPECT_FALSE(armor.Has_Listed_Name(""));

    // The list is read through a const reference while components are added through the design, so
    // each check sees the current contents.
    const TVehicle_Design_Component_List& list = Design.Components;
    EXPECT_EQ(list.Get_Item(1), nullptr);
    EXPECT_FALSE(list.Has_Component_Named("Plating"));
    EXPECT_EQ(list.Count_Components_Named("Armor Plate"), 0);
    Add_Design_Component(Design, 1);
    Add_Design_Component(Design, 3); // an empty type entry
    Add_Design_Component(Design, 9); // past the table
    Add_Design_Component(Design, 1);
    Add_Design_Component(Design, 2);
    // Items are numbered from 1: five components were added, so 5 is the last, and 0 and 6 give
    // null.
    EXPECT_NE(list.Get_Item(5), nullptr);
    EXPECT_EQ(list.Get_Item(6), nullptr);
    EXPECT_EQ(list.Get_Item(0), nullptr);
    // Has_Component_Named looks only at listed names, without regard to case.
    // Count_Components_Named looks only at the component's own name, so "Drive" counts nothing and
    // the two armor plates count 2.
    EXPECT_TRUE(list.Has_Component_Named("PLATING"));
    EXPECT_TRUE(list.Has_Component_Named("drive"));
    EXPECT_FALSE(list.Has_Component_Named("Engine"));
    EXPECT_EQ(list.Count_Components_Named("armor plate"), 2);
    EXPECT_EQ(list.Count_Components_Named("Engine"), 1);
    EXPECT_EQ(list.Count_Components_Named("Drive"), 0);
}

TEST_F(Component_List_Test, Quantities_Of_Components_With_An_Ability) {
    // The arguments after the type are quantity and level. For armor the value is [Level] * 2, so
    // level 2 gives 4 and level 1 gives 2.
    Add_Design_Component(Design, 1, 3, 2);  // value 4
    Add_Design_Component(Design, 1, 5, 1);  // value 2
    Add_Design_Component(Design, 4, 7);     // value 4, text "hold"
    Add_Design_Component(Design, 2, 100);   // no abilities
    Add_Design_Component(Design, 9, 1000);  // no type
    const TVehicle_Design_Component_List& list = Design.Components;
    struct TCase {
        uint16_t Type;
        std::string Text;
        int32_t Value;
        int32_t Sum;
    };
    // With type 18 and no text, a value of 0 or below counts every holder: 3 + 5 + 7 = 15. A
    // positive value counts only an exact match: 4 gives 3 + 7 = 10, 2 gives 5, and 3 gives 0.
    // Text is matched without regard to case, and with a matching text the value 9 still counts
    // the cargo bay's 7.
    for (const TCase& c : {TCase{18, "", 0, 15}, // only the presence of the type
                           TCase{18, "", -3, 15}, TCase{18, "", 4, 10}, TCase{18, "", 2, 5},
                           TCase{18, "", 3, 0}, TCase{19, "HOLD", 0, 7}, TCase{19, "hold", 9, 7},
                           TCase{19, "other", 0, 0}, TCase{20, "", 0, 0}})
        EXPECT_EQ(list.Sum_Quantity_With_Ability(c.Type, c.Text, c.Value), c.Sum)
            << c.Type << " " << c.Text << " " << c.Value;

    // One more armor component with the largest quantity pushes the 32-bit sum past its limit, and
    // the sum throws instead of wrapping.
    auto huge = std::make_unique<TVehicle_Design_Component>();
    huge->Component_Type = 1;
    huge->Quantity = INT32_MAX;
    Design.Components.Add(std::move(huge));
    EXPECT_THROW(list.Sum_Quantity_With_Ability(18, "", 0), EInt_Overflow);
}

TEST_F(Component_List_Test, A_Component_Adds_Its_Own_Values_For_Its_Types_Abilities) {
    // Entry 4, Cargo Bay, has two abilities on its type: index 1 is type 19 and index 2 is type
    // 18.
    TVehicle_Design_Component& component = Add_Design_Component(Design, 4);
    component.Ability_Count = 2;
    // Each entry holds the range, two values and two value texts that this component gives the
    // ability at the same position.
    component.Ability_Values = {{3, 1.5f, 2.5f, "one", "two"}, {4, 7.0f, 8.0f, "", ""}};
    TAbility_Query_Scope scope;
    TAbility_Query_Record q;
    q.Empire = 2;
    q.System = 3;
    q.Location = 4;
    q.Copies = 2;
    q.Scope_Category = Scope_Category_All;
    // With Copies 2, each of the two abilities gives two results, ability 1 first, so there are 4
    // results in all and item 3 is the first for ability 2.
    component.Add_Ability_Results(q);
    ASSERT_EQ(Ability_Results.Count, 4);
    const auto& first = Ability_Results.Item(1);
    EXPECT_EQ(first.Ability_Type, 19);
    EXPECT_EQ(first.Holder_ID, Ship_Components.Get(4)->Abilities->Get_Holder_ID());
    EXPECT_EQ(first.Ability_Index, 1);
    EXPECT_EQ((std::array<int32_t, 3>{first.Empire, first.System, first.Location}),
              (std::array<int32_t, 3>{2, 3, 4}));
    EXPECT_EQ(first.Scope, 1);
    // Without Evaluate the component's own values are not copied into the result.
    EXPECT_EQ(first.Values, (std::array<float, 2>{0.0f, 0.0f})); // not evaluated
    EXPECT_EQ(Ability_Results.Item(3).Ability_Index, 2);

    Reset_Ability_Results();
    q.Copies = 1;
    q.Evaluate = true;
    q.Value_1_As_Text = true;
    q.Scope_Override = 15; // not applied to component results
    q.Scope_Category = Scope_Category_Own;
    // With Scope_Category_Own only one result is produced. Evaluate copies the component's range,
    // values and first text, and the scope stays 1 despite the override.
    component.Add_Ability_Results(q);
    ASSERT_EQ(Ability_Results.Count, 1);
    EXPECT_EQ(Ability_Results.Item(1).Range, 3);
    EXPECT_EQ(Ability_Results.Item(1).Value_Texts[0], "one");
    EXPECT_EQ(Ability_Results.Item(1).Values[1], 2.5f);
    EXPECT_EQ(Ability_Results.Item(1).Scope, 1);

    // the type's count decides; an ability without values of its own gets 0
    Reset_Ability_Results();
    q.Value_1_As_Text = false;
    q.Scope_Category = Scope_Category_All;
    component.Ability_Count = 1;
    component.Ability_Values.resize(1);
    component.Add_Ability_Results(q);
    ASSERT_EQ(Ability_Results.Count, 2);
    EXPECT_EQ(Ability_Results.Item(2).Values, (std::array<float, 2>{0.0f, 0.0f}));

    Reset_Ability_Results();
    // A component count of 0 produces nothing, and so does a type number that points at an empty
    // table entry.
    component.Ability_Count = 0;
    component.Add_Ability_Results(q);
    EXPECT_EQ(Ability_Results.Count, 0);
    component.Ability_Count = 2;
    component.Component_Type = 3; // an empty entry
    component.Add_Ability_Results(q);
    EXPECT_EQ(Ability_Results.Count, 0);
}
