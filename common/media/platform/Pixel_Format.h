#pragma once
// How a surface lays out one pixel: bit count and channel masks, as the game
// code passes them to the surface and texture devices. The record keeps the
// 32-byte shape the game stores and compares (size, flags, FourCC, bit
// count, red, green, blue and alpha masks).

#include <cstdint>

enum : uint32_t {
    Pixel_Has_Alpha = 0x1,
    Pixel_FourCC = 0x4,
    Pixel_Palette_Indexed_8 = 0x20,
    Pixel_RGB = 0x40,
    Pixel_Luminance = 0x20000,
    Pixel_Bump_Luminance = 0x40000,
    Pixel_Bump_DuDv = 0x80000,
};

struct TPixel_Format {
    uint32_t Size = 32;
    uint32_t Flags = 0;
    uint32_t FourCC = 0;
    uint32_t Bit_Count = 0;
    uint32_t Red_Mask = 0;
    uint32_t Green_Mask = 0;
    uint32_t Blue_Mask = 0;
    uint32_t Alpha_Mask = 0;
    bool operator==(const TPixel_Format&) const = default;
};

// The layouts the game knows by name.
TPixel_Format Palette_8_Format();
TPixel_Format Rgb_332_Format();
TPixel_Format Rgb_565_Format();
TPixel_Format Bgr_565_Format();
TPixel_Format Rgb_555_Format();
TPixel_Format Argb_1555_Format();
TPixel_Format Argb_4444_Format();
TPixel_Format Rgb_888_Format();
TPixel_Format Bgr_888_Format();
TPixel_Format Xrgb_8888_Format();
TPixel_Format Xbgr_8888_Format();
TPixel_Format Argb_8888_Format();

// Bytes one pixel takes: the bit count rounded up to whole bytes.
uint32_t Bytes_Per_Pixel(const TPixel_Format& Format);
// True when a surface can be made in Format: 8 bits palettized, or 8 to 32
// bits with masks that fit the bit count and do not overlap.
bool Is_Supported_Format(const TPixel_Format& Format);

// Position of a mask's lowest set bit and the number of bits it spans from
// there (0 and 0 for an empty mask).
struct TChannel_Shape {
    uint32_t Shift = 0;
    uint32_t Width = 0;
};
TChannel_Shape Channel_Shape(uint32_t Mask);

// A pixel value from 8-bit channels, and back, through the masks alone; works
// for any mask layout. Missing channels are dropped; a format without an
// alpha mask reads as opaque.
uint32_t Pack_Pixel(const TPixel_Format& Format, uint8_t Red, uint8_t Green, uint8_t Blue,
                    uint8_t Alpha = 255);
struct TRgba {
    uint8_t Red = 0, Green = 0, Blue = 0, Alpha = 255;
    bool operator==(const TRgba&) const = default;
};
TRgba Unpack_Pixel(const TPixel_Format& Format, uint32_t Value);
