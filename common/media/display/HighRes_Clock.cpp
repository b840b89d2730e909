/*
 * Backs the high-resolution clock with the monotonic clock, counting nanoseconds. Initialization
 * sets the frequency only when the clock's resolution can be read, and any read made before that
 * returns 0.0.
 */
#include "media/display/HighRes_Clock.h"

#include <time.h>

int64_t HighRes_Frequency = 0;

namespace {

// The monotonic clock counts nanoseconds.
constexpr int64_t Nanoseconds_Per_Second = 1000000000;

int64_t Performance_Counter() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * Nanoseconds_Per_Second + now.tv_nsec;
}

} // namespace

void HighRes_Clock_Initialization() {
    timespec resolution{};
    HighRes_Frequency = clock_getres(CLOCK_MONOTONIC, &resolution) == 0 ? Nanoseconds_Per_Second : 0;
}

double Get_HighRes_Time_MS() {
    if (HighRes_Frequency <= 0) return 0.0;
    // Example: 2,500,000,000 counts divided by 1e9 per second, times 1000, gives 2500 ms.
    return static_cast<double>(Performance_Counter()) / static_cast<double>(HighRes_Frequency) *
           1000.0;
}
