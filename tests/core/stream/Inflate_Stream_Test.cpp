/*
 * Checks that Inflate_Stream accepts one complete zlib stream that fills its input and whose
 * output fits an optional size limit. A 300,000-byte patterned buffer packed by Deflated must come
 * back intact. Truncated input, trailing bytes, corruption, empty input and output past the limit
 * each give an empty result.
 */
#include "core/stream/Inflate_Stream.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

namespace {

std::vector<uint8_t> Deflated(const std::vector<uint8_t>& Bytes) {
    uLongf size = compressBound(static_cast<uLong>(Bytes.size()));
    std::vector<uint8_t> out(size);
    EXPECT_EQ(compress2(out.data(), &size, Bytes.data(), static_cast<uLong>(Bytes.size()),
                        Z_DEFAULT_COMPRESSION),
              Z_OK);
    out.resize(size);
    return out;
}

} // namespace

TEST(Inflate_Stream, Only_One_Whole_Stream_Within_The_Limit_Is_Read) {
    std::vector<uint8_t> bytes(300'000);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 % 251);
    const std::vector<uint8_t> packed = Deflated(bytes);

    const auto whole = Inflate_Stream(packed.data(), packed.size());
    ASSERT_TRUE(whole);
    EXPECT_EQ(*whole, bytes);
    // A limit equal to the exact output size still passes; the last case below sets it one byte
    // lower.
    EXPECT_TRUE(Inflate_Stream(packed.data(), packed.size(), bytes.size()));

    std::vector<uint8_t> trailing = packed;
    trailing.push_back(0);
    std::vector<uint8_t> damaged = packed;
    // Flipping bits in the middle corrupts the compressed data far from its header.
    damaged[damaged.size() / 2] ^= 0x55;
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        size_t limit;
    } cases[] = {
        {"cut short", std::vector<uint8_t>(packed.begin(), packed.end() - 1), SIZE_MAX},
        {"bytes after the end", trailing, SIZE_MAX},
        {"damaged", damaged, SIZE_MAX},
        {"nothing", {}, SIZE_MAX},
        {"beyond the limit", packed, bytes.size() - 1},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(Inflate_Stream(c.data.data(), c.data.size(), c.limit)) << c.what;
}
