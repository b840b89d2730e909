#pragma once
// The recording stand-in of the sound device layer, for tests: it keeps
// every device it lists, every buffer description it is given and every call
// made on its buffers, plays nothing, and answers the failures a test queues.

#include "media/platform/Sound_Buffer_Memory.h"
#include "media/platform/Sound_Device.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class TRecording_Sound_Buffer;

// What the stand-in was asked, and what it is to answer; shared by the
// output, its devices and their buffers.
struct TSound_Recording {
    struct TDevice {
        bool Has_Guid = false;
        TSound_Device_Guid Guid;
        std::string Description;
        std::string Module;
    };
    // Listed in order by Enumerate_Devices, which then answers Enumerate_Result.
    std::vector<TDevice> Devices;
    TSound_Result Enumerate_Result = Sound_OK;
    TSound_Result Create_Device_Result = Sound_OK;

    // Answers for the coming Create_Sound_Buffer calls, first first; a failure
    // makes no buffer. Without one queued the description's own check answers.
    std::deque<TSound_Result> Create_Results;
    std::vector<TSound_Buffer_Description> Descriptions;
    // One line per call: "Create_Sound_Buffer", "Lock", "Unlock", "Play",
    // "Play looping", "Stop", "Get_3D_Buffer", "Listener.Set_Position".
    std::vector<std::string> Calls;
    // Every buffer made, in order; empty once the buffer is released.
    std::vector<std::weak_ptr<TRecording_Sound_Buffer>> Buffers;
    TSound_Vector Listener_Position;
};

class TRecording_Sound_Buffer : public TSound_Buffer,
                                public TSound_3D_Buffer,
                                public std::enable_shared_from_this<TRecording_Sound_Buffer> {
public:
    TRecording_Sound_Buffer(std::shared_ptr<TSound_Recording> Recording,
                            const TSound_Buffer_Description& Description);

    TSound_Result Lock(uint32_t Offset, uint32_t Bytes, TSound_Lock& Locked,
                       uint32_t Flags) override;
    TSound_Result Unlock(const TSound_Lock& Locked) override;
    TSound_Result Play(uint32_t Flags) override;
    TSound_Result Stop() override;
    TSound_Result Get_Status(uint32_t& Status) override;
    TSound_Result Set_Volume(int32_t Volume) override;
    TSound_Result Set_Pan(int32_t Pan) override;
    TSound_Result Set_Frequency(uint32_t Frequency) override;
    TSound_Result Get_3D_Buffer(std::shared_ptr<TSound_3D_Buffer>& Buffer_3D) override;

    TSound_Result Set_Position(const TSound_Vector& Position) override;
    TSound_Result Get_Position(TSound_Vector& Position) override;
    TSound_Result Set_Velocity(const TSound_Vector& Velocity) override;
    TSound_Result Set_Min_Distance(float Distance) override;
    TSound_Result Set_Max_Distance(float Distance) override;

    const TSound_Buffer_Description Description;
    TSound_Buffer_Memory Memory;
    // Set by tests to stand for a buffer that is still sounding.
    bool Playing = false;
    bool Looping = false;
    int32_t Volume = 0;
    int32_t Pan = 0;
    uint32_t Frequency = 0;
    TSound_Vector Position;
    TSound_Vector Velocity;
    float Min_Distance = 1.0f;
    float Max_Distance = 1.0e9f;

private:
    std::shared_ptr<TSound_Recording> Recording;
};

class TRecording_Sound_Device : public TSound_Device, private TSound_Listener {
public:
    explicit TRecording_Sound_Device(std::shared_ptr<TSound_Recording> Recording)
        : Recording(std::move(Recording)) {}

    TSound_Result Create_Sound_Buffer(const TSound_Buffer_Description& Description,
                                      std::shared_ptr<TSound_Buffer>& Buffer) override;
    TSound_Listener& Listener() override { return *this; }

private:
    TSound_Result Set_Position(const TSound_Vector& Position) override;
    TSound_Result Set_Velocity(const TSound_Vector& Velocity) override;
    TSound_Result Set_Orientation(const TSound_Vector& Front, const TSound_Vector& Top) override;

    std::shared_ptr<TSound_Recording> Recording;
};

class TRecording_Sound_Output : public TSound_Output {
public:
    explicit TRecording_Sound_Output(std::shared_ptr<TSound_Recording> Recording)
        : Recording(std::move(Recording)) {}

    TSound_Result Enumerate_Devices(const TSound_Device_Callback& Callback) override;
    TSound_Result Create_Device(const std::string& Guid_Text,
                                std::unique_ptr<TSound_Device>& Device) override;

private:
    std::shared_ptr<TSound_Recording> Recording;
};
