/*
 * Reads a RIFF wave file held whole in memory. WaveOpenFile loads the bytes, and WaveOpenBytes
 * checks the RIFF header and reads the format chunk through Open_Checked. WaveStartDataRead then
 * walks the chunks again to find the data chunk, and WaveReadFile copies samples from the read
 * position kept in TWave_File. Descend does every chunk walk, bounding each search by its parent
 * chunk and the file, and Report logs a failure's text before answering its code.
 */
#include "media/sound/Sound_DSWaveFiles.h"

#include "core/errors/Debug_Log.h"
#include "core/game/Global.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "media/platform/Sound_Buffer_Memory.h"

#include <cstring>
#include <fstream>
#include <limits>
#include <new>

namespace {

constexpr int Sound_Log_Module = 3;

// A failed step: its code and the text (294, n) that says why.
struct TWave_Failure {
    TWave_Result Code;
    int Text_Index;
};

// Logs the failure's text only while Debug_Flags[2] is set, and answers the code so callers can
// return it in one step.
TWave_Result Report(const TWave_Failure& Failure) {
    if (Debug_Flags[2]) Write_Debug_Log(Sound_Log_Module, Main_Text(294, Failure.Text_Index));
    return Failure.Code;
}

// Little-endian: bytes 01 02 03 04 give 0x04030201. The caller must make sure At + 3 lies inside
// B.
uint32_t Get_32(const std::vector<uint8_t>& B, size_t At) {
    return static_cast<uint32_t>(B[At]) | static_cast<uint32_t>(B[At + 1]) << 8 |
           static_cast<uint32_t>(B[At + 2]) << 16 | static_cast<uint32_t>(B[At + 3]) << 24;
}

uint16_t Get_16(const std::vector<uint8_t>& B, size_t At) {
    return static_cast<uint16_t>(B[At] | B[At + 1] << 8);
}

// Reads the chunk header at the file's position, or with Find_Id the first
// chunk of that id from there on, without leaving [position, End). On success
// the position is at the chunk's data (after the form type of RIFF and LIST).
TWave_Result Descend(TWave_File& File, TMM_Chunk_Info& Chunk, size_t End, uint32_t Find_Id) {
    const std::vector<uint8_t>& bytes = File.Bytes;
    // Clamped so that a parent chunk claiming more bytes than the file holds cannot widen the
    // search.
    End = std::min(End, bytes.size());
    size_t at = File.Position;
    while (true) {
        // Tests at > End first so that End - at cannot wrap as an unsigned subtraction; fewer than
        // 8 bytes left means no header fits.
        if (at > End || End - at < 8) return Wave_Error_Chunk_Not_Found;
        const uint32_t id = Get_32(bytes, at);
        const uint32_t size = Get_32(bytes, at + 4);
        const size_t data = at + 8;
        // Compared as a difference to avoid overflow. With data at 20, End 100 and size 200, the
        // chunk runs past its bounds and the walk fails instead of skipping it.
        if (size > End - data) return Wave_Error_Cannot_Read;
        if (Find_Id == 0 || id == Find_Id) {
            Chunk = {};
            Chunk.Chunk_Id = id;
            Chunk.Size = size;
            Chunk.Data_Offset = static_cast<uint32_t>(data);
            File.Position = data;
            // The first four data bytes of these chunks are the form type, so a RIFF or LIST chunk
            // under 4 bytes fails.
            if (id == Four_CC("RIFF") || id == Four_CC("LIST")) {
                if (size < 4) return Wave_Error_Cannot_Read;
                Chunk.Form_Type = Get_32(bytes, data);
                File.Position = data + 4;
            }
            return Wave_OK;
        }
        // Chunks of odd size are followed by one pad byte.
        at = data + size + (size & 1u);
    }
}

// A format no sound buffer could play, whatever its tag.
bool Format_Is_Absurd(const TWave_Format& Format) {
    return Format.Channels == 0 || Format.Block_Align == 0 ||
           Format.Samples_Per_Sec < Sound_Min_Frequency ||
           Format.Samples_Per_Sec > Sound_Max_Frequency;
}

TWave_Result Open_Checked(TWave_File& File, std::unique_ptr<TWave_Format>& Format,
                          TMM_Chunk_Info& Riff_Chunk) {
    const std::vector<uint8_t>& bytes = File.Bytes;
    if (const TWave_Result r = Descend(File, Riff_Chunk, bytes.size(), 0); r != Wave_OK)
        return Report({r, 1});
    if (Riff_Chunk.Chunk_Id != Four_CC("RIFF") || Riff_Chunk.Form_Type != Four_CC("WAVE"))
        return Report({Wave_Error_Not_Wave, 3});
    // This may lie past the file's end; Descend clamps it.
    const size_t riff_end = size_t{Riff_Chunk.Data_Offset} + Riff_Chunk.Size;

    TMM_Chunk_Info fmt;
    if (const TWave_Result r = Descend(File, fmt, riff_end, Four_CC("fmt ")); r != Wave_OK)
        return Report({r, 3});
    // A chunk of at least 16 bytes, which Descend has already placed inside the file, keeps the
    // six reads below in bounds.
    if (fmt.Size < 16) return Report({Wave_Error_Not_Wave, 3});

    const size_t at = fmt.Data_Offset;
    // The nothrow new turns a failed allocation into the out-of-memory result rather than an
    // exception.
    auto format = std::unique_ptr<TWave_Format>(new (std::nothrow) TWave_Format);
    if (!format) return Report({Wave_Error_Out_Of_Memory, 7});
    format->Format_Tag = Get_16(bytes, at);
    format->Channels = Get_16(bytes, at + 2);
    format->Samples_Per_Sec = Get_32(bytes, at + 4);
    format->Avg_Bytes_Per_Sec = Get_32(bytes, at + 8);
    format->Block_Align = Get_16(bytes, at + 12);
    format->Bits_Per_Sample = Get_16(bytes, at + 14);
    if (Format_Is_Absurd(*format)) return Report({Wave_Error_Not_Wave, 3});

    // Plain PCM has no extra bytes; other formats say how many follow, when
    // their chunk is long enough to hold the count at all.
    if (format->Format_Tag != Wave_Format_PCM && fmt.Size >= 18) {
        format->Extra_Size = Get_16(bytes, at + 16);
        // fmt.Size is at least 18 here, so the subtraction cannot wrap. With a 20-byte chunk, an
        // Extra_Size of 2 copies bytes at + 18 to at + 20, while an Extra_Size of 4 fails.
        if (format->Extra_Size > fmt.Size - 18) return Report({Wave_Error_Not_Wave, 3});
        format->Extra.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at + 18),
                             bytes.begin() + static_cast<std::ptrdiff_t>(at + 18 + format->Extra_Size));
    }
    // Out of the format chunk, past its pad byte.
    File.Position = at + fmt.Size + (fmt.Size & 1u);
    Format = std::move(format);
    return Wave_OK;
}

} // namespace

// The outputs are emptied first so that every failure leaves them empty; Handle takes the file
// only after Open_Checked succeeds.
TWave_Result WaveOpenBytes(std::vector<uint8_t> Bytes, TWave_Handle& Handle,
                           std::unique_ptr<TWave_Format>& Format, TMM_Chunk_Info& Riff_Chunk) {
    Handle.reset();
    Format.reset();
    Riff_Chunk = {};
    // Chunk offsets are 32-bit: a longer file is not one wave file.
    if (Bytes.size() > std::numeric_limits<uint32_t>::max()) return Report({Wave_Error_Not_Wave, 3});
    auto file = std::make_unique<TWave_File>();
    file->Bytes = std::move(Bytes);
    const TWave_Result result = Open_Checked(*file, Format, Riff_Chunk);
    if (result != Wave_OK) {
        Format.reset();
        return result;
    }
    Handle = std::move(file);
    return Wave_OK;
}

TWave_Result WaveOpenFile(const std::string& File_Name, TWave_Handle& Handle,
                          std::unique_ptr<TWave_Format>& Format, TMM_Chunk_Info& Riff_Chunk) {
    Handle.reset();
    Format.reset();
    Riff_Chunk = {};
    std::vector<uint8_t> bytes;
    try {
        std::ifstream in(File_Name, std::ios::binary);
        if (!in) return Report({Wave_Error_Cannot_Open, 1});
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        if (size < 0) return Report({Wave_Error_Cannot_Open, 1});
        if (static_cast<uint64_t>(size) > std::numeric_limits<uint32_t>::max())
            return Report({Wave_Error_Not_Wave, 3});
        bytes.resize(static_cast<size_t>(size));
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
            return Report({Wave_Error_Cannot_Open, 1});
    } catch (const std::bad_alloc&) {
        return Report({Wave_Error_Out_Of_Memory, 7});
    } catch (const std::exception&) {
        return Report({Wave_Error_Cannot_Open, 1});
    }
    return WaveOpenBytes(std::move(bytes), Handle, Format, Riff_Chunk);
}

TWave_Result WaveStartDataRead(TWave_Handle& Handle, TMM_Chunk_Info& Data_Chunk,
                               const TMM_Chunk_Info& Riff_Chunk) {
    Data_Chunk = {};
    if (!Handle) return Wave_Error_Invalid_Handle;
    // The chunks start after the form type.
    Handle->Position = size_t{Riff_Chunk.Data_Offset} + 4;
    const size_t riff_end = size_t{Riff_Chunk.Data_Offset} + Riff_Chunk.Size;
    // The search starts again at the first chunk, not where WaveOpenBytes stopped, so a data chunk
    // placed before the format chunk is found as well. Failures here are answered without a log
    // entry.
    return Descend(*Handle, Data_Chunk, riff_end, Four_CC("data"));
}

TWave_Result WaveReadFile(TWave_Handle& Handle, uint32_t Count, uint8_t* Destination,
                          TMM_Chunk_Info& Data_Chunk, uint32_t& Actually_Read) {
    Actually_Read = 0;
    if (!Handle) return Report({Wave_Error_Invalid_Handle, 10});
    TWave_File& file = *Handle;
    // Data_Chunk.Size counts down the samples still unread, so repeated calls continue where the
    // last one stopped. Example: Count 1000, Size 600 and 400 bytes left in the file copy 400
    // bytes, leave Size 0, and answer Wave_Error_Past_End with Actually_Read 0.
    const uint32_t n = std::min(Count, Data_Chunk.Size);
    Data_Chunk.Size -= n;
    const size_t available = file.Position < file.Bytes.size() ? file.Bytes.size() - file.Position : 0;
    const size_t copied = std::min<size_t>(n, available);
    if (copied > 0) std::memcpy(Destination, file.Bytes.data() + file.Position, copied);
    file.Position += copied;
    if (copied < n) return Report({Wave_Error_Past_End, 11});
    Actually_Read = n;
    return Wave_OK;
}

TWave_Result WaveCloseReadFile(TWave_Handle& Handle, std::unique_ptr<TWave_Format>& Format) {
    // Resetting empty pointers does nothing, so a second close also answers Wave_OK.
    Format.reset();
    Handle.reset();
    return Wave_OK;
}
