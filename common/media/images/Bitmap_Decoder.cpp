/*
 * Decodes bitmap bytes into a picture. The header is read and checked first, then the colour table
 * is read. Run-length data is then expanded to indexes and mapped through the table; any other
 * storage is decoded row by row straight from the file. The result is built in a local picture and
 * moved out only on success, so a refusal leaves the caller's picture and source as they were.
 */
#include "media/images/Bitmap.h"
#include "media/images/Bitmap_Header.h"
#include "media/images/Bitmap_Run_Length.h"
#include "media/images/Picture_Bytes.h"

namespace {
std::vector<TColor> Read_Palette(std::string_view B, const TBitmap_Header& H) {
    std::vector<TColor> palette;
    palette.reserve(H.Palette_Entries);
    for (uint32_t i = 0; i < H.Palette_Entries; ++i) {
        // Entries are Palette_Entry_Size bytes apart (3 in a core header, 4 otherwise), with blue
        // first; the header check has already kept the whole table inside the file.
        const size_t at = H.Palette_Offset + size_t{i} * H.Palette_Entry_Size;
        palette.push_back(Make_Color(Picture_Byte(B, at + 2), Picture_Byte(B, at + 1), Picture_Byte(B, at)));
    }
    return palette;
}

TColor Palette_Color(const std::vector<TColor>& Palette, unsigned Index) {
    // An index past a short palette reads as black, as the loader shows it.
    return Index < Palette.size() ? Palette[Index] : Color_Black;
}

// The row of the picture that stored row Row is.
int32_t Picture_Row(const TBitmap_Header& H, int32_t Row) {
    // A bottom-up file stores the last picture row first: with Height 4, stored row 0 is picture
    // row 3.
    return H.Top_Down ? Row : H.Height - 1 - Row;
}

void Decode_Indexes(const TBitmap_Header& H, const std::vector<TColor>& Palette,
                    const std::vector<uint8_t>& Indexes, TBitmap& Picture) {
    for (int32_t row = 0; row < H.Height; ++row) {
        // Indexes holds Width entries per stored row, starting from the bottom row, and
        // Picture_Row flips them into place.
        const size_t line = static_cast<size_t>(row) * static_cast<size_t>(H.Width);
        for (int32_t x = 0; x < H.Width; ++x)
            Picture.Set_Pixel(x, Picture_Row(H, row),
                              Palette_Color(Palette, Indexes[line + static_cast<size_t>(x)]));
    }
}

uint32_t Read_Pixel_Value(std::string_view B, size_t At, unsigned Bits) {
    return Bits == 16 ? Picture_U16(B, At) : Picture_U32(B, At);
}

// Stored row Row, Line bytes into the file, uncompressed or with masks.
void Decode_Row(std::string_view B, const TBitmap_Header& H, const std::vector<TColor>& Palette,
                int32_t Row, size_t Line, TBitmap& Picture) {
    const int32_t y = Picture_Row(H, Row);
    const unsigned bits = H.Bits_Per_Pixel;
    for (int32_t x = 0; x < H.Width; ++x) {
        const auto ux = static_cast<size_t>(x);
        if (bits == 24) {
            const size_t at = Line + ux * 3;
            Picture.Set_Pixel(x, y,
                              Make_Color(Picture_Byte(B, at + 2), Picture_Byte(B, at + 1), Picture_Byte(B, at)));
        } else if (bits >= 16) {
            // 16- and 32-bit pixels, with or without masks, go through the header's channels,
            // which hold either the file's masks or the fixed layouts.
            const uint32_t p = Read_Pixel_Value(B, Line + ux * (bits / 8), bits);
            Picture.Set_Pixel(x, y, Make_Color(H.Red.Level(p), H.Green.Level(p), H.Blue.Level(p)));
        } else {
            // Pixels below 8 bits are packed from the high bits down: at 4 bits, pixel 3 starts at
            // bit 12, which is byte 1 with shift 8 - 4 - 4 = 0, the low nibble.
            const size_t bit = ux * bits;
            const unsigned shift = 8u - bits - static_cast<unsigned>(bit % 8);
            Picture.Set_Pixel(
                x, y,
                Palette_Color(Palette, (Picture_Byte(B, Line + bit / 8) >> shift) & ((1u << bits) - 1)));
        }
    }
}
} // namespace

bool Decode_Bitmap(std::string_view B, TBitmap& Out, TBitmap_Source* Source) {
    TBitmap_Header h;
    if (!Read_Bitmap_Header(B, h)) return false;
    std::vector<TColor> palette = Read_Palette(B, h);
    // Sized from the checked header, so every Set_Pixel below lands inside it.
    TBitmap bitmap(h.Width, h.Height);
    if (h.Storage == TBitmap_Storage::Run_Length_8 || h.Storage == TBitmap_Storage::Run_Length_4) {
        std::vector<uint8_t> indexes;
        // The run-length data runs from the data offset to the end of the file, because the header
        // sets its size to whatever is left.
        if (!Expand_Run_Length(B.substr(h.Data_Offset, h.Data_Size), h.Bits_Per_Pixel, h.Width,
                               h.Height, indexes))
            return false;
        Decode_Indexes(h, palette, indexes, bitmap);
    } else {
        for (int32_t row = 0; row < h.Height; ++row)
            Decode_Row(B, h, palette, row, h.Data_Offset + static_cast<size_t>(row) * h.Row_Bytes,
                       bitmap);
    }
    Out = std::move(bitmap);
    // The depth and the palette reach Source only once decoding has succeeded.
    if (Source != nullptr) *Source = {h.Bits_Per_Pixel, std::move(palette)};
    return true;
}
