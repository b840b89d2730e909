/*
 * Expands run-length pixel data of 8 or 4 bits into one index per pixel, starting from the first
 * stored row. The reader walks the bytes as count and value pairs. A nonzero count is a run, while
 * a zero count introduces an escape: end of line, end of picture, a move, or a stretch of absolute
 * indexes. Each step checks the bytes left and the room in the current row, and any overrun fails
 * the expansion.
 */
#include "media/images/Bitmap_Run_Length.h"

#include <cstddef>

namespace {
enum : uint8_t { End_Of_Line = 0, End_Of_Bitmap = 1, Move = 2 };

class TRun_Reader {
public:
    TRun_Reader(std::string_view Data, unsigned Bits, int32_t Width, int32_t Height,
                std::vector<uint8_t>& Indexes)
        : Data(Data), Bits(Bits), Width(static_cast<size_t>(Width)),
          Height(static_cast<size_t>(Height)),
          Row_Pixels((static_cast<size_t>(Width) * Bits + 31) / 32 * 32 / Bits), Indexes(Indexes) {}

    bool Expand() {
        // Every index starts at 0, so pixels the data skips or never reaches take the first
        // colour.
        Indexes.assign(Width * Height, 0);
        for (;;) {
            uint8_t count = 0, value = 0;
            // Data may stop without the end-of-picture escape once every row is ended.
            if (At == Data.size()) return Row == Height;
            if (!Next(count) || !Next(value)) return false;
            if (count != 0) {
                if (!Room_For(count)) return false;
                for (unsigned i = 0; i < count; ++i)
                    Put(Bits == 8 ? value : Nibble(value, i));
                continue;
            }
            switch (value) {
            case End_Of_Line:
                // An end of line after the last row has no row left to move to.
                if (Row == Height) return false;
                ++Row;
                X = 0;
                break;
            case End_Of_Bitmap:
                return true;
            case Move: {
                uint8_t right = 0, up = 0;
                if (!Next(right) || !Next(up)) return false;
                // A move may land exactly at the row's end or just past the last row, but no
                // further; Room_For then refuses any later pixels.
                if (X + right > Row_Pixels || Row + up > Height) return false;
                X += right;
                Row += up;
                break;
            }
            default:
                if (!Absolute(value)) return false;
            }
        }
    }

private:
    bool Next(uint8_t& Byte) {
        if (At == Data.size()) return false;
        Byte = static_cast<uint8_t>(Data[At++]);
        return true;
    }
    static uint8_t Nibble(uint8_t Byte, unsigned I) { return I % 2 == 0 ? Byte >> 4 : Byte & 0x0F; }

    bool Room_For(unsigned Count) const { return Row < Height && X + Count <= Row_Pixels; }

    void Put(uint8_t Index) {
        // Pixels in the padding past Width are counted but not stored.
        if (X < Width) Indexes[Row * Width + X] = Index;
        ++X;
    }

    // Count indexes as they stand, in bytes padded to a 16-bit boundary.
    bool Absolute(unsigned Count) {
        const size_t bytes = Bits == 8 ? Count : (Count + 1) / 2;
        // Absolute data is padded to an even byte count: 5 indexes at 4 bits take 3 bytes plus 1
        // byte of padding.
        const size_t padded = bytes + bytes % 2;
        if (!Room_For(Count) || padded > Data.size() - At) return false;
        for (unsigned i = 0; i < Count; ++i) {
            const auto byte = static_cast<uint8_t>(Data[At + (Bits == 8 ? i : i / 2)]);
            Put(Bits == 8 ? byte : Nibble(byte, i));
        }
        At += padded;
        return true;
    }

    std::string_view Data;
    size_t At = 0;
    unsigned Bits;
    size_t Width;
    size_t Height;
    // The pixels of a row stored uncompressed, padding included.
    size_t Row_Pixels;
    size_t X = 0;
    size_t Row = 0;
    std::vector<uint8_t>& Indexes;
};
} // namespace

bool Expand_Run_Length(std::string_view Data, unsigned Bits, int32_t Width, int32_t Height,
                       std::vector<uint8_t>& Indexes) {
    return TRun_Reader(Data, Bits, Width, Height, Indexes).Expand();
}
