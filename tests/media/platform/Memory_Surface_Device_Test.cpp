/*
 * Checks pixel-format packing and an in-memory surface device: surface creation limits, blits with
 * their rectangle, format and lock checks, colour keys, stretching, overlapping copies, mip-map
 * chains, flipping to a screen presenter, a fault injector, and writing a surface as PNG. Make,
 * Pixel and Fill wrap the device calls and report any non-Ok result as a test failure. Pixel locks
 * the whole surface, reads one value through Read_Pixel_Value and unlocks, so it must not be used
 * on a surface that is already locked.
 */
#include "Test_Support.h"
#include "media/platform/Memory_Surface_Device.h"
#include "media/platform/Surface_Png.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>
#include <iterator>

namespace {
// The flags mark which descriptor fields are given, so size, caps and format are all set
// explicitly; RGB 565 is the default format.
std::shared_ptr<TDevice_Surface> Make(TMemory_Surface_Device& Device, uint32_t W, uint32_t H,
                                      const TPixel_Format& Format = Rgb_565_Format()) {
    TSurface_Desc d;
    d.Flags = Desc_Caps | Desc_Width | Desc_Height | Desc_Pixel_Format;
    d.Caps.Caps = Caps_Offscreen_Plain;
    d.Width = W;
    d.Height = H;
    d.Pixel_Format = Format;
    std::shared_ptr<TDevice_Surface> s;
    EXPECT_EQ(Device.Create_Surface(d, s), Device_Ok);
    return s;
}

// A null rectangle locks the whole surface, and the descriptor it fills carries the size, pitch,
// format and memory that Read_Pixel_Value needs.
uint32_t Pixel(TDevice_Surface& S, uint32_t X, uint32_t Y) {
    TSurface_Desc d;
    EXPECT_EQ(S.Lock(nullptr, d), Device_Ok);
    const uint32_t v = Read_Pixel_Value({d.Width, d.Height, d.Pitch, d.Pixel_Format, d.Surface_Memory, nullptr}, X, Y);
    EXPECT_EQ(S.Unlock(), Device_Ok);
    return v;
}

// A colour-fill blit with no source; a null rectangle fills the whole surface, and V is a value
// already packed in the surface's format.
void Fill(TDevice_Surface& S, const TRect* R, uint32_t V) {
    ASSERT_EQ(S.Blt(R, nullptr, nullptr, Blt_Color_Fill, V), Device_Ok);
}

class TRecording_Presenter : public TScreen_Presenter {
public:
    // Counts presentations and keeps the packed value of the top-left pixel of each, so a test can
    // tell what reached the screen and when.
    void Present(const TSurface_Pixels& Screen) override {
        ++Shown;
        First_Pixel = Read_Pixel_Value(Screen, 0, 0);
    }
    int Shown = 0;
    uint32_t First_Pixel = 0;
};
} // namespace

TEST(Pixel_Format, Mask_Packing_Keeps_Full_Scale_And_Drops_Low_Bits_For_Every_Layout) {
    struct TCase {
        TPixel_Format Format;
        uint32_t White, Red, Grey;
    } cases[] = {
        {Rgb_332_Format(), 0xFF, 0xE0, 0x92},
        {Rgb_565_Format(), 0xFFFF, 0xF800, 0x8410},
        {Bgr_565_Format(), 0xFFFF, 0x001F, 0x8410},
        {Rgb_555_Format(), 0x7FFF, 0x7C00, 0x4210},
        {Argb_1555_Format(), 0xFFFF, 0xFC00, 0xC210},
        {Argb_4444_Format(), 0xFFFF, 0xFF00, 0xF888},
        {Rgb_888_Format(), 0xFFFFFF, 0xFF0000, 0x808080},
        {Bgr_888_Format(), 0xFFFFFF, 0x0000FF, 0x808080},
        {Argb_8888_Format(), 0xFFFFFFFF, 0xFFFF0000, 0xFF808080},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Format.Red_Mask);
        EXPECT_EQ(Pack_Pixel(c.Format, 255, 255, 255), c.White);
        EXPECT_EQ(Pack_Pixel(c.Format, 255, 0, 0), c.Red);
        // Worked grey in RGB 565: 128 keeps its top 5, 6 and 5 bits, 16, 32 and 16, packed as
        // 0x8000 | 0x0400 | 0x0010 = 0x8410. Formats with alpha set it full, so ARGB 1555 red is
        // 0x8000 | 0x7C00.
        EXPECT_EQ(Pack_Pixel(c.Format, 128, 128, 128), c.Grey);
        // A full field unpacks to 255 in every channel, not to its shifted value such as 248.
        EXPECT_EQ(Unpack_Pixel(c.Format, c.White), (TRgba{255, 255, 255, 255}));
        EXPECT_EQ(Unpack_Pixel(c.Format, c.Red).Red, 255);
        EXPECT_TRUE(Is_Supported_Format(c.Format));
    }
    // Green 0x0FE0 shares bit 11 with red 0xF800, and red 0x1F800 reaches bit 16, past a 16-bit
    // pixel; both are refused.
    TPixel_Format overlapping = Rgb_565_Format();
    overlapping.Green_Mask = 0x0FE0;
    EXPECT_FALSE(Is_Supported_Format(overlapping));
    TPixel_Format too_wide = Rgb_565_Format();
    too_wide.Red_Mask = 0x1F800;
    EXPECT_FALSE(Is_Supported_Format(too_wide));
}

TEST(Memory_Surface_Device, Surfaces_Are_Refused_For_Bad_Sizes_And_Formats) {
    TMemory_Device_Settings settings;
    settings.Max_Side = 1024;
    TMemory_Surface_Device device(settings);
    TSurface_Desc d;
    d.Flags = Desc_Caps | Desc_Width | Desc_Height;
    d.Caps.Caps = Caps_Offscreen_Plain;
    std::shared_ptr<TDevice_Surface> s;
    EXPECT_EQ(device.Create_Surface(d, s), Device_Invalid_Params); // zero size
    d.Width = 2000;
    d.Height = 10;
    // 2000 is over Max_Side 1024, and the device answers out of memory rather than invalid
    // parameters.
    EXPECT_EQ(device.Create_Surface(d, s), Device_Out_Of_Memory);
    d.Width = 10;
    d.Flags |= Desc_Pixel_Format;
    d.Pixel_Format.Bit_Count = 12;
    EXPECT_EQ(device.Create_Surface(d, s), Device_Invalid_Pixel_Format);
    EXPECT_EQ(s, nullptr);
    // A primary surface gives no size or format and gets 800 x 600 XRGB 8888 from the device.
    d.Flags = Desc_Caps;
    d.Caps.Caps = Caps_Primary_Surface;
    ASSERT_EQ(device.Create_Surface(d, s), Device_Ok);
    TSurface_Desc got;
    ASSERT_EQ(s->Get_Surface_Desc(got), Device_Ok);
    EXPECT_EQ(got.Width, 800u);
    EXPECT_EQ(got.Height, 600u);
    EXPECT_EQ(got.Pixel_Format, Xrgb_8888_Format());
}

TEST(Memory_Surface_Device, Blits_Refuse_Bad_Rectangles_Mismatched_Formats_And_Busy_Surfaces) {
    TMemory_Surface_Device device;
    auto dest = Make(device, 8, 8);
    auto source = Make(device, 4, 4);
    auto other = Make(device, 4, 4, Xrgb_8888_Format());
    Fill(*source, nullptr, 0x1234);
    // Rectangles are left, top, right, bottom with the far edges exclusive: outside reaches x = 5
    // on a 4-wide source, empty has left equal to right, and placing the 4-wide source at x = 5 or
    // x = -1 leaves the 8-wide destination.
    const TRect outside{2, 2, 5, 4};
    const TRect empty{1, 1, 1, 3};
    const TRect whole{0, 0, 4, 4};
    EXPECT_EQ(dest->Blt_Fast(0, 0, source.get(), &outside, 0), Device_Invalid_Rect);
    EXPECT_EQ(dest->Blt_Fast(0, 0, source.get(), &empty, 0), Device_Invalid_Rect);
    EXPECT_EQ(dest->Blt_Fast(5, 0, source.get(), &whole, 0), Device_Invalid_Rect);
    EXPECT_EQ(dest->Blt_Fast(-1, 0, source.get(), &whole, 0), Device_Invalid_Rect);
    // RGB 565 onto XRGB 8888 is refused; blits do not convert between formats.
    EXPECT_EQ(dest->Blt_Fast(0, 0, other.get(), nullptr, 0), Device_Invalid_Pixel_Format);
    const TRect past{6, 6, 9, 8};
    EXPECT_EQ(dest->Blt(&past, nullptr, nullptr, Blt_Color_Fill, 1), Device_Invalid_Rect);
    TSurface_Desc d;
    ASSERT_EQ(source->Lock(nullptr, d), Device_Ok);
    // While the source is locked, a blit from it and a second lock both answer busy, and a second
    // unlock answers not locked.
    EXPECT_EQ(dest->Blt_Fast(0, 0, source.get(), nullptr, 0), Device_Surface_Busy);
    EXPECT_EQ(source->Lock(nullptr, d), Device_Surface_Busy);
    ASSERT_EQ(source->Unlock(), Device_Ok);
    EXPECT_EQ(source->Unlock(), Device_Not_Locked);
    // Nothing of the refused blits reached the destination.
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 8; ++x) ASSERT_EQ(Pixel(*dest, x, y), 0u);
    // The 4 x 4 source placed at (4, 4) covers 4 to 7, so (7, 7) takes its fill and (3, 3) stays
    // 0.
    EXPECT_EQ(dest->Blt_Fast(4, 4, source.get(), nullptr, 0), Device_Ok);
    EXPECT_EQ(Pixel(*dest, 7, 7), 0x1234u);
    EXPECT_EQ(Pixel(*dest, 3, 3), 0u);
}

TEST(Memory_Surface_Device, Colour_Keys_Stretching_And_Overlapping_Blits) {
    TMemory_Surface_Device device;
    auto source = Make(device, 2, 2, Xrgb_8888_Format());
    auto dest = Make(device, 4, 4, Xrgb_8888_Format());
    const TRect left_column{0, 0, 1, 2};
    Fill(*source, nullptr, 0xFF00FF);
    // The source's left column becomes green 0x00AA00 and its right column stays magenta, the
    // colour the key then marks to skip.
    Fill(*source, &left_column, 0x00AA00);
    const TColor_Key key{0xFF00FF, 0xFF00FF};
    ASSERT_EQ(source->Set_Color_Key(Color_Key_Src_Blt, &key), Device_Ok);
    Fill(*dest, nullptr, 0x111111);
    // Keyed fast blit: the magenta column leaves the destination alone.
    ASSERT_EQ(dest->Blt_Fast(1, 1, source.get(), nullptr, Blt_Fast_Src_Color_Key), Device_Ok);
    EXPECT_EQ(Pixel(*dest, 1, 1), 0x00AA00u);
    EXPECT_EQ(Pixel(*dest, 2, 1), 0x111111u);
    // Unkeyed stretch over the whole destination: each source pixel covers 2 x 2.
    ASSERT_EQ(dest->Blt(nullptr, source.get(), nullptr, Blt_Wait), Device_Ok);
    // (1, 3) comes from source (0, 1), green; (2, 0) from source (1, 0), magenta, copied because
    // this blit passes no key flag.
    EXPECT_EQ(Pixel(*dest, 1, 3), 0x00AA00u);
    EXPECT_EQ(Pixel(*dest, 2, 0), 0xFF00FFu);
    // A surface blitted onto itself reads the pixels from before the copy.
    const TRect top_row{0, 0, 4, 1};
    Fill(*dest, &top_row, 0x000001);
    const TRect first_two{0, 0, 2, 4};
    // Columns 0 and 1 move one step right: (2, 0) takes the old (1, 0), the filled 1, and (2, 1)
    // the old (1, 1), green from the stretch.
    ASSERT_EQ(dest->Blt_Fast(1, 0, dest.get(), &first_two, 0), Device_Ok);
    EXPECT_EQ(Pixel(*dest, 2, 0), 0x000001u);
    EXPECT_EQ(Pixel(*dest, 2, 1), 0x00AA00u);
}

TEST(Memory_Surface_Device, Mip_Map_Chains_Flipping_And_The_Screen_Presenter) {
    TMemory_Surface_Device device;
    TSurface_Desc d;
    d.Flags = Desc_Caps | Desc_Width | Desc_Height | Desc_Mip_Map_Count | Desc_Pixel_Format;
    d.Caps.Caps = Caps_Texture | Caps_Mip_Map | Caps_Complex;
    d.Width = 8;
    d.Height = 2;
    d.Mip_Map_Count = 4;
    d.Pixel_Format = Rgb_565_Format();
    std::shared_ptr<TDevice_Surface> level;
    ASSERT_EQ(device.Create_Surface(d, level), Device_Ok);
    std::vector<uint32_t> widths;
    while (level) {
        TSurface_Desc got;
        level->Get_Surface_Desc(got);
        // Each level halves both sides down to 1: 8 x 2, 4 x 1, 2 x 1, 1 x 1, recorded as width *
        // 10 + height.
        widths.push_back(got.Width * 10 + got.Height);
        std::shared_ptr<TDevice_Surface> next;
        // The chain ends when the smallest level answers that no further mip level is attached.
        if (level->Get_Attached_Surface({Caps_Texture | Caps_Mip_Map, 0}, next) != Device_Ok) break;
        level = next;
    }
    EXPECT_EQ(widths, (std::vector<uint32_t>{82, 41, 21, 11}));

    auto presenter = std::make_shared<TRecording_Presenter>();
    device.Set_Presenter(presenter);
    TSurface_Desc p;
    p.Flags = Desc_Caps | Desc_Back_Buffer_Count;
    p.Caps.Caps = Caps_Primary_Surface | Caps_Flip | Caps_Complex;
    p.Back_Buffer_Count = 1;
    std::shared_ptr<TDevice_Surface> primary, back;
    // One back buffer is chained to the primary; drawing on it shows nothing until Flip hands the
    // new front to the presenter.
    ASSERT_EQ(device.Create_Surface(p, primary), Device_Ok);
    ASSERT_EQ(primary->Get_Attached_Surface({Caps_Back_Buffer, 0}, back), Device_Ok);
    Fill(*back, nullptr, 0x123456);
    EXPECT_EQ(presenter->Shown, 0); // the back buffer is not on screen
    ASSERT_EQ(primary->Flip(), Device_Ok);
    EXPECT_EQ(presenter->Shown, 1);
    EXPECT_EQ(presenter->First_Pixel, 0x123456u);
    // After the swap the back buffer is the former front, never filled, so it reads 0; the back
    // buffer itself cannot flip.
    EXPECT_EQ(Pixel(*back, 0, 0), 0u);
    EXPECT_EQ(back->Flip(), Device_Not_Found);
}

TEST(Memory_Surface_Device, The_Fault_Injector_Fails_Chosen_Calls_And_Answers_Still_Drawing) {
    TMemory_Surface_Device device;
    auto s = Make(device, 2, 2);
    // The second Lock fails with the given code, and the next three Blt calls answer
    // Device_Still_Drawing.
    device.Faults().Fail(TDevice_Call::Lock, 2, Device_Surface_Lost);
    device.Faults().Still_Drawing(TDevice_Call::Blt, 3);
    TSurface_Desc d;
    EXPECT_EQ(s->Lock(nullptr, d), Device_Ok);
    EXPECT_EQ(s->Unlock(), Device_Ok);
    EXPECT_EQ(s->Lock(nullptr, d), Device_Surface_Lost);
    EXPECT_EQ(s->Unlock(), Device_Not_Locked); // the failed lock took nothing
    EXPECT_EQ(s->Lock(nullptr, d), Device_Ok);
    s->Unlock();
    int tries = 0;
    TDevice_Result r;
    do {
        ++tries;
        r = s->Blt(nullptr, nullptr, nullptr, Blt_Color_Fill, 7);
    } while (r == Device_Still_Drawing);
    EXPECT_EQ(r, Device_Ok);
    // Three still-drawing answers and then success make four tries, and the call count includes
    // all four.
    EXPECT_EQ(tries, 4);
    EXPECT_EQ(device.Faults().Calls(TDevice_Call::Blt), 4u);
    // Call number 0 fails every Create_Surface until Clear.
    device.Faults().Fail(TDevice_Call::Create_Surface, 0, Device_Out_Of_Memory);
    TSurface_Desc c;
    c.Flags = Desc_Width | Desc_Height;
    c.Width = c.Height = 1;
    std::shared_ptr<TDevice_Surface> none;
    EXPECT_EQ(device.Create_Surface(c, none), Device_Out_Of_Memory);
    EXPECT_EQ(device.Create_Surface(c, none), Device_Out_Of_Memory);
    device.Faults().Clear();
    EXPECT_EQ(device.Create_Surface(c, none), Device_Ok);
}

TEST(Surface_Png, A_Surface_Is_Written_As_A_Png_With_Its_Colours) {
    TMemory_Surface_Device device;
    auto s = Make(device, 3, 2, Rgb_565_Format());
    const TRect corner{2, 1, 3, 2};
    Fill(*s, nullptr, Pack_Pixel(Rgb_565_Format(), 255, 0, 0));
    Fill(*s, &corner, Pack_Pixel(Rgb_565_Format(), 0, 0, 255));
    TTemp_Folder folder;
    const std::string file = folder.Path() + "surface.png";
    ASSERT_TRUE(Save_Surface_Png(*s, file));
    std::ifstream in(file, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // After the 8-byte signature, IHDR's length sits at 8, its type at 12, and its 13 data bytes
    // and CRC end at 33, so IDAT's length is at 33 to 36, its type at 37 and its data from 41.
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(png.substr(37, 4), "IDAT");
    // Only the low two bytes of the big-endian IDAT length are read, which is enough for an image
    // this small.
    const auto idat_size = static_cast<size_t>(static_cast<uint8_t>(png[36]) | static_cast<uint8_t>(png[35]) << 8);
    // Each decoded row is one filter byte plus 3 pixels of 4 bytes, and there are 2 rows.
    std::string raw(2 * (1 + 3 * 4), '\0');
    uLongf raw_size = raw.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &raw_size,
                         reinterpret_cast<const Bytef*>(png.data() + 41), idat_size),
              Z_OK);
    EXPECT_EQ(raw.substr(1, 4), std::string("\xFF\x00\x00\xFF", 4));
    // Row 1 starts at 13; after its filter byte, pixel 2 starts 8 bytes on and is opaque blue, so
    // the 565 fields are written back at full 255.
    EXPECT_EQ(raw.substr(13 + 1 + 8, 4), std::string("\x00\x00\xFF\xFF", 4));
    // A surface that cannot be locked gives no picture.
    device.Faults().Fail(TDevice_Call::Lock, 1, Device_Surface_Lost);
    EXPECT_FALSE(Save_Surface_Png(*s, file));
}
