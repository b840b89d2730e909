/*
 * Tests the planet physical types loader and the global Load_Planet_Physical_Types. Records
 * without a name take no index, missing fields are reported by record number, and a failed load
 * still replaces the global list.
 */
#include "rules/tables/Datafile_PlanetPhysicalTypes.h"

#include "Test_Support.h"
#include "core/files/Path_Settings.h"

#include <gtest/gtest.h>

namespace {

TEST(Planet_Physical_Types, Records_Without_A_Name_Take_No_Index) {
    TSample_Game_Data game;
    TTemp_Folder folder;
    const std::string path = folder.Write(
        "types.txt", "*BEGIN*\n\n\nName := Rock\nDescription := r\nNumber := 70000\nDetails := d\n\n"
                     "Name :=\nDescription := x\nNumber := 1\nDetails := x\n\n"
                     "Description := y\nNumber := 2\nDetails := y\n\n"
                     "Name := Ice\nDescription := i\nNumber := 7\n*END*\n");
    TPlanet_Physical_Types types;
    TPlanet_Physical_Types_Data_File_Loader loader(path, types);
    loader.Load();
    // Only the absent Name line is an error, while the empty one is skipped without a line. Record
    // 4 is still added despite its missing field.
    EXPECT_EQ(loader.Get_Errors(),
              (TString_List{"Could not find the field \"Name\" in record 3.",
                            "Could not find the field \"Details\" in record 4."}));
    ASSERT_EQ(types.Count, 2);
    EXPECT_EQ(types.Get_Name(1), "Rock");
    EXPECT_EQ(types.Records[1].Number, 0) << "a number past 65535 reads as 0";
    EXPECT_EQ(types.Get_Name(2), "Ice");
    EXPECT_EQ(types.Records[2].Number, 7);
    // Indices outside 1 to Count give an empty name.
    EXPECT_EQ(types.Get_Name(0), "");
    EXPECT_EQ(types.Get_Name(3), "");
}

TEST(Planet_Physical_Types, Load_Replaces_The_Global_And_Reports_Errors) {
    TSample_Game_Data game;
    TReport_Capture capture;
    ASSERT_TRUE(Load_Planet_Physical_Types());
    ASSERT_TRUE(Planet_Physical_Types);
    // The sample file holds four types.
    EXPECT_EQ(Planet_Physical_Types->Count, 4);
    TTemp_Folder folder;
    // A record with only its Name lacks fields, so this load reports failure.
    folder.Write("data/PlanetPhysicalTypes.txt", "*BEGIN*\n\n\nName := Rock\n*END*\n");
    Base_Folder = folder.Path();
    EXPECT_FALSE(Load_Planet_Physical_Types());
    ASSERT_EQ(capture.Lists.size(), 1u);
    EXPECT_EQ(capture.Lists[0].Lines[0], "Planet Physical Types Data File");
    // The global already holds the new file's one record, even though the load failed.
    EXPECT_EQ(Planet_Physical_Types->Count, 1);
    Free_Planet_Physical_Types();
    EXPECT_FALSE(Planet_Physical_Types);
}

} // namespace
