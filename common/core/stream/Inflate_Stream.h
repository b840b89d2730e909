#pragma once
// Inflate_Stream: the reading side of a compressed stream file, the bytes of
// one whole zlib stream.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

// Nothing when the data is damaged or cut short, has bytes after the
// stream's end, or would inflate to more than Limit bytes (so hostile input
// cannot make the reader allocate by what it claims).
std::optional<std::vector<uint8_t>> Inflate_Stream(
    const uint8_t* Data, size_t Size, size_t Limit = std::numeric_limits<size_t>::max());
