#pragma once
// A picture held in memory as 24-bit colours, and the Windows bitmap (.bmp)
// files the game's window skins and textures come in. Reading takes what the
// bitmap loader takes: the core, 40-byte and longer headers; 1, 4, 8, 16, 24
// and 32 bits a pixel, bottom-up or top-down; run-length indexes of 8 and 4
// bits; and 16 or 32 bits with colour masks. Writing picks an 8-bit palette
// when the picture has at most 256 colours, else 24 bits.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A colour with red in the low byte, green in the next and blue in the third.
using TColor = uint32_t;

constexpr TColor Make_Color(uint8_t Red, uint8_t Green, uint8_t Blue) {
    return static_cast<TColor>(Red) | (static_cast<TColor>(Green) << 8) |
           (static_cast<TColor>(Blue) << 16);
}
constexpr uint8_t Red_Of(TColor C) { return static_cast<uint8_t>(C & 0xFF); }
constexpr uint8_t Green_Of(TColor C) { return static_cast<uint8_t>((C >> 8) & 0xFF); }
constexpr uint8_t Blue_Of(TColor C) { return static_cast<uint8_t>((C >> 16) & 0xFF); }

constexpr TColor Color_Black = Make_Color(0, 0, 0);
constexpr TColor Color_White = Make_Color(255, 255, 255);
constexpr TColor Color_Green = Make_Color(0, 255, 0);
constexpr TColor Color_Magenta = Make_Color(255, 0, 255);

// Larger pictures than this on either side are taken as a damaged header,
// not as the game's.
constexpr int32_t Max_Bitmap_Side = 16384;

class TBitmap {
public:
    TBitmap() = default;
    // Width x Height pixels of Fill; a negative size raises ERange_Error.
    TBitmap(int32_t Width, int32_t Height, TColor Fill = Color_Black);

    int32_t Width() const { return Bitmap_Width; }
    int32_t Height() const { return Bitmap_Height; }
    bool Empty() const { return Bitmap_Width == 0 || Bitmap_Height == 0; }
    // A pixel outside the picture raises ERange_Error.
    TColor Pixel(int32_t X, int32_t Y) const;
    void Set_Pixel(int32_t X, int32_t Y, TColor C);
    // Fills the part of Left..Right-1 by Top..Bottom-1 that lies inside.
    void Fill(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, TColor C);
    void Replace_Color(TColor From, TColor To);

private:
    size_t Index(int32_t X, int32_t Y) const;

    int32_t Bitmap_Width = 0;
    int32_t Bitmap_Height = 0;
    std::vector<TColor> Pixels;
};

// What a bitmap file held beside its colours: its depth and, up to 8 bits
// (run-length data included), its colour table.
struct TBitmap_Source {
    uint16_t Bits_Per_Pixel = 0;
    std::vector<TColor> Color_Table;
};

// Decodes the bytes of a bitmap file into Bitmap (and Source, when given).
// An index past a short colour table reads as black. False, with both
// unchanged, when the bytes are truncated, damaged or not a bitmap, are of a
// kind the bitmap loader does not take, or their sizes and offsets disagree
// (Bitmap_Header.h and Bitmap_Run_Length.h say which).
bool Decode_Bitmap(std::string_view Bytes, TBitmap& Bitmap, TBitmap_Source* Source = nullptr);
// Reads a bitmap file into Bitmap. False, with Bitmap unchanged, when the file
// is missing or unreadable, or Decode_Bitmap refuses its bytes.
bool Load_Bitmap_File(const std::string& File_Name, TBitmap& Bitmap);
// Writes Bitmap as an uncompressed bottom-up bitmap file; false when the file
// cannot be written.
bool Save_Bitmap_File(const std::string& File_Name, const TBitmap& Bitmap);
