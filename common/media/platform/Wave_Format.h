#pragma once
// The format block of a wave file: the fixed 18-byte header (format tag,
// channels, rate, average byte rate, block align, bits per sample, extra-byte
// count) followed by the format's extra bytes, as a wave file's "fmt " chunk
// and a sound buffer description carry it.

#include <cstdint>
#include <vector>

constexpr uint16_t Wave_Format_PCM = 1;
constexpr uint16_t Wave_Format_IEEE_Float = 3;

struct TWave_Format {
    uint16_t Format_Tag = 0;
    uint16_t Channels = 0;
    uint32_t Samples_Per_Sec = 0;
    uint32_t Avg_Bytes_Per_Sec = 0;
    uint16_t Block_Align = 0;
    uint16_t Bits_Per_Sample = 0;
    uint16_t Extra_Size = 0;       // cbSize: the number of bytes in Extra
    std::vector<uint8_t> Extra;

    bool operator==(const TWave_Format&) const = default;

    // The block as it lies in memory: 18 + Extra_Size bytes, little-endian.
    std::vector<uint8_t> Block() const;
};
