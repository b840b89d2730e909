#pragma once
// The run-length pixel data of a bitmap file (8- or 4-bit colour indexes):
// runs of one index, runs of indexes as they stand, and the escapes that end
// a row, end the picture or move the position right and up.

#include <cstdint>
#include <string_view>
#include <vector>

// Expands Data into Indexes: Width x Height indexes, the bottom row first
// (as the file stores rows), one byte each. Bits is 8 or 4. A pixel the data
// skips (by ending a row or the picture early, or by a move) keeps index 0,
// as in the zero-filled picture the bitmap loader expands into. A run may
// reach into the padding of a row stored uncompressed (to its 4-byte
// boundary), as writers that encode whole stored rows do; what falls there
// is dropped. False, with Indexes unspecified, when the data is damaged: it
// ends inside a run or an escape, or before the end-of-picture escape while
// rows are left; a run or a move goes past the stored row or above the top
// row.
bool Expand_Run_Length(std::string_view Data, unsigned Bits, int32_t Width, int32_t Height,
                       std::vector<uint8_t>& Indexes);
