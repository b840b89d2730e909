#pragma once
// How loud a buffer plays: volume and pan in hundredths of a decibel, as the
// game's sound code sets them, turned into the linear gains a device applies.
// Every device keeps to this law, so a sound is as loud on one as on another.

#include <cstdint>

inline bool Sound_Volume_Valid(int32_t Volume) {
    return Volume >= -10000 && Volume <= 0;
}
inline bool Sound_Pan_Valid(int32_t Pan) {
    return Pan >= -10000 && Pan <= 10000;
}

// Volume (-10000..0) as a linear gain: 0 dB is 1.0; -100 dB and below is
// silence (0.0), not merely very quiet.
float Sound_Volume_Gain(int32_t Volume);

// The gain of each output side for a plain buffer, mono or stereo alike.
// Pan 0 leaves both sides at the volume; a positive pan takes Pan/100 dB more
// from the left side and leaves the right at the volume, a negative pan the
// reverse, so that +-10000 silences the far side. Volume and pan add in
// decibels; a side at -100 dB or below is silent.
struct TSound_Side_Gains {
    float Left = 1.0f;
    float Right = 1.0f;
};
TSound_Side_Gains Sound_Side_Gains(int32_t Volume, int32_t Pan);
