#include "media/platform/Sound_Levels.h"

#include <algorithm>
#include <cmath>

namespace {

// Any level at or below this many hundredths of a decibel is silence.
constexpr int32_t Silence_Level = -10000;

float Level_Gain(int32_t Level) {
    if (Level <= Silence_Level) return 0.0f;
    return static_cast<float>(std::pow(10.0, static_cast<double>(Level) / 2000.0));
}

} // namespace

float Sound_Volume_Gain(int32_t Volume) {
    return Level_Gain(Volume);
}

TSound_Side_Gains Sound_Side_Gains(int32_t Volume, int32_t Pan) {
    // Both are in their valid ranges, so the sums stay far from overflow.
    return {Level_Gain(Volume - std::max(Pan, 0)), Level_Gain(Volume + std::min(Pan, 0))};
}
