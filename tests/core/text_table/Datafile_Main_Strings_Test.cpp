/*
 * Tests how the main text table loads: the sample table loads with no report, lookups outside the
 * table give empty text or throw ERange_Error, and edited copies of the sample show which changes
 * fail the load. Edited_Table writes a table into a temporary game folder, points Base_Folder at
 * it, makes fresh Path_Settings and Main_Strings objects and calls Load_Main_Strings.
 * TReport_Capture collects each reported list, so a test can check its title and its four lines.
 * TearDown resets these globals, so a later test such as No_Table_Means_Empty_Texts starts with no
 * table.
 */
#include "Test_Support.h"
#include "core/errors/Errors.h"
#include "core/files/Path_Settings.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// Reads in binary mode so the text keeps its exact bytes, and later find/erase/insert edits work
// on the file as written.
std::string Sample_Main_Strings() {
    std::ifstream in(Sample_Game_Folder() + "data/MainStrings.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A game folder holding the given text table, loaded into Main_Strings.
class Edited_Table : public ::testing::Test {
protected:
    TTemp_Folder Folder;
    TReport_Capture Capture;

    // Each call makes new settings and table objects, so a second Load starts from nothing left
    // over by the first.
    bool Load(const std::string& Table) {
        Folder.Write("data/MainStrings.txt", Table);
        Base_Folder = Folder.Path();
        Path_Settings = std::make_unique<TPath_Settings>();
        Main_Strings = std::make_unique<TDatafile_Main_Strings>();
        return Load_Main_Strings();
    }
    // Frees the objects in the reverse order of creation, then clears the folder path.
    void TearDown() override {
        Main_Strings.reset();
        Path_Settings.reset();
        Base_Folder.clear();
    }
};

} // namespace

TEST(Datafile_Main_Strings, The_Sample_Table_Loads_Whole) {
    TReport_Capture capture;
    TSample_Game_Data game;
    EXPECT_TRUE(capture.Lists.empty());
    EXPECT_EQ(Main_Text(1, 1), "English");
    for (const TMain_Strings_Group& group : Main_Strings_Groups()) {
        if (group.Module_Name.empty()) continue;
        SCOPED_TRACE(group.Group);
        if (group.Count > 0) {
            EXPECT_FALSE(Main_Text(group.Group, group.Count).empty());
        }
        // Count + Optional + 1 is the first field past every required and optional entry, so it
        // must always be empty.
        EXPECT_TRUE(Main_Text(group.Group, group.Count + group.Optional + 1).empty());
    }
    EXPECT_FALSE(Main_Strings->Get_Log_Message_Title(276).empty());
    EXPECT_EQ(Main_Strings->Key_Groups.size(), 8u);
    EXPECT_EQ(Main_Strings->Key_Names.size(), 271u);
}

TEST(Datafile_Main_Strings, Lookups_Outside_The_Table) {
    TSample_Game_Data game;
    // Field 0, an index past the group, and groups 204 and 286 give empty text. Groups 311 and -1
    // are out of range and throw, as does log word 74.
    EXPECT_EQ(Main_Text(2, 0), "");
    EXPECT_EQ(Main_Text(0, 1), "");
    EXPECT_EQ(Main_Text(2, 9), "");
    EXPECT_EQ(Main_Text(204, 1), "");
    EXPECT_EQ(Main_Text(286, 1), "");
    EXPECT_THROW(Main_Text(311, 1), ERange_Error);
    EXPECT_THROW(Main_Text(-1, 1), ERange_Error);
    EXPECT_EQ(Main_Strings->Get_Log_Message_Title(0), "");
    EXPECT_EQ(Main_Strings->Get_Log_Message_Text(277), "");
    EXPECT_THROW(Main_Strings->Set_Log_Word(74, "x"), ERange_Error);
}

TEST(Datafile_Main_Strings, No_Table_Means_Empty_Texts) {
    ASSERT_FALSE(Main_Strings);
    EXPECT_EQ(Main_Text(2, 1), "");
}

TEST_F(Edited_Table, A_Missing_Entry_Fails_The_Load) {
    std::string table = Sample_Main_Strings();
    // The leading newline makes only a line that starts with this key match. The erase then takes
    // that newline and the line, which leaves the next newline to keep the lines apart.
    const size_t at = table.find("\nMapEditor 71 :=");
    ASSERT_NE(at, std::string::npos);
    table.erase(at, table.find('\n', at + 1) - at);
    EXPECT_FALSE(Load(table));
    ASSERT_EQ(Capture.Lists.size(), 1u);
    const TString_List& lines = Capture.Lists[0].Lines;
    // A failed load reports its title, a header line, the file line, 25 dashes and then one line
    // per missing field.
    EXPECT_EQ(Capture.Lists[0].Title, Main_Text(213, 2));
    EXPECT_EQ(lines[0], "Main Strings Data File");
    EXPECT_EQ(lines[1], Main_Text(213, 1) + " " + Path_Settings->Get_Main_Strings_File());
    EXPECT_EQ(lines[2], std::string(25, '-'));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], Main_Text(2, 2) + "MapEditor 71" + Main_Text(2, 3) + "Main Record\".");
}

TEST_F(Edited_Table, An_Optional_Entry_May_Be_Missing) {
    std::string table = Sample_Main_Strings();
    const size_t at = table.find("\nDatafile_Formula_Functions 50 :=");
    ASSERT_NE(at, std::string::npos);
    table.erase(at, table.find('\n', at + 1) - at);
    EXPECT_TRUE(Load(table));
    EXPECT_TRUE(Capture.Lists.empty());
    // Only field 50 is gone; field 49 must still be read.
    EXPECT_FALSE(Main_Text(47, 49).empty());
    EXPECT_EQ(Main_Text(47, 50), "");
}

TEST_F(Edited_Table, Extra_Fields_Are_Ignored) {
    std::string table = Sample_Main_Strings();
    // Inserted before *END* so the reader still sees it; field 72 lies past the group and must not
    // become readable.
    table.insert(table.find("*END*"), "MapEditor 72 := extra\n");
    EXPECT_TRUE(Load(table));
    EXPECT_TRUE(Capture.Lists.empty());
    EXPECT_EQ(Main_Text(310, 72), "");
}

TEST_F(Edited_Table, A_Missing_File_Is_One_Line) {
    ASSERT_TRUE(Load(Sample_Main_Strings()));
    // The file is gone, but Path_Settings and Main_Strings stay from the first load.
    std::remove((Folder.Path() + "data/MainStrings.txt").c_str());
    EXPECT_FALSE(Load_Main_Strings());
    ASSERT_EQ(Capture.Lists.size(), 1u);
    EXPECT_EQ(Capture.Lists[0].Lines.size(), 4u);
    EXPECT_EQ(Capture.Lists[0].Lines[3], Path_Settings->Get_Main_Strings_File() + "\".")
        << "the table was cleared first, so the reader's own text is empty";
}

TEST_F(Edited_Table, Log_Messages_And_Repeated_Keys) {
    // A message's title and text are read apart; a key written twice takes
    // its later value, whatever its case.
    std::string table = Sample_Main_Strings();
    const size_t at = table.find("\nLog Message Text 5 :=");
    ASSERT_NE(at, std::string::npos);
    table.erase(at, table.find('\n', at + 1) - at);
    // The lower-case key must still replace the first key group, and the added title 6 replaces
    // the table's own.
    table.insert(table.find("*END*"), "key group 1 := Later\nLog Message Title 6 := Sixth\n");
    EXPECT_FALSE(Load(table));
    ASSERT_EQ(Capture.Lists.size(), 1u);
    ASSERT_EQ(Capture.Lists[0].Lines.size(), 4u);
    // The messages come before the table's own texts: the reader's own wording.
    EXPECT_EQ(Capture.Lists[0].Lines[3],
              "Could not find field \"Log Message Text 5\" in record \"Main Record\".");
    // Key group 1 is stored at index 0.
    EXPECT_EQ(Main_Strings->Key_Groups.at(0), "Later");
    EXPECT_EQ(Main_Strings->Get_Log_Message_Title(5), "Event 5");
    EXPECT_EQ(Main_Strings->Get_Log_Message_Text(5), "");
    EXPECT_EQ(Main_Strings->Get_Log_Message_Title(6), "Sixth");
    EXPECT_EQ(Main_Strings->Get_Log_Message_Text(6), "Event 6");
}
