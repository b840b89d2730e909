// Compiling the demo galaxy as the command-line run does: loading the game
// data, reading the map, building the galaxy, writing the compiled map and the
// log, and freeing everything again; reading the demo galaxy and a map of one
// system alone.

#include "Frm_Map.h"
#include "Map_System_Data_File_Loader.h"
#include "core/files/File_System.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {
const std::string Game_Folder = std::string(STARHOLD_GAME_DIR) + "/";
const std::string Demo_Galaxy = Game_Folder + "maps/Demo_Galaxy.txt";
} // namespace

static void Compile_Demo_Galaxy(benchmark::State& state) {
    Set_Program_Folder(Game_Folder + "tools/map_compiler/");
    // The run echoes its log lines; keep them out of the figures.
    std::streambuf* saved = std::cout.rdbuf(nullptr);
    for (auto _ : state) {
        TFrm_Map form;
        if (!form.Run_Command_Line(Demo_Galaxy)) state.SkipWithError("the demo galaxy did not compile");
    }
    std::cout.rdbuf(saved);
    Set_Program_Folder("");
}
BENCHMARK(Compile_Demo_Galaxy)->Unit(benchmark::kMillisecond);

// Reads the map at Path over and over with the sample game's data loaded.
static void Read_Map_Repeatedly(benchmark::State& state, const std::string& Path) {
    Set_Program_Folder(Game_Folder + "tools/map_compiler/");
    TFrm_Map form;
    if (!form.Load_Game_Data()) state.SkipWithError("the game data did not load");
    for (auto _ : state) {
        if (!Load_Map_File(Path)) state.SkipWithError("the map did not read");
    }
    form.Free_Game_Data();
    Set_Program_Folder("");
}

static void Read_Demo_Galaxy(benchmark::State& state) { Read_Map_Repeatedly(state, Demo_Galaxy); }
BENCHMARK(Read_Demo_Galaxy)->Unit(benchmark::kMillisecond);

// A map of one system (the demo galaxy's head and first system): the size of
// the maps an author tries out, read whole within the reader's first block.
static void Read_One_System_Map(benchmark::State& state) {
    std::ifstream demo(Demo_Galaxy);
    std::string map, line;
    bool in_system = false;
    while (std::getline(demo, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (in_system && line.empty()) break;
        in_system = in_system || line.rfind("Name := ", 0) == 0;
        map += line + "\r\n";
    }
    map += "*END*\r\n";
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("starhold_bench_map_" + std::to_string(::getpid()) + ".txt"))
                                 .string();
    std::ofstream(path, std::ios::binary) << map;
    Read_Map_Repeatedly(state, path);
    std::filesystem::remove(path);
}
BENCHMARK(Read_One_System_Map)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
