/*
 * Exercises the TGA decoder on raw and run-length data, loading pictures by extension from files
 * and registered resources, and where Locate_Image looks for an image. It also covers copying
 * bitmaps and TGA pictures into surfaces of many pixel layouts on a memory-backed device. Rgba
 * packs expected TGA pixels, Make_Surface and Read_All create a texture surface and read it back
 * as TRgba values, and TResource_Guard clears registered resources when a test ends.
 */
#include "Image_Fixtures.h"
#include "Test_Support.h"
#include "media/images/Image_Loading.h"
#include "media/images/JPEG_Image.h"
#include "media/manager/Module_Resources.h"
#include "media/platform/Memory_Surface_Device.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// Packs red into the top byte and alpha into the low byte, the order compared against
// TTGA_Image::Pixels; for example Rgba(1, 2, 3) is 0x010203FF.
constexpr uint32_t Rgba(uint8_t R, uint8_t G, uint8_t B, uint8_t A = 255) {
    return (uint32_t{R} << 24) | (uint32_t{G} << 16) | (uint32_t{B} << 8) | A;
}

// Asks for a texture of the given size and format. EXPECT rather than ASSERT is used because this
// helper returns a value.
std::shared_ptr<TDevice_Surface> Make_Surface(TMemory_Surface_Device& Device, uint32_t W, uint32_t H,
                                              const TPixel_Format& Format) {
    TSurface_Desc d;
    d.Flags = Desc_Caps | Desc_Width | Desc_Height | Desc_Pixel_Format;
    d.Caps.Caps = Caps_Texture;
    d.Width = W;
    d.Height = H;
    d.Pixel_Format = Format;
    std::shared_ptr<TDevice_Surface> s;
    EXPECT_EQ(Device.Create_Surface(d, s), Device_Ok);
    return s;
}

// Locks the whole surface (null rectangle) and converts each pixel with the locked pitch and
// format, passing the palette entries when the surface has one. It unlocks afterwards and returns
// the pixels row by row.
std::vector<TRgba> Read_All(TDevice_Surface& S) {
    TSurface_Desc d;
    EXPECT_EQ(S.Lock(nullptr, d), Device_Ok);
    const auto palette = S.Palette();
    auto out = Read_Surface_Rgba({d.Width, d.Height, d.Pitch, d.Pixel_Format, d.Surface_Memory,
                                  palette ? &palette->Entries() : nullptr});
    S.Unlock();
    return out;
}

// Calls Clear_Resources on destruction, so resources registered in one test never reach the next.
// Copying is deleted so the clear happens once.
class TResource_Guard {
public:
    TResource_Guard() = default;
    ~TResource_Guard() { Clear_Resources(); }
    TResource_Guard(const TResource_Guard&) = delete;
    TResource_Guard& operator=(const TResource_Guard&) = delete;
};
} // namespace

TEST(TGA_Image, Raw_And_Run_Length_Pictures_Decode_In_Either_Row_Order) {
    // Run packet 0x83: one pixel four times; raw packet 2: three pixels.
    const std::string rle = "\x83" + TGA_Pixel(10, 20, 30) + std::string("\x02") + TGA_Pixel(1, 2, 3) +
                            TGA_Pixel(4, 5, 6) + TGA_Pixel(7, 8, 9);
    TTGA_Image image;
    // TGA_Bytes takes image type, width, height, bit depth and a top-down flag. Type 10 is
    // run-length, here 7 by 1 at 24 bits.
    ASSERT_TRUE(Decode_TGA(TGA_Bytes(10, 7, 1, 24, true, rle), image));
    EXPECT_EQ(image.Pixels, (std::vector<uint32_t>{Rgba(10, 20, 30), Rgba(10, 20, 30), Rgba(10, 20, 30),
                                                  Rgba(10, 20, 30), Rgba(1, 2, 3), Rgba(4, 5, 6), Rgba(7, 8, 9)}));
    // 24-bit pixels come out with alpha 255 and do not set Has_Alpha.
    EXPECT_FALSE(image.Has_Alpha);
    EXPECT_EQ(image.Bits, 24);

    // Bottom-up: the first stored row is the picture's last.
    const std::string raw = TGA_Pixel(1, 1, 1) + TGA_Pixel(2, 2, 2) + TGA_Pixel(3, 3, 3) + TGA_Pixel(4, 4, 4);
    // Type 2 is raw. In this bottom-up 2 by 2 picture the second stored pair (3, 4) becomes the
    // first output row.
    ASSERT_TRUE(Decode_TGA(TGA_Bytes(2, 2, 2, 24, false, raw), image));
    EXPECT_EQ(image.Pixels, (std::vector<uint32_t>{Rgba(3, 3, 3), Rgba(4, 4, 4), Rgba(1, 1, 1), Rgba(2, 2, 2)}));
    ASSERT_TRUE(Decode_TGA(TGA_Bytes(2, 2, 2, 24, true, raw), image));
    EXPECT_EQ(image.Pixels[0], Rgba(1, 1, 1));

    // 32 bits: one alpha below 255 marks the picture.
    ASSERT_TRUE(Decode_TGA(TGA_Bytes(2, 2, 1, 32, true, TGA_Pixel(1, 2, 3, 255) + TGA_Pixel(4, 5, 6, 254)), image));
    EXPECT_TRUE(image.Has_Alpha);
    EXPECT_EQ(image.Pixels[1], Rgba(4, 5, 6, 254));

    // A run crossing into the next row continues there; one past the last
    // pixel is cut.
    const std::string across = "\x85" + TGA_Pixel(9, 9, 9) + std::string("\x01") + TGA_Pixel(1, 1, 1) + TGA_Pixel(2, 2, 2);
    // 0x85 is a run of six in a 4 by 2 bottom-up picture. It fills the first stored row and two
    // pixels of the next, then the raw packet of two finishes that row, which becomes the top
    // output row.
    ASSERT_TRUE(Decode_TGA(TGA_Bytes(10, 4, 2, 24, false, across), image));
    EXPECT_EQ(image.Pixels, (std::vector<uint32_t>{Rgba(9, 9, 9), Rgba(9, 9, 9), Rgba(1, 1, 1), Rgba(2, 2, 2),
                                                  Rgba(9, 9, 9), Rgba(9, 9, 9), Rgba(9, 9, 9), Rgba(9, 9, 9)}));
    // 0xFF is a run of 128 in a 4-pixel picture; decoding still succeeds and keeps exactly 4
    // pixels.
    const std::string overlong = "\xFF" + TGA_Pixel(5, 5, 5);
    ASSERT_TRUE(Decode_TGA(TGA_Bytes(10, 2, 2, 24, true, overlong), image));
    EXPECT_EQ(image.Pixels.size(), 4u);
}

TEST(TGA_Image, Damaged_And_Unsupported_Files_Answer_False_With_No_Pixels) {
    const std::string pixel = TGA_Pixel(1, 2, 3);
    std::string colour_map = TGA_Bytes(2, 1, 1, 24, true, pixel);
    // Byte 1 is the colour-map type; 1 declares a colour map, which the decoder refuses.
    colour_map[1] = 1;
    std::string long_id = TGA_Bytes(2, 1, 1, 24, true, pixel);
    // Byte 0 is the ID length; 200 ID bytes reach past the end of the data.
    long_id[0] = static_cast<char>(200);
    const struct {
        const char* Name;
        std::string Bytes;
    } cases[] = {
        {"empty", ""},
        {"short header", std::string(17, '\0')},
        {"colour map", colour_map},
        {"grey type 3", TGA_Bytes(3, 1, 1, 24, true, pixel)},
        {"16-bit depth", TGA_Bytes(2, 1, 1, 16, true, "\0\0")},
        {"zero width", TGA_Bytes(2, 0, 1, 24, true, pixel)},
        {"zero height", TGA_Bytes(2, 1, 0, 24, true, pixel)},
        {"oversized", TGA_Bytes(10, 65535, 65535, 24, true, std::string(100000, '\xFF'))},
        {"truncated raw", TGA_Bytes(2, 2, 1, 24, true, pixel)},
        {"truncated run", TGA_Bytes(10, 200, 1, 24, true, "\x81" + pixel + "\x81")},
        {"truncated raw packet", TGA_Bytes(10, 3, 1, 24, true, "\x02" + pixel + pixel + "\x01\x02")},
        {"ID past the end", long_id},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTGA_Image image;
        // Pixels are filled beforehand so the test shows that a failure empties them.
        image.Pixels = {1, 2, 3};
        EXPECT_FALSE(Decode_TGA(c.Bytes, image));
        EXPECT_TRUE(image.Pixels.empty());
        EXPECT_EQ(image.Width, 0);
    }
    // Rows far past 65535 pixels from the start are fine.
    std::string runs;
    // 514 runs of 128 give 65792 pixels, exactly 256 × 257.
    for (int i = 0; i < 257 * 2; ++i) runs += "\xFF" + TGA_Pixel(7, 7, 7);
    TTGA_Image big;
    EXPECT_TRUE(Decode_TGA(TGA_Bytes(10, 256, 257, 24, false, runs), big));
    EXPECT_EQ(big.Pixels.size(), 256u * 257u);
    EXPECT_EQ(big.Pixels.back(), Rgba(7, 7, 7));
}

TEST(Image_Loading, Pictures_Load_By_Extension_From_Files_And_Resources) {
    TTemp_Folder folder;
    TResource_Guard resources;
    const std::vector<TColor> palette = {Color_Black, Make_Color(200, 10, 20), Color_White};
    // The file is written as Eight.BMP and loaded below as eight.bmp, so the loader must accept
    // the name and extension in either case.
    folder.Write("Eight.BMP", BMP_Bytes(3, 2, palette, {0, 1, 2, 2, 1, 0}));
    folder.Write("deep.bmp", BMP_Bytes(2, 1, {}, {Make_Color(1, 2, 3), Make_Color(250, 251, 252)}));
    TBitmap photo(16, 8, Make_Color(200, 40, 40));
    photo.Fill(8, 0, 16, 8, Make_Color(40, 40, 200));
    folder.Write("photo.jpeg", JPEG_Bytes(photo));
    // Registers a 2 by 1, 32-bit TGA resource named Skin, loaded below as SKIN.tga with the
    // resource flag.
    Register_Resource("IMAGE", "Skin", TGA_Bytes(2, 1, 1, 32, true, TGA_Pixel(9, 8, 7, 6)));

    std::unique_ptr<TLoaded_Bitmap> bitmap;
    TTGA_Image tga;
    ASSERT_TRUE(Load_Image(folder.Path() + "eight.bmp", false, bitmap, tga));
    // Source keeps the file's own depth and colour table, while Picture holds resolved colours.
    EXPECT_EQ(bitmap->Source.Bits_Per_Pixel, 8);
    EXPECT_EQ(bitmap->Source.Color_Table, palette);
    // Indices run row by row, top row first: 0 1 2 then 2 1 0, so (1, 0) is palette entry 1 and
    // (0, 1) is entry 2.
    EXPECT_EQ(bitmap->Picture.Pixel(1, 0), Make_Color(200, 10, 20));
    EXPECT_EQ(bitmap->Picture.Pixel(0, 1), Color_White);

    ASSERT_TRUE(Load_Image(folder.Path() + "deep.bmp", false, bitmap, tga));
    EXPECT_EQ(bitmap->Source.Bits_Per_Pixel, 24);
    EXPECT_EQ(bitmap->Picture.Pixel(1, 0), Make_Color(250, 251, 252));

    // JPEG is lossy, so the half-red, half-blue photo is checked inside each half with a tolerance
    // of 12.
    ASSERT_TRUE(Load_Image(folder.Path() + "photo.jpeg", false, bitmap, tga));
    EXPECT_EQ(bitmap->Picture.Width(), 16);
    const TColor left = bitmap->Picture.Pixel(2, 4), right = bitmap->Picture.Pixel(13, 4);
    EXPECT_NEAR(Red_Of(left), 200, 12);
    EXPECT_NEAR(Blue_Of(right), 200, 12);

    // A TGA fills tga and sets bitmap back to null.
    ASSERT_TRUE(Load_Image("SKIN.tga", true, bitmap, tga));
    EXPECT_EQ(bitmap, nullptr);
    EXPECT_EQ(tga.Pixels, std::vector<uint32_t>{Rgba(9, 8, 7, 6)});

    // The JPEG start marker followed by junk must fail to decode.
    folder.Write("broken.jpg", "\xFF\xD8\xFF\xE0 not really");
    EXPECT_FALSE(Load_Image(folder.Path() + "broken.jpg", false, bitmap, tga));
    EXPECT_FALSE(Load_Image(folder.Path() + "photo.png", false, bitmap, tga));
    EXPECT_FALSE(Load_Image(folder.Path() + "missing.bmp", false, bitmap, tga));
    EXPECT_FALSE(Load_Image("Nothing.tga", true, bitmap, tga));
    // After the failures bitmap is still null and tga still empty.
    EXPECT_EQ(bitmap, nullptr);
    EXPECT_TRUE(tga.Pixels.empty());

    // The extension is the lower-cased text after the last dot, even if that dot sits in a folder
    // name; with no dot it is empty.
    EXPECT_EQ(Get_File_Extension("Folder.v2/Picture.BMP"), "bmp");
    EXPECT_EQ(Get_File_Extension("Folder.v2/Picture"), "v2/picture");
    EXPECT_EQ(Get_File_Extension("Picture"), "");
    TBitmap unchanged(1, 1);
    // Neither empty nor all-0xFF data decodes, and the target keeps its 1 by 1 size.
    EXPECT_FALSE(Decode_JPEG("", unchanged));
    EXPECT_FALSE(Decode_JPEG(std::string(64, '\xFF'), unchanged));
    EXPECT_EQ(unchanged.Width(), 1);
}

TEST(Image_Loading, Images_Are_Found_In_The_Override_Folder_First) {
    TTemp_Folder folder;
    TResource_Guard resources;
    // The program path sets the folder that relative image folders are resolved against, here
    // bin/.
    const std::string program = folder.Path() + "bin/program";
    folder.Write("override/Ship.bmp", "o");
    folder.Write("images/ship.bmp", "i");
    folder.Write("images/Only_Here.bmp", "i");
    folder.Write("bin/art/Beside.bmp", "b");
    Register_Resource("IMAGE", "Ship", "r");
    Register_Resource("IMAGE", "Packed", "r");
    std::string found;
    bool resource = true;
    // Ship exists in the override folder, the image folder and as a resource. The override file
    // wins, found with its stored case though asked for in capitals.
    ASSERT_TRUE(Locate_Image(program, "SHIP.BMP", folder.Path() + "images/", folder.Path() + "override/", found,
                             resource, "IMAGE"));
    EXPECT_EQ(found, folder.Path() + "override/Ship.bmp");
    EXPECT_FALSE(resource);
    ASSERT_TRUE(Locate_Image(program, "only_here.bmp", folder.Path() + "images/", folder.Path() + "override/", found,
                             resource, "IMAGE"));
    EXPECT_EQ(found, folder.Path() + "images/Only_Here.bmp");
    // Packed exists only as a resource: found is the name as asked and resource becomes true.
    ASSERT_TRUE(Locate_Image(program, "packed.bmp", folder.Path() + "images/", folder.Path() + "override/", found,
                             resource, "IMAGE"));
    EXPECT_TRUE(resource);
    EXPECT_EQ(found, "packed.bmp");
    // A relative image folder is taken from the program's folder, so art/ means bin/art/.
    ASSERT_TRUE(Locate_Image(program, "beside.bmp", "art/", folder.Path() + "override/", found, resource, "IMAGE"));
    EXPECT_FALSE(resource);
    EXPECT_EQ(found, folder.Path() + "bin/art/Beside.bmp");
    // With no file anywhere, no resource and an empty override folder the lookup fails.
    EXPECT_FALSE(Locate_Image(program, "none.bmp", "art/", "", found, resource, "IMAGE"));
}

TEST(Image_Loading, Pictures_Are_Copied_Into_Every_Surface_Layout) {
    TMemory_Surface_Device device;
    TLoaded_Bitmap bitmap;
    bitmap.Picture = TBitmap(2, 1);
    bitmap.Picture.Set_Pixel(0, 0, Make_Color(255, 0, 0));
    bitmap.Picture.Set_Pixel(1, 0, Color_White);
    bitmap.Source = {24, {}};
    const TPixel_Format layouts[] = {Rgb_332_Format(), Rgb_565_Format(), Bgr_565_Format(), Rgb_555_Format(),
                                     Rgb_888_Format(), Bgr_888_Format(), Xrgb_8888_Format(), Xbgr_8888_Format()};
    for (const TPixel_Format& f : layouts) {
        SCOPED_TRACE(f.Red_Mask);
        auto surface = Make_Surface(device, 4, 2, f); // stretched: each source pixel covers 2 x 2
        // Each layout stretches the 2 by 1 picture over a 4 by 2 surface.
        ASSERT_TRUE(Bitmap_To_Surface(true, device, *surface, bitmap, 0));
        const auto pixels = Read_All(*surface);
        // Index 4 + 1 is row 1, column 1, still inside the first source pixel's 2 by 2 block;
        // index 2 is row 0, column 2, inside the second's.
        EXPECT_EQ(pixels[4 + 1], (TRgba{255, 0, 0, 255}));
        EXPECT_EQ(pixels[2], (TRgba{255, 255, 255, 255}));
    }
    // 8-bit surfaces get the bitmap's colour table as palette; a bitmap
    // without one cannot go there.
    auto indexed = Make_Surface(device, 2, 1, Palette_8_Format());
    // This 24-bit bitmap has no colour table, so copying to an 8-bit surface fails.
    EXPECT_FALSE(Bitmap_To_Surface(false, device, *indexed, bitmap, 0));
    TLoaded_Bitmap eight;
    eight.Picture = bitmap.Picture;
    eight.Source = {8, {Color_Black, Color_White, Make_Color(255, 0, 0)}};
    ASSERT_TRUE(Bitmap_To_Surface(false, device, *indexed, eight, d3dTRANSPARENTBLACK));
    ASSERT_NE(indexed->Palette(), nullptr);
    EXPECT_EQ(indexed->Palette()->Entries()[2], (TPalette_Entry{255, 0, 0, 255}));
    EXPECT_EQ(indexed->Palette()->Entries()[0].Flags, 0);
    // Red in the picture reads back as red through palette entry 2.
    EXPECT_EQ(Read_All(*indexed)[0], (TRgba{255, 0, 0, 255}));

    // Alpha formats: every pixel opaque but those of the transparent colour.
    TLoaded_Bitmap keyed;
    keyed.Picture = TBitmap(2, 1, Color_Black);
    keyed.Picture.Set_Pixel(1, 0, Make_Color(0, 255, 0));
    keyed.Source = {24, {}};
    auto alpha = Make_Surface(device, 2, 1, Argb_4444_Format());
    // Black is the transparent colour, so the black pixel gets alpha 0 and the green one stays
    // opaque.
    ASSERT_TRUE(Bitmap_To_Surface(true, device, *alpha, keyed, d3dTRANSPARENTBLACK));
    EXPECT_EQ(Read_All(*alpha)[0].Alpha, 0);
    EXPECT_EQ(Read_All(*alpha)[1], (TRgba{0, 255, 0, 255}));

    TTGA_Image tga;
    tga.Width = 2;
    tga.Height = 1;
    // The first pixel is half transparent, alpha 0x80.
    tga.Pixels = {Rgba(255, 0, 0, 0x80), Rgba(0, 0, 255, 255)};
    for (const TPixel_Format& f : {Argb_4444_Format(), Argb_1555_Format(), Argb_8888_Format(), Rgb_565_Format()}) {
        auto surface = Make_Surface(device, 2, 1, f);
        ASSERT_TRUE(TGA_To_Surface(device, *surface, tga, 0));
        const auto pixels = Read_All(*surface);
        EXPECT_EQ(pixels[0].Red, 255);
        EXPECT_EQ(pixels[1].Blue, 255);
        // Without an alpha mask alpha reads 255. With the one-bit 0x8000 mask 0x80 comes out
        // opaque. Otherwise it stays near 0x80 within 8, allowing for 4-bit rounding.
        EXPECT_NEAR(pixels[0].Alpha, f.Alpha_Mask == 0 ? 255 : (f.Alpha_Mask == 0x8000 ? 255 : 0x80), 8);
    }
    // An 8-bit palette surface cannot take a TGA picture.
    EXPECT_FALSE(TGA_To_Surface(device, *indexed, tga, 0));
    // A device that cannot make the temporary surface fails the copy.
    auto last = Make_Surface(device, 2, 1, Rgb_565_Format());
    device.Faults().Fail(TDevice_Call::Create_Surface, 1, Device_Out_Of_Memory);
    EXPECT_FALSE(TGA_To_Surface(device, *last, tga, 0));
}
