#pragma once
// The rules every sound device shares: which buffer descriptions it takes and
// how a buffer's memory is locked and unlocked. Each device keeps its samples
// in a TSound_Buffer_Memory and hands them to its output on unlock.

#include "media/platform/Sound_Device.h"

#include <cstdint>
#include <vector>

// Buffers hold at most this many bytes, and play at these rates.
constexpr uint32_t Sound_Buffer_Max_Bytes = 0x0FFFFFFF;
constexpr uint32_t Sound_Min_Frequency = 100;
constexpr uint32_t Sound_Max_Frequency = 200000;

// Sound_OK when Description is one that any device may take; otherwise why not.
TSound_Result Check_Sound_Buffer_Description(const TSound_Buffer_Description& Description);

class TSound_Buffer_Memory {
public:
    // Zero-filled: a buffer that is never written plays silence.
    explicit TSound_Buffer_Memory(uint32_t Bytes) : Data(Bytes, 0) {}

    TSound_Result Lock(uint32_t Offset, uint32_t Bytes, TSound_Lock& Locked, uint32_t Flags);
    // Sound_OK when Locked is the lock handed out last; the lock ends.
    TSound_Result Unlock(const TSound_Lock& Locked);
    bool Is_Locked() const { return Locked_Part != nullptr; }

    const std::vector<uint8_t>& Bytes() const { return Data; }

private:
    std::vector<uint8_t> Data;
    uint8_t* Locked_Part = nullptr;
    uint32_t Locked_Bytes = 0;
};

// 0 stands for the buffer's own rate.
inline bool Sound_Frequency_Valid(uint32_t Frequency) {
    return Frequency == 0 || (Frequency >= Sound_Min_Frequency && Frequency <= Sound_Max_Frequency);
}
