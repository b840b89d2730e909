/*
 * Encodes RGBA pixels as a PNG image and saves a surface as one. Save_Surface_Png locks the whole
 * surface and converts it to RGBA. A guard then unlocks it, and the pixels are encoded and written
 * out. The image is one IHDR chunk, one IDAT chunk of zlib-compressed unfiltered rows and an empty
 * IEND chunk.
 */
#include "media/platform/Surface_Png.h"

#include "media/platform/Surface_Pixels.h"

#include <zlib.h>

#include <fstream>

namespace {
// PNG stores its integers most significant byte first.
void Put_U32_Big(std::string& B, uint32_t V) {
    for (int shift = 24; shift >= 0; shift -= 8) B.push_back(static_cast<char>((V >> shift) & 0xFF));
}

// The length counts only Data, while the CRC covers the four type letters and Data, as the PNG
// chunk layout requires.
void Put_Chunk(std::string& Out, const char* Type, const std::string& Data) {
    Put_U32_Big(Out, static_cast<uint32_t>(Data.size()));
    const std::string body = std::string(Type, 4) + Data;
    Out += body;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    Put_U32_Big(Out, static_cast<uint32_t>(crc));
}

// Unlocks when its scope ends, including when the conversion throws, so that path does not leave
// the surface locked.
class TUnlock_Guard {
public:
    explicit TUnlock_Guard(TDevice_Surface& S) : Surface(S) {}
    ~TUnlock_Guard() { Surface.Unlock(); }
    TUnlock_Guard(const TUnlock_Guard&) = delete;
    TUnlock_Guard& operator=(const TUnlock_Guard&) = delete;

private:
    TDevice_Surface& Surface;
};
} // namespace

std::string Encode_Png(uint32_t Width, uint32_t Height, const std::vector<TRgba>& Pixels) {
    std::string raw;
    // Each row is one filter byte plus four bytes per pixel: for 640 by 480 pixels that is 2561
    // times 480, or 1229280 bytes.
    raw.reserve((static_cast<size_t>(Width) * 4 + 1) * Height);
    for (uint32_t y = 0; y < Height; ++y) {
        raw.push_back('\0'); // no row filter
        for (uint32_t x = 0; x < Width; ++x) {
            // Pixels must hold Width times Height entries, row by row from the top, as
            // Read_Surface_Rgba gives them.
            const TRgba& p = Pixels[static_cast<size_t>(y) * Width + x];
            raw.push_back(static_cast<char>(p.Red));
            raw.push_back(static_cast<char>(p.Green));
            raw.push_back(static_cast<char>(p.Blue));
            raw.push_back(static_cast<char>(p.Alpha));
        }
    }
    // compressBound sizes the string for the worst case; compress2 then writes the real length
    // back into packed_size, and the string is trimmed to it.
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packed_size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
              reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 6);
    packed.resize(packed_size);

    std::string header;
    Put_U32_Big(header, Width);
    Put_U32_Big(header, Height);
    header += std::string{'\x08', '\x06', '\0', '\0', '\0'}; // 8 bits, RGBA
    // The fixed eight-byte PNG file signature.
    std::string out = "\x89PNG\r\n\x1a\n";
    Put_Chunk(out, "IHDR", header);
    Put_Chunk(out, "IDAT", packed);
    Put_Chunk(out, "IEND", "");
    return out;
}

bool Save_Surface_Png(TDevice_Surface& Surface, const std::string& File_Name) {
    TSurface_Desc desc;
    // A refused lock, such as on a busy surface, returns false before any file is touched.
    if (Device_Failed(Surface.Lock(nullptr, desc))) return false;
    std::vector<TRgba> rgba;
    {
        TUnlock_Guard unlock(Surface);
        const auto palette = Surface.Palette();
        const TSurface_Pixels view{desc.Width, desc.Height, desc.Pitch, desc.Pixel_Format,
                                   desc.Surface_Memory, palette ? &palette->Entries() : nullptr};
        // The guard's scope ends right after the copy, so the surface is unlocked before the
        // encoding and the file write.
        rgba = Read_Surface_Rgba(view);
    }
    // A file that cannot be opened leaves the stream failed, so the write does nothing and the
    // flush state makes the result false.
    std::ofstream out(File_Name, std::ios::binary | std::ios::trunc);
    const std::string png = Encode_Png(desc.Width, desc.Height, rgba);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out.flush());
}
