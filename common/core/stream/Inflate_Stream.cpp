/*
 * Inflates one zlib stream into a growing vector, 64 KiB of output per inflate call, handing input
 * on in parts that uInt can count. It answers a result only when the stream ended exactly at the
 * data's end and within Limit.
 */
#include "core/stream/Inflate_Stream.h"

#include <zlib.h>

#include <algorithm>

std::optional<std::vector<uint8_t>> Inflate_Stream(const uint8_t* Data, size_t Size,
                                                   size_t Limit) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    std::vector<uint8_t> out;
    z.next_in = const_cast<Bytef*>(Data);
    size_t left = Size;
    int rc = Z_OK;
    // The loop ends on the stream's end, on any zlib error (including Z_BUF_ERROR once the input
    // runs out early) and once the output has passed Limit.
    while (rc == Z_OK && out.size() <= Limit) {
        // zlib counts its input in 32 bits: larger data is handed on in parts.
        if (z.avail_in == 0 && left > 0) {
            z.avail_in = static_cast<uInt>(std::min<size_t>(left, std::numeric_limits<uInt>::max()));
            left -= z.avail_in;
        }
        uint8_t chunk[65536];
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
    }
    const bool whole = rc == Z_STREAM_END && z.avail_in == 0 && left == 0 && out.size() <= Limit;
    inflateEnd(&z);
    if (!whole) return std::nullopt;
    return out;
}
