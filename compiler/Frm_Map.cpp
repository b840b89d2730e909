/*
 * Runs one map compile between loading and freeing the game's rules data. btn_loadClick and
 * Run_Command_Line each load the data, call Compile_Map and free everything again, also when a
 * load fails. Compile_Map sizes System_List from the map records in Map_Systems, then builds each
 * system and its space objects into System_List and Space_Object_List, freeing each record once it
 * is built and keeping the preview in step. Any message collected while building stops the compile
 * before writing; otherwise the compiled map is saved, and with Galaxy_Freed_When_Written set the
 * galaxy is freed while the map is compressed.
 */
#include "Frm_Map.h"

#include "Map_Compiler_Face.h"
#include "Map_Output_Path.h"
#include "Map_System.h"
#include "Map_System_Data_File_Loader.h"
#include "core/errors/Checked_Math.h"
#include "core/errors/Error_Report.h"
#include "core/files/File_System.h"
#include "core/files/Path_Settings.h"
#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/abilities/Galaxy_Formula_World.h"
#include "galaxy/compiled_map/Compiled_Map_Writer.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Asteroids.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/objects/SpaceObject_Star.h"
#include "galaxy/objects/SpaceObject_Storm.h"
#include "galaxy/objects/SpaceObject_WarpPoint.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/formula/Formula_World.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_AtmosphereTypes.h"
#include "rules/tables/Datafile_PlanetPhysicalTypes.h"
#include "rules/tables/Datafile_PlanetSize.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

#include <exception>
#include <functional>
#include <memory>
#include <iostream>

TFrm_Map::TFrm_Map() {
    Base_Folder = Program_Folder() + "../../";
    Clear_Preview();
}

bool TFrm_Map::Load_Game_Data() {
    Path_Settings = std::make_unique<TPath_Settings>();
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    if (!Load_Main_Strings()) return false;
    if (!Load_Formula_List()) return false;
    Game_Settings = std::make_unique<TGame_Settings>();
    if (!Load_Game_Settings()) return false;
    // Physical types, atmospheres and planet sizes come before the stellar object types, whose
    // loader looks names up in them and also needs the formula list loaded above.
    if (!Load_Planet_Physical_Types()) return false;
    if (!Load_Atmosphere_Types()) return false;
    if (!Load_Planet_Sizes()) return false;
    if (!Load_Stellar_Object_Types()) return false;
    // These lists exist only when every load succeeded; after a failed load they stay null, and
    // Free_Game_Data resets only what exists.
    System_List = std::make_unique<TSystem_List>();
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    // Formula built-ins that ask about systems, colonies and empires answer
    // from this galaxy while it exists.
    Install_Galaxy_Formula_World();
    return true;
}

bool TFrm_Map::Free_Game_Data() {
    // First, so that no formula asks a galaxy half taken down.
    Set_Formula_World(nullptr);
    Free_Map_Systems();
    Free_Formula_List();
    Clear_Stellar_Object_Types();
    Free_Planet_Physical_Types();
    Free_Atmosphere_Types();
    Clear_Planet_Sizes();
    Main_Strings.reset();
    Path_Settings.reset();
    System_List.reset();
    Space_Object_List.reset();
    Game_Settings.reset();
    return true;
}

void TFrm_Map::btn_loadClick() {
    TMap_Compiler_Face& face = Map_Compiler_Face();
    face.Set_Status(std::string());
    // The previous compile's map records and preview are dropped before the data load again.
    Free_Map_Systems();
    Clear_Preview();
    // This run frees the game data right after the compile, so the save may free the galaxy while
    // it compresses.
    Galaxy_Freed_When_Written = true;
    try {
        if (Load_Game_Data()) {
            TOpen_Map_Dialog dialog;
            dialog.Initial_Folder = Program_Folder();
            dialog.Default_Extension = Main_Text(310, 1);
            dialog.Filter = Main_Text(310, 2);
            const std::optional<std::string> chosen = face.Choose_Map_File(dialog);
            if (chosen) {
                // A missing file only sets the status line: text (310, 3) with the placeholder
                // (121, 21) replaced by the chosen path.
                if (File_Exists(*chosen)) {
                    TString_List messages;
                    Compile_Map(*chosen, messages);
                } else {
                    face.Set_Status(Replace_Text(Main_Text(310, 3), Main_Text(121, 21), *chosen));
                }
            }
        }
    } catch (...) {
        // The flag is cleared on both paths, so it holds for this run's compile alone.
        Galaxy_Freed_When_Written = false;
        Free_Game_Data();
        throw;
    }
    Galaxy_Freed_When_Written = false;
    Free_Game_Data();
}

void TFrm_Map::Compile_Map(const std::string& Map_File, TString_List& Messages) {
    // Stays false on every early return, so a map that fails to read or has errors reports nothing
    // saved.
    Saved = false;
    if (!Load_Map_File(Map_File)) return;
    // Kept in a local because the count is still used after the records are freed when the scope
    // below ends.
    const int32_t systems = Map_System_Count;
    System_List->Set_Number_Of_Systems(systems);
    Systems_By_Name.clear();
    // A later system of the same name overwrites an earlier one, so the index gives the last
    // match, as the search in Last_Map_System_Named does.
    for (int32_t i = 1; i <= Map_System_Count; ++i)
        Systems_By_Name[Upper_Case_Text(Map_Systems[static_cast<size_t>(i)]->Name)] = i;
    Names_Indexed = true;
    {
        // The index holds for this building only, also when it raises; so do
        // the map's records, which the building uses up.
        const auto forget = [this](void*) {
            Names_Indexed = false;
            Systems_By_Name.clear();
            Free_Map_Systems();
        };
        // A unique_ptr with a custom deleter serves as a scope guard; since this is never null,
        // forget runs on leaving the block, normally or by exception.
        const std::unique_ptr<void, decltype(forget)> index_scope(this, forget);
        // Sizes the preview to the system count just set, so each Refresh_Preview_System below has
        // a row to fill.
        if (!Command_Line_Run) Refresh_Preview();
        for (int32_t i = 1; i <= systems; ++i) {
            Build_System(i, Messages);
            // A built system's record is never read again: freed now, the
            // galaxy grows into its memory instead of beside the whole map.
            Map_Systems[static_cast<size_t>(i)].reset();
            if (!Command_Line_Run) {
                Refresh_Preview_System(i);
                // The face is told how many systems are built so far, e.g. 3 after the third.
                Map_Compiler_Face().Preview_Grown(Preview, i);
            }
        }
    }
    // The last picture is the whole galaxy, whatever the face left undrawn.
    if (!Command_Line_Run && systems > 0) {
        Refresh_Preview();
        Map_Compiler_Face().Repaint_Preview(Preview);
    }
    // Any message, such as an unknown warp destination, is shown under title (310, 4), nothing is
    // written and Saved stays false.
    if (!Messages.empty()) {
        Show_Map_Errors(Messages, Main_Text(310, 4), Map_File);
        return;
    }
    const std::string output = Compiled_Map_Path(Map_File, Program_Folder());
    // Freeing a large galaxy takes a good part of the time its compression
    // does; done while the compressor works, it adds nothing to the compile.
    const auto free_galaxy = [] {
        // The formula world goes before the lists it answers from, in the same order as
        // Free_Game_Data.
        Set_Formula_World(nullptr);
        System_List.reset();
        Space_Object_List.reset();
    };
    // A map whose name lacks the map ending would be written over itself.
    Saved = Save_Compiled_Map(output, true, Map_File,
                              Galaxy_Freed_When_Written ? std::function<void()>(free_galaxy)
                                                        : std::function<void()>());
    // Text (310, Index) naming the output path; 10 and 9 go to the log and 8 and 7 to the status
    // line, for saved and not saved.
    const auto result = [&](int Index) {
        return Replace_Text(Main_Text(310, Index), Main_Text(121, 21), output);
    };
    if (Command_Line_Run)
        Messages.push_back(result(Saved ? 10 : 9));
    else
        Map_Compiler_Face().Set_Status(result(Saved ? 8 : 7));
}

void TFrm_Map::Build_System(int32_t I, TString_List& Messages) {
    TSystem* s = System_List->Get_System(I);
    // Skips a system that the list lacks or that lies outside the map records.
    if (s == nullptr || I < 1 || I > Map_System_Count) return;
    const TMap_System& m = *Map_Systems.at(static_cast<size_t>(I));
    s->Set_Name(m.Name);
    s->Set_Details(m.Detail_Text, m.System_Type, m.Detail_Flag, m.Detail_Text_2, m.Detail_Word);
    s->Set_ID_And_Position(I, m.Grid_X, m.Grid_Y);
    if (m.Marked) System_List->Mark_System(I);
    // The background arrays are 1-based: entries 1..Background_Count.
    for (size_t j = 1; j <= m.Background_Count; ++j)
        s->Add_Background(m.Background_Value_1[j], m.Background_Value_2[j],
                          m.Background_Value_3[j], m.Background_Text[j]);
    s->Set_Coordinates(m.Coordinate_1, m.Coordinate_2);
    s->Set_Description_Block(m.Description_Lines, m.Description_Value_1, m.Description_Value_2,
                             m.Description_Singles[0], m.Description_Singles[1],
                             m.Description_Singles[2], m.Description_Singles[3],
                             m.Description_Text);
    s->Get_Abilities().Assign(*m.Abilities);
    // Map objects are 1-based too; K numbers the object in any message it causes.
    for (int32_t k = 1; k <= m.Object_Count; ++k)
        Build_Space_Object(I, *m.Objects.at(static_cast<size_t>(k)), Messages, k);
    // Recalculated once, after all of the system's objects have been added.
    s->Recalc_Full();
}

void TFrm_Map::Build_Space_Object(int32_t I, const TMap_Space_Object& O, TString_List& Messages,
                                  int32_t K) {
    std::unique_ptr<TSpace_Object> object;
    // Map kinds 1..5 are star, planet, asteroids, storm and warp point.
    switch (O.Object_Kind) {
    case 1: object = std::make_unique<TStar>(); break;
    case 2: object = std::make_unique<TPlanet>(); break;
    case 3: object = std::make_unique<TAsteroids>(); break;
    case 4: object = std::make_unique<TStorm>(); break;
    case 5: object = std::make_unique<TWarp_Point>(); break;
    // The map reader reports any other kind, so such a map never gets here.
    default: return;
    }
    object->Set_Location(I, O.Sector, false);
    object->Set_Name(O.Object_Name);
    object->Get_Abilities().Assign(*O.Abilities);
    // Narrowed with a range check to a 16-bit type number; the stellar object table holds at most
    // 65535 types.
    const uint16_t type = Range_Cast<uint16_t>(O.Stellar_Type);
    switch (O.Object_Kind) {
    case 1: object->Set_Up_Star_From_Map(type, O.Object_Name); break;
    case 2:
        // The third and fourth planet values are truncated with range checks to int32_t and
        // uint16_t.
        object->Set_Up_Planet_From_Map(type, O.Object_Name, O.Planet_Values, O.Planet_Singles[0],
                                       O.Planet_Singles[1],
                                       Checked_Trunc<int32_t>(O.Planet_Singles[2]),
                                       Checked_Trunc<uint16_t>(O.Planet_Singles[3]));
        break;
    case 3: object->Set_Up_Asteroids_From_Map(type, O.Object_Name, O.Asteroid_Values); break;
    case 4: object->Set_Up_Storm_From_Map(type, O.Object_Name); break;
    case 5: {
        // The last system with that name, ignoring case; 0 when there is none.
        const int32_t d = Last_Map_System_Named(O.Destination_Name);
        if (d > 0) {
            object->Set_Up_Warp_Point_From_Map(type, d, O.Destination_Sector);
        } else {
            // The number goes in first, so a '#' in the system's name stays.
            const std::string line = Replace_Text(Main_Text(310, 11), Main_Text(39, 26),
                                                  Integer_To_Text(K));
            // The warp point is still added below, without its destination set up; the message
            // then stops the compile before anything is written.
            Messages.push_back(Replace_Text(line, Main_Text(100, 67),
                                            Map_Systems[static_cast<size_t>(I)]->Name));
        }
        break;
    }
    default: break;
    }
    Space_Object_List->Add(*object, true, true);
}

int32_t TFrm_Map::Last_Map_System_Named(const std::string& Name) const {
    // Outside Compile_Map no index exists and the search below runs: with systems 2 and 5 both
    // named "Sol", both ways answer 5.
    if (Names_Indexed) {
        const auto it = Systems_By_Name.find(Upper_Case_Text(Name));
        return it == Systems_By_Name.end() ? 0 : it->second;
    }
    int32_t d = 0;
    for (int32_t i = 1; i <= Map_System_Count; ++i)
        if (Same_Text(Map_Systems[static_cast<size_t>(i)]->Name, Name)) d = i;
    return d;
}

void TFrm_Map::Clear_Preview() { Preview.Clear(); }

void TFrm_Map::Refresh_Preview() {
    Preview.Clear();
    if (!System_List) return;
    const int32_t n = System_List->Count();
    // One more row than systems, since rows are 1-based and row 0 stays unused.
    const size_t size = static_cast<size_t>(n) + 1;
    Preview.Count = n;
    Preview.X.assign(size, 0);
    Preview.Y.assign(size, 0);
    Preview.Link_Count.assign(size, 0);
    // Each row starts with one 0, so link j sits at index j: two links a and b give {0, a, b}.
    Preview.Links.assign(size, std::vector<int32_t>(1, 0));
    for (int32_t i = 1; i <= n; ++i) Refresh_Preview_System(i);
}

void TFrm_Map::Refresh_Preview_System(int32_t I) {
    // Rows outside the preview that Refresh_Preview sized are skipped rather than written past.
    if (!System_List || I < 1 || I > Preview.Count) return;
    const size_t row = static_cast<size_t>(I);
    std::vector<int32_t>& links = Preview.Links[row];
    // The row is zeroed first, so a system missing from the list leaves an empty row instead of
    // stale data.
    links.assign(1, 0);
    Preview.X[row] = 0;
    Preview.Y[row] = 0;
    Preview.Link_Count[row] = 0;
    const TSystem* s = System_List->Get_System(I);
    if (s == nullptr) return;
    Preview.X[row] = s->Get_Grid_X();
    Preview.Y[row] = s->Get_Grid_Y();
    Preview.Link_Count[row] = s->Get_Link_Count();
    for (int32_t j = 1; j <= s->Get_Link_Count(); ++j) links.push_back(s->Get_Connected_System(j));
}

bool TFrm_Map::Run_Command_Line(const std::string& Map_File) {
    // Turns off preview work and makes Compile_Map report its result as a message line instead of
    // on the status line.
    Command_Line_Run = true;
    Saved = false;
    TString_List messages;
    std::string log_file;
    Galaxy_Freed_When_Written = true;
    try {
        if (Load_Game_Data()) {
            // Set only after the data loaded, since its name comes from the text table; an empty
            // log_file means no log is written.
            log_file = Program_Folder() + Main_Text(310, 13);
            if (File_Exists(Map_File))
                Compile_Map(Map_File, messages);
            else
                messages.push_back(Replace_Text(Main_Text(310, 12), Main_Text(121, 21), Map_File));
        }
    } catch (const std::exception& e) {
        // The exception's message joins the log, and Saved is cleared so the run reports failure.
        Saved = false;
        messages.push_back(e.what());
        std::cerr << e.what() << '\n';
    }
    Galaxy_Freed_When_Written = false;
    bool logged = false;
    if (!log_file.empty()) {
        // The messages also go to standard output before the log file is written.
        for (const std::string& line : messages) std::cout << line << '\n';
        logged = Write_Log_File(log_file, messages);
        // Shown while the text table is still loaded.
        if (!logged) Show_File_Error_Message(log_file);
    }
    Free_Game_Data();
    // Both the compiled map and the log have to be written for the run to count as a success.
    return Saved && logged;
}

bool Write_Log_File(const std::string& Path, const TString_List& Lines) {
    TValue_Writer writer;
    for (const std::string& line : Lines) {
        // Every line, the last one included, is followed by one newline.
        writer.Write_Raw(line.data(), line.size());
        writer.Write_Raw("\n", 1);
    }
    return Save_Stream_To_File(Path, writer, false);
}
