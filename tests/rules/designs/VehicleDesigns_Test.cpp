/*
 * Tests for vehicle designs and the tables around them. These cover slot and pair values,
 * component and ability-holder access, the vehicle size a design points at, and which mount
 * locations that size's vehicle type allows. They also check the names of built-in and unit
 * vehicle types, and how a vehicle size's formula is evaluated for a level and an empire. Tables
 * are filled through builder helpers under guards that reset the global rules tables when each
 * test ends.
 */
#include "rules/designs/VehicleDesigns.h"

#include "Rules_Table_Builders.h"
#include "Test_Rules_Galaxy.h"
#include "Test_Support.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/designs/Datafile_VehicleSize.h"
#include "rules/designs/Vehicle_Types.h"
#include "rules/designs/Vehicle_Unit_Types.h"

#include <gtest/gtest.h>

// Slots are numbered 1 to 24 and start at 0. Changed is set only when a stored value actually
// changes, and an out-of-range slot throws before Changed is touched.
TEST(Vehicle_Design, Slot_Values_Mark_Only_A_Change) {
    TVehicle_Design design;
    design.Set_Slot_Value(1, 0); // already stored
    EXPECT_FALSE(design.Changed);
    design.Set_Slot_Value(24, 5);
    EXPECT_TRUE(design.Changed);
    EXPECT_EQ(design.Slot_Values[24], 5);
    design.Changed = false;
    design.Set_Slot_Value(24, 5);
    EXPECT_FALSE(design.Changed);
    EXPECT_THROW(design.Set_Slot_Value(0, 1), ERange_Error);
    EXPECT_THROW(design.Set_Slot_Value(25, 1), ERange_Error);
    EXPECT_FALSE(design.Changed);
}

TEST(Vehicle_Design, Pair_Values_Components_And_Holders) {
    TRules_Tables_Guard tables;
    TVehicle_Design design;
    // Pair values are read by 1-based position, and any position outside the stored pair gives 0.
    design.Pair_Values = {1.5f, 2.5f};
    EXPECT_EQ(design.Get_Pair_Value(1), 1.5f);
    EXPECT_EQ(design.Get_Pair_Value(2), 2.5f);
    EXPECT_EQ(design.Get_Pair_Value(0), 0.0f);
    EXPECT_EQ(design.Get_Pair_Value(3), 0.0f);
    // The design keeps two separate ability holders, and the main one is what Get_Ability_Holder
    // hands out.
    EXPECT_NE(design.Get_Abilities(), design.Get_Extra_Abilities());
    EXPECT_EQ(design.Get_Ability_Holder(), design.Get_Abilities());

    // the shared component is stamped with the design that hands it out
    design.Empire_ID = 6;
    TVehicle_Design_Component& component = Add_Design_Component(design, 1);
    // Components are numbered from 1, so with one component only index 1 gives it.
    EXPECT_EQ(design.Get_Component(0), nullptr);
    EXPECT_EQ(design.Get_Component(2), nullptr);
    EXPECT_EQ(design.Get_Component(1), &component);
    EXPECT_EQ(component.Empire_ID, 6);
    EXPECT_EQ(component.Design, &design);
}

TEST(Vehicle_Design, Size_Type_And_Mount_Locations) {
    TRules_Tables_Guard tables;
    TSample_Game_Data data;
    // Size entries: 1 is a ship, 2 a base, 3 empty, 4 vehicle type 9 and 5 vehicle type 3, which
    // is neither built in nor backed by a unit type.
    Add_Vehicle_Size(Vehicle_Type_Ship);
    Add_Vehicle_Size(Vehicle_Type_Base);
    Vehicle_Sizes.Add(nullptr);
    Add_Vehicle_Size(9); // unit type 2
    Add_Vehicle_Size(3);
    Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
    // Each unit type takes a list of flags indexed by mount location. Crawler, the second unit
    // type, allows locations 3 and 12.
    Vehicle_Unit_Types->Add("Walker", {0, 1});
    Vehicle_Unit_Types->Add("Crawler", {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1});

    TVehicle_Design design;
    const auto allowed = [&design](uint16_t Size, uint8_t Location) {
        design.Vehicle_Size_ID = Size;
        return design.Is_Mount_Location_Allowed(Location);
    };
    // Vehicle_Size_ID starts at 0, which gives no size and vehicle type 0.
    EXPECT_EQ(design.Get_Vehicle_Size(), nullptr);
    EXPECT_EQ(design.Get_Vehicle_Type(), 0);
    EXPECT_FALSE(allowed(0, 1)); // no size
    EXPECT_FALSE(allowed(3, 1)); // an empty entry
    EXPECT_FALSE(allowed(6, 1)); // past the table
    design.Vehicle_Size_ID = 4;
    EXPECT_EQ(design.Get_Vehicle_Size(), Vehicle_Sizes.Get(4));
    EXPECT_EQ(design.Get_Vehicle_Type(), 9);

    // ships and bases share 1, 4..11, 20, 21 and 27; ships add 13..16
    for (int location = 0; location <= 255; ++location) {
        const bool common = location == 1 || (location >= 4 && location <= 11) || location == 20 ||
                            location == 21 || location == 27;
        const bool ship = common || (location >= 13 && location <= 16);
        const auto l = static_cast<uint8_t>(location);
        // Every value 0 to 255 is tried, so any location outside the listed sets must be refused
        // for each size.
        EXPECT_EQ(allowed(1, l), ship) << location;
        EXPECT_EQ(allowed(2, l), common) << location;
        EXPECT_EQ(allowed(4, l), location == 3 || location == 12) << location;
        EXPECT_FALSE(allowed(5, l)) << location; // type 3: no unit type behind it
    }
    Vehicle_Unit_Types.reset();
    // Once the unit type table is gone, a unit vehicle type allows no location.
    EXPECT_FALSE(allowed(4, 3));
}

TEST(Vehicle_Types, Names_Of_Built_In_And_Unit_Types) {
    TRules_Tables_Guard tables;
    TSample_Game_Data data;
    // Before the unit type table exists the count is 0 and type 8 has no name.
    EXPECT_EQ(Get_Vehicle_Unit_Type_Count(), 0);
    EXPECT_EQ(Get_Vehicle_Type_Name(8), "");
    Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
    Vehicle_Unit_Types->Add("Walker");
    EXPECT_EQ(Get_Vehicle_Unit_Type_Count(), 1);
    struct TCase {
        uint8_t Type;
        std::string Name;
    };
    // Types 1 to 3 take main text 276 entries 1 to 3. From type 4 the entry is two higher, so 4
    // gives 6 and 7 gives 9. Type 8 is the first unit type, and 9 is past the one unit type added.
    for (const TCase& c : {TCase{0, ""}, TCase{1, Main_Text(276, 1)}, TCase{2, Main_Text(276, 2)},
                           TCase{3, Main_Text(276, 3)}, TCase{4, Main_Text(276, 6)},
                           TCase{7, Main_Text(276, 9)}, TCase{8, "Walker"}, TCase{9, ""},
                           TCase{255, ""}})
        EXPECT_EQ(Get_Vehicle_Type_Name(c.Type), c.Name) << int(c.Type);
    EXPECT_EQ(Main_Text(276, 6), "Satellite");
}

TEST(Vehicle_Size, Formula_At_A_Level_For_An_Empire) {
    TRules_Tables_Guard tables;
    TSample_Game_Data data;
    TRules_World_Guard world;
    TTest_Galaxy_Guard galaxy;
    Add_Racial_Trait("Big");
    Add_Race(1, "Folk", {3});
    galaxy.Add_Empire(2, 1);
    // A size without a formula evaluates to 0 for any empire and level.
    EXPECT_EQ(Add_Vehicle_Size(1).Evaluate_Formula(2, 5), 0); // no formula
    const TVehicle_Size& size =
        Add_Vehicle_Size(1, "[Level] * 10 + If(Has_Racial_Trait(\"big\"), 1000, 0) + 0.5");
    // At level 5 the formula gives 50.5, which comes out as 50. Empire 2's race has the trait,
    // which adds 1000. Empire 0 and the unknown empire 3 fail the trait test.
    EXPECT_EQ(size.Evaluate_Formula(0, 5), 50);
    EXPECT_EQ(size.Evaluate_Formula(2, 5), 1050);
    EXPECT_EQ(size.Evaluate_Formula(3, 5), 50); // no such empire
    // At level 100 this is 1e10, too large for the result, so evaluation throws.
    EXPECT_THROW(Add_Vehicle_Size(1, "[Level] * 100000000.0").Evaluate_Formula(0, 100), ERange_Error);
}
