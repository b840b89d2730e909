/*
 * Decodes a Targa file with an 18-byte header into red-green-blue-alpha words with the top row
 * first. After the header checks and a lower bound on the remaining length, pixels are read in
 * file order into a temporary vector. Type 2 reads them one after another and type 10 reads them
 * through run-length packets, noting whether any alpha is below 255. The rows are then placed into
 * Image top first.
 */
#include "media/images/TGA_Image.h"

#include "media/images/Picture_Bytes.h"

#include <algorithm>
#include <cstddef>

namespace {
constexpr size_t Header_Size = 18;

// Reads forward without bounds checks; each call site checks Left() first.
class TReader {
public:
    explicit TReader(std::string_view Bytes, size_t At) : Bytes(Bytes), At(At) {}
    size_t Left() const { return Bytes.size() - At; }
    uint8_t Byte() { return static_cast<uint8_t>(Bytes[At++]); }
    // One stored pixel (blue, green, red, and alpha when 4 bytes) as
    // red-green-blue-alpha; the caller made sure the bytes are there.
    uint32_t Pixel(uint32_t Bytes_Per_Pixel) {
        const uint32_t b = Byte(), g = Byte(), r = Byte();
        const uint32_t a = Bytes_Per_Pixel == 4 ? Byte() : 255;
        // E.g. 24-bit bytes 0x10, 0x20, 0x30 give 0x302010FF.
        return (r << 24) | (g << 16) | (b << 8) | a;
    }

private:
    std::string_view Bytes;
    size_t At;
};
} // namespace

bool Decode_TGA(std::string_view Bytes, TTGA_Image& Image) {
    Image = TTGA_Image{};
    if (Bytes.size() < Header_Size) return false;
    const uint8_t id_length = Picture_Byte(Bytes, 0), colour_map = Picture_Byte(Bytes, 1),
                  type = Picture_Byte(Bytes, 2), depth = Picture_Byte(Bytes, 16),
                  descriptor = Picture_Byte(Bytes, 17);
    const uint16_t width = Picture_U16(Bytes, 12), height = Picture_U16(Bytes, 14);
    if (colour_map != 0 || (type != 2 && type != 10)) return false;
    if (depth != 24 && depth != 32) return false;
    // Taken in 64 bits: 65535 x 65535 cannot wrap.
    const uint64_t count = uint64_t{width} * height;
    if (count == 0 || count > TGA_Max_Pixels) return false;
    if (Bytes.size() < Header_Size + id_length) return false;
    const uint32_t pixel_bytes = depth / 8u;
    TReader in(Bytes, Header_Size + id_length);
    // Refuse files too short to hold the picture before allocating it: a
    // run packet covers at most 128 pixels.
    const uint64_t least = type == 2 ? count * pixel_bytes : (count + 127) / 128 * (1 + pixel_bytes);
    // E.g. 1000 pixels of 24 bits need 3000 bytes uncompressed, or at least (1000+127)/128 = 8
    // packets of 1 + 3 bytes = 32 bytes compressed.
    if (in.Left() < least) return false;

    std::vector<uint32_t> stored;
    stored.reserve(static_cast<size_t>(count));
    bool has_alpha = false;
    auto take = [&](uint32_t P) {
        if (pixel_bytes == 4 && (P & 0xFF) < 255) has_alpha = true;
    };
    while (stored.size() < count) {
        if (type == 2) {
            if (in.Left() < pixel_bytes) return false;
            const uint32_t p = in.Pixel(pixel_bytes);
            take(p);
            stored.push_back(p);
            continue;
        }
        if (in.Left() < 1) return false;
        const uint8_t packet = in.Byte();
        // The low seven bits give 1 to 128 pixels, cut to those still missing; e.g. packet 0x85
        // with 10 pixels left is a run packet repeating one pixel 6 times.
        const uint64_t run = std::min<uint64_t>((packet & 127u) + 1, count - stored.size());
        if ((packet & 128) != 0) {
            if (in.Left() < pixel_bytes) return false;
            const uint32_t p = in.Pixel(pixel_bytes);
            take(p);
            stored.insert(stored.end(), static_cast<size_t>(run), p);
        } else {
            if (in.Left() < run * pixel_bytes) return false;
            for (uint64_t i = 0; i < run; ++i) {
                const uint32_t p = in.Pixel(pixel_bytes);
                take(p);
                stored.push_back(p);
            }
        }
    }

    Image.Width = width;
    Image.Height = height;
    Image.Bits = depth;
    Image.Has_Alpha = has_alpha;
    // Bit 5 marks rows stored top first, kept as read. Otherwise file row r becomes row
    // height-1-r, so the first stored row of a 3-row picture becomes row 2.
    if ((descriptor & 32) != 0) {
        Image.Pixels = std::move(stored);
    } else {
        Image.Pixels.resize(stored.size());
        for (size_t row = 0; row < height; ++row)
            std::copy_n(stored.begin() + static_cast<std::ptrdiff_t>(row * width), width,
                        Image.Pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * width));
    }
    return true;
}
