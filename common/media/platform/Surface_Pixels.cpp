/*
 * Reads and writes single pixels of a view as little-endian integers of the format's byte width,
 * and converts a whole view to 8-bit RGBA. Read_Surface_Rgba fetches each pixel through
 * Read_Pixel_Value, then either unpacks it through the format or looks it up in the palette.
 */
#include "media/platform/Surface_Pixels.h"

uint32_t Read_Pixel_Value(const TSurface_Pixels& Pixels, uint32_t X, uint32_t Y) {
    const uint32_t bytes = Bytes_Per_Pixel(Pixels.Format);
    // Rows are stepped by Pitch, so any padding at the end of a row is skipped.
    const uint8_t* p = Pixels.Memory + static_cast<size_t>(Y) * static_cast<size_t>(Pixels.Pitch) +
                       static_cast<size_t>(X) * bytes;
    uint32_t value = 0;
    // Example: a 2-byte pixel stored as 0x34 then 0x12 reads as 0x1234.
    for (uint32_t i = 0; i < bytes; ++i) value |= static_cast<uint32_t>(p[i]) << (8 * i);
    return value;
}

void Write_Pixel_Value(const TSurface_Pixels& Pixels, uint32_t X, uint32_t Y, uint32_t Value) {
    const uint32_t bytes = Bytes_Per_Pixel(Pixels.Format);
    uint8_t* p = Pixels.Memory + static_cast<size_t>(Y) * static_cast<size_t>(Pixels.Pitch) +
                 static_cast<size_t>(X) * bytes;
    // Bytes of Value above the pixel's width are dropped.
    for (uint32_t i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(Value >> (8 * i));
}

std::vector<TRgba> Read_Surface_Rgba(const TSurface_Pixels& Pixels) {
    std::vector<TRgba> out;
    out.reserve(static_cast<size_t>(Pixels.Width) * Pixels.Height);
    const bool indexed = (Pixels.Format.Flags & Pixel_Palette_Indexed_8) != 0;
    for (uint32_t y = 0; y < Pixels.Height; ++y)
        for (uint32_t x = 0; x < Pixels.Width; ++x) {
            const uint32_t v = Read_Pixel_Value(Pixels, x, y);
            if (!indexed) {
                out.push_back(Unpack_Pixel(Pixels.Format, v));
            } else if (Pixels.Palette != nullptr) {
                // Only the low 8 bits index the 256 entries, and the entry's flags are not used,
                // so the result is always opaque.
                const TPalette_Entry& e = (*Pixels.Palette)[v & 0xFF];
                out.push_back({e.Red, e.Green, e.Blue, 255});
            } else {
                const auto grey = static_cast<uint8_t>(v);
                out.push_back({grey, grey, grey, 255});
            }
        }
    return out;
}
