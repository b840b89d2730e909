#pragma once
// The map compiler's main form without its toolkit: loading and freeing the
// game data around every compile, the button press, one compile from map
// records to the compiled map, the galaxy preview and the command-line run.
// Everything the windows do goes through Map_Compiler_Face(), so all of it
// runs without a display.

#include "Map_Preview.h"
#include "core/text/Text_Helpers.h"

#include <cstdint>
#include <string>
#include <unordered_map>

class TMap_Space_Object;

class TFrm_Map {
public:
    // Sets the game root Base_Folder to the program's folder + "../../" and
    // clears the preview.
    TFrm_Map();

    // Loads, in this order, the file locations and text table, formulas, game
    // settings, planet physical types, atmospheres, planet sizes and stellar
    // object types; only when all loaded, creates the empty system and
    // space-object lists and installs the galaxy's formula world over them.
    // Stops at the first load that fails (which has shown its own errors) and
    // answers False.
    bool Load_Game_Data();
    // Takes the formula world down, then frees the map records and every
    // game-data global, each only when it exists; safe after a partial load.
    // Answers True.
    bool Free_Game_Data();

    // The "Load & Compile Map" button: asks for a map file and compiles it.
    // The game data is freed at the end, also when something raised (the
    // exception then goes on to the caller).
    void btn_loadClick();

    // One compile of Map_File with the game data loaded: reads it, builds the
    // galaxy, and either shows the map errors (nothing written) or writes the
    // compiled map beside the program and reports the result, to the status
    // line or, in a command-line run, as a line of Messages. The map's
    // records are used up: Map_Systems is empty afterwards.
    void Compile_Map(const std::string& Map_File, TString_List& Messages);
    void Build_System(int32_t I, TString_List& Messages);
    void Build_Space_Object(int32_t I, const TMap_Space_Object& Map_Object,
                            TString_List& Messages, int32_t K);

    void Clear_Preview();
    // Copies positions and warp links of every system of System_List.
    void Refresh_Preview();
    // Copies those of system I alone into a preview that Refresh_Preview
    // sized: building a system changes no other, so a compile keeps the
    // preview whole at the cost of one system per system built.
    void Refresh_Preview_System(int32_t I);
    const TMap_Preview& Get_Preview() const { return Preview; }

    // The command-line run: compiles Map_File (or notes that it does not
    // exist) and writes the messages as the log file text (310, 13) in the
    // program's folder. No log is written when the game data did not load.
    // An exception is caught: the data are freed and its message goes to the
    // log and to standard error. True exactly when the compiled map was saved.
    bool Run_Command_Line(const std::string& Map_File);

    // True when the last compile saved its compiled map.
    bool Map_Saved() const { return Saved; }

private:
    // The last map system named Name (ignoring case); 0 when none.
    int32_t Last_Map_System_Named(const std::string& Name) const;

    bool Command_Line_Run = false;
    // Set by the runs that free the game data right after the compile: the
    // galaxy is then freed while its compiled map is still being compressed.
    bool Galaxy_Freed_When_Written = false;
    bool Saved = false;
    TMap_Preview Preview;
    // Map system numbers by upper-cased name while Compile_Map builds: every
    // warp point looks its destination up, and a search through all systems
    // for each made large galaxies slow.
    std::unordered_map<std::string, int32_t> Systems_By_Name;
    bool Names_Indexed = false;
};

// Writes Lines, one per line, to Path; False when it could not be written.
bool Write_Log_File(const std::string& Path, const TString_List& Lines);
