/*
 * Tests the planet size loader, which fills the global Planet_Sizes table from index 1, and the
 * functions that name sector type values. Size_Record writes a record with every field, so each
 * test changes only the part it checks. Load wraps the records in the file markers, clears the
 * global table, and returns the loader's errors. Find_Planet_Size then searches that table by name
 * and stellar kind.
 */
#include "rules/tables/Datafile_PlanetSize.h"

#include "Test_Support.h"
#include "rules/settings/SectorTypeConstants.h"

#include <gtest/gtest.h>

namespace {

std::string Size_Record(const std::string& Name, const std::string& Kind, const std::string& Size_Class) {
    // The normal capacities 2 to 5 are chosen so that each array index equals its value. The
    // alternative ones read 6 to 9 at the same indices.
    return "Name := " + Name + "\nStellar Object Kind := " + Kind + "\nSize Class := " + Size_Class +
           "\nPopulation Capacity := 1000\nFacility Capacity := 2\nUnit Capacity := 3\n"
           "Supply Capacity := 4\nOrdnance Capacity := 5\nAlternative Population Capacity := 500\n"
           "Alternative Facility Capacity := 6\nAlternative Unit Capacity := 7\n"
           "Alternative Supply Capacity := 8\nAlternative Ordnance Capacity := 9\n"
           "Size Flag := Yes\nSize Number := 12\n\n";
}

class Planet_Size_Test : public ::testing::Test {
protected:
    // Clearing the global table here keeps one test's sizes out of the next.
    ~Planet_Size_Test() override { Clear_Planet_Sizes(); }

    TString_List Load(const std::string& Records) {
        const std::string path = Folder.Write("sizes.txt", "*BEGIN*\n\n\n" + Records + "*END*\n");
        // Each load starts from an empty global table.
        Clear_Planet_Sizes();
        TPlanet_Size_Data_File_Loader loader(path);
        loader.Load();
        Path = path;
        return loader.Get_Errors();
    }

    TSample_Game_Data Game;
    TTemp_Folder Folder;
    std::string Path;
};

TEST_F(Planet_Size_Test, Kind_Matches_In_Any_Case_Size_Class_Only_Exactly) {
    const TString_List errors = Load(Size_Record("Small", "pLANET", "Small") +
                                     Size_Record("Big", "Asteroids", "large") +
                                     Size_Record("Odd", "Nebula", "Huge"));
    // A bad kind is reported under the record's name and leaves Kind 0, yet the record is still
    // stored.
    EXPECT_EQ(errors, TString_List{"Bad value \"Nebula\" in the field Stellar Object Kind of record \"Odd\"."});
    ASSERT_EQ(Planet_Size_Count, 3);
    const TPlanet_Size& small = *Planet_Sizes[1];
    EXPECT_EQ(small.Index, 1);
    EXPECT_EQ(small.Kind, Stellar_Kind_Planet);
    // "Small" matches exactly. "large" does not match, and its size class falls to 0 with no error
    // line.
    EXPECT_EQ(small.Size_Class, 2);
    EXPECT_EQ(small.Population_Normal, 1000);
    // The ordnance capacity sits at index 5 and the facility capacity at index 2.
    EXPECT_EQ(small.Capacity_Normal[5], 5.0f);
    EXPECT_EQ(small.Population_Alternative, 500);
    EXPECT_EQ(small.Capacity_Alternative[2], 6.0f);
    EXPECT_TRUE(small.Size_Flag);
    EXPECT_EQ(small.Size_Number, 12);
    EXPECT_EQ(Planet_Sizes[2]->Kind, Stellar_Kind_Asteroids);
    EXPECT_EQ(Planet_Sizes[2]->Size_Class, 0);
    EXPECT_EQ(Planet_Sizes[3]->Kind, 0);
}

TEST_F(Planet_Size_Test, Find_Takes_The_Last_Match_Of_The_Kind) {
    Load(Size_Record("Small", "Planet", "Small") + Size_Record("Field", "Asteroids", "Small") +
         Size_Record("small", "Planet", "Medium"));
    // "small" in record 3 matches "SMALL" in any case and wins over record 1. A known name with
    // the wrong kind, or an unknown name, gives 0.
    EXPECT_EQ(Find_Planet_Size("SMALL", Stellar_Kind_Planet), 3);
    EXPECT_EQ(Find_Planet_Size("Field", Stellar_Kind_Asteroids), 2);
    EXPECT_EQ(Find_Planet_Size("Field", Stellar_Kind_Planet), 0);
    EXPECT_EQ(Find_Planet_Size("Tiny", Stellar_Kind_Planet), 0);
}

TEST_F(Planet_Size_Test, Missing_Fields_Still_Make_A_Record) {
    const TString_List errors = Load("Name := Bare\n\n");
    // There is one error for each of the fourteen fields after Name, each naming the record, and
    // the record still counts.
    ASSERT_EQ(errors.size(), 14u);
    EXPECT_EQ(errors[0], "Could not find the field \"Stellar Object Kind\" in record \"Bare\".");
    EXPECT_EQ(Planet_Size_Count, 1);
}

TEST_F(Planet_Size_Test, More_Than_255_Sizes_Fail_With_The_Range_Line) {
    std::string records;
    for (int i = 1; i <= 256; ++i) records += Size_Record("S" + std::to_string(i), "Planet", "Small");
    const TString_List errors = Load(records);
    // The 256th size ends the load with the file line. The count stops at 255, and the vector is
    // one longer because sizes start at index 1.
    EXPECT_EQ(errors, TString_List{"Could not read the data file \"" + Path + "\"."});
    EXPECT_EQ(Planet_Size_Count, 255);
    EXPECT_EQ(Planet_Sizes.size(), 256u);
}

TEST(Sector_Type_Names, Each_Function_Names_Its_Values) {
    TSample_Game_Data game;
    // Each name function answers "" just past its last value.
    EXPECT_EQ(Get_Stellar_Kind_Name(0), "None");
    EXPECT_EQ(Get_Stellar_Kind_Name(7), "Comet");
    EXPECT_EQ(Get_Stellar_Kind_Name(8), "");
    EXPECT_EQ(Get_Stellar_Size_Name(5), "Huge");
    EXPECT_EQ(Get_Stellar_Size_Name(6), "");
    EXPECT_EQ(Get_Star_Attribute_1_Name(4), "Brilliant");
    EXPECT_EQ(Get_Star_Attribute_1_Name(5), "");
    EXPECT_EQ(Get_Star_Attribute_2_Name(7), "Purple");
    EXPECT_EQ(Get_Star_Attribute_3_Name(2), Get_Star_Attribute_1_Name(2));
    EXPECT_EQ(Get_Star_Attribute_3_Name(4), "");
    EXPECT_EQ(Get_Stellar_Size_By_Name("Medium"), 3);
    // Size names match only in their exact case, while Find_Value_By_Name ignores case. "None"
    // still gives 0.
    EXPECT_EQ(Get_Stellar_Size_By_Name("medium"), 0);
    EXPECT_EQ(Find_Value_By_Name(Get_Stellar_Kind_Name, 7, "warp POINT"), Stellar_Kind_Warp_Point);
    EXPECT_EQ(Find_Value_By_Name(Get_Stellar_Kind_Name, 7, "None"), 0);
}

} // namespace
