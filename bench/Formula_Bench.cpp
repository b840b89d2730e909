// Parsing and evaluating typical rules formulas, side by side with muparser
// evaluating the same expressions, so the cost per call can be compared in
// one run. Each evaluation sets its variables first, as every rule does.
//
// muparser binds its variables to addresses once and reads them at every
// evaluation; Formula_Evaluate_Bound is the fair counterpart: it finds the
// variables' slots once and sets them by slot before every evaluation.
// Formula_Evaluate sets them by name, as the rules code mostly does.

#include "core/files/Path_Settings.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/formula/Datafile_Formula_Line.h"

#include <benchmark/benchmark.h>

#ifdef STARHOLD_HAVE_MUPARSER
#include <muParser.h>
#endif

#include <array>

namespace {

struct TBench_Formula {
    const char* Formula;  // in the formula language
    const char* Muparser; // the same expression for muparser
};

constexpr std::array<TBench_Formula, 7> Formulas = {{
    {"1,000 + [level] * 250", "1000 + level * 250"},
    {"500 * [level] ^ 2", "500 * level ^ 2"},
    {"Min(10 * [level], 50)", "min(10 * level, 50)"},
    {"Max(5, [level] * 15 - 5) + [size] / 2", "max(5, level * 15 - 5) + size / 2"},
    {"If([level] > 3, 8, 4 + [level])", "level > 3 ? 8 : 4 + level"},
    // The cost of a call itself, and of one operator on top of it.
    {"[level]", "level"},
    {"[level] * 250", "level * 250"},
}};

void Load_Text_Table() {
    if (Main_Strings) return;
    Base_Folder = std::string(STARHOLD_GAME_DIR) + "/";
    Path_Settings = std::make_unique<TPath_Settings>();
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    Load_Main_Strings();
}

void Label(benchmark::State& State) { State.SetLabel(Formulas[State.range(0)].Formula); }

void Formula_Parse(benchmark::State& State) {
    Load_Text_Table();
    const char* text = Formulas[State.range(0)].Formula;
    std::string error;
    for (auto _ : State) {
        TFormula_Line line;
        if (!line.Parse(text, error)) State.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(line.Constant_Kind);
    }
    Label(State);
}

void Formula_Evaluate(benchmark::State& State) {
    Load_Text_Table();
    TFormula_Line line;
    std::string error;
    if (!line.Parse(Formulas[State.range(0)].Formula, error)) State.SkipWithError(error.c_str());
    int32_t level = 0;
    for (auto _ : State) {
        line.Set_Variable("[level]", level);
        line.Set_Variable("[size]", 7);
        benchmark::DoNotOptimize(line.Evaluate_As_Real());
        level = (level + 1) & 7;
    }
    Label(State);
}

void Formula_Evaluate_Bound(benchmark::State& State) {
    Load_Text_Table();
    TFormula_Line line;
    std::string error;
    if (!line.Parse(Formulas[State.range(0)].Formula, error)) State.SkipWithError(error.c_str());
    const int32_t level_slot = line.Find_Variable_Slot("[level]");
    const int32_t size_slot = line.Find_Variable_Slot("[size]");
    int32_t level = 0;
    for (auto _ : State) {
        line.Set_Variable_Slot(level_slot, level);
        line.Set_Variable_Slot(size_slot, 7);
        benchmark::DoNotOptimize(line.Evaluate_As_Real());
        level = (level + 1) & 7;
    }
    Label(State);
}

#ifdef STARHOLD_HAVE_MUPARSER
void Muparser_Parse(benchmark::State& State) {
    double level = 0, size = 7;
    for (auto _ : State) {
        mu::Parser parser;
        parser.DefineVar("level", &level);
        parser.DefineVar("size", &size);
        parser.SetExpr(Formulas[State.range(0)].Muparser);
        benchmark::DoNotOptimize(parser.Eval()); // muparser parses at the first evaluation
    }
    Label(State);
}

void Muparser_Evaluate(benchmark::State& State) {
    double level = 0, size = 7;
    mu::Parser parser;
    parser.DefineVar("level", &level);
    parser.DefineVar("size", &size);
    parser.SetExpr(Formulas[State.range(0)].Muparser);
    int32_t i = 0;
    for (auto _ : State) {
        level = i;
        size = 7;
        benchmark::DoNotOptimize(parser.Eval());
        i = (i + 1) & 7;
    }
    Label(State);
}
#endif

} // namespace

BENCHMARK(Formula_Parse)->DenseRange(0, Formulas.size() - 1);
BENCHMARK(Formula_Evaluate)->DenseRange(0, Formulas.size() - 1);
BENCHMARK(Formula_Evaluate_Bound)->DenseRange(0, Formulas.size() - 1);
#ifdef STARHOLD_HAVE_MUPARSER
BENCHMARK(Muparser_Parse)->DenseRange(0, Formulas.size() - 1);
BENCHMARK(Muparser_Evaluate)->DenseRange(0, Formulas.size() - 1);
#endif

BENCHMARK_MAIN();
