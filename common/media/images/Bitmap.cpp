/*
 * Holds a picture as a row-major vector of colours with bounds-checked access, and writes it as a
 * bitmap file. The colours are counted first to choose between an 8-bit palette and 24-bit pixels.
 * The headers, palette and bottom-up rows are then built in memory and written in one go. Loading
 * reads the whole file and leaves the decoding to Decode_Bitmap.
 */
#include "media/images/Bitmap.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Errors.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

namespace {
constexpr uint32_t File_Header_Size = 14;
constexpr uint32_t Info_Header_Size = 40;

void Put_U32(std::string& B, uint32_t V) {
    for (int i = 0; i < 4; ++i) B.push_back(static_cast<char>((V >> (8 * i)) & 0xFF));
}
void Put_U16(std::string& B, uint16_t V) {
    B.push_back(static_cast<char>(V & 0xFF));
    B.push_back(static_cast<char>(V >> 8));
}

// Bytes of one stored row, rounded up to whole 32-bit words; for example, 3 pixels at 24 bits give
// (72 + 31) / 32 * 4 = 12 bytes.
uint32_t Row_Stride(int32_t Width, uint32_t Bits) {
    return static_cast<uint32_t>((static_cast<uint64_t>(Width) * Bits + 31) / 32 * 4);
}

} // namespace

// Both sizes are checked in member order before the pixel vector is sized, so a bad size raises
// before anything is allocated.
TBitmap::TBitmap(int32_t Width, int32_t Height, TColor Fill)
    : Bitmap_Width(Range_Check<int32_t>(Width, 0, Max_Bitmap_Side)),
      Bitmap_Height(Range_Check<int32_t>(Height, 0, Max_Bitmap_Side)),
      Pixels(static_cast<size_t>(Width) * static_cast<size_t>(Height), Fill) {}

size_t TBitmap::Index(int32_t X, int32_t Y) const {
    if (X < 0 || Y < 0 || X >= Bitmap_Width || Y >= Bitmap_Height) throw ERange_Error();
    return static_cast<size_t>(Y) * static_cast<size_t>(Bitmap_Width) + static_cast<size_t>(X);
}

TColor TBitmap::Pixel(int32_t X, int32_t Y) const { return Pixels[Index(X, Y)]; }

void TBitmap::Set_Pixel(int32_t X, int32_t Y, TColor C) { Pixels[Index(X, Y)] = C; }

void TBitmap::Fill(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, TColor C) {
    // The loops are clipped to the picture, so Index never raises here, and an empty or inverted
    // rectangle fills nothing.
    for (int32_t y = std::max(Top, 0); y < std::min(Bottom, Bitmap_Height); ++y)
        for (int32_t x = std::max(Left, 0); x < std::min(Right, Bitmap_Width); ++x)
            Pixels[Index(x, y)] = C;
}

void TBitmap::Replace_Color(TColor From, TColor To) { std::replace(Pixels.begin(), Pixels.end(), From, To); }

bool Load_Bitmap_File(const std::string& File_Name, TBitmap& Bitmap) {
    std::ifstream in(File_Name, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    return Decode_Bitmap(bytes, Bitmap);
}

bool Save_Bitmap_File(const std::string& File_Name, const TBitmap& Bitmap) {
    std::map<TColor, uint8_t> palette;
    // Counting stops once 257 distinct colours have been seen, which is enough to rule out the
    // palette.
    for (int32_t y = 0; y < Bitmap.Height() && palette.size() <= 256; ++y)
        for (int32_t x = 0; x < Bitmap.Width() && palette.size() <= 256; ++x)
            palette.emplace(Bitmap.Pixel(x, y), 0);
    const bool indexed = palette.size() <= 256;
    uint8_t next = 0;
    if (indexed)
        for (auto& [colour, index] : palette) index = next++;

    const uint32_t bits = indexed ? 8 : 24;
    const uint32_t stride = Row_Stride(Bitmap.Width(), bits);
    const auto palette_bytes = static_cast<uint32_t>(indexed ? palette.size() * 4 : 0);
    const uint32_t data_offset = File_Header_Size + Info_Header_Size + palette_bytes;
    // Checked so that a large picture cannot wrap the 32-bit sizes the header stores.
    const uint32_t image_bytes = Checked_Mul(stride, static_cast<uint32_t>(Bitmap.Height()));

    std::string b;
    b.reserve(data_offset + image_bytes);
    b += "BM";
    Put_U32(b, Checked_Add(data_offset, image_bytes));
    // The two reserved 16-bit fields, written as one zero word.
    Put_U32(b, 0);
    Put_U32(b, data_offset);
    Put_U32(b, Info_Header_Size);
    Put_U32(b, static_cast<uint32_t>(Bitmap.Width()));
    Put_U32(b, static_cast<uint32_t>(Bitmap.Height()));
    Put_U16(b, 1);
    Put_U16(b, static_cast<uint16_t>(bits));
    // Compression 0: the rows are stored uncompressed.
    Put_U32(b, 0);
    Put_U32(b, image_bytes);
    Put_U32(b, 2835); // 72 dots per inch
    Put_U32(b, 2835);
    // Colours used is the palette's length, so a reader sizes its table from it; it is 0 at 24
    // bits.
    Put_U32(b, indexed ? static_cast<uint32_t>(palette.size()) : 0);
    Put_U32(b, 0);
    if (indexed)
        for (const auto& [colour, index] : palette) {
            // Each palette entry is blue, green, red and a zero byte, in the map's order, so the
            // entries match the indexes given above.
            b.push_back(static_cast<char>(Blue_Of(colour)));
            b.push_back(static_cast<char>(Green_Of(colour)));
            b.push_back(static_cast<char>(Red_Of(colour)));
            b.push_back(0);
        }
    // Rows are written from the bottom up, as the positive height in the header requires.
    for (int32_t y = Bitmap.Height() - 1; y >= 0; --y) {
        const size_t start = b.size();
        for (int32_t x = 0; x < Bitmap.Width(); ++x) {
            const TColor c = Bitmap.Pixel(x, y);
            if (indexed) {
                b.push_back(static_cast<char>(palette[c]));
            } else {
                b.push_back(static_cast<char>(Blue_Of(c)));
                b.push_back(static_cast<char>(Green_Of(c)));
                b.push_back(static_cast<char>(Red_Of(c)));
            }
        }
        // Pads the row with zeros up to the stride; for example, 5 pixels at 8 bits take 5 bytes
        // plus 3 of padding, for a stride of 8.
        b.append(stride - (b.size() - start), '\0');
    }
    std::ofstream out(File_Name, std::ios::binary | std::ios::trunc);
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
    out.close();
    // The stream is checked after close, so an open, write or final flush failure all return
    // false.
    return !out.fail();
}
