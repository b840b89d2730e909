/*
 * Serializes the block field by field in the fixed order, each little-endian, then appends Extra;
 * Extra_Size is written as stored.
 */
#include "media/platform/Wave_Format.h"

namespace {

// Low byte first: 44100 (0xAC44) with 4 bytes gives 44 AC 00 00.
void Put(std::vector<uint8_t>& Out, uint32_t Value, int Bytes) {
    for (int i = 0; i < Bytes; ++i) Out.push_back(static_cast<uint8_t>(Value >> (8 * i)));
}

} // namespace

std::vector<uint8_t> TWave_Format::Block() const {
    std::vector<uint8_t> out;
    out.reserve(18 + Extra.size());
    Put(out, Format_Tag, 2);
    Put(out, Channels, 2);
    Put(out, Samples_Per_Sec, 4);
    Put(out, Avg_Bytes_Per_Sec, 4);
    Put(out, Block_Align, 2);
    Put(out, Bits_Per_Sample, 2);
    Put(out, Extra_Size, 2);
    out.insert(out.end(), Extra.begin(), Extra.end());
    return out;
}
