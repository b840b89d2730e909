// The wave reader on any bytes, and the sound loader over the recording
// device: a file either opens with a format no buffer rejects as absurd, finds
// its samples inside the file and reads exactly them, or answers a failure
// code; nothing is read outside the bytes, and a loaded buffer holds the
// samples as the file has them.
#include "media/platform/Recording_Sound_Output.h"
#include "media/sound/Sound_DSWaveFiles.h"

#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::vector<uint8_t> bytes(Data, Data + Size);
    TWave_Handle handle;
    std::unique_ptr<TWave_Format> format;
    TMM_Chunk_Info riff;
    if (WaveOpenBytes(bytes, handle, format, riff) != Wave_OK) {
        if (handle || format) std::abort();
        return 0;
    }
    if (!handle || !format || format->Channels == 0 || format->Block_Align == 0) std::abort();
    if (format->Block().size() != 18u + format->Extra_Size) std::abort();

    TMM_Chunk_Info data;
    if (WaveStartDataRead(handle, data, riff) == Wave_OK) {
        if (size_t{data.Data_Offset} + data.Size > Size) std::abort();
        // What a loader does: a buffer of the chunk's size, filled by one read.
        TSound_Buffer_Description description;
        description.Flags = 0xC2;
        description.Buffer_Bytes = data.Size;
        description.Format = *format;
        if (Check_Sound_Buffer_Description(description) == Sound_OK) {
            TSound_Buffer_Memory memory(data.Size);
            TSound_Lock lock;
            if (memory.Lock(0, 0, lock, Sound_Lock_Entire_Buffer) != Sound_OK) std::abort();
            const uint32_t offset = data.Data_Offset;
            uint32_t read = 0;
            if (WaveReadFile(handle, lock.Bytes_1, lock.Part_1, data, read) != Wave_OK) std::abort();
            if (read != lock.Bytes_1 || data.Size != 0) std::abort();
            if (std::memcmp(lock.Part_1, Data + offset, read) != 0) std::abort();
            if (memory.Unlock(lock) != Sound_OK) std::abort();
        }
    }
    if (WaveCloseReadFile(handle, format) != Wave_OK || handle || format) std::abort();
    return 0;
}
