#pragma once
// Targa pictures: uncompressed (type 2) and run-length (type 10) true
// colour, 24 or 32 bits, rows stored from the top or from the bottom.

#include <cstdint>
#include <string_view>
#include <vector>

struct TTGA_Image {
    uint16_t Width = 0;
    uint16_t Height = 0;
    // The file's pixel depth.
    uint16_t Bits = 0;
    // Width x Height values, top row first, each red in bits 31..24, green
    // 23..16, blue 15..8 and alpha 7..0.
    std::vector<uint32_t> Pixels;
    // A 32-bit picture with at least one pixel whose alpha is below 255.
    bool Has_Alpha = false;
};

// Larger pictures are refused as damaged (4096 x 4096).
constexpr uint32_t TGA_Max_Pixels = 4096u * 4096u;

// Decodes Bytes into Image. False, with no pixels in Image, for a colour
// map, another image type, a depth other than 24 or 32, a zero or oversized
// size, or a file that ends before its last pixel. Run-length packets may
// run on into the next row; a packet reaching past the last pixel is cut.
bool Decode_TGA(std::string_view Bytes, TTGA_Image& Image);
