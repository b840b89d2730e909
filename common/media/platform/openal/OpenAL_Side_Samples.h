#pragma once
// A plain buffer plays through one source per output side, so that each side
// takes its own gain. Each source's samples are stereo frames in which only
// its own side sounds.

#include "media/platform/Wave_Format.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Side 0 is the left, 1 the right.
constexpr size_t OpenAL_Left_Side = 0;
constexpr size_t OpenAL_Right_Side = 1;

// Samples of Format (one or two channels of 8-bit or 16-bit PCM or 32-bit
// float, in whole frames) as stereo frames of the same sample type: a mono
// sample, or a stereo frame's own channel, on Side; silence on the other side.
std::vector<uint8_t> OpenAL_Side_Samples(const std::vector<uint8_t>& Samples,
                                         const TWave_Format& Format, size_t Side);
