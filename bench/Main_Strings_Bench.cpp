// Loading the sample text table: the first data file read at every compile.

#include "core/files/Path_Settings.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <benchmark/benchmark.h>

static void Load_Sample_Main_Strings(benchmark::State& state) {
    Base_Folder = std::string(STARHOLD_GAME_DIR) + "/";
    Path_Settings = std::make_unique<TPath_Settings>();
    for (auto _ : state) {
        // A new table on each pass makes every load start from empty.
        Main_Strings = std::make_unique<TDatafile_Main_Strings>();
        if (!Load_Main_Strings()) state.SkipWithError("the sample text table did not load");
        // Reading one entry after the load keeps the compiler from discarding the work.
        benchmark::DoNotOptimize(Main_Strings->Get_Text(310, 1));
    }
    // The table is freed before the path settings it was loaded through.
    Main_Strings.reset();
    Path_Settings.reset();
}
BENCHMARK(Load_Sample_Main_Strings)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
