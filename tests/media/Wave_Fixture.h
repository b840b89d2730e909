#pragma once
// Wave files written byte by byte, for the tests of the wave reader and of
// everything that loads sounds.

#include <cstdint>
#include <string>
#include <vector>

// One chunk: id, a size field (the real length unless told otherwise), the
// body, and the pad byte after an odd-sized body.
inline std::string Chunk(const std::string& Id, const std::string& Body, int64_t Size_Field = -1) {
    const auto size = static_cast<uint32_t>(Size_Field < 0 ? static_cast<int64_t>(Body.size())
                                                            : Size_Field);
    std::string out = Id;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(size >> (8 * i)));
    out += Body;
    if (Body.size() % 2 == 1) out.push_back('\0');
    return out;
}

inline std::string Le(uint32_t Value, int Bytes) {
    std::string out;
    for (int i = 0; i < Bytes; ++i) out.push_back(static_cast<char>(Value >> (8 * i)));
    return out;
}

// The 16 bytes of a format chunk's fixed part.
inline std::string Fmt_Body(uint16_t Tag, uint16_t Channels, uint32_t Rate, uint16_t Bits) {
    const auto align = static_cast<uint16_t>(Channels * Bits / 8);
    return Le(Tag, 2) + Le(Channels, 2) + Le(Rate, 4) + Le(Rate * align, 4) + Le(align, 2) +
           Le(Bits, 2);
}

inline std::string Riff_Wave(const std::string& Chunks, int64_t Size_Field = -1) {
    return Chunk("RIFF", "WAVE" + Chunks, Size_Field);
}

// A plain PCM file: 16-bit mono at 22050 per second, with these samples.
inline std::string Pcm_Wave(const std::vector<int16_t>& Samples, uint32_t Rate = 22050) {
    std::string data;
    for (const int16_t s : Samples) data += Le(static_cast<uint16_t>(s), 2);
    return Riff_Wave(Chunk("fmt ", Fmt_Body(1, 1, Rate, 16)) + Chunk("data", data));
}

inline std::vector<uint8_t> Bytes_Of(const std::string& Text) {
    return {Text.begin(), Text.end()};
}
