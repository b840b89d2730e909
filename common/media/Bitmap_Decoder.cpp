/*
 * Decodes a bitmap held in memory into a TBitmap. It reads the header, then the palette, then
 * fills the picture in one of two ways: run-length data is expanded into palette indexes first,
 * and any other data is read pixel by pixel from each stored row. Stored rows run bottom-up unless
 * the header says top-down. Out is replaced only when the whole decode succeeds, and Source, when
 * given, then receives the bit depth and the palette.
 */
#include "Bitmap.h"
#include "Bitmap_Header.h"
#include "Bitmap_Run_Length.h"

namespace {
// The byte is read as unsigned so that shifting it and OR-ing it into wider values never spreads a
// sign bit.
uint8_t Byte_At(std::string_view B, size_t At) {
    return static_cast<uint8_t>(B[At]);
}

// Entries are stored blue, green, red, each Palette_Entry_Size apart. For example, with 4-byte
// entries, entry 2 starts at Palette_Offset + 8, and bytes +2, +1 and +0 there give red, green and
// blue.
std::vector<TColor> Read_Palette(std::string_view B, const TBitmap_Header& H) {
    std::vector<TColor> palette;
    palette.reserve(H.Palette_Entries);
    for (uint32_t i = 0; i < H.Palette_Entries; ++i) {
        const size_t at = H.Palette_Offset + size_t{i} * H.Palette_Entry_Size;
        palette.push_back(Make_Color(Byte_At(B, at + 2), Byte_At(B, at + 1), Byte_At(B, at)));
    }
    return palette;
}

TColor Palette_Color(const std::vector<TColor>& Palette, unsigned Index) {
    // An index past a short palette reads as black, as the loader shows it.
    return Index < Palette.size() ? Palette[Index] : Color_Black;
}

// The row of the picture that stored row Row is.
int32_t Picture_Row(const TBitmap_Header& H, int32_t Row) {
    // Example: with Height 10 in bottom-up storage, stored row 0 becomes picture row 9 and stored
    // row 9 becomes row 0.
    return H.Top_Down ? Row : H.Height - 1 - Row;
}

// Indexes holds exactly Width entries per row, row after row, with no padding, which is why a row
// starts at row * Width.
void Decode_Indexes(const TBitmap_Header& H, const std::vector<TColor>& Palette,
                    const std::vector<uint8_t>& Indexes, TBitmap& Picture) {
    for (int32_t row = 0; row < H.Height; ++row) {
        const size_t line = static_cast<size_t>(row) * static_cast<size_t>(H.Width);
        for (int32_t x = 0; x < H.Width; ++x)
            Picture.Set_Pixel(x, Picture_Row(H, row),
                              Palette_Color(Palette, Indexes[line + static_cast<size_t>(x)]));
    }
}

// Line is the byte offset of the stored row in B, and X is the pixel within that row.
TColor Uncompressed_Pixel(std::string_view B, const TBitmap_Header& H,
                          const std::vector<TColor>& Palette, size_t Line, size_t X) {
    switch (H.Bits_Per_Pixel) {
    case 32:
    case 16: {
        uint32_t p = 0;
        const size_t at = Line + X * (H.Bits_Per_Pixel / 8);
        // The bytes are little-endian and are assembled from the last one down. For example,
        // 16-bit bytes 0x34, 0x12 give p = 0x1234, and the header's channel masks then turn p into
        // levels.
        for (size_t i = H.Bits_Per_Pixel / 8; i-- > 0;)
            p = (p << 8) | Byte_At(B, at + i);
        return Make_Color(H.Red.Level(p), H.Green.Level(p), H.Blue.Level(p));
    }
    case 24: {
        const size_t at = Line + X * 3;
        return Make_Color(Byte_At(B, at + 2), Byte_At(B, at + 1), Byte_At(B, at));
    }
    default: {
        const size_t bit = X * H.Bits_Per_Pixel;
        const uint8_t byte = Byte_At(B, Line + bit / 8);
        // For 1, 4 and 8 bits, pixels are packed from the most significant bit down. For example,
        // at 4 bits X = 3 is bit 12, which is in byte Line + 1 with shift 8 - 4 - 4 = 0, so the
        // low nibble is used.
        const unsigned shift = 8u - H.Bits_Per_Pixel - static_cast<unsigned>(bit % 8);
        return Palette_Color(Palette, (byte >> shift) & ((1u << H.Bits_Per_Pixel) - 1));
    }
    }
}
} // namespace

bool Decode_Bitmap(std::string_view B, TBitmap& Out, TBitmap_Source* Source) {
    TBitmap_Header h;
    if (!Read_Bitmap_Header(B, h)) return false;
    std::vector<TColor> palette = Read_Palette(B, h);
    TBitmap bitmap(h.Width, h.Height);
    // A failed expansion returns false before Out or Source is touched.
    if (h.Storage == TBitmap_Storage::Run_Length_8 || h.Storage == TBitmap_Storage::Run_Length_4) {
        std::vector<uint8_t> indexes;
        if (!Expand_Run_Length(B.substr(h.Data_Offset, h.Data_Size), h.Bits_Per_Pixel, h.Width,
                               h.Height, indexes))
            return false;
        Decode_Indexes(h, palette, indexes, bitmap);
    } else {
        for (int32_t row = 0; row < h.Height; ++row) {
            // Row_Bytes is the stored row stride, padding included, so it is used here rather than
            // Width times the pixel size.
            const size_t line = h.Data_Offset + static_cast<size_t>(row) * h.Row_Bytes;
            for (int32_t x = 0; x < h.Width; ++x)
                bitmap.Set_Pixel(x, Picture_Row(h, row),
                                 Uncompressed_Pixel(B, h, palette, line, static_cast<size_t>(x)));
        }
    }
    Out = std::move(bitmap);
    // The palette is moved only after Out is set, since nothing reads it afterwards.
    if (Source != nullptr) *Source = {h.Bits_Per_Pixel, std::move(palette)};
    return true;
}
