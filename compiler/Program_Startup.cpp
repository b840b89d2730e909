/*
 * Runs the media start-up so that a DirectX error becomes a titled message and a false answer
 * rather than an escaping exception. The command-line compile goes through a TFrm_Map's
 * Run_Command_Line.
 */
#include "Program_Startup.h"

#include "Frm_Map.h"
#include "core/errors/Error_Report.h"
#include "media/sound/DSMixer.h"

#include <iostream>

bool Start_Program_Units(std::optional<TMedia_Startup>& Startup) {
    try {
        // If the constructor throws, the optional stays empty, so no half-built start-up object
        // remains.
        Startup.emplace();
        return true;
    } catch (const EDirectXError& e) {
        Show_Game_Message("Starhold - Map Compiler", e.what());
        return false;
    }
}

int Compile_From_Command_Line(int Argc, char** Argv) {
    if (Argc < 2) {
        std::cerr << "usage: starhold-map-compiler MAPFILE\n"
                     "(without MAPFILE the main window opens where a display exists)\n";
        return 2;
    }
    TFrm_Map form;
    return form.Run_Command_Line(Argv[1]) ? 0 : 1;
}
