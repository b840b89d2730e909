/*
 * Builds the named pixel layouts and converts between 8-bit channels and packed pixel values using
 * nothing but the channel masks. Channel_Shape finds where each mask starts and how wide it is.
 * Place scales an 8-bit channel to that width and shifts it into position. Take cuts a channel
 * back out, and Widen rescales it to 8 bits. Is_Supported_Format checks bit counts and masks on
 * their own.
 */
#include "media/platform/Pixel_Format.h"

#include <bit>

namespace {
TPixel_Format Rgb(uint32_t Bits, uint32_t Red, uint32_t Green, uint32_t Blue, uint32_t Alpha = 0) {
    TPixel_Format f;
    // The alpha flag is set only when an alpha mask is given, so the X formats (alpha 0) carry no
    // alpha flag.
    f.Flags = Pixel_RGB | (Alpha != 0 ? Pixel_Has_Alpha : 0u);
    f.Bit_Count = Bits;
    f.Red_Mask = Red;
    f.Green_Mask = Green;
    f.Blue_Mask = Blue;
    f.Alpha_Mask = Alpha;
    return f;
}

// Widens an N-bit channel to 8 bits by repeating its high bits, so full
// scale stays full scale (31 in 5 bits reads as 255).
uint8_t Widen(uint32_t Value, uint32_t Width) {
    if (Width == 0) return 0;
    // Channels of 8 bits or more keep their top 8 bits, e.g. a 10-bit 1023 shifts right by 2 to
    // 255.
    if (Width >= 8) return static_cast<uint8_t>(Value >> (Width - 8));
    uint32_t out = 0;
    int filled = 0;
    // Repeats the value until at least 8 bits are filled, then drops the excess low bits. For a
    // 5-bit 16: 16, then 528 (10 bits), and 528 >> 2 = 132.
    while (filled < 8) {
        out = (out << Width) | Value;
        filled += static_cast<int>(Width);
    }
    return static_cast<uint8_t>(out >> (filled - 8));
}

uint32_t Place(uint8_t Channel, uint32_t Mask) {
    const TChannel_Shape s = Channel_Shape(Mask);
    if (s.Width == 0) return 0;
    // Wider channels repeat the 8 bits, so full scale stays full scale.
    uint64_t value = 0;
    uint32_t filled = 0;
    // Narrow channels keep the top bits of the byte (255 into 5 bits gives 31). A 10-bit channel
    // builds 0xFFFF from two copies, then shifts right by 6 to 1023.
    while (filled < s.Width) {
        value = (value << 8) | Channel;
        filled += 8;
    }
    value >>= filled - s.Width;
    // The final & Mask keeps the result inside the channel's bits.
    return static_cast<uint32_t>(value << s.Shift) & Mask;
}

uint8_t Take(uint32_t Pixel, uint32_t Mask) {
    const TChannel_Shape s = Channel_Shape(Mask);
    if (s.Width == 0) return 0;
    return Widen((Pixel & Mask) >> s.Shift, s.Width);
}
} // namespace

TPixel_Format Palette_8_Format() {
    TPixel_Format f;
    f.Flags = Pixel_RGB | Pixel_Palette_Indexed_8;
    f.Bit_Count = 8;
    return f;
}
TPixel_Format Rgb_332_Format() { return Rgb(8, 0xE0, 0x1C, 0x03); }
TPixel_Format Rgb_565_Format() { return Rgb(16, 0xF800, 0x07E0, 0x001F); }
TPixel_Format Bgr_565_Format() { return Rgb(16, 0x001F, 0x07E0, 0xF800); }
TPixel_Format Rgb_555_Format() { return Rgb(16, 0x7C00, 0x03E0, 0x001F); }
TPixel_Format Argb_1555_Format() { return Rgb(16, 0x7C00, 0x03E0, 0x001F, 0x8000); }
TPixel_Format Argb_4444_Format() { return Rgb(16, 0x0F00, 0x00F0, 0x000F, 0xF000); }
TPixel_Format Rgb_888_Format() { return Rgb(24, 0xFF0000, 0xFF00, 0xFF); }
TPixel_Format Bgr_888_Format() { return Rgb(24, 0xFF, 0xFF00, 0xFF0000); }
TPixel_Format Xrgb_8888_Format() { return Rgb(32, 0xFF0000, 0xFF00, 0xFF); }
TPixel_Format Xbgr_8888_Format() { return Rgb(32, 0xFF, 0xFF00, 0xFF0000); }
TPixel_Format Argb_8888_Format() { return Rgb(32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000); }

uint32_t Bytes_Per_Pixel(const TPixel_Format& Format) { return (Format.Bit_Count + 7) / 8; }

bool Is_Supported_Format(const TPixel_Format& Format) {
    // For palettized formats only the bit count is checked and the masks are ignored.
    if ((Format.Flags & Pixel_Palette_Indexed_8) != 0) return Format.Bit_Count == 8;
    if (Format.Bit_Count != 8 && Format.Bit_Count != 16 && Format.Bit_Count != 24 &&
        Format.Bit_Count != 32)
        return false;
    // The limit is computed in 64 bits so that 32-bit formats get 0xFFFFFFFF. Zero masks always
    // pass, and any mask sharing a bit with an earlier one fails.
    const uint64_t limit = (uint64_t{1} << Format.Bit_Count) - 1;
    const uint32_t masks[] = {Format.Red_Mask, Format.Green_Mask, Format.Blue_Mask, Format.Alpha_Mask};
    uint32_t seen = 0;
    for (uint32_t m : masks) {
        if (m > limit || (m & seen) != 0) return false;
        seen |= m;
    }
    return true;
}

TChannel_Shape Channel_Shape(uint32_t Mask) {
    if (Mask == 0) return {};
    // For 0x07E0 the shift is 5 and the width 6. Only the lowest contiguous run of the mask is
    // counted.
    const auto shift = static_cast<uint32_t>(std::countr_zero(Mask));
    const auto width = static_cast<uint32_t>(std::countr_one(Mask >> shift));
    return {shift, width};
}

uint32_t Pack_Pixel(const TPixel_Format& Format, uint8_t Red, uint8_t Green, uint8_t Blue,
                    uint8_t Alpha) {
    // Channels whose mask is 0 add nothing. For Rgb_565, (255, 128, 0) packs to 0xF800 | 0x0400 =
    // 0xFC00.
    return Place(Red, Format.Red_Mask) | Place(Green, Format.Green_Mask) |
           Place(Blue, Format.Blue_Mask) | Place(Alpha, Format.Alpha_Mask);
}

TRgba Unpack_Pixel(const TPixel_Format& Format, uint32_t Value) {
    // The round trip is not exact: 0xFC00 in Rgb_565 unpacks to green 130, since 32 in 6 bits
    // widens to 2080 >> 4.
    return {Take(Value, Format.Red_Mask), Take(Value, Format.Green_Mask),
            Take(Value, Format.Blue_Mask),
            Format.Alpha_Mask != 0 ? Take(Value, Format.Alpha_Mask) : uint8_t{255}};
}
