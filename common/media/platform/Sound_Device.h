#pragma once
// The sound device layer: output devices, secondary sound buffers (plain or
// positioned in space) and the one listener. The game's sound code sees only
// these interfaces; OpenAL Soft gives the real one (platform/openal) and the
// recording stand-in serves tests. Every call answers a TSound_Result; none
// throws.
//
// Units as the game code uses them: volume in hundredths of a decibel
// (-10000 silent .. 0 full), pan -10000 (left) .. 10000 (right) (the level
// each side then plays at is the law of Sound_Levels.h), frequency in
// samples per second (0 = the buffer's own rate), positions in a left-handed
// space (x right, y up, z into the screen).

#include "media/platform/Sound_Buffer_Description.h"
#include "media/platform/Sound_Result.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Lock flag: the whole buffer, whatever offset and size were asked for.
constexpr uint32_t Sound_Lock_Entire_Buffer = 0x00000002;
// Play flag: start again from the beginning at the end, until stopped.
constexpr uint32_t Sound_Play_Looping = 0x00000001;
// Status bits.
constexpr uint32_t Sound_Status_Playing = 0x00000001;
constexpr uint32_t Sound_Status_Looping = 0x00000004;

struct TSound_Vector {
    float x = 0, y = 0, z = 0;
    bool operator==(const TSound_Vector&) const = default;
};

// The memory a lock hands out. A static buffer never wraps, so the second
// part is always empty; it is kept so that callers read as they always have.
struct TSound_Lock {
    uint8_t* Part_1 = nullptr;
    uint32_t Bytes_1 = 0;
    uint8_t* Part_2 = nullptr;
    uint32_t Bytes_2 = 0;
};

// The positional side of a buffer made with Sound_Caps_Ctrl_3D.
class TSound_3D_Buffer {
public:
    virtual ~TSound_3D_Buffer() = default;
    virtual TSound_Result Set_Position(const TSound_Vector& Position) = 0;
    virtual TSound_Result Get_Position(TSound_Vector& Position) = 0;
    virtual TSound_Result Set_Velocity(const TSound_Vector& Velocity) = 0;
    // Closer than the minimum distance the sound is not louder; beyond the
    // maximum it gets no quieter.
    virtual TSound_Result Set_Min_Distance(float Distance) = 0;
    virtual TSound_Result Set_Max_Distance(float Distance) = 0;
};

// A secondary buffer. New buffers hold silence (their memory is zero-filled).
class TSound_Buffer {
public:
    virtual ~TSound_Buffer() = default;
    // Hands out Bytes bytes from Offset (or the whole buffer with
    // Sound_Lock_Entire_Buffer) for writing; Unlock takes the written samples.
    // A range outside the buffer, or a second lock before the unlock, is an
    // invalid parameter or call.
    virtual TSound_Result Lock(uint32_t Offset, uint32_t Bytes, TSound_Lock& Locked,
                               uint32_t Flags) = 0;
    virtual TSound_Result Unlock(const TSound_Lock& Locked) = 0;
    // Plays from the current position (the start after a stop at the end).
    virtual TSound_Result Play(uint32_t Flags) = 0;
    virtual TSound_Result Stop() = 0;
    virtual TSound_Result Get_Status(uint32_t& Status) = 0;
    virtual TSound_Result Set_Volume(int32_t Volume) = 0;
    virtual TSound_Result Set_Pan(int32_t Pan) = 0;
    virtual TSound_Result Set_Frequency(uint32_t Frequency) = 0;
    // The positional interface of a 3-D buffer (sharing the buffer's
    // lifetime); Sound_Error_No_Interface for a plain buffer.
    virtual TSound_Result Get_3D_Buffer(std::shared_ptr<TSound_3D_Buffer>& Buffer_3D) = 0;
};

class TSound_Listener {
public:
    virtual ~TSound_Listener() = default;
    virtual TSound_Result Set_Position(const TSound_Vector& Position) = 0;
    virtual TSound_Result Set_Velocity(const TSound_Vector& Velocity) = 0;
    virtual TSound_Result Set_Orientation(const TSound_Vector& Front, const TSound_Vector& Top) = 0;
};

// One opened output device.
class TSound_Device {
public:
    virtual ~TSound_Device() = default;
    // Makes a buffer for Description into Buffer (emptied first). Refuses
    // descriptions it cannot play: a bad size record, no bytes, a byte count
    // that is not a whole number of sample blocks, a format it cannot play,
    // a 3-D buffer of more than one channel.
    virtual TSound_Result Create_Sound_Buffer(const TSound_Buffer_Description& Description,
                                              std::shared_ptr<TSound_Buffer>& Buffer) = 0;
    virtual TSound_Listener& Listener() = 0;
};

// The 16 bytes that name a device, written as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
struct TSound_Device_Guid {
    uint32_t Data_1 = 0;
    uint16_t Data_2 = 0;
    uint16_t Data_3 = 0;
    std::array<uint8_t, 8> Data_4{};
    bool operator==(const TSound_Device_Guid&) const = default;
};
std::string Sound_Device_Guid_Text(const TSound_Device_Guid& Guid);

// Called once per output device: its GUID (none for the primary device), its
// description and its driver module; answering False ends the enumeration.
using TSound_Device_Callback = std::function<bool(
    const TSound_Device_Guid* Guid, const std::string& Description, const std::string& Module)>;

// The machine's sound output: lists the output devices and opens one.
class TSound_Output {
public:
    virtual ~TSound_Output() = default;
    // Reports the primary device (no GUID) first when there is one, then
    // every device; no device at all is a valid answer.
    virtual TSound_Result Enumerate_Devices(const TSound_Device_Callback& Callback) = 0;
    // Opens the device with the GUID text as enumerated, or the primary
    // device for an empty text.
    virtual TSound_Result Create_Device(const std::string& Guid_Text,
                                        std::unique_ptr<TSound_Device>& Device) = 0;
};

// The sound output the program uses; empty where nobody set one up, which
// reads as a machine without sound devices.
extern std::unique_ptr<TSound_Output> Sound_Output;
