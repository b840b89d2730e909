#pragma once
// The headers at the start of a Windows bitmap file: the 14-byte file header
// and the picture's own header in any of its lengths (the 12-byte core header
// of the first versions, the 40-byte header, and the longer ones that add
// colour masks, a colour space and a profile), checked and reduced to what
// decoding the pixels needs.

#include <cstddef>
#include <cstdint>
#include <string_view>

// How the pixels are stored.
enum class TBitmap_Storage {
    Uncompressed, // rows of 1, 4, 8, 16, 24 or 32 bits a pixel, each padded to 4 bytes
    Run_Length_8, // runs of 8-bit indexes
    Run_Length_4, // runs of 4-bit indexes
    Bit_Fields,   // uncompressed 16 or 32 bits a pixel, channels where the masks say
};

// One colour channel of a 16- or 32-bit pixel: the bits of Mask, which are
// contiguous (or none).
struct TBitmap_Channel {
    uint32_t Mask = 0;
    unsigned Shift = 0; // position of the lowest bit of Mask
    unsigned Width = 0; // number of bits in Mask
    // The channel's value times Repeat holds its bits over and over, at
    // least eight of them, the top eight above Drop.
    uint32_t Repeat = 0;
    unsigned Drop = 0;

    static TBitmap_Channel Of_Mask(uint32_t Mask);
    // The channel of Pixel scaled to 0..255: a narrower channel repeats its
    // bits downward, so that its largest value is 255 and 0 stays 0; a wider
    // one keeps its top eight bits; a channel without bits is 0.
    uint8_t Level(uint32_t Pixel) const {
        // Narrow channels repeat to under 16 bits; wide ones have Repeat 1.
        return static_cast<uint8_t>((((Pixel & Mask) >> Shift) * Repeat) >> Drop);
    }
};

struct TBitmap_Header {
    int32_t Width = 0;
    int32_t Height = 0; // rows, always positive
    bool Top_Down = false;
    uint16_t Bits_Per_Pixel = 0;
    TBitmap_Storage Storage = TBitmap_Storage::Uncompressed;
    // 16 and 32 bits a pixel: the masks of the file, or the fixed layouts
    // (5-5-5 and 8-8-8) of uncompressed pixels.
    TBitmap_Channel Red, Green, Blue;
    // Up to 8 bits a pixel: Palette_Entries entries of Palette_Entry_Size
    // bytes (blue, green and red, and a fourth byte except in a core header) at
    // Palette_Offset, all inside the file.
    size_t Palette_Offset = 0;
    uint32_t Palette_Entries = 0;
    uint32_t Palette_Entry_Size = 4;
    // The pixel data: Data_Size bytes at Data_Offset, all inside the file.
    // Uncompressed pixels fill exactly Height rows of Row_Bytes.
    size_t Data_Offset = 0;
    size_t Data_Size = 0;
    size_t Row_Bytes = 0;
};

// Reads the headers at the start of Bytes into Header, with every size and
// offset checked against the file before anything is allocated for the
// picture. False when they are truncated or not a bitmap's, when the picture
// is larger than the loader takes, when the depth and the storage do not go
// together as the bitmap loader accepts them (run-length data only bottom-up
// at its own depth, masks only at 16 and 32 bits, contiguous, apart, and not
// all empty), or when the pixels would not fit in the file.
bool Read_Bitmap_Header(std::string_view Bytes, TBitmap_Header& Header);
