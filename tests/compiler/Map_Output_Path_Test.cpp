#include "Map_Output_Path.h"

#include "Test_Support.h"

#include <gtest/gtest.h>

TEST(Map_Output_Path, Replaces_The_Map_Ending_In_The_File_Name_Only) {
    TSample_Game_Data game;
    struct TCase {
        std::string Map_File, Folder, Expected;
    } cases[] = {
        {"/maps/Demo.txt", "/prog/", "/prog/Demo.map"},
        {"/maps/Demo.TXT", "/prog/", "/prog/Demo.map"},
        // every occurrence, ignoring case
        {"/maps/a.txt.Txt", "/prog/", "/prog/a.map.map"},
        // a name without the ending keeps its name
        {"/maps/Demo", "/prog/", "/prog/Demo"},
        // neither the map's folder nor the program's is touched
        {"/x.txt/Demo.txt", "/prog.txt/", "/prog.txt/Demo.map"},
        {"C:\\maps.txt\\Demo.txt", "/prog/", "/prog/Demo.map"},
        {"Demo.txt", "/prog/", "/prog/Demo.map"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Compiled_Map_Path(c.Map_File, c.Folder), c.Expected) << c.Map_File;
}
