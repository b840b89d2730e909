/*
 * Tests Decode_Bitmap three ways: fixture bitmap files compared pixel by pixel with PPM pictures
 * made from the same files, hand-built files that pin down channel scaling and colour table edge
 * cases, and damaged or refused files, which must leave both the output picture and the source
 * record untouched. The builders write a 14-byte file header and a 40-byte info header field by
 * field, then a colour table or masks, then the pixel data, so each case changes only the fields
 * it names. The fixture table lists every bitmap in the fixture folder, and the first test checks
 * that no file there is left out.
 */
#include "Image_Fixtures.h"
#include "Test_Support.h"
#include "media/images/Bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace {
// Bitmap files of every kind, each with the picture ImageMagick reads from
// it beside it (tests/media/images/bitmaps/make-bitmaps wrote both).
const std::string Fixture_Folder = std::string(STARHOLD_SOURCE_DIR) + "/tests/media/images/bitmaps/";

std::string Read_Bytes(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    // A missing fixture fails here; the read then returns an empty string, which the decoder
    // refuses.
    EXPECT_TRUE(in) << Path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A binary 8-bit PPM ("P6"), as ImageMagick writes it.
TBitmap Read_PPM(const std::string& Bytes) {
    std::istringstream in(Bytes);
    std::string magic;
    int32_t width = 0, height = 0, maximum = 0;
    in >> magic >> width >> height >> maximum;
    // Skips the single whitespace byte after the maximum; without it every pixel would be read one
    // byte off.
    in.get();
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(maximum, 255);
    TBitmap picture(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            char rgb[3] = {};
            in.read(rgb, 3);
            picture.Set_Pixel(x, y,
                              Make_Color(static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]),
                                         static_cast<uint8_t>(rgb[2])));
        }
    EXPECT_TRUE(in) << "short PPM";
    return picture;
}

// Values such as -1 become the byte 0xFF through the char cast.
std::string Bytes_Of(std::initializer_list<int> Values) {
    std::string b;
    for (int v : Values)
        b.push_back(static_cast<char>(v));
    return b;
}
std::string Words_Of(std::initializer_list<uint32_t> Values) {
    std::string b;
    for (uint32_t v : Values)
        Put32(b, v);
    return b;
}

// A bitmap file with a 40-byte header: Table (colour table or masks) after
// the header, then Data.
std::string Bitmap_Bytes(int32_t Width, int32_t Height, uint16_t Bits, uint32_t Compression,
                         uint32_t Colours_Used, const std::string& Table, const std::string& Data) {
    // Pixel data follows the 14-byte file header, the 40-byte info header and the table.
    const auto offset = static_cast<uint32_t>(14 + 40 + Table.size());
    std::string b = "BM";
    Put32(b, offset + static_cast<uint32_t>(Data.size()));
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, static_cast<uint32_t>(Width));
    Put32(b, static_cast<uint32_t>(Height));
    Put16(b, 1);
    Put16(b, Bits);
    Put32(b, Compression);
    Put32(b, static_cast<uint32_t>(Data.size()));
    // Both resolution fields get the same value.
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, Colours_Used);
    Put32(b, 0);
    return b + Table + Data;
}

// Colour tables: the first entry is not black, so that pixels that take it
// are told from those that read as black.
const std::string Two_Colours = Words_Of({0x405060, 0xFF0000});
const std::string Sixteen_Colours = [] {
    std::string t;
    for (uint32_t i = 0; i < 16; ++i)
        Put32(t, i == 0 ? 0x405060 : i * 0x0F0F0F);
    return t;
}();

std::string Run_Length_8(int32_t Width, int32_t Height, const std::string& Runs) {
    // Compression 1 with 8 bits and two colours used.
    return Bitmap_Bytes(Width, Height, 8, 1, 2, Two_Colours, Runs);
}
std::string Run_Length_4(int32_t Width, int32_t Height, const std::string& Runs) {
    // Compression 2 with 4 bits and sixteen colours used.
    return Bitmap_Bytes(Width, Height, 4, 2, 16, Sixteen_Colours, Runs);
}
std::string Bit_Fields(uint16_t Bits, uint32_t Red, uint32_t Green, uint32_t Blue,
                       const std::string& Pixels) {
    // Compression 3 with the masks where a table would go; the width follows from the bytes, so 4
    // bytes at 16 bits give 2 pixels.
    return Bitmap_Bytes(static_cast<int32_t>(Pixels.size() * 8 / Bits), 1, Bits, 3, 0,
                        Words_Of({Red, Green, Blue}), Pixels);
}

uint8_t Channel(TColor C, int I) {
    return static_cast<uint8_t>(C >> (8 * I));
}

void Expect_Refused(const std::string& Bytes) {
    // Filled with values a decoder would not produce, so any write before a refusal shows in the
    // checks.
    TBitmap kept(2, 2, Color_Green);
    TBitmap_Source source{7, {Color_White}};
    EXPECT_FALSE(Decode_Bitmap(Bytes, kept, &source));
    EXPECT_EQ(kept.Width(), 2);
    EXPECT_EQ(kept.Pixel(1, 1), Color_Green);
    EXPECT_EQ(source.Bits_Per_Pixel, 7);
}

struct TFixture {
    const char* Name;
    uint16_t Bits_Per_Pixel;
    // Expected colour table size; 0 where the file has no table.
    size_t Table_Entries;
    // Bits compared of each channel (red, green, blue). ImageMagick fills the
    // low bits of a channel narrower than 5 bits with zeros where the loader
    // repeats the channel's bits: there only the bits the file holds are
    // compared.
    int Channel_Bits[3] = {8, 8, 8};
};

// short_palette_8 has only 3 entries, and the escape fixtures 11, so shorter tables are covered
// beside the full ones.
const TFixture Fixtures[] = {
    {"core_1", 1, 2},
    {"core_4", 4, 16},
    {"core_8", 8, 256},
    {"core_24", 24, 0},
    {"info_1", 1, 2},
    {"info_4", 4, 16},
    {"rle8", 8, 256},
    {"rle8_v5", 8, 256},
    {"rle8_escapes", 8, 11},
    {"rle4_escapes", 4, 11},
    {"short_palette_8", 8, 3},
    {"v5_8", 8, 256},
    {"v4_24", 24, 0},
    {"v5_24", 24, 0},
    {"top_down_24", 24, 0},
    {"rgb16", 16, 0},
    {"v5_555", 16, 0},
    {"v5_565", 16, 0},
    {"bitfields_565", 16, 0},
    {"top_down_565", 16, 0},
    {"bitfields_444", 16, 0, {4, 4, 4}},
    {"rgb32", 32, 0},
    {"bitfields_32_bgr", 32, 0},
    {"v4_32", 32, 0},
    {"v5_32", 32, 0},
};
} // namespace

TEST(Bitmap_Decoder, Every_Kind_Reads_As_Another_Decoder_Reads_It) {
    std::set<std::string> listed;
    for (const TFixture& f : Fixtures) {
        SCOPED_TRACE(f.Name);
        listed.insert(std::string(f.Name) + ".bmp");
        TBitmap picture;
        TBitmap_Source source;
        ASSERT_TRUE(Decode_Bitmap(Read_Bytes(Fixture_Folder + f.Name + ".bmp"), picture, &source));
        EXPECT_EQ(source.Bits_Per_Pixel, f.Bits_Per_Pixel);
        EXPECT_EQ(source.Color_Table.size(), f.Table_Entries);
        const TBitmap reference = Read_PPM(Read_Bytes(Fixture_Folder + f.Name + ".ppm"));
        ASSERT_EQ(picture.Width(), reference.Width());
        ASSERT_EQ(picture.Height(), reference.Height());
        for (int32_t y = 0; y < picture.Height(); ++y)
            for (int32_t x = 0; x < picture.Width(); ++x)
                for (int c = 0; c < 3; ++c) {
                    // For a 4-bit channel drop is 4, so only the top 4 bits of each channel are
                    // compared.
                    const int drop = 8 - f.Channel_Bits[c];
                    ASSERT_EQ(Channel(picture.Pixel(x, y), c) >> drop,
                              Channel(reference.Pixel(x, y), c) >> drop)
                        << "pixel " << x << "," << y << " channel " << c;
                }
    }
    // A fixture added to the folder is compared too.
    for (const auto& entry : std::filesystem::directory_iterator(Fixture_Folder)) {
        if (entry.path().extension() == ".bmp") {
            EXPECT_TRUE(listed.count(entry.path().filename().string()))
                << entry.path().filename() << " is not listed";
        }
    }
}

TEST(Bitmap_Decoder, Channels_Scale_To_The_Full_Range_Whatever_Their_Width) {
    TBitmap picture;
    // 5-5-5 without masks: white is white, and the middle level 16 of 31 is 0x84.
    ASSERT_TRUE(Decode_Bitmap(
        Bitmap_Bytes(3, 1, 16, 0, 0, "", Bytes_Of({-1, 0x7F, 0x10, 0x42, 0x1F, 0x80, 0, 0})),
        picture));
    EXPECT_EQ(picture.Pixel(0, 0), Color_White);
    EXPECT_EQ(picture.Pixel(1, 0), Make_Color(0x84, 0x84, 0x84));
    EXPECT_EQ(picture.Pixel(2, 0), Make_Color(0, 0, 255)); // the unused top bit is ignored
    // 4-4-4 and 2-3-3 reach 255 too; 10-bit channels keep their top 8 bits.
    ASSERT_TRUE(Decode_Bitmap(
        Bit_Fields(16, 0x0F00, 0x00F0, 0x000F, Bytes_Of({0xFF, 0x0F, 0x58, 0x03})), picture));
    EXPECT_EQ(picture.Pixel(0, 0), Color_White);
    EXPECT_EQ(picture.Pixel(1, 0), Make_Color(0x33, 0x55, 0x88));
    ASSERT_TRUE(
        Decode_Bitmap(Bit_Fields(16, 0xC0, 0x38, 0x07, Bytes_Of({0xFF, 0, 0x4A, 0})), picture));
    EXPECT_EQ(picture.Pixel(0, 0), Color_White);
    EXPECT_EQ(picture.Pixel(1, 0), Make_Color(0x55, 0x24, 0x49));
    ASSERT_TRUE(Decode_Bitmap(
        Bit_Fields(32, 0x3FF00000, 0x000FFC00, 0x000003FF, Words_Of({0x3FFFFFFF, 0x20080200})),
        picture));
    EXPECT_EQ(picture.Pixel(0, 0), Color_White);
    EXPECT_EQ(picture.Pixel(1, 0), Make_Color(0x80, 0x80, 0x80));
    // A channel without bits is 0; the others read as usual.
    ASSERT_TRUE(Decode_Bitmap(Bit_Fields(32, 0, 0xFF00, 0xFF, Words_Of({0xFFFFFFFF})), picture));
    EXPECT_EQ(picture.Pixel(0, 0), Make_Color(0, 255, 255));
}

TEST(Bitmap_Decoder,
     Indexes_Past_A_Short_Table_Read_As_Black_And_Skipped_Runs_As_The_First_Colour) {
    TBitmap picture;
    TBitmap_Source source;
    // Two colours used, so index 2 is past the table; the fourth byte pads the 3-pixel row to 4.
    ASSERT_TRUE(Decode_Bitmap(Bitmap_Bytes(3, 1, 8, 0, 2, Two_Colours, Bytes_Of({0, 1, 2, 0})),
                              picture, &source));
    EXPECT_EQ(source.Color_Table.size(), 2u);
    EXPECT_EQ(picture.Pixel(0, 0), Make_Color(0x40, 0x50, 0x60));
    EXPECT_EQ(picture.Pixel(1, 0), Make_Color(255, 0, 0));
    EXPECT_EQ(picture.Pixel(2, 0), Color_Black);
    // Run-length: a run of index 5, then the picture ended with two pixels
    // and a row left.
    ASSERT_TRUE(Decode_Bitmap(Run_Length_8(3, 2, Bytes_Of({1, 5, 0, 1})), picture));
    EXPECT_EQ(picture.Pixel(0, 1), Color_Black);
    EXPECT_EQ(picture.Pixel(2, 1), Make_Color(0x40, 0x50, 0x60));
    EXPECT_EQ(picture.Pixel(0, 0), Make_Color(0x40, 0x50, 0x60));
}

TEST(Bitmap_Decoder, Damaged_Files_And_Kinds_The_Loader_Refuses_Are_Refused) {
    // A 2 × 2 picture at 24 bits: each 6-byte row pads to 8, 16 bytes in all.
    const std::string rgb = Bitmap_Bytes(2, 2, 24, 0, 0, "", std::string(16, '\x7F'));
    auto patched = [](std::string B, size_t At, std::initializer_list<int> Values) {
        for (int v : Values)
            B[At++] = static_cast<char>(v);
        return B;
    };
    const struct {
        const char* Name;
        std::string Bytes;
    } cases[] = {
        // Headers.
        {"header of 16 bytes", patched(rgb, 14, {16})},
        {"header longer than the file", patched(rgb, 14, {200})},
        {"core header at 16 bits", "BM" + Words_Of({26 + 8, 0, 26, 12}) +
                                       Bytes_Of({2, 0, 1, 0, 1, 0, 16, 0}) + std::string(8, '\0')},
        {"2 bits a pixel", Bitmap_Bytes(4, 1, 2, 0, 0, Words_Of({0, 0, 0, 0}), Words_Of({0}))},
        {"embedded JPEG", patched(rgb, 30, {4})},
        {"embedded PNG", patched(rgb, 30, {5})},
        {"masks with alpha",
         Bitmap_Bytes(1, 1, 32, 6, 0, Words_Of({0xFF0000, 0xFF00, 0xFF, 0}), Words_Of({0}))},
        {"zero width", patched(rgb, 18, {0})},
        {"width past the largest side", patched(rgb, 18, {0x01, 0x40})},
        {"the most negative height", patched(rgb, 22, {0, 0, 0, 0x80})},
        {"pixels past the end", rgb.substr(0, rgb.size() - 1)},
        {"pixel offset past the end", patched(rgb, 10, {0xFF, 0xFF})},
        {"colour table past the end", Bitmap_Bytes(1, 1, 8, 0, 0, Two_Colours, Words_Of({0}))},
        // Masks.
        {"masks at 24 bits", Bit_Fields(24, 0xFF0000, 0xFF00, 0xFF, std::string(4, '\0'))},
        {"masks at 8 bits",
         Bitmap_Bytes(1, 1, 8, 3, 0, Words_Of({0xE0, 0x1C, 0x03}), Words_Of({0}))},
        {"all masks empty", Bit_Fields(16, 0, 0, 0, Words_Of({0}))},
        {"overlapping masks", Bit_Fields(16, 0xF800, 0x0FE0, 0x001F, Words_Of({0}))},
        {"a mask with a gap", Bit_Fields(32, 0xFF0F00, 0x00F000, 0xFF, Words_Of({0}))},
        {"masks past the end",
         Bit_Fields(16, 0xF800, 0x07E0, 0x001F, Words_Of({0})).substr(0, 14 + 40 + 6)},
        // Run-length kinds.
        {"8-bit runs at 4 bits", Bitmap_Bytes(2, 1, 4, 1, 16, Sixteen_Colours, Bytes_Of({0, 1}))},
        {"4-bit runs at 8 bits", Bitmap_Bytes(2, 1, 8, 2, 2, Two_Colours, Bytes_Of({0, 1}))},
        {"top-down runs", patched(Run_Length_8(2, 1, Bytes_Of({0, 1})), 22, {-1, -1, -1, -1})},
        {"runs of a picture too large to expand", Run_Length_8(8192, 8192, Bytes_Of({0, 1}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Expect_Refused(c.Bytes);
    }
    // The same damage to 8-bit and 4-bit runs, in a picture 5 pixels wide
    // (stored rows of 8) and 2 high.
    const struct {
        const char* Name;
        std::string Runs_8, Runs_4;
    } runs[] = {
        {"no data", "", ""},
        {"a run cut after its count", Bytes_Of({3}), Bytes_Of({3})},
        {"an escape cut short", Bytes_Of({0}), Bytes_Of({0})},
        {"an absolute run cut short", Bytes_Of({0, 5, 1, 1, 1}), Bytes_Of({0, 5, 0x11})},
        {"an absolute run without its padding", Bytes_Of({0, 3, 1, 1, 1}),
         Bytes_Of({0, 5, 0x11, 0x11, 0x10})},
        {"a move cut short", Bytes_Of({0, 2, 1}), Bytes_Of({0, 2, 1})},
        {"data that ends with a row left", Bytes_Of({5, 1, 0, 0}), Bytes_Of({5, 0x11, 0, 0})},
        {"a run past the stored row", Bytes_Of({9, 1, 0, 1}), Bytes_Of({9, 0x11, 0, 1})},
        {"runs past the stored row", Bytes_Of({5, 1, 4, 1, 0, 1}),
         Bytes_Of({5, 0x11, 4, 0x11, 0, 1})},
        {"an absolute run past the stored row", Bytes_Of({4, 1, 0, 5, 1, 1, 1, 1, 1, 0, 0, 1}),
         Bytes_Of({4, 0x11, 0, 5, 0x11, 0x11, 0x10, 0, 0, 1})},
        {"a run above the top row", Bytes_Of({0, 0, 0, 0, 1, 1, 0, 1}),
         Bytes_Of({0, 0, 0, 0, 1, 0x11, 0, 1})},
        {"an end of line above the top row", Bytes_Of({0, 0, 0, 0, 0, 0, 0, 1}),
         Bytes_Of({0, 0, 0, 0, 0, 0, 0, 1})},
        {"a move past the stored row", Bytes_Of({0, 2, 9, 0, 0, 1}), Bytes_Of({0, 2, 9, 0, 0, 1})},
        {"a move above the top row", Bytes_Of({0, 2, 0, 3, 0, 1}), Bytes_Of({0, 2, 0, 3, 0, 1})},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.Name);
        Expect_Refused(Run_Length_8(5, 2, r.Runs_8));
        Expect_Refused(Run_Length_4(5, 2, r.Runs_4));
    }
    // Each run just inside those bounds is whole.
    TBitmap picture;
    // The 8-bit runs fill a stored row of 8, move up one row and end that line; the 4-bit runs
    // move to the end of the row and up one, then end it, which closes the last row.
    EXPECT_TRUE(Decode_Bitmap(Run_Length_8(5, 2, Bytes_Of({8, 1, 0, 2, 0, 1, 0, 0})), picture));
    EXPECT_TRUE(Decode_Bitmap(Run_Length_4(5, 2, Bytes_Of({0, 2, 8, 1, 0, 0})), picture));
}

TEST(Bitmap_Decoder, Every_Kind_Cut_Short_Is_Refused) {
    for (const TFixture& f : Fixtures) {
        SCOPED_TRACE(f.Name);
        const std::string bytes = Read_Bytes(Fixture_Folder + f.Name + ".bmp");
        // The pixel data offset, read little-endian from its two low bytes at offset 10.
        const auto data = static_cast<size_t>(static_cast<uint8_t>(bytes[10]) |
                                              static_cast<uint8_t>(bytes[11]) << 8);
        for (size_t cut :
             {size_t{20}, data - 1, data + (bytes.size() - data) / 2, bytes.size() - 1}) {
            SCOPED_TRACE(cut);
            Expect_Refused(bytes.substr(0, cut));
        }
    }
}
