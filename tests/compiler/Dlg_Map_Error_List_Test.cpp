/*
 * Checks that Show_Map_Errors hands the face exactly one window, captioned Errors, whose memo is
 * the title, a rule of 58 '=' signs, the map file line, a blank line and then each error in the
 * order given.
 */
#include "Dlg_Map_Error_List.h"

#include "Map_Face_Capture.h"
#include "Test_Support.h"

#include <gtest/gtest.h>

TEST(Dlg_Map_Error_List, Shows_Title_Rule_File_Blank_Then_Errors) {
    TSample_Game_Data game;
    TMap_Face_Capture face;
    Show_Map_Errors({"first", "second"}, "Errors in the map file", "/maps/x.txt");
    ASSERT_EQ(face.Error_Windows.size(), 1u);
    EXPECT_EQ(face.Error_Windows[0].Caption, "Errors");
    const TString_List expected{"Errors in the map file", std::string(58, '='),
                                "Map file: /maps/x.txt", "", "first", "second"};
    EXPECT_EQ(face.Error_Windows[0].Memo, expected);
}
