/*
 * Loads the sample rules data once per fuzz process and keeps the formula list at its loaded size
 * between runs. Each load aborts with a message when it fails, since no run would mean anything
 * without the data.
 */
#include "Fuzz_Game_Data.h"

#include "Fuzz_Support.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_AtmosphereTypes.h"
#include "rules/tables/Datafile_PlanetPhysicalTypes.h"
#include "rules/tables/Datafile_PlanetSize.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

#include <cstdio>
#include <cstdlib>

namespace {
// The formula count right after loading, before any input adds inline formulas.
int32_t Sample_Formulas = 0;

void Require(bool Loaded, const char* What) {
    if (Loaded) return;
    std::fprintf(stderr, "fuzz setup: the sample %s did not load\n", What);
    std::abort();
}

void Load_Formulas() {
    Require(Load_Formula_List(), "formulas");
    Sample_Formulas = Formula_List->Count();
}
} // namespace

void Fuzz_Load_Rules_Data() {
    Fuzz_Setup_Game_Data();
    Load_Formulas();
    // The settings object exists before its loader runs.
    Game_Settings = std::make_unique<TGame_Settings>();
    Require(Load_Game_Settings(), "settings");
    Require(Load_Planet_Physical_Types(), "planet physical types");
    Require(Load_Atmosphere_Types(), "atmospheres");
    Require(Load_Planet_Sizes(), "planet sizes");
    Require(Load_Stellar_Object_Types(), "stellar object types");
}

void Fuzz_Forget_Run_Formulas() {
    // Drops every formula past the loaded ones, those the last input added.
    Formula_List->Truncate(Sample_Formulas);
}
