/*
 * Tests how the settings data file is read into a TGame_Settings. It covers required and optional
 * keys, key matching in any case and order, clamping, formula keys, repeated blocks, a second
 * record, and the sector grid that is built last. The fixture loads the formula list first,
 * because formula keys resolve against it, and frees the list after each test. Edited rewrites
 * single key lines of the sample file, so each test changes only the lines it checks. Load writes
 * the text to a temporary folder, runs the loader and returns its error lines; the last test goes
 * through the global Load_Game_Settings instead.
 */
#include "rules/settings/Game_Settings_Data_File_Loader.h"

#include "Test_Support.h"
#include "core/files/Path_Settings.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/formula/Datafile_Formula_List.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

namespace {

// The sample settings file with edits: each pair replaces the line of a key
// ("Key := ...") by the given line, or drops it when the line is empty.
class Settings_File : public ::testing::Test {
protected:
    Settings_File() {
        // The capture keeps the formula list's reports out of the test output while it loads.
        TReport_Capture capture;
        EXPECT_TRUE(Load_Formula_List());
    }
    ~Settings_File() override { Free_Formula_List(); }

    static std::string Read_Sample() {
        std::ifstream in(Sample_Game_Folder() + "data/settings.txt", std::ios::binary);
        // Reading in binary mode hands the loader the sample's bytes with their line endings as
        // stored.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string Edited(std::vector<std::pair<std::string, std::string>> Edits,
                       const std::string& Extra_Record = "") const {
        std::string text = Read_Sample();
        for (const auto& [key, line] : Edits) {
            // Anchoring at the text's start or at a newline stops a key from matching the end of a
            // longer key such as "Sector Grid Width". Only the first match is replaced, so the
            // same key in a later record stays as it is.
            const std::regex pattern("(^|\n)" + key + " :=[^\n]*\n");
            // If a key is missing from the sample, the text would pass through unchanged, so the
            // failure names that key instead of letting the test run on the unedited file.
            EXPECT_TRUE(std::regex_search(text, pattern)) << key;
            // "$1" puts back the newline that the pattern consumed before the key, so an empty
            // replacement removes the key's whole line without joining its neighbours.
            text = std::regex_replace(text, pattern, line.empty() ? "$1" : "$1" + line + "\n",
                                      std::regex_constants::format_first_only);
        }
        // The extra record goes just before the end marker, after a blank line, so the loader
        // reads it as a second record.
        if (!Extra_Record.empty()) text.insert(text.find("*END*"), "\n" + Extra_Record + "\n");
        return text;
    }

    // Loads Text into a fresh Settings; answers the error lines.
    TString_List Load(const std::string& Text) {
        // Each call overwrites the same file and keeps its path, which the "Could not read the
        // data file" lines quote.
        Path = Folder.Write("settings.txt", Text);
        // The loader fills the fixture's Settings in place, so the tests that loop reset it before
        // each load.
        TGame_Settings_Data_File_Loader loader(Path, Settings);
        loader.Load();
        return loader.Get_Errors();
    }

    TSample_Game_Data Game;
    TTemp_Folder Folder;
    std::string Path;
    TGame_Settings Settings;
};

TEST_F(Settings_File, Sample_Loads_Every_Key) {
    EXPECT_EQ(Load(Read_Sample()), TString_List{});
    EXPECT_EQ(Settings.Sector_Grid_Width, 67);
    EXPECT_EQ(Settings.Sector_Grid_Height, 49);
    // The bounds come from half the grid size in integer division. A width of 67 gives -(67 / 2) =
    // -33, and a height of 49 gives 24 as the largest row. The cell (-33, -24) lies inside that
    // grid.
    EXPECT_EQ(Settings.Min_Sector_X, -33);
    EXPECT_EQ(Settings.Max_Sector_Y, 24);
    EXPECT_EQ(Settings.Get_Grid_Value(-33, -24), 1);
    EXPECT_EQ(Settings.Setting_51_List, (TString_List{"Founders", "Wanderers"}));
    ASSERT_EQ(Settings.Setting_53_List.Count(), 2);
    // The list is 1-based: Get(1) is its first entry.
    EXPECT_EQ(Settings.Setting_53_List.Get(1), 20);
    EXPECT_EQ(Settings.Setting_53_List.Get(2), 15);
    EXPECT_EQ(Settings.Threshold_Count, 3);
    EXPECT_EQ(Settings.Lookup_Threshold_Value_2(5000), 90);
    EXPECT_EQ(Settings.Setting_141_List.size(), 3u);
    EXPECT_EQ(Settings.Setting_167, 3);
    // Setting_167 is the victory level count, so index 3 holds the last level's score.
    EXPECT_EQ(Settings.Setting_168[3], 20000);
    EXPECT_EQ(Settings.Pair_Count, 2);
    EXPECT_EQ(Settings.Pair_Table[2].Second, 4);
    EXPECT_EQ(Settings.Setting_415[8], 50);
    EXPECT_TRUE(Settings.Setting_343[3]);
    EXPECT_EQ(Settings.Setting_307, "Terran Republic");
    // A list's selected row is told from the others by its text colour alone,
    // drawn on the list background.
    EXPECT_NE(Settings.Setting_407, Settings.Setting_406);
    EXPECT_NE(Settings.Setting_407, Settings.Setting_405);
}

TEST_F(Settings_File, Missing_Keys_Give_Their_Lines_In_Reading_Order) {
    const TString_List errors =
        Load(Edited({{"Grid Width", ""}, {"Show Tutorial", ""}, {"Show Intro Movie", ""},
                     {"Race Pair 2 Second", ""}}));
    // Only the required keys report a line, in the order the loader reaches them. The load still
    // finishes, since no closing "Could not read" line follows.
    EXPECT_EQ(errors, (TString_List{"Could not find the field \"Grid Width\" in record 1.",
                                    "Could not find the field \"Race Pair 2 Second\" in record 1."}));
    // The two optional keys keep their defaults without a line.
    EXPECT_FALSE(Settings.Setting_395);
    EXPECT_TRUE(Settings.Setting_419);
    // A missing width leaves the width and the bounds derived from it at zero. Unlike the unusable
    // widths tested further down, this does not end the load.
    EXPECT_EQ(Settings.Sector_Grid_Width, 0);
    EXPECT_EQ(Settings.Max_Sector_X, 0);
}

TEST_F(Settings_File, Key_Names_Follow_The_Text_Table_In_Use) {
    // The key names are kept from load to load: never past a change of table.
    EXPECT_EQ(Load(Read_Sample()), TString_List{});
    // Main_Strings is a global, so the sample table is moved aside and restored afterwards, which
    // keeps later tests on the sample table.
    std::unique_ptr<TDatafile_Main_Strings> sample = std::move(Main_Strings);
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    // The empty table supplies no key names, so the same sample text now fails.
    EXPECT_FALSE(Load(Read_Sample()).empty());
    Main_Strings = std::move(sample);
    // Restoring the table makes the same text load again, which shows that nothing from the empty
    // table was kept.
    EXPECT_EQ(Load(Read_Sample()), TString_List{});
    EXPECT_EQ(Settings.Sector_Grid_Width, 67);
}

TEST_F(Settings_File, Keys_Match_Without_Regard_To_Case_Or_Order) {
    std::string text = Edited({{"Grid Width", ""}});
    // The width line comes back in mixed case and at another place in the record. A width of 9
    // gives Min_Sector_X = -(9 / 2) = -4.
    text.insert(text.find("Allow Random Events"), "gRID wIDTH := 9\n");
    EXPECT_EQ(Load(text), TString_List{});
    EXPECT_EQ(Settings.Min_Sector_X, -4);
}

TEST_F(Settings_File, Bad_Strict_Values_End_The_Load_With_One_Line) {
    // Each line holds a value its key refuses: a fraction, an empty value, 70000, and a word.
    for (const std::string& line :
         {std::string("Combat Start Distance := 12.5"), std::string("Combat Start Distance :="),
          std::string("Max Fleet Size := 70000"), std::string("Victory Level 2 Score := many")}) {
        const std::string key = line.substr(0, line.find(" :="));
        const std::string edited_key =
            key.rfind("Victory", 0) == 0 ? std::string("Victory Level 2 Score") : key;
        // Settings is reset on each pass, so values left by the previous load cannot make the
        // checks pass.
        Settings = TGame_Settings();
        const TString_List errors =
            Load(Edited({{edited_key, line}, {"Cargo Space Per Unit", "Cargo Space Per Unit := 9"}}));
        // A strict failure gives a single file-level line that quotes the path Load wrote.
        EXPECT_EQ(errors, TString_List{"Could not read the data file \"" + Path + "\"."}) << line;
        EXPECT_EQ(Settings.Setting_223, 5.0f) << "no later key is read";
        EXPECT_EQ(Settings.Min_Sector_X, -33) << "the bounds come before every strict key";
        EXPECT_TRUE(Settings.Sector_Grid.empty());
    }
}

TEST_F(Settings_File, Missing_Key_Lines_Come_Before_The_Line_That_Ends_The_Load) {
    // A bad strict value ends the load at its key; the grid, built after the
    // last key, ends it after every key was read.
    const struct {
        std::vector<std::pair<std::string, std::string>> Edits;
        std::string Missing;
    } cases[] = {
        {{{"Grid Width", ""}, {"Combat Start Distance", "Combat Start Distance := 12.5"}}, "Grid Width"},
        {{{"Grid Width", "Grid Width := -4"}, {"Default Empire Name", ""}}, "Default Empire Name"},
    };
    for (const auto& c : cases) {
        Settings = TGame_Settings();
        const TString_List errors = Load(Edited(c.Edits));
        EXPECT_EQ(errors, (TString_List{"Could not find the field \"" + c.Missing + "\" in record 1.",
                                        "Could not read the data file \"" + Path + "\"."}))
            << c.Missing;
    }
}

TEST_F(Settings_File, Values_Are_Clamped_And_Colours_Read_Both_Ways) {
    std::string victory;
    // Builds eleven victory lines that score 7, 14 and so on up to 77; they replace the first
    // level's line. The lines of levels 2 and 3 are dropped below, because the block already holds
    // them.
    for (int i = 1; i <= 11; ++i)
        victory += "Victory Level " + std::to_string(i) + " Score := " + std::to_string(i * 7) + "\n";
    // The final newline is removed because Edited appends its own after the replacement line.
    victory.pop_back();
    const TString_List errors = Load(Edited({{"Max Happiness", "Max Happiness := 500"},
                                             {"Victory Level Count", "Victory Level Count := 15"},
                                             {"Victory Level 1 Score", victory},
                                             {"Victory Level 2 Score", ""},
                                             {"Victory Level 3 Score", ""},
                                             {"Sector Grid Line Colour",
                                              "Sector Grid Line Colour := 255,0,0"}}));
    EXPECT_EQ(errors, TString_List{});
    // Max Happiness 500 is clamped to 200. A count of 15 is clamped to 10, so only levels 1 to 10
    // are read, and level 10 scores 10 × 7 = 70.
    EXPECT_EQ(Settings.Setting_118, 200);
    EXPECT_EQ(Settings.Setting_167, 10);
    EXPECT_EQ(Settings.Setting_168[10], 70);
    // The same colour is kept in two byte orders. From 255,0,0, Setting_27 holds 255 with red in
    // the lowest byte, and Setting_27_RGB holds 255 × 65536 = 16711680 with red in the third byte.
    EXPECT_EQ(Settings.Setting_27, 255u);
    EXPECT_EQ(Settings.Setting_27_RGB, 16711680u);
}

TEST_F(Settings_File, Formula_Keys_Take_Named_Or_Inline_Formulas) {
    const int32_t named = Formula_List->Find_By_Name("Level Cost");
    // A positive index is needed, since 0 is what a formula key holds when its text is not
    // accepted.
    ASSERT_GT(named, 0);
    const TString_List errors = Load(Edited({{"Score Formula 1", "Score Formula 1 := Level Cost"},
                                             {"Score Formula 2", "Score Formula 2 := 2 * [level]"},
                                             {"Score Formula 3", "Score Formula 3 := (1 +"}}));
    // Only the start of the first error is fixed here; the text after the field name is not
    // checked.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("Value not accepted: \"(1 +\" in the field Score Formula 3", 0), 0u)
        << errors[0];
    // A formula name resolves to the existing formula's index. Other text is stored as a formula
    // whose text can be read back by its index. Text that is not accepted leaves 0.
    EXPECT_EQ(Settings.Setting_43, named);
    EXPECT_EQ(Formula_List->Get_Text(Settings.Setting_44), "2 * [level]");
    EXPECT_EQ(Settings.Setting_45, 0);
}

TEST_F(Settings_File, Then_Steps_Reset_Fields_For_A_Second_Record) {
    // The second record holds only a few keys: every "then" value stands
    // where its key is missing, not the first record's value.
    const TString_List errors = Load(Edited(
        {{"Planet Max Population Per Size", "Planet Max Population Per Size := 7"},
         {"Planet Allow Moons", "Planet Allow Moons := False"},
         {"Victory Level Count", "Victory Level Count := 0"}},
        "Grid Width := 5\nGrid Height := 5\nPlanet Min Temperature := -300"));
    EXPECT_FALSE(errors.empty());
    // The second record lacks most keys, so its first missing required key heads the error list.
    EXPECT_EQ(errors.front(), "Could not find the field \"Allow Random Events\" in record 2.");
    // The values here are 250 rather than the first record's 7, and true rather than its False.
    EXPECT_EQ(Settings.Setting_194, 250);
    EXPECT_TRUE(Settings.Setting_199);
    // The second record's own value replaces the first record's value.
    EXPECT_EQ(Settings.Setting_202, -300);
    // The thresholds, the victory levels and the list come from the second record too, and are not
    // carried over from the first.
    EXPECT_EQ(Settings.Threshold_Count, 0);
    EXPECT_EQ(Settings.Setting_167, 0);
    EXPECT_TRUE(Settings.Setting_141_List.empty());
    // The grid is built from the second record: a width of 5 gives Max_Sector_X = 5 / 2 = 2.
    EXPECT_EQ(Settings.Max_Sector_X, 2);
    EXPECT_EQ(Settings.Get_Grid_Value(2, 2), 1);
}

TEST_F(Settings_File, Blocks_Skip_Empty_Names_And_Unset_Pairs) {
    const TString_List errors = Load(Edited({{"Special Name 1", "Special Name 1 :="},
                                             {"Race Pair 1 First", "Race Pair 1 First := 0"}}));
    EXPECT_EQ(errors, TString_List{});
    // Emptying "Special Name 1" also drops the first entry of the lists kept alongside it.
    // Setting_52_List and Setting_53_List each keep one entry, and Setting_53_List's is the
    // sample's second value, 15.
    EXPECT_EQ(Settings.Setting_51_List, TString_List{"Wanderers"});
    ASSERT_EQ(Settings.Setting_52_List.Count(), 1);
    EXPECT_EQ(Settings.Setting_52_List.Get(1), 5);
    ASSERT_EQ(Settings.Setting_53_List.Count(), 1);
    EXPECT_EQ(Settings.Setting_53_List.Get(1), 15);
    // A pair whose first value is 0 is left cleared in both halves, while the second pair keeps
    // its values.
    EXPECT_EQ(Settings.Pair_Table[1].First, 0);
    EXPECT_EQ(Settings.Pair_Table[1].Second, 0);
    EXPECT_EQ(Settings.Pair_Table[2].First, 3);
}

TEST_F(Settings_File, Huge_Counts_Stop_At_The_First_Missing_Entry) {
    // These counts go far past the sample's entries, so each block stops at its first missing
    // entry instead of reading to the count.
    const TString_List errors =
        Load(Edited({{"Starting Message Count", "Starting Message Count := 2000000000"},
                     {"Population Threshold Count", "Population Threshold Count := 65535"}}));
    // Thresholds are read before messages. Threshold 4 reports each of its three fields, while the
    // messages stop after reporting the first one missing.
    EXPECT_EQ(errors,
              (TString_List{"Could not find the field \"Population Threshold 4 Limit\" in record 1.",
                            "Could not find the field \"Population Threshold 4 Production\" in record 1.",
                            "Could not find the field \"Population Threshold 4 Research\" in record 1.",
                            "Could not find the field \"Starting Message 2\" in record 1."}));
    // The entries read before the first missing one are kept.
    EXPECT_EQ(Settings.Setting_137_List.size(), 1u);
    EXPECT_EQ(Settings.Lookup_Threshold_Value_1(100000), 100);
}

TEST_F(Settings_File, Unusable_Grid_Sizes_Fail_The_Load) {
    // Each width is read as a number, yet none of them can make a grid, so each ends the load when
    // the grid is built.
    for (const std::string width : {"-4", "2000000000", "202"}) {
        Settings = TGame_Settings();
        const TString_List errors = Load(Edited({{"Grid Width", "Grid Width := " + width}}));
        EXPECT_EQ(errors, TString_List{"Could not read the data file \"" + Path + "\"."}) << width;
        EXPECT_TRUE(Settings.Sector_Grid.empty());
        EXPECT_EQ(Settings.Setting_307, "Terran Republic") << "every key was read first";
    }
}

TEST(Load_Game_Settings, Opens_The_Path_As_Built_And_Shows_It_Lower_Cased) {
    TSample_Game_Data game;
    TTemp_Folder folder;
    std::ifstream in(Sample_Game_Folder() + "data/settings.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file goes under a "Game/" folder, so the path holds upper-case letters for the report to
    // lower-case.
    folder.Write("Game/data/settings.txt", text);
    {
        TReport_Capture formulas;
        ASSERT_TRUE(Load_Formula_List());
    }
    // Load_Game_Settings builds its path from the global Base_Folder and fills the global
    // Game_Settings.
    Base_Folder = folder.Path() + "Game/";
    Game_Settings = std::make_unique<TGame_Settings>();
    {
        TReport_Capture capture;
        EXPECT_TRUE(Load_Game_Settings());
        EXPECT_TRUE(capture.Lists.empty());
        EXPECT_EQ(Game_Settings->Sector_Grid_Width, 67);
    }
    // Renaming one key to "Grit Height" leaves exactly one required key missing.
    text.replace(text.find("Grid Height"), 4, "Grit");
    folder.Write("Game/data/settings.txt", text);
    {
        TReport_Capture capture;
        EXPECT_FALSE(Load_Game_Settings());
        // A single report list covers the whole load: a heading, a line holding the path, and the
        // first loader error at index 3.
        ASSERT_EQ(capture.Lists.size(), 1u);
        const TString_List& lines = capture.Lists[0].Lines;
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0], "Game Settings Data File");
        EXPECT_NE(lines[1].find(Lower_Case_Text(folder.Path()) + "game/data/settings.txt"),
                  std::string::npos);
        EXPECT_EQ(lines[3], "Could not find the field \"Grid Height\" in record 1.");
    }
    // The globals are released so that later tests start without them.
    Game_Settings.reset();
    Free_Formula_List();
}

} // namespace
