#pragma once
// The RIFF wave reader: opens a wave file, reads its format block, finds its
// data chunk and copies the samples out. Every read is bounded by its chunk
// and by the file: a file whose chunks claim more bytes than it holds, whose
// format is one no sound buffer can play, or that lacks a chunk, answers a
// failure code and nothing is read outside it. No call throws.

#include "media/platform/Wave_Format.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using TWave_Result = uint32_t;

constexpr TWave_Result Wave_OK = 0;
constexpr TWave_Result Wave_Error_Out_Of_Memory = 0xE000;
constexpr TWave_Result Wave_Error_Cannot_Open = 0xE100;
constexpr TWave_Result Wave_Error_Not_Wave = 0xE101;   // not RIFF/WAVE, or a bad format chunk
constexpr TWave_Result Wave_Error_Short_Read = 0xE102; // the format chunk ends too soon
constexpr TWave_Result Wave_Error_Past_End = 0xE103;   // the samples end before the file does
// The chunk-walking results: no such handle, a chunk that runs past its
// parent or the file, no chunk of the id looked for.
constexpr TWave_Result Wave_Error_Invalid_Handle = 5;
constexpr TWave_Result Wave_Error_Cannot_Read = 261;
constexpr TWave_Result Wave_Error_Chunk_Not_Found = 265;

// One chunk as the reader found it: Size counts the bytes after the 8-byte
// header (for RIFF the form type and all chunks inside it), Data_Offset is
// where they start in the file; Form_Type only for RIFF and LIST chunks.
struct TMM_Chunk_Info {
    uint32_t Chunk_Id = 0;
    uint32_t Size = 0;
    uint32_t Form_Type = 0;
    uint32_t Data_Offset = 0;
    uint32_t Flags = 0;
};

// An open wave file: its bytes and the read position.
struct TWave_File {
    std::vector<uint8_t> Bytes;
    size_t Position = 0;
};
using TWave_Handle = std::unique_ptr<TWave_File>;

// Reads File_Name whole and opens it as WaveOpenBytes does; a file that
// cannot be read answers Wave_Error_Cannot_Open.
TWave_Result WaveOpenFile(const std::string& File_Name, TWave_Handle& Handle,
                          std::unique_ptr<TWave_Format>& Format, TMM_Chunk_Info& Riff_Chunk);
// Checks the RIFF/WAVE header and reads the "fmt " chunk into Format (its
// extra bytes only for formats other than plain PCM, and only as far as the
// chunk holds them). On success Handle is open and positioned after the
// format chunk; on failure Handle and Format are empty.
TWave_Result WaveOpenBytes(std::vector<uint8_t> Bytes, TWave_Handle& Handle,
                           std::unique_ptr<TWave_Format>& Format, TMM_Chunk_Info& Riff_Chunk);
// Finds the "data" chunk inside the RIFF chunk, from its first chunk on, and
// positions the file at its first sample.
TWave_Result WaveStartDataRead(TWave_Handle& Handle, TMM_Chunk_Info& Data_Chunk,
                               const TMM_Chunk_Info& Riff_Chunk);
// Copies min(Count, Data_Chunk.Size) bytes to Destination (which holds at
// least Count bytes) and takes them off Data_Chunk.Size. Samples that end
// before the file does answer Wave_Error_Past_End, with Actually_Read 0.
TWave_Result WaveReadFile(TWave_Handle& Handle, uint32_t Count, uint8_t* Destination,
                          TMM_Chunk_Info& Data_Chunk, uint32_t& Actually_Read);
// Frees the format block and closes the file, when present; answers Wave_OK.
TWave_Result WaveCloseReadFile(TWave_Handle& Handle, std::unique_ptr<TWave_Format>& Format);

// The four-character code of a chunk id ("RIFF", "fmt ").
constexpr uint32_t Four_CC(const char (&Id)[5]) {
    return static_cast<uint32_t>(static_cast<uint8_t>(Id[0])) |
           static_cast<uint32_t>(static_cast<uint8_t>(Id[1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(Id[2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(Id[3])) << 24;
}
