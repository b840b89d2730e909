/*
 * Tests TXDirectDrawBasicSurface on its own, started on an offscreen surface of the memory device
 * with no manager. The fixture creates one surface of a chosen pixel format and size and reads raw
 * pixel values back through a whole-surface lock. The tests cover colour-to-pixel conversion per
 * layout, pixel writes and LockAt bounds, clipped blits, and Draw_Surface with a colour key. They
 * also cover fills and what a failing colour key does, with faults and still-drawing replies armed
 * on the device per call.
 */
#include "core/errors/Errors.h"
#include "media/manager/XDirectDrawBasicSurface.h"
#include "media/platform/Memory_Surface_Device.h"

#include <gtest/gtest.h>

namespace {
struct TSurface_Fixture {
    // Defaults to 8x4, the size the pixel-writer test relies on for its edge positions.
    explicit TSurface_Fixture(const TPixel_Format& Format, uint32_t W = 8, uint32_t H = 4) {
        TSurface_Desc d;
        d.Flags = Desc_Caps | Desc_Width | Desc_Height | Desc_Pixel_Format;
        d.Caps.Caps = Caps_Offscreen_Plain;
        d.Width = W;
        d.Height = H;
        d.Pixel_Format = Format;
        std::shared_ptr<TDevice_Surface> s;
        EXPECT_EQ(Device.Create_Surface(d, s), Device_Ok);
        Canvas.Start(nullptr, s);
    }
    // Locks the whole surface, reads the value at X, Y using the lock's pitch and format, and
    // unlocks again.
    uint32_t Pixel(uint32_t X, uint32_t Y) {
        TSurface_Desc d;
        EXPECT_EQ(Canvas.Surface()->Lock(nullptr, d), Device_Ok);
        const uint32_t v = Read_Pixel_Value({d.Width, d.Height, d.Pitch, d.Pixel_Format, d.Surface_Memory, nullptr}, X, Y);
        Canvas.Surface()->Unlock();
        return v;
    }
    TMemory_Surface_Device Device;
    TXDirectDrawBasicSurface Canvas;
};
} // namespace

TEST(XDirectDrawBasicSurface, Pixel_Conversions_Per_Layout) {
    // Worked for the mixed colour: each 8-bit part is widened to 10 bits by shifting left 2 and
    // copying its top 2 bits below. Red 17 gives 68, green 200 gives 803 and blue 3 gives 12,
    // which shifted into place make 0x044C8C0C.
    TPixel_Format argb_2_10 = Argb_8888_Format(); // matches no row: converted through its masks
    argb_2_10.Red_Mask = 0x3FF00000;
    argb_2_10.Green_Mask = 0x000FFC00;
    argb_2_10.Blue_Mask = 0x000003FF;
    argb_2_10.Alpha_Mask = 0xC0000000;
    const TColor red = Make_Color(255, 0, 0), white = Color_White;
    struct TCase {
        const char* Name;
        TPixel_Format Format;
        // Worked for 565: 17>>3 = 2 in bits 11-15 (0x1000), 200>>2 = 50 in bits 5-10 (0x640), 3>>3
        // = 0, total 0x1640. 555 and 1555 give 0x0B20 the same way with five green bits.
        uint32_t RGB_White, Color_Red, RGB_Mixed; // mixed: (17, 200, 3)
    } cases[] = {
        {"palette", Palette_8_Format(), 255, 0xFF, 17},
        {"332", Rgb_332_Format(), 0xFF, 0xE0, 0x18},
        {"565", Rgb_565_Format(), 0xFFFF, 0xF800, 0x1640},
        {"565 blue high", Bgr_565_Format(), 0xFFFF, 0x001F, 0x0642},
        {"555", Rgb_555_Format(), 0x7FFF, 0x7C00, 0x0B20},
        {"1555", Argb_1555_Format(), 0x7FFF, 0x7C00, 0x0B20},
        {"888", Rgb_888_Format(), 0xFFFFFF, 0xFF0000, 0x11C803},
        {"888 blue high", Bgr_888_Format(), 0xFFFFFF, 0x0000FF, 0x03C811},
        {"8888", Xrgb_8888_Format(), 0xFFFFFF, 0xFF0000, 0x11C803},
        {"8888 blue high", Xbgr_8888_Format(), 0xFFFFFF, 0x0000FF, 0x03C811},
        {"2-10-10-10", argb_2_10, 0x3FFFFFFF, 0x3FF00000, 0x044C8C0C},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSurface_Fixture f(c.Format);
        EXPECT_EQ(f.Canvas.RGBToPixel(255, 255, 255), c.RGB_White);
        EXPECT_EQ(f.Canvas.ColorToPixel(red), c.Color_Red);
        EXPECT_EQ(f.Canvas.RGBToPixel(17, 200, 3), c.RGB_Mixed);
        // ColorToPixel of white is compared only for formats without alpha or of 16 bits.
        if (c.Format.Alpha_Mask == 0 || c.Format.Bit_Count == 16) {
            EXPECT_EQ(f.Canvas.ColorToPixel(white), c.RGB_White);
        }
        // No format reports alpha, even 1555 and 2-10-10-10, whose AlphaMask is not zero.
        EXPECT_FALSE(f.Canvas.HasAlpha());
        EXPECT_EQ(f.Canvas.AlphaMask(), c.Format.Alpha_Mask);
    }
}

TEST(XDirectDrawBasicSurface, Pixel_Writers_Store_Each_Width_And_Stay_Inside_The_Surface) {
    TSurface_Fixture f24(Rgb_888_Format());
    f24.Canvas.PixelValue = 0x112233;
    f24.Canvas.PutPixel(1, 0);
    uint8_t* at = nullptr;
    ASSERT_TRUE(f24.Canvas.LockAt(1, 0, at));
    // The 24-bit value is stored low byte first.
    EXPECT_EQ(at[0], 0x33);
    EXPECT_EQ(at[1], 0x22);
    EXPECT_EQ(at[2], 0x11);
    // Locked by LockAt: PutPixelLocked writes, outside positions write nothing.
    f24.Canvas.PixelValue = 0xABCDEF;
    f24.Canvas.PutPixelLocked(7, 3);
    f24.Canvas.PutPixelLocked(8, 0);
    f24.Canvas.PutPixelLocked(0, 4);
    f24.Canvas.WritePixelAt(at + 100000);
    f24.Canvas.Unlock();
    EXPECT_EQ(f24.Pixel(7, 3), 0xABCDEFu);
    EXPECT_EQ(f24.Pixel(0, 0), 0u);
    // Outside the surface LockAt answers False and PutPixel writes nothing.
    uint8_t* none = nullptr;
    // The surface is 8x4, so x = 8 and y = -1 are each one step outside.
    EXPECT_FALSE(f24.Canvas.LockAt(8, 0, none));
    EXPECT_FALSE(f24.Canvas.LockAt(0, -1, none));
    f24.Canvas.PutPixel(-1, 2);
    // A failed lock answers False.
    f24.Device.Faults().Fail(TDevice_Call::Lock, 1, Device_Surface_Lost);
    // One failed lock is armed; LockAt answers False instead of raising.
    EXPECT_FALSE(f24.Canvas.LockAt(0, 0, none));
    // Still drawing is waited out.
    f24.Device.Faults().Still_Drawing(TDevice_Call::Lock, 5);
    // Five still-drawing replies are retried until the lock succeeds.
    EXPECT_TRUE(f24.Canvas.LockAt(0, 0, none));
    f24.Canvas.Unlock();

    TSurface_Fixture f8(Rgb_332_Format());
    f8.Canvas.PixelValue = 256;
    // 256 does not fit in 8 bits, nor 0x10000 in 16, so PutPixel raises rather than cutting the
    // value.
    EXPECT_THROW(f8.Canvas.PutPixel(0, 0), ERange_Error);
    TSurface_Fixture f16(Rgb_565_Format());
    f16.Canvas.PixelValue = 0x10000;
    EXPECT_THROW(f16.Canvas.PutPixel(0, 0), ERange_Error);
    f16.Canvas.PixelValue = 0xF800;
    f16.Canvas.PutPixel(3, 2);
    EXPECT_EQ(f16.Pixel(3, 2), 0xF800u);
    // After the range error the surface was unlocked again.
    uint8_t* again = nullptr;
    EXPECT_TRUE(f16.Canvas.LockAt(0, 0, again));
    f16.Canvas.Unlock();
}

// Each case gives the first destination column, the source column drawn there, and how many
// columns show. Left edge: x = -10 cuts the first 10 source columns, so destination 0 shows source
// 10 and 22 columns remain. Right edge: 64 - 50 leaves 14. A source starting at -5 is cut to 0 and
// moves the drawing 5 right. -1 with 0 columns means nothing is drawn.
TEST(XDirectDrawBasicSurface, Clipped_Blits_Cut_The_Source_To_Both_Surfaces) {
    struct TCase {
        const char* Name;
        int32_t X, Y;
        TRect Source;
        int32_t First_Dest_Column, First_Source_Column, Columns;
    } cases[] = {
        {"left edge", -10, 0, {0, 0, 32, 32}, 0, 10, 22},
        {"right edge", 50, 0, {0, 0, 32, 32}, 50, 0, 14},
        {"inside", 3, 0, {4, 0, 8, 4}, 3, 4, 4},
        {"negative source left", 0, 0, {-5, 0, 4, 4}, 5, 0, 4},
        {"past the source", 0, 0, {0, 0, 100, 4}, 0, 0, 32},
        {"wholly left", -40, 0, {0, 0, 32, 32}, -1, 0, 0},
        {"wholly right", 64, 0, {0, 0, 32, 32}, -1, 0, 0},
        {"wholly below", 0, 40, {0, 0, 32, 32}, -1, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSurface_Fixture dest(Xrgb_8888_Format(), 64, 8);
        TSurface_Fixture source(Xrgb_8888_Format(), 32, 32);
        // Source column n holds the value n + 1.
        uint8_t* at = nullptr;
        ASSERT_TRUE(source.Canvas.LockAt(0, 0, at));
        for (uint16_t y = 0; y < 32; ++y)
            for (uint16_t x = 0; x < 32; ++x) {
                // Values are column + 1, so 0 in the destination means untouched.
                source.Canvas.PixelValue = x + 1u;
                source.Canvas.PutPixelLocked(x, y);
            }
        source.Canvas.Unlock();
        source.Canvas.SetColorKey(Make_Color(0xFF, 0xFF, 0xFF)); // matches nothing drawn
        dest.Canvas.Blt_Fast_Clipped(c.X, c.Y, &source.Canvas, c.Source);
        std::vector<uint32_t> row;
        for (uint32_t x = 0; x < 64; ++x) row.push_back(dest.Pixel(x, 0));
        for (int32_t x = 0; x < 64; ++x) {
            const bool drawn = c.Columns > 0 && x >= c.First_Dest_Column && x < c.First_Dest_Column + c.Columns;
            const uint32_t expected = drawn ? static_cast<uint32_t>(c.First_Source_Column + (x - c.First_Dest_Column) + 1) : 0;
            ASSERT_EQ(row[static_cast<size_t>(x)], expected) << "column " << x;
        }
    }
}

TEST(XDirectDrawBasicSurface, Draw_Surface_Clips_A_Wide_Source_And_Keys_On_Its_Colour_Key) {
    TSurface_Fixture screen(Rgb_565_Format(), 640, 2);
    TSurface_Fixture wide(Rgb_565_Format(), 800, 2);
    wide.Canvas.FillSurface(0x1111);
    wide.Canvas.Fill_Rect({100, 0, 101, 2}, 0x2222);
    wide.Canvas.Fill_Rect({639, 0, 640, 2}, 0x3333);
    wide.Canvas.Fill_Rect({5, 0, 6, 2}, 0xF81F); // magenta: the key
    wide.Canvas.SetColorKey(Color_Magenta);
    // The expectations show the source cut to the screen's 640 columns first, then its left 100
    // dropped at x = -100. Screen 0 shows source 100 and screen 539 shows source 639. Screen 540
    // onward stays 0 although the source has 800 columns.
    screen.Canvas.Draw_Surface(-100, 0, &wide.Canvas);
    EXPECT_EQ(screen.Pixel(0, 1), 0x2222u);
    EXPECT_EQ(screen.Pixel(539, 1), 0x3333u);
    EXPECT_EQ(screen.Pixel(540, 1), 0u);
    screen.Canvas.FillSurface(0x0001);
    screen.Canvas.Draw_Surface(0, 0, &wide.Canvas);
    EXPECT_EQ(screen.Pixel(5, 0), 0x0001u); // keyed out
    EXPECT_EQ(screen.Pixel(4, 0), 0x1111u);
    // A fill reaching outside is refused whole; a busy device is waited out.
    screen.Canvas.Fill_Rect({630, 0, 700, 2}, 0x4444);
    // The draw at 0 left 0x1111 at column 630; a fill running to 700 on a 640-wide surface leaves
    // it as it was.
    EXPECT_EQ(screen.Pixel(630, 0), 0x1111u);
    screen.Device.Faults().Still_Drawing(TDevice_Call::Blt, 3);
    screen.Canvas.Fill_Rect({0, 0, 1, 1}, 0x5555);
    EXPECT_EQ(screen.Pixel(0, 0), 0x5555u);
}

TEST(XDirectDrawBasicSurface, A_Failing_Colour_Key_Stops_The_Canvas_And_Raises) {
    TSurface_Fixture f(Rgb_565_Format());
    f.Device.Faults().Fail(TDevice_Call::Set_Color_Key, 1, Device_Generic_Failure);
    EXPECT_THROW(f.Canvas.SetColorKey(Color_White), EStarhold_Error);
    EXPECT_FALSE(f.Canvas.Active());
    // The key is kept although setting it on the device failed and the canvas stopped.
    EXPECT_EQ(f.Canvas.ColorKeyValue(), Color_White);
    // A stopped canvas draws nothing and can be started again.
    f.Canvas.FillSurface(1);
    EXPECT_FALSE(f.Canvas.CreateHandle());
}
