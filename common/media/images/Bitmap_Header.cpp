#include "media/images/Bitmap_Header.h"

#include "media/images/Bitmap.h"
#include "media/images/Picture_Bytes.h"

#include <bit>

namespace {
// Run-length data does not bound the picture's size (an early end of the
// bitmap leaves every pixel after it at the first colour), so a picture of
// that kind is bounded on its own: 64 MB of colours, far beyond any texture
// or skin of the game.
constexpr uint64_t Max_Run_Length_Pixels = uint64_t{4096} * 4096;

constexpr size_t File_Header_Size = 14;
constexpr uint32_t Core_Header_Size = 12;
constexpr uint32_t Info_Header_Size = 40;
// Where the masks stand, counted from the start of the picture's header: in
// the longer headers they are fields of the header; after a 40-byte one
// they follow it.
constexpr size_t Mask_Offset = 40;

enum : uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, Bitfields = 3 };

bool Contiguous(uint32_t Mask) {
    if (Mask == 0) return true;
    const uint32_t low = Mask >> std::countr_zero(Mask);
    return (low & (low + 1)) == 0;
}

// The masks of a bit-fields picture; the documentation of the format asks
// for contiguous masks that do not overlap, and the bitmap loader refuses a
// picture whose masks are all empty.
bool Valid_Masks(uint32_t Red, uint32_t Green, uint32_t Blue) {
    return Contiguous(Red) && Contiguous(Green) && Contiguous(Blue) && (Red | Green | Blue) != 0 &&
           (Red & Green) == 0 && (Red & Blue) == 0 && (Green & Blue) == 0;
}

void Set_Channels(TBitmap_Header& H, uint32_t Red, uint32_t Green, uint32_t Blue) {
    H.Red = TBitmap_Channel::Of_Mask(Red);
    H.Green = TBitmap_Channel::Of_Mask(Green);
    H.Blue = TBitmap_Channel::Of_Mask(Blue);
}
} // namespace

TBitmap_Channel TBitmap_Channel::Of_Mask(uint32_t Mask) {
    TBitmap_Channel c;
    if (Mask == 0) return c;
    c.Mask = Mask;
    c.Shift = static_cast<unsigned>(std::countr_zero(Mask));
    c.Width = static_cast<unsigned>(std::popcount(Mask));
    c.Repeat = 1;
    unsigned held = c.Width;
    for (; held < 8; held += c.Width)
        c.Repeat = (c.Repeat << c.Width) | 1;
    c.Drop = held - 8;
    return c;
}

bool Read_Bitmap_Header(std::string_view B, TBitmap_Header& H) {
    if (B.size() < File_Header_Size + Core_Header_Size || B[0] != 'B' || B[1] != 'M') return false;
    const size_t data_offset = Picture_U32(B, 10);
    const uint32_t header_size = Picture_U32(B, 14);
    if (header_size != Core_Header_Size && header_size < Info_Header_Size) return false;
    if (header_size > B.size() - File_Header_Size) return false;

    TBitmap_Header h;
    uint32_t compression = Rgb;
    uint32_t colours_used = 0;
    if (header_size == Core_Header_Size) {
        // Sizes are unsigned 16-bit here, so a core picture is always bottom-up.
        h.Width = Picture_U16(B, 18);
        h.Height = Picture_U16(B, 20);
        h.Bits_Per_Pixel = Picture_U16(B, 24);
        h.Palette_Entry_Size = 3;
        if (h.Bits_Per_Pixel != 1 && h.Bits_Per_Pixel != 4 && h.Bits_Per_Pixel != 8 &&
            h.Bits_Per_Pixel != 24)
            return false;
    } else {
        h.Width = static_cast<int32_t>(Picture_U32(B, 18));
        const auto raw_height = static_cast<int32_t>(Picture_U32(B, 22));
        // Compared before negating, so that the most negative height cannot overflow.
        if (raw_height < -Max_Bitmap_Side || raw_height > Max_Bitmap_Side) return false;
        h.Top_Down = raw_height < 0;
        h.Height = h.Top_Down ? -raw_height : raw_height;
        h.Bits_Per_Pixel = Picture_U16(B, 28);
        compression = Picture_U32(B, 30);
        colours_used = Picture_U32(B, 46);
    }
    if (h.Width < 1 || h.Width > Max_Bitmap_Side || h.Height < 1 || h.Height > Max_Bitmap_Side)
        return false;

    const uint16_t bits = h.Bits_Per_Pixel;
    switch (compression) {
    case Rgb:
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
            return false;
        h.Storage = TBitmap_Storage::Uncompressed;
        if (bits == 16) Set_Channels(h, 0x7C00, 0x03E0, 0x001F);
        if (bits == 32) Set_Channels(h, 0xFF0000, 0xFF00, 0xFF);
        break;
    case Rle8:
    case Rle4:
        // Run-length data moves up from the bottom row; a top-down picture
        // cannot be compressed.
        if (bits != (compression == Rle8 ? 8 : 4) || h.Top_Down) return false;
        h.Storage =
            compression == Rle8 ? TBitmap_Storage::Run_Length_8 : TBitmap_Storage::Run_Length_4;
        break;
    case Bitfields: {
        if (bits != 16 && bits != 32) return false;
        const size_t masks = File_Header_Size + Mask_Offset;
        if (B.size() < masks + 12) return false;
        const uint32_t red = Picture_U32(B, masks), green = Picture_U32(B, masks + 4),
                       blue = Picture_U32(B, masks + 8);
        if (!Valid_Masks(red, green, blue)) return false;
        h.Storage = TBitmap_Storage::Bit_Fields;
        Set_Channels(h, red, green, blue);
        break;
    }
    default:
        return false;
    }

    if (bits <= 8) {
        const uint32_t full = 1u << bits;
        h.Palette_Entries = colours_used == 0 || colours_used > full ? full : colours_used;
        h.Palette_Offset = File_Header_Size + header_size;
        const size_t palette_bytes = size_t{h.Palette_Entries} * h.Palette_Entry_Size;
        if (palette_bytes > B.size() - h.Palette_Offset) return false;
    }

    if (data_offset > B.size()) return false;
    h.Data_Offset = data_offset;
    h.Row_Bytes = static_cast<size_t>((static_cast<uint64_t>(h.Width) * bits + 31) / 32 * 4);
    const size_t available = B.size() - data_offset;
    if (h.Storage == TBitmap_Storage::Run_Length_8 || h.Storage == TBitmap_Storage::Run_Length_4) {
        if (static_cast<uint64_t>(h.Width) * static_cast<uint64_t>(h.Height) >
            Max_Run_Length_Pixels)
            return false;
        h.Data_Size = available;
    } else {
        const uint64_t needed =
            static_cast<uint64_t>(h.Row_Bytes) * static_cast<uint64_t>(h.Height);
        if (needed > available) return false;
        h.Data_Size = static_cast<size_t>(needed);
    }
    H = h;
    return true;
}
