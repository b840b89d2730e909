/*
 * Checks that bitmap files written by Save_Bitmap_File read back pixel for pixel with and without
 * a palette, that a hand-built top-down 4-bit file loads in screen order, and that damaged or
 * missing files make Load_Bitmap_File fail. On failure the target bitmap keeps its old size and
 * pixels. Pattern and Top_Down_4_Bit build the inputs and Expect_Same compares two bitmaps.
 */
#include "Test_Support.h"
#include "core/errors/Errors.h"
#include "media/images/Bitmap.h"

#include <gtest/gtest.h>

namespace {
// With Many_Colours every pixel gets its own mix of channels. Without it only two colours appear,
// magenta wherever x + y is a multiple of 3, so the saver can use a palette.
TBitmap Pattern(int32_t W, int32_t H, bool Many_Colours) {
    TBitmap b(W, H);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            b.Set_Pixel(x, y,
                        Many_Colours ? Make_Color(static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5),
                                                  static_cast<uint8_t>(x + y))
                                     : ((x + y) % 3 == 0 ? Color_Magenta : Make_Color(10, 20, 30)));
    return b;
}

// ASSERT stops at the first difference, and the streamed coordinates name the pixel that differs.
void Expect_Same(const TBitmap& A, const TBitmap& B) {
    ASSERT_EQ(A.Width(), B.Width());
    ASSERT_EQ(A.Height(), B.Height());
    for (int32_t y = 0; y < A.Height(); ++y)
        for (int32_t x = 0; x < A.Width(); ++x) ASSERT_EQ(A.Pixel(x, y), B.Pixel(x, y)) << x << "," << y;
}

// A 2 x 2 file written by hand: top-down, 4 bits per pixel, two palette entries.
std::string Top_Down_4_Bit() {
    std::string b = "BM";
    auto u32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&b](uint16_t v) {
        b.push_back(static_cast<char>(v & 0xFF));
        b.push_back(static_cast<char>(v >> 8));
    };
    // Total size is 70: a 14-byte file header, a 40-byte info header, two 4-byte palette entries,
    // then two pixel rows, each padded to 4 bytes.
    u32(14 + 40 + 8 + 8);
    u32(0);
    // Pixel data starts after both headers and the palette, at offset 62.
    u32(14 + 40 + 8);
    u32(40);
    u32(2);
    // A negative height marks rows stored top row first.
    u32(static_cast<uint32_t>(-2));
    u16(1);
    u16(4);
    // Writes the six remaining info-header fields as zero, except the fifth, the colours-used
    // count, which is 2.
    for (int i = 0; i < 6; ++i) u32(i == 4 ? 2 : 0);
    u32(0x00FF0000); // index 0: red (stored blue, green, red)
    u32(0x000000FF); // index 1: blue
    // In 4-bit data the high nibble is the left pixel, so 0x10 gives index 1 then index 0.
    b += std::string("\x10\x00\x00\x00", 4); // top row: blue, red
    b += std::string("\x01\x00\x00\x00", 4); // bottom row: red, blue
    return b;
}
} // namespace

TEST(Bitmap, Saved_Files_Read_Back_Alike_With_And_Without_A_Palette) {
    TTemp_Folder folder;
    for (bool many : {false, true}) {
        SCOPED_TRACE(many ? "24 bits" : "8-bit palette");
        const TBitmap original = Pattern(13, 7, many); // odd width: padded rows
        const std::string path = folder.Path() + "p.bmp";
        ASSERT_TRUE(Save_Bitmap_File(path, original));
        TBitmap read;
        ASSERT_TRUE(Load_Bitmap_File(path, read));
        Expect_Same(original, read);
        // Rows are padded to 4 bytes: at 24 bits 13 × 3 = 39 becomes 40, and at 8 bits 13 becomes
        // 16, for 7 rows each.
        const size_t expected_data = many ? 7 * 40 : 7 * 16;
        // The bound allows the 54 header bytes plus at most a full 256-entry palette of 4 bytes
        // each on top of the pixel data.
        EXPECT_LT(folder.Read("p.bmp").size(), 54 + 1024 + expected_data + 1);
    }
}

TEST(Bitmap, Top_Down_Palette_Files_Read_In_Screen_Order) {
    TTemp_Folder folder;
    TBitmap read;
    ASSERT_TRUE(Load_Bitmap_File(folder.Write("t.bmp", Top_Down_4_Bit()), read));
    EXPECT_EQ(read.Pixel(0, 0), Make_Color(0, 0, 255));
    EXPECT_EQ(read.Pixel(1, 0), Make_Color(255, 0, 0));
    EXPECT_EQ(read.Pixel(0, 1), Make_Color(255, 0, 0));
    EXPECT_EQ(read.Pixel(1, 1), Make_Color(0, 0, 255));
}

TEST(Bitmap, Damaged_Or_Missing_Files_Fail_And_Leave_The_Bitmap_Alone) {
    TTemp_Folder folder;
    const std::string good = Top_Down_4_Bit();
    std::string compressed = good;
    // Offset 30 is the low byte of the compression field (14 + 16), and 2 there asks for
    // run-length data together with the negative height.
    compressed[30] = 2;
    std::string huge = good;
    // Offset 19 is the top byte of the width field, making the width about 0x7F000002.
    huge[19] = 0x7F; // width far past any skin
    const std::pair<const char*, std::string> cases[] = {
        {"not a bitmap", "PK" + good.substr(2)},
        {"truncated pixels", good.substr(0, good.size() - 1)},
        {"truncated header", good.substr(0, 30)},
        {"run-length from the top down", compressed},
        {"huge", huge},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        TBitmap kept(3, 3, Color_Green);
        // Each failing load must leave the 3 by 3 green bitmap exactly as it was.
        EXPECT_FALSE(Load_Bitmap_File(folder.Write("bad.bmp", bytes), kept));
        EXPECT_EQ(kept.Width(), 3);
        EXPECT_EQ(kept.Pixel(2, 2), Color_Green);
    }
    TBitmap kept;
    EXPECT_FALSE(Load_Bitmap_File(folder.Path() + "missing.bmp", kept));
    // A default bitmap that failed to load still has no pixels, so reading one throws.
    EXPECT_THROW(kept.Pixel(0, 0), ERange_Error);
}
