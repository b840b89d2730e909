/*
 * Tests the map compiler form in command-line runs and in load-button presses. TCompile_Fixture
 * supplies a temporary game folder, the log and a capturing face. Each test checks the log lines,
 * error windows, status lines, the files beside the program, the preview, the random generator's
 * state, and that the global game data is freed after each run. A few tests call Load_Game_Data
 * and Compile_Map directly, so the compiled galaxy can be inspected before Free_Game_Data.
 */
#include "Frm_Map.h"

#include "Compile_Fixture.h"
#include "Compiled_Map_Decoder.h"
#include "Map_System.h"
#include "core/files/Path_Settings.h"
#include "core/game/Random_Generator.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/abilities/Galaxy_Formula_World.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Base.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/formula/Datafile_Formula_Line.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/formula/Formula_World.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Paths to maps in the sample game folder that the fixture provides.
std::string Demo_Galaxy() { return Sample_Game_Folder() + "maps/Demo_Galaxy.txt"; }
std::string Sample_Map(const std::string& Name) { return Sample_Game_Folder() + "maps/" + Name; }

// True only when every global that loading game data or a map fills is back to null, zero or
// empty, the state every finished run must leave.
bool Game_Data_Freed() {
    return !Path_Settings && !Main_Strings && !Game_Settings && !System_List &&
           !Space_Object_List && Map_System_Count == 0 && Map_Systems.empty() &&
           Stellar_Object_Type_Count == 0;
}

} // namespace

TEST(Frm_Map, Command_Line_Compiles_A_Map_And_Logs_Exactly_The_Save_Line) {
    TCompile_Fixture f;
    TFrm_Map form;
    EXPECT_TRUE(form.Run_Command_Line(Demo_Galaxy()));
    const std::string output = f.Program() + "Demo_Galaxy.map";
    // A successful run logs exactly one line, and nothing else.
    EXPECT_EQ(f.Read_Log(), "Compiled map saved: " + output + "\n");
    EXPECT_TRUE(fs::exists(output));
    EXPECT_TRUE(f.Face.Error_Windows.empty());
    EXPECT_TRUE(f.Report.Lists.empty());
    // Command-line runs draw no preview.
    EXPECT_TRUE(f.Face.Repaints.empty());
    EXPECT_TRUE(Game_Data_Freed());
}

// Each pass builds a new fixture and form, so the two compiles start from the same state.
// Identical bytes show the output depends only on that state.
TEST(Frm_Map, Two_Fresh_Runs_Give_The_Same_Bytes) {
    std::string first, second;
    for (std::string* bytes : {&first, &second}) {
        TCompile_Fixture f;
        TFrm_Map form;
        ASSERT_TRUE(form.Run_Command_Line(Demo_Galaxy()));
        *bytes = f.Temp.Read("tools/map_compiler/Demo_Galaxy.map");
    }
    // Guards against two empty reads comparing equal.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

// Errors in the map's fields are listed in one window, in the order they were found.
TEST(Frm_Map, Map_File_Errors_Show_Their_Window_And_Write_No_Compiled_Map) {
    TCompile_Fixture f;
    TFrm_Map form;
    const std::string map = Sample_Map("Bad_Map_Fields.txt");
    EXPECT_FALSE(form.Run_Command_Line(map));
    ASSERT_EQ(f.Face.Error_Windows.size(), 1u);
    const TString_List expected{
        "Errors in the map file",
        std::string(58, '='),
        "Map file: " + map,
        "",
        "Grid X must lie between 1 and 67.",
        "Bad value \"Spiral System\" in the field Type of record \"Lost Harbour\".",
        "The system type must be one of Normal System, Nebula System, Deep Space.",
        "Bad value \"Blue Dwarf\" in the field Object 1 Stellar Type of record \"Lost Harbour\".",
        "Object 2 has a sector location that is not a sector of the grid.",
    };
    // The expected memo holds the usual four heading lines, then the five errors in order.
    EXPECT_EQ(f.Face.Error_Windows[0].Memo, expected);
    // A map with field errors writes no compiled file.
    EXPECT_FALSE(fs::exists(f.Program() + "Bad_Map_Fields.map"));
    // The map's own errors went to their window, not the log.
    EXPECT_EQ(f.Read_Log(), "");
    EXPECT_TRUE(Game_Data_Freed());
}

// A warp destination that names no system fails after the map has loaded. Its window has a
// different title from field errors, and the same line also goes to the log.
TEST(Frm_Map, Unknown_Warp_Destination_Names_System_And_Object_And_Writes_Nothing) {
    TCompile_Fixture f;
    TFrm_Map form;
    const std::string map = Sample_Map("Bad_Warp_Destination.txt");
    EXPECT_FALSE(form.Run_Command_Line(map));
    const std::string line =
        "System \"Farpoint\", object 3: the warp destination names no system of the map.";
    ASSERT_EQ(f.Face.Error_Windows.size(), 1u);
    const TString_List expected{"Errors while building the galaxy", std::string(58, '='),
                                "Map file: " + map, "", line};
    EXPECT_EQ(f.Face.Error_Windows[0].Memo, expected);
    // Unlike field errors, this line is logged as well as shown.
    EXPECT_EQ(f.Read_Log(), line + "\n");
    EXPECT_FALSE(fs::exists(f.Program() + "Bad_Warp_Destination.map"));
}

// A missing map file goes to the log only; no error window is shown.
TEST(Frm_Map, A_Missing_Map_File_Is_Logged) {
    TCompile_Fixture f;
    TFrm_Map form;
    const std::string map = f.Root() + "maps/None.txt";
    EXPECT_FALSE(form.Run_Command_Line(map));
    EXPECT_EQ(f.Read_Log(), "The map file " + map + " does not exist.\n");
    EXPECT_TRUE(f.Face.Error_Windows.empty());
}

// Without settings.txt the game data fails to load. That failure is handed to the report as one
// list, and no log file is created at all.
TEST(Frm_Map, Game_Data_That_Does_Not_Load_Writes_No_Log) {
    TCompile_Fixture f;
    fs::remove(f.Root() + "data/settings.txt");
    TFrm_Map form;
    EXPECT_FALSE(form.Run_Command_Line(Demo_Galaxy()));
    EXPECT_FALSE(f.Log_Exists());
    EXPECT_EQ(f.Report.Lists.size(), 1u);
    EXPECT_TRUE(Game_Data_Freed());
}

// The map sits in a folder named old.txt and has an upper-case .TXT ending. Only the file's own
// ending becomes .map, and the output still goes beside the program.
TEST(Frm_Map, Output_Goes_Beside_The_Program_Renamed_In_The_File_Name_Only) {
    TCompile_Fixture f;
    // A folder holding the map ending in its name changes nothing but the file name.
    const std::string map = f.Write_Map("old.txt/Tiny.TXT", {TMap_Record("Solo", 5, 5)});
    TFrm_Map form;
    ASSERT_TRUE(form.Run_Command_Line(map));
    EXPECT_TRUE(fs::exists(f.Program() + "Tiny.map"));
    EXPECT_EQ(f.Read_Log(), "Compiled map saved: " + f.Program() + "Tiny.map\n");
}

// A map named Tiny in the program folder would get Tiny itself as its output name. The save is
// refused, and the map's bytes stay as they were.
TEST(Frm_Map, A_Map_In_The_Program_Folder_Without_The_Ending_Is_Never_Overwritten) {
    TCompile_Fixture f;
    const std::string map = f.Write_Map("Tiny", {TMap_Record("Solo", 5, 5)});
    const std::string in_program = f.Program() + "Tiny";
    fs::copy_file(map, in_program);
    const std::string before = f.Temp.Read("tools/map_compiler/Tiny");
    TFrm_Map form;
    EXPECT_FALSE(form.Run_Command_Line(in_program));
    EXPECT_EQ(f.Temp.Read("tools/map_compiler/Tiny"), before);
    EXPECT_EQ(f.Read_Log(), "Could not save the compiled map " + in_program + ".\n");
}

// A folder at the output path makes the save fail. The folder is left in place and the failure is
// logged.
TEST(Frm_Map, A_Failed_Save_Keeps_The_Previous_Compiled_Map) {
    TCompile_Fixture f;
    const std::string map = f.Write_Map("Tiny.txt", {TMap_Record("Solo", 5, 5)});
    const std::string output = f.Program() + "Tiny.map";
    // A folder where the compiled map should go cannot be replaced by a file.
    fs::create_directories(output);
    TFrm_Map form;
    EXPECT_FALSE(form.Run_Command_Line(map));
    EXPECT_TRUE(fs::is_directory(output));
    EXPECT_EQ(f.Read_Log(), "Could not save the compiled map " + output + ".\n");
}

// Runs the same one-system map three ways in fresh fixtures, and records Random_Seed after each
// run.
TEST(Frm_Map, A_Save_That_Fails_Or_Is_Refused_Still_Draws_Its_Key_Selector) {
    // The same one-system map in a fresh run: saved; refused, since a map in
    // the program's folder without the map ending would be written over
    // itself; and failed, since a folder stands where the file should go.
    // Later compiles of a run must get the names and key selectors they
    // would have got, so each leaves the generator at the same place.
    enum { Saved, Refused, Failed };
    // Indexed by the enum values, so after[Saved] holds the seed left by the saved run.
    uint32_t after[3] = {};
    for (int how : {Saved, Refused, Failed}) {
        TCompile_Fixture f;
        std::string map = f.Write_Map(how == Refused ? "Tiny" : "Tiny.txt",
                                      {TMap_Record("Solo", 5, 5)});
        if (how == Refused) {
            fs::copy_file(map, f.Program() + "Tiny");
            map = f.Program() + "Tiny";
        }
        if (how == Failed) fs::create_directories(f.Program() + "Tiny.map");
        TFrm_Map form;
        // Only the Saved case returns true.
        EXPECT_EQ(form.Run_Command_Line(map), how == Saved) << how;
        after[how] = Random_Seed;
    }
    // Equal seeds show that a refused or failed save drew from the generator as often as a
    // successful one.
    EXPECT_EQ(after[Refused], after[Saved]);
    EXPECT_EQ(after[Failed], after[Saved]);
}

// Chosen_File is left empty, so the open dialog answers as if cancelled. The dialog still starts
// in the program folder with txt as its default ending.
TEST(Frm_Map, Button_Press_Cancelled_Does_Nothing_And_Frees_Everything) {
    TCompile_Fixture f;
    TFrm_Map form;
    form.btn_loadClick();
    ASSERT_EQ(f.Face.Open_Dialogs.size(), 1u);
    EXPECT_EQ(f.Face.Open_Dialogs[0].Initial_Folder, f.Program());
    EXPECT_EQ(f.Face.Open_Dialogs[0].Default_Extension, "txt");
    // The press clears the status line once and writes nothing more.
    EXPECT_EQ(f.Face.Status_Lines, TString_List{""});
    EXPECT_TRUE(f.Face.Error_Windows.empty());
    EXPECT_FALSE(f.Log_Exists());
    EXPECT_TRUE(Game_Data_Freed());
}

// The preview grows once per system built, here systems 1 and 2, before the warp error stops the
// run. It is repainted once, with 2 systems.
TEST(Frm_Map, Button_Press_Shows_Warp_Errors_After_Drawing_Each_System) {
    TCompile_Fixture f;
    TFrm_Map form;
    f.Face.Chosen_File = Sample_Map("Bad_Warp_Destination.txt");
    form.btn_loadClick();
    // The face may draw at each system built; the whole galaxy is drawn at the end.
    EXPECT_EQ(f.Face.Grown, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(f.Face.Repaints, (std::vector<int32_t>{2}));
    ASSERT_EQ(f.Face.Error_Windows.size(), 1u);
    EXPECT_EQ(f.Face.Error_Windows[0].Memo.at(0), "Errors while building the galaxy");
    EXPECT_EQ(f.Face.Status_Lines, TString_List{""});
    // Errors from a button press go to their window only; nothing is logged.
    EXPECT_FALSE(f.Log_Exists());
    EXPECT_TRUE(Game_Data_Freed());
}

// Alpha at grid 3,4 gets a warp point to beta, and Beta at 10,20 gets none.
TEST(Frm_Map, Button_Press_Compiles_And_Reports_On_The_Status_Line) {
    TCompile_Fixture f;
    TFrm_Map form;
    TMap_Record a("Alpha", 3, 4), b("Beta", 10, 20);
    a.Set(a.Add_Object("Warp Point", "1,1", "To Beta", Test_Warp_Type) + "Warp Destination", "beta");
    f.Face.Chosen_File = f.Write_Map("Pair.txt", {a, b});
    form.btn_loadClick();
    // The status line is cleared first, then shows the save line.
    EXPECT_EQ(f.Face.Status_Lines,
              (TString_List{"", "Compiled map saved: " + f.Program() + "Pair.map"}));
    // The preview outlives the freed game data. Its arrays count from 1, so X[1] is Alpha's grid X
    // and Links[1][1] = 2 is the warp from Alpha to Beta.
    const TMap_Preview& p = form.Get_Preview();
    ASSERT_EQ(p.Count, 2);
    EXPECT_EQ(p.X[1], 3);
    EXPECT_EQ(p.Y[2], 20);
    EXPECT_EQ(p.Link_Count[1], 1);
    EXPECT_EQ(p.Links[1][1], 2);
    EXPECT_EQ(p.Link_Count[2], 0);
    EXPECT_TRUE(Game_Data_Freed());

    // The next press clears the preview first; a file that is gone compiles nothing.
    f.Face.Chosen_File = f.Root() + "maps/Gone.txt";
    form.btn_loadClick();
    EXPECT_EQ(f.Face.Status_Lines.back(),
              "The map file " + f.Root() + "maps/Gone.txt does not exist.");
    // The preview is cleared before the missing file is noticed, so it ends with no systems.
    EXPECT_EQ(form.Get_Preview().Count, 0);
}

// The demo galaxy has 30 systems. With Keep_Grown_Previews set, the face keeps a copy of the
// preview at each growth.
TEST(Frm_Map, The_Preview_Grows_One_System_At_A_Time_Into_The_Whole_Galaxy) {
    TCompile_Fixture f;
    TFrm_Map form;
    f.Face.Chosen_File = Demo_Galaxy();
    f.Face.Keep_Grown_Previews = true;
    form.btn_loadClick();
    const TMap_Preview& whole = form.Get_Preview();
    ASSERT_EQ(whole.Count, 30);
    EXPECT_EQ(f.Face.Repaints, (std::vector<int32_t>{30}));
    ASSERT_EQ(f.Face.Grown_Previews.size(), 30u);
    int32_t links = 0;
    for (size_t k = 1; k <= 30; ++k) {
        // Systems built so far as they end up, the others as they were created.
        const TMap_Preview& p = f.Face.Grown_Previews[k - 1];
        EXPECT_EQ(f.Face.Grown[k - 1], static_cast<int32_t>(k));
        ASSERT_EQ(p.Count, 30);
        for (size_t i = 1; i <= 30; ++i) {
            const bool built = i <= k;
            EXPECT_EQ(p.X[i], built ? whole.X[i] : 0) << k << " " << i;
            EXPECT_EQ(p.Y[i], built ? whole.Y[i] : 0) << k << " " << i;
            EXPECT_EQ(p.Link_Count[i], built ? whole.Link_Count[i] : 0) << k << " " << i;
            EXPECT_EQ(p.Links[i], built ? whole.Links[i] : std::vector<int32_t>{0}) << k << " " << i;
        }
        // Adds up the links of all 30 systems, which must total at least 20.
        links += whole.Link_Count[k];
    }
    EXPECT_GE(links, 20);
}

// Twin and TWIN both match the warp destination twin, and the later one, system 4, is taken. ALPHA
// leads back to system 1.
TEST(Frm_Map, A_Warp_Destination_Shared_By_Names_Leads_To_The_Last_System_So_Named) {
    TCompile_Fixture f;
    TFrm_Map form;
    TMap_Record a("Alpha", 1, 1), b("Twin", 2, 2), c("Other", 3, 3), d("TWIN", 4, 4);
    a.Set(a.Add_Object("Warp Point", "1,1", "To Twin", Test_Warp_Type) + "Warp Destination", "twin");
    d.Set(d.Add_Object("Warp Point", "1,1", "Back", Test_Warp_Type) + "Warp Destination", "ALPHA");
    ASSERT_TRUE(form.Run_Command_Line(f.Write_Map("Twins.txt", {a, b, c, d})));
    // The decoded objects are the two warp points, in system order.
    const TDecoded_Map map = Decode_Compiled_Map(f.Program() + "Twins.map");
    ASSERT_EQ(map.Objects.size(), 2u);
    EXPECT_EQ(map.Objects[0].Destination_System, 4);
    EXPECT_EQ(map.Objects[1].Destination_System, 1);
}

// The face throws from Show_Map_Errors. The run catches the exception, logs its message after the
// warp error line, returns false and still frees the game data.
TEST(Frm_Map, An_Exception_In_A_Command_Line_Run_Is_Logged_And_Frees_The_Data) {
    TCompile_Fixture f;
    // An error window that cannot open raises inside the run.
    class TFailing_Face : public TReport_Face {
    public:
        void Show_Map_Errors(const TDlg_Map_Error_List&) override {
            throw std::runtime_error("no window");
        }
    };
    // Set_Map_Compiler_Face returns the face it replaces, here the fixture's capturing face, which
    // is put back before any check.
    auto previous = Set_Map_Compiler_Face(std::make_unique<TFailing_Face>());
    TFrm_Map form;
    const bool saved = form.Run_Command_Line(Sample_Map("Bad_Warp_Destination.txt"));
    Set_Map_Compiler_Face(std::move(previous));
    EXPECT_FALSE(saved);
    EXPECT_EQ(f.Read_Log(),
              "System \"Farpoint\", object 3: the warp destination names no system of the map.\n"
              "no window\n");
    EXPECT_TRUE(Game_Data_Freed());
}

// Loads game data and calls Compile_Map directly, so the compiled galaxy stays loaded for formulas
// to query until Free_Game_Data.
TEST(Frm_Map, Formulas_Ask_The_Compiled_Galaxy_While_The_Game_Data_Is_Loaded) {
    TCompile_Fixture f;
    TFrm_Map form;
    TMap_Record a("Alpha", 1, 1), b("Beta", 2, 2);
    a.Add_Object("Planet", "1,1", "Alpha I", Test_Planet_Type);
    a.Add_Object("Planet", "2,1", "Alpha II", Test_Planet_Type);
    b.Add_Object("Planet", "1,1", "Beta I", Test_Planet_Type);
    const std::string map = f.Write_Map("Colonies.txt", {a, b});
    ASSERT_TRUE(form.Load_Game_Data());
    TString_List messages;
    // The compile takes and releases the map records, leaving the map globals empty even though
    // the game data stays loaded.
    form.Compile_Map(map, messages);
    ASSERT_TRUE(form.Map_Saved());
    // The compile used the map's records up, and leaves none half freed.
    EXPECT_TRUE(Map_Systems.empty());
    EXPECT_EQ(Map_System_Count, 0);
    // A compiled map holds no colonies: two of its planets are given to
    // empires, as a game would, to see the formulas count them.
    ASSERT_EQ(Space_Object_List->Count(), 3);
    Space_Object_List->Get_Object(1)->Transfer_To_Empire(2);
    Space_Object_List->Get_Object(3)->Transfer_To_Empire(5);
    // The built-ins count the colonies a game has marked as settled.
    for (int32_t i : {1, 3}) Space_Object_List->Get_Object(i)->Get_Planet_Owner()->Second_Flag = true;
    for (int32_t s = 1; s <= System_List->Count(); ++s) System_List->Get_System(s)->Recalc(true);

    // Adds the text to Formula_List as a formula named Asked and evaluates it, giving -1 if no
    // index came back.
    const auto evaluate = [](const std::string& Text) {
        std::string error;
        int32_t index = 0;
        EXPECT_TRUE(Formula_List->Add_Formula("Asked", Text, error, index)) << error;
        return index > 0 ? Formula_List->Get_Formula(index)->Evaluate_Value().Value_Long : -1;
    };
    // Empire 2 owns one colony, and the one other colony belongs to empire 5. Empire 5 has a
    // colony in Beta only, one of 2 systems, so the percentage is 50.
    EXPECT_EQ(evaluate("Own_Colonies(2)"), 1);
    EXPECT_EQ(evaluate("Other_Colonies(2)"), 1);
    EXPECT_EQ(evaluate("Colonised_Systems_Percent(5)"), 50);

    // Freeing the game data also removes the galaxy formula world, so formulas no longer see this
    // galaxy.
    form.Free_Game_Data();
    // Freed with the galaxy it answered from.
    EXPECT_EQ(dynamic_cast<const TGalaxy_Formula_World*>(&Formula_World()), nullptr);
}
