#pragma once
// The reading side of a compiled map as the game loads it: the zlib stream
// inflated, the scrambler started from the stream's key selector, the layout
// version taken as the stream's version, then every system and space object
// read with the model's own reads and Load operations.

#include <cstddef>
#include <cstdint>
#include <vector>

// A compiled map inflates to at most this many bytes; larger is rejected
// before it is read, so a small file cannot make a huge stream.
inline constexpr size_t Fuzz_Compiled_Map_Limit = size_t{64} << 20;

// True when the bytes are one whole zlib stream holding a whole compiled map
// with nothing after it. Any other input answers False or ends in one of the
// system's own errors, which are caught; the scrambler's state and
// Load_Version are put back.
bool Fuzz_Read_Compiled_Map(const uint8_t* Data, size_t Size);
// The same reading over a stream already inflated.
bool Fuzz_Read_Compiled_Stream(std::vector<uint8_t> Stream);
