/*
 * Checks the debug log, which Write_Debug_Log appends as stamped lines to backup/KZ7Game_Log.txt
 * below the program folder, without passing write failures on to the caller. TDebug_Log_Buffer
 * holds lines in memory until the hundredth arrives and then writes them all together.
 */
#include "Test_Support.h"
#include "core/errors/Debug_Log.h"
#include "core/files/File_System.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {
// Points the program's folder at a temporary one for the test's lifetime.
struct TProgram_In {
    explicit TProgram_In(const std::string& Folder) { Set_Program_Folder(Folder); }
    // TProgram_In is declared after the TTemp_Folder, so it is destroyed first, and the program
    // folder is cleared before the temporary folder object goes.
    ~TProgram_In() { Set_Program_Folder(""); }
};
} // namespace

TEST(Debug_Log, Lines_Are_Stamped_And_Appended) {
    TTemp_Folder folder;
    TProgram_In program(folder.Path());
    Write_Debug_Log(7, "*** Formula - Start ***");
    Write_Debug_Log(7, "second");
    const TString_List lines = Read_Text_Lines(folder.Path() + "backup/KZ7Game_Log.txt");
    ASSERT_EQ(lines.size(), 2u);
    // Two dotted groups of three two-digit numbers, then a run of digits, then the text.
    const std::regex form(R"(\d\d\.\d\d\.\d\d \d\d\.\d\d\.\d\d \d+ \*\*\* Formula - Start \*\*\*)");
    EXPECT_TRUE(std::regex_match(lines[0], form)) << lines[0];
    EXPECT_NE(lines[1].find(" second"), std::string::npos);
}

TEST(Debug_Log, An_Unwritable_Log_Never_Disturbs_The_Caller) {
    TTemp_Folder folder;
    // A plain file named backup stands where the log's folder would have to be created.
    folder.Write("backup", "a file where the folder should be");
    TProgram_In program(folder.Path());
    EXPECT_NO_THROW(Write_Debug_Log(7, "lost"));
}

TEST(Debug_Log, The_Buffer_Writes_One_Hundred_Lines_At_Once) {
    TTemp_Folder folder;
    TProgram_In program(folder.Path());
    TDebug_Log_Buffer buffer;
    for (int i = 1; i <= 99; ++i) Log_Buffer_Add(buffer, 0, "line " + std::to_string(i), 1.5);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "backup/KZ7Game_Log.txt"));
    // Log_Lines is indexed from 1 here, and the number is printed with four decimals.
    EXPECT_NE(buffer.Log_Lines[1].find(" 1.5000 line 1"), std::string::npos) << buffer.Log_Lines[1];
    Log_Buffer_Add(buffer, 0, "line 100", 0);
    // The hundredth line triggers the write: all 100 lines reach the file, and the count returns
    // to 0.
    EXPECT_EQ(buffer.Log_Line_Count, 0);
    EXPECT_EQ(Read_Text_Lines(folder.Path() + "backup/KZ7Game_Log.txt").size(), 100u);
}
