/*
 * Checks the file helpers and TPath_Settings. Paths are matched to existing files regardless of
 * case or separator style, and text files are split at any line end. Paths are split into folder
 * and name, and TPath_Settings builds the game's file paths below the global Base_Folder,
 * optionally from a game type's own copy.
 */
#include "Test_Support.h"
#include "core/errors/Errors.h"
#include "core/files/File_System.h"
#include "core/files/Path_Settings.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(File_System, Finds_Files_Named_In_Any_Case) {
    TTemp_Folder folder;
    folder.Write("Data/PlanetSize.txt", "x");
    const std::string root = folder.Path();
    EXPECT_TRUE(File_Exists(root + "Data/PlanetSize.txt"));
    // Each part of the path, extension included, is matched ignoring case.
    EXPECT_TRUE(File_Exists(root + "data/planetsize.TXT"));
    EXPECT_TRUE(File_Exists(root + "DATA\\PlanetSize.txt")) << "a Windows separator is a folder";
    // Resolve_Path answers the spelling found on disk; a path with no match comes back unchanged,
    // as the last check shows.
    EXPECT_EQ(Resolve_Path(root + "data/planetsize.txt"), root + "Data/PlanetSize.txt");
    EXPECT_FALSE(File_Exists(root + "data/missing.txt"));
    EXPECT_FALSE(File_Exists(root + "data")) << "a folder is not a file";
    EXPECT_EQ(Resolve_Path(root + "nope/x.txt"), root + "nope/x.txt");
}

TEST(File_System, Reads_Lines_With_Any_Line_End) {
    TTemp_Folder folder;
    // CRLF, a lone CR and a lone LF each end a line, and an empty line is kept. The last line
    // needs no line end, and a byte above 127 passes through untouched.
    const std::string path = folder.Write("a.txt", "one\r\ntwo\rthree\n\nfive\xE9");
    EXPECT_EQ(Read_Text_Lines(path),
              (TString_List{"one", "two", "three", "", "five\xE9"}));
    EXPECT_THROW(Read_Text_Lines(folder.Path() + "missing.txt"), EFile_Error);
    // A folder cannot be read as text and raises the same error as a missing file.
    EXPECT_THROW(Read_Text_Lines(folder.Path()), EFile_Error);
}

TEST(File_System, Path_Parts) {
    // The folder keeps its trailing separator, a backslash also splits, and a bare name has an
    // empty folder.
    EXPECT_EQ(Extract_File_Folder("/a/b/c.txt"), "/a/b/");
    EXPECT_EQ(Extract_File_Name("C:\\maps\\Demo.txt"), "Demo.txt");
    EXPECT_EQ(Extract_File_Folder("c.txt"), "");
}

TEST(File_System, Same_Existing_File_Sees_Through_Spellings_And_Links) {
    TTemp_Folder temp;
    const std::string a = temp.Write("sub/a.txt", "x");
    const std::string b = temp.Write("b.txt", "x");
    std::filesystem::create_symlink(a, temp.Path() + "link.txt");
    EXPECT_TRUE(Same_Existing_File(a, temp.Path() + "sub/../sub/a.txt"));
    EXPECT_TRUE(Same_Existing_File(a, temp.Path() + "link.txt"));
    EXPECT_FALSE(Same_Existing_File(a, b));
    // A missing file makes the answer false rather than raising.
    EXPECT_FALSE(Same_Existing_File(a, temp.Path() + "missing.txt"));
}

TEST(Path_Settings, Files_Below_The_Game_Root) {
    TTemp_Folder folder;
    // Base_Folder is global, so it is cleared again at the end of the test.
    Base_Folder = folder.Path();
    TPath_Settings paths;
    EXPECT_EQ(paths.Get_Settings_File(), folder.Path() + "data/settings.txt");
    EXPECT_EQ(paths.Get_Dlg_List_Bitmap(), folder.Path() + "pictures/ui/Dlg_List.bmp");
    EXPECT_EQ(paths.Get_Planet_Picture_File("sub\\Earth.jpg"),
              folder.Path() + "pictures/planets/sub/Earth.jpg");

    // A game type's copy wins only where it exists and the override is on.
    folder.Write("gametypes/Classic/data/settings.txt", "x");
    paths.Game_Type_Name = "Classic";
    EXPECT_EQ(paths.Get_Settings_File(), folder.Path() + "data/settings.txt");
    paths.Game_Type_Override = true;
    EXPECT_EQ(paths.Get_Settings_File(), folder.Path() + "gametypes/Classic/data/settings.txt");
    // Even with the override on, a file that has no copy under the game type comes from the root.
    EXPECT_EQ(paths.Get_Formulas_File(), folder.Path() + "data/Formulas.txt");

    // Make_Relative strips the root even when its case differs, and leaves a path outside the root
    // as it is.
    EXPECT_EQ(TPath_Settings::Make_Relative(Upper_Case_Text(folder.Path()) + "maps/x.txt"),
              "maps/x.txt");
    EXPECT_EQ(TPath_Settings::Make_Relative("/elsewhere/x.txt"), "/elsewhere/x.txt");
    Base_Folder.clear();
}
