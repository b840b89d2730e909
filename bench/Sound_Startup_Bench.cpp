// What the units' start-up adds to every run of the program: the whole
// start-up and shut-down over OpenAL Soft (COM, the device list, the clock),
// and the OpenAL device list alone. Run it with and without ALSOFT_DRIVERS to
// see the cost of each OpenAL backend's probe.
#include "media/Media_Startup.h"
#include "media/platform/openal/OpenAL_Sound_Output.h"

#include <benchmark/benchmark.h>

namespace {

void Media_Start_Up_And_Shut_Down(benchmark::State& State) {
    Sound_Output = std::make_unique<TOpenAL_Sound_Output>();
    for (auto _ : State) {
        const TMedia_Startup startup;
        benchmark::ClobberMemory();
    }
    Sound_Output.reset();
}
BENCHMARK(Media_Start_Up_And_Shut_Down)->Unit(benchmark::kMillisecond);

void OpenAL_Device_List(benchmark::State& State) {
    TOpenAL_Sound_Output output;
    for (auto _ : State) {
        int devices = 0;
        output.Enumerate_Devices([&devices](const TSound_Device_Guid*, const std::string&,
                                            const std::string&) { return ++devices > 0; });
        benchmark::DoNotOptimize(devices);
    }
}
BENCHMARK(OpenAL_Device_List)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
