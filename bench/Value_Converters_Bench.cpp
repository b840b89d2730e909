// The value converters over numbers and over junk, and the raising readings
// they were built on, caught per value: the cost a hostile file pays for
// every value that does not convert.

#include "core/errors/Errors.h"
#include "core/text/Text_Helpers.h"
#include "core/text_data/Data_File_Loader.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> Numbers = {"0",     "17",  "-2147483648", "65535",
                                          "1,234", "2.5", "-1e3"};
const std::vector<std::string> Junk = {"",      "abc", "12abc", "Yes",
                                       "1 000", "inf", "0x10",  "5 // big"};

const std::vector<std::string>& Texts(int Kind) {
    return Kind == 0 ? Numbers : Junk;
}

void Converters(benchmark::State& state) {
    const std::vector<std::string>& texts = Texts(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const std::string& t : texts) {
            benchmark::DoNotOptimize(Parse_Longint(t));
            benchmark::DoNotOptimize(Parse_Double(t));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()) * 2);
}

// The same readings through the raising functions, as the converters once were.
void Raising_Readings_Caught(benchmark::State& state) {
    const std::vector<std::string>& texts = Texts(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const std::string& t : texts) {
            try {
                benchmark::DoNotOptimize(Text_To_Integer(t));
            } catch (const EConvert_Error&) {
            }
            try {
                benchmark::DoNotOptimize(Text_To_Float(t));
            } catch (const EConvert_Error&) {
            }
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()) * 2);
}

} // namespace

// Argument 0: numbers; 1: junk.
BENCHMARK(Converters)->Arg(0)->Arg(1);
BENCHMARK(Raising_Readings_Caught)->Arg(0)->Arg(1);

BENCHMARK_MAIN();
