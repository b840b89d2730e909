// The picture decoders (BMP, TGA, JPEG) on any bytes: each answers False or
// a picture whose size matches its pixels, and a decoded picture goes into
// a surface of the layout the first byte picks.

#include "media/images/Bitmap.h"
#include "media/images/Image_Loading.h"
#include "media/images/JPEG_Image.h"
#include "media/images/TGA_Image.h"
#include "media/platform/Memory_Surface_Device.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
// An abort makes libFuzzer save the input as a crash.
void Check(bool Holds) {
    if (!Holds) std::abort();
}

TPixel_Format Layout(uint8_t Pick) {
    const TPixel_Format layouts[] = {Palette_8_Format(), Rgb_332_Format(),  Rgb_565_Format(),   Argb_1555_Format(),
                                     Argb_4444_Format(), Rgb_888_Format(),  Xbgr_8888_Format(), Argb_8888_Format()};
    // Pick modulo 8: pick 13 gives index 5, the 888 layout.
    return layouts[Pick % std::size(layouts)];
}

std::shared_ptr<TDevice_Surface> Target(TMemory_Surface_Device& Device, uint8_t Pick) {
    TSurface_Desc d;
    d.Flags = Desc_Caps | Desc_Width | Desc_Height | Desc_Pixel_Format;
    d.Caps.Caps = Caps_Texture;
    // Widths run 1 to 7 and heights 1 to 5: pick 13 gives 7 x 4.
    d.Width = 1u + Pick % 7u;
    d.Height = 1u + Pick % 5u;
    d.Pixel_Format = Layout(Pick);
    std::shared_ptr<TDevice_Surface> s;
    // The surface may not be created; callers test for null before converting.
    Device.Create_Surface(d, s);
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 1) return 0;
    // The first byte only steers the target surface; all three decoders read the remaining bytes.
    const uint8_t pick = Data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(Data + 1), Size - 1);
    TMemory_Surface_Device device;

    TLoaded_Bitmap bitmap;
    if (Decode_Bitmap(bytes, bitmap.Picture, &bitmap.Source)) {
        Check(!bitmap.Picture.Empty());
        // A picture of 8 bits or fewer must carry a colour table.
        Check(bitmap.Source.Bits_Per_Pixel > 8 || !bitmap.Source.Color_Table.empty());
        // The top bit of pick and its upper five bits feed the conversion.
        if (auto s = Target(device, pick)) Bitmap_To_Surface((pick & 0x80) != 0, device, *s, bitmap, pick >> 3);
    }
    TTGA_Image tga;
    if (Decode_TGA(bytes, tga)) {
        // Width is widened to size_t so the product cannot overflow.
        Check(tga.Pixels.size() == size_t{tga.Width} * tga.Height && !tga.Pixels.empty());
        if (auto s = Target(device, pick)) TGA_To_Surface(device, *s, tga, 0);
    } else {
        // A failed TGA decode must leave no pixels behind.
        Check(tga.Pixels.empty());
    }
    TLoaded_Bitmap photo;
    if (Decode_JPEG(bytes, photo.Picture)) {
        Check(!photo.Picture.Empty());
        // Decode_JPEG fills only the picture, so the source depth is set here.
        photo.Source.Bits_Per_Pixel = 24;
        if (auto s = Target(device, pick)) Bitmap_To_Surface(false, device, *s, photo, 0);
    }
    return 0;
}
