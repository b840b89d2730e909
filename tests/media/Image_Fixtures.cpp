/*
 * Builds picture files in memory, byte by byte. The little-endian writers feed the TGA and BMP
 * header builders, and TGA_Pixel gives the stored channel order for a TGA body. JPEG_Bytes runs
 * libjpeg's compressor over a bitmap into a memory buffer. Every result is a std::string of raw
 * bytes for the readers under test.
 */
#include "Image_Fixtures.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

// Writes the low byte first: 0x1234 becomes 0x34, 0x12. Put32 writes the low half first, so
// 0x12345678 becomes 78 56 34 12.
void Put16(std::string& B, uint32_t V) {
    B.push_back(static_cast<char>(V & 0xFF));
    B.push_back(static_cast<char>((V >> 8) & 0xFF));
}

void Put32(std::string& B, uint32_t V) {
    Put16(B, V & 0xFFFF);
    Put16(B, V >> 16);
}

std::string TGA_Bytes(uint8_t Type, uint16_t Width, uint16_t Height, uint8_t Depth, bool Top_Down,
                      const std::string& Body) {
    // These 12 zero bytes cover the ID length, colour-map type, image type at offset 2, the
    // colour-map spec and the x and y origin. Width, height, depth and descriptor bring the header
    // to 18 bytes.
    std::string b(12, '\0');
    b[2] = static_cast<char>(Type);
    Put16(b, Width);
    Put16(b, Height);
    b.push_back(static_cast<char>(Depth));
    // Descriptor bit 5 (value 32) marks the top row first. The alpha bit count in the low nibble
    // stays 0.
    b.push_back(static_cast<char>(Top_Down ? 32 : 0));
    return b + Body;
}

std::string TGA_Pixel(uint8_t R, uint8_t G, uint8_t B) {
    return {static_cast<char>(B), static_cast<char>(G), static_cast<char>(R)};
}

std::string TGA_Pixel(uint8_t R, uint8_t G, uint8_t B, uint8_t A) {
    return TGA_Pixel(R, G, B) + static_cast<char>(A);
}

std::string BMP_Bytes(int32_t Width, int32_t Height, const std::vector<TColor>& Palette,
                      const std::vector<uint32_t>& Pixels) {
    const uint32_t bits = Palette.empty() ? 24 : 8;
    // Rows are padded to a multiple of 4 bytes. Width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12
    // bytes, 9 of pixels and 3 of padding.
    const uint32_t stride = (static_cast<uint32_t>(Width) * bits + 31) / 32 * 4;
    // Pixel data begins after the 14-byte file header, the 40-byte info header and 4 bytes per
    // palette entry.
    const auto offset = static_cast<uint32_t>(14 + 40 + Palette.size() * 4);
    std::string b = "BM";
    Put32(b, offset + stride * static_cast<uint32_t>(Height));
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, static_cast<uint32_t>(Width));
    Put32(b, static_cast<uint32_t>(Height));
    Put16(b, 1);
    Put16(b, bits);
    // These four zeros are the compression (none), the image size and both resolutions. Next come
    // the colours-used count and the important-colours count.
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, static_cast<uint32_t>(Palette.size()));
    Put32(b, 0);
    for (TColor c : Palette) {
        b.push_back(static_cast<char>(Blue_Of(c)));
        b.push_back(static_cast<char>(Green_Of(c)));
        b.push_back(static_cast<char>(Red_Of(c)));
        b.push_back('\0');
    }
    // A positive height means bottom-up, so rows go out last first. Pixels itself is read
    // top-down, Width entries per row.
    for (int32_t row = Height - 1; row >= 0; --row) {
        std::string line;
        for (int32_t x = 0; x < Width; ++x) {
            const uint32_t p = Pixels[static_cast<size_t>(row * Width + x)];
            if (bits == 8) {
                // An index keeps only its low byte.
                line.push_back(static_cast<char>(p));
            } else {
                line.push_back(static_cast<char>(Blue_Of(p)));
                line.push_back(static_cast<char>(Green_Of(p)));
                line.push_back(static_cast<char>(Red_Of(p)));
            }
        }
        line.resize(stride, '\0');
        b += line;
    }
    return b;
}

std::string JPEG_Bytes(const TBitmap& Picture, int Quality) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    // With out null, jpeg_mem_dest allocates the buffer itself and sets size at finish. The bytes
    // are copied into the string and the buffer is released with free.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(Picture.Width());
    info.image_height = static_cast<JDIMENSION>(Picture.Height());
    // Three components in RGB order, matching the way each row is filled below.
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // TRUE limits the quantization tables to baseline-compatible values.
    jpeg_set_quality(&info, Quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One scanline buffer of 3 bytes per pixel, reused for every row.
    std::vector<unsigned char> row(static_cast<size_t>(Picture.Width()) * 3);
    for (int32_t y = 0; y < Picture.Height(); ++y) {
        for (int32_t x = 0; x < Picture.Width(); ++x) {
            const TColor c = Picture.Pixel(x, y);
            row[static_cast<size_t>(x) * 3] = Red_Of(c);
            row[static_cast<size_t>(x) * 3 + 1] = Green_Of(c);
            row[static_cast<size_t>(x) * 3 + 2] = Blue_Of(c);
        }
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}
