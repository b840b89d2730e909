// Loading the five rules files of the sample game that follow the formulas
// at every compile: physical types, atmospheres, planet sizes, game settings
// (with its 67 x 49 sector grid) and stellar object types.

#include "core/files/Path_Settings.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_AtmosphereTypes.h"
#include "rules/tables/Datafile_PlanetPhysicalTypes.h"
#include "rules/tables/Datafile_PlanetSize.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

#include <benchmark/benchmark.h>

static void Load_Sample_Rules_Files(benchmark::State& state) {
    Base_Folder = std::string(STARHOLD_GAME_DIR) + "/";
    Path_Settings = std::make_unique<TPath_Settings>();
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    // The text table and formulas are loaded once, outside the timed loop. If either fails, the
    // benchmark stops before any rules file is read.
    if (!Load_Main_Strings() || !Load_Formula_List()) {
        state.SkipWithError("the sample text table or formulas did not load");
        return;
    }
    for (auto _ : state) {
        // Fresh settings on each pass make every game-settings load build its sector grid from
        // scratch.
        Game_Settings = std::make_unique<TGame_Settings>();
        // The && chain stops at the first file that fails, and that failure ends the loop through
        // the break below.
        const bool loaded = Load_Planet_Physical_Types() && Load_Atmosphere_Types() &&
                            Load_Planet_Sizes() && Load_Game_Settings() &&
                            Load_Stellar_Object_Types();
        if (!loaded) {
            state.SkipWithError("a sample rules file did not load");
            break;
        }
        benchmark::DoNotOptimize(Game_Settings->Sector_Grid.data());
    }
    // Teardown runs in reverse order of loading, and the formulas and text table go last.
    Clear_Stellar_Object_Types();
    Clear_Planet_Sizes();
    Free_Atmosphere_Types();
    Free_Planet_Physical_Types();
    Game_Settings.reset();
    Free_Formula_List();
    Main_Strings.reset();
    Path_Settings.reset();
}
BENCHMARK(Load_Sample_Rules_Files)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
