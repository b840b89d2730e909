/*
 * Decodes a JPEG held in memory with libjpeg into a TBitmap. Run_Decoder fills a caller-owned
 * buffer of RGB triples under an error manager that jumps back to a setjmp point instead of ending
 * the program. Decode_JPEG then copies the triples into a new bitmap and moves it into the
 * caller's.
 */
#include "media/images/JPEG_Image.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {
// Manager must stay the first member: libjpeg keeps only a pointer to it, and Leave casts that
// pointer back to the whole struct to reach Back.
struct TJPEG_Error {
    jpeg_error_mgr Manager;
    std::jmp_buf Back;
};

// Installed as error_exit, which libjpeg expects never to return; the jump makes Run_Decoder's
// setjmp return 1.
[[noreturn]] void Leave(j_common_ptr Info) {
    std::longjmp(reinterpret_cast<TJPEG_Error*>(Info->err)->Back, 1);
}

void Quiet(j_common_ptr) {}

// What the decoder hands out, kept in memory that the jump back cannot
// leave stale: the caller's frame owns it, this function only fills it.
struct TJPEG_Output {
    uint32_t Width = 0;
    uint32_t Height = 0;
    std::vector<uint8_t> Rgb;
};

// Plain C state only between setjmp and the jump: nothing here needs a
// destructor, so leaving by longjmp skips none.
bool Run_Decoder(const unsigned char* Data, unsigned long Size, TJPEG_Output* Out) {
    jpeg_decompress_struct info;
    TJPEG_Error error;
    info.err = jpeg_std_error(&error.Manager);
    error.Manager.error_exit = Leave;
    error.Manager.output_message = Quiet;
    // Reached again with a nonzero value after any libjpeg error; destroying the decompressor
    // frees what libjpeg allocated.
    if (setjmp(error.Back) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, Data, Size);
    // The limits are checked after the header and before decompression starts, so an oversized
    // picture allocates no pixels; the product is taken in 64 bits so it cannot wrap.
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
        uint64_t{info.image_width} * info.image_height > JPEG_Max_Pixels || info.image_width == 0 ||
        info.image_height == 0 || info.image_width > JPEG_Max_Side || info.image_height > JPEG_Max_Side) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    Out->Width = info.output_width;
    Out->Height = info.output_height;
    Out->Rgb.resize(static_cast<size_t>(info.output_width) * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        // Each scanline is written straight into its place in Rgb, 3 bytes per pixel.
        JSAMPROW row = Out->Rgb.data() + static_cast<size_t>(info.output_scanline) * info.output_width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}
} // namespace

bool Decode_JPEG(std::string_view Bytes, TBitmap& Picture) {
    // Empty input is refused before it reaches libjpeg.
    if (Bytes.empty()) return false;
    TJPEG_Output out;
    if (!Run_Decoder(reinterpret_cast<const unsigned char*>(Bytes.data()), static_cast<unsigned long>(Bytes.size()),
                     &out))
        return false;
    TBitmap picture(static_cast<int32_t>(out.Width), static_cast<int32_t>(out.Height));
    for (uint32_t y = 0; y < out.Height; ++y)
        for (uint32_t x = 0; x < out.Width; ++x) {
            const uint8_t* p = out.Rgb.data() + (static_cast<size_t>(y) * out.Width + x) * 3;
            picture.Set_Pixel(static_cast<int32_t>(x), static_cast<int32_t>(y), Make_Color(p[0], p[1], p[2]));
        }
    Picture = std::move(picture);
    return true;
}
