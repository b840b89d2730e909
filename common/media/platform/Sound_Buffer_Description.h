#pragma once
// What a caller asks of a new sound buffer: its capability flags, its size in
// bytes and the wave format of its samples.

#include "media/platform/Wave_Format.h"

#include <cstdint>

// Capability flags of a buffer description.
constexpr uint32_t Sound_Caps_Static = 0x00000002;        // loaded once, played many times
constexpr uint32_t Sound_Caps_Ctrl_3D = 0x00000010;       // positioned in space
constexpr uint32_t Sound_Caps_Ctrl_Frequency = 0x00000020;
constexpr uint32_t Sound_Caps_Ctrl_Pan = 0x00000040;
constexpr uint32_t Sound_Caps_Ctrl_Volume = 0x00000080;
constexpr uint32_t Sound_Caps_Mute_3D_At_Max_Distance = 0x00020000;

// The size of the description record as the game code has always filled it in.
constexpr uint32_t Sound_Buffer_Description_Size = 36;

struct TSound_Buffer_Description {
    uint32_t Size = Sound_Buffer_Description_Size;
    uint32_t Flags = 0;
    uint32_t Buffer_Bytes = 0;
    TWave_Format Format;

    bool operator==(const TSound_Buffer_Description&) const = default;
};
