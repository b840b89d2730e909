/*
 * A sound output for tests: devices and buffers log their calls into one shared TSound_Recording
 * and take scripted results from it. Buffers pass Lock and Unlock to a Memory member sized from
 * Buffer_Bytes. They keep play state, volume, pan, frequency and 3D values in fields, and each
 * control is checked against the description's caps flags. The device validates descriptions, lets
 * queued Create_Results override the outcome one call at a time, and keeps every buffer it makes
 * in the recording for later inspection.
 */
#include "media/platform/Recording_Sound_Output.h"

#include "media/platform/Sound_Levels.h"

TRecording_Sound_Buffer::TRecording_Sound_Buffer(std::shared_ptr<TSound_Recording> Recording,
                                                 const TSound_Buffer_Description& Description)
    : Description(Description), Memory(Description.Buffer_Bytes), Recording(std::move(Recording)) {
}

TSound_Result TRecording_Sound_Buffer::Lock(uint32_t Offset, uint32_t Bytes, TSound_Lock& Locked,
                                            uint32_t Flags) {
    Recording->Calls.push_back("Lock");
    return Memory.Lock(Offset, Bytes, Locked, Flags);
}

TSound_Result TRecording_Sound_Buffer::Unlock(const TSound_Lock& Locked) {
    Recording->Calls.push_back("Unlock");
    return Memory.Unlock(Locked);
}

TSound_Result TRecording_Sound_Buffer::Play(uint32_t Flags) {
    // Looping is re-read on every Play, so a plain Play after a looping one clears it.
    Looping = (Flags & Sound_Play_Looping) != 0;
    Recording->Calls.push_back(Looping ? "Play looping" : "Play");
    Playing = true;
    return Sound_OK;
}

TSound_Result TRecording_Sound_Buffer::Stop() {
    Recording->Calls.push_back("Stop");
    Playing = false;
    Looping = false;
    return Sound_OK;
}

TSound_Result TRecording_Sound_Buffer::Get_Status(uint32_t& Status) {
    // The looping bit is reported only while playing. Stop clears both flags.
    Status = (Playing ? Sound_Status_Playing : 0u) | (Playing && Looping ? Sound_Status_Looping : 0u);
    return Sound_OK;
}

TSound_Result TRecording_Sound_Buffer::Set_Volume(int32_t New_Volume) {
    // The caps check comes before the range check, so a buffer without volume control answers
    // Control_Unavailable even for an out-of-range value. Volume, pan and frequency changes are
    // not logged.
    if ((Description.Flags & Sound_Caps_Ctrl_Volume) == 0) return Sound_Error_Control_Unavailable;
    if (!Sound_Volume_Valid(New_Volume)) return Sound_Error_Invalid_Param;
    Volume = New_Volume;
    return Sound_OK;
}

TSound_Result TRecording_Sound_Buffer::Set_Pan(int32_t New_Pan) {
    if ((Description.Flags & Sound_Caps_Ctrl_Pan) == 0) return Sound_Error_Control_Unavailable;
    if (!Sound_Pan_Valid(New_Pan)) return Sound_Error_Invalid_Param;
    Pan = New_Pan;
    return Sound_OK;
}

TSound_Result TRecording_Sound_Buffer::Set_Frequency(uint32_t New_Frequency) {
    if ((Description.Flags & Sound_Caps_Ctrl_Frequency) == 0)
        return Sound_Error_Control_Unavailable;
    if (!Sound_Frequency_Valid(New_Frequency)) return Sound_Error_Invalid_Param;
    Frequency = New_Frequency;
    return Sound_OK;
}

TSound_Result TRecording_Sound_Buffer::Get_3D_Buffer(std::shared_ptr<TSound_3D_Buffer>& Buffer_3D) {
    Recording->Calls.push_back("Get_3D_Buffer");
    Buffer_3D.reset();
    if ((Description.Flags & Sound_Caps_Ctrl_3D) == 0) return Sound_Error_No_Interface;
    // The aliasing constructor shares ownership with the buffer while pointing at this object as
    // its 3D interface. shared_from_this needs the buffer to be owned by a shared_ptr, as the one
    // made in Create_Sound_Buffer is.
    Buffer_3D = std::shared_ptr<TSound_3D_Buffer>(shared_from_this(), this);
    return Sound_OK;
}

TSound_Result TRecording_Sound_Buffer::Set_Position(const TSound_Vector& New_Position) {
    Position = New_Position;
    return Sound_OK;
}

TSound_Result TRecording_Sound_Buffer::Get_Position(TSound_Vector& Out) {
    Out = Position;
    return Sound_OK;
}

TSound_Result TRecording_Sound_Buffer::Set_Velocity(const TSound_Vector& New_Velocity) {
    Velocity = New_Velocity;
    return Sound_OK;
}

TSound_Result TRecording_Sound_Buffer::Set_Min_Distance(float Distance) {
    // The negated test rejects zero, negative values and NaN alike.
    if (!(Distance > 0.0f)) return Sound_Error_Invalid_Param;
    Min_Distance = Distance;
    return Sound_OK;
}

TSound_Result TRecording_Sound_Buffer::Set_Max_Distance(float Distance) {
    if (!(Distance > 0.0f)) return Sound_Error_Invalid_Param;
    Max_Distance = Distance;
    return Sound_OK;
}

TSound_Result TRecording_Sound_Device::Create_Sound_Buffer(
    const TSound_Buffer_Description& Description, std::shared_ptr<TSound_Buffer>& Buffer) {
    Buffer.reset();
    Recording->Calls.push_back("Create_Sound_Buffer");
    // The description is stored before validation, so rejected requests are recorded too.
    Recording->Descriptions.push_back(Description);
    TSound_Result result = Check_Sound_Buffer_Description(Description);
    // A queued result replaces the validation result. A queued Sound_OK lets an invalid
    // description through, and each call uses up one queued entry.
    if (!Recording->Create_Results.empty()) {
        result = Recording->Create_Results.front();
        Recording->Create_Results.pop_front();
    }
    if (result != Sound_OK) return result;
    auto made = std::make_shared<TRecording_Sound_Buffer>(Recording, Description);
    // The recording holds a shared reference to every buffer, so buffers outlive the caller's
    // release.
    Recording->Buffers.push_back(made);
    Buffer = std::move(made);
    return Sound_OK;
}

TSound_Result TRecording_Sound_Device::Set_Position(const TSound_Vector& Position) {
    Recording->Calls.push_back("Listener.Set_Position");
    Recording->Listener_Position = Position;
    return Sound_OK;
}

// Listener velocity and orientation are neither stored nor logged.
TSound_Result TRecording_Sound_Device::Set_Velocity(const TSound_Vector&) { return Sound_OK; }

TSound_Result TRecording_Sound_Device::Set_Orientation(const TSound_Vector&, const TSound_Vector&) {
    return Sound_OK;
}

TSound_Result TRecording_Sound_Output::Enumerate_Devices(const TSound_Device_Callback& Callback) {
    // A callback returning false stops the walk early. Devices without a GUID pass a null pointer,
    // and Enumerate_Result is returned either way.
    for (const TSound_Recording::TDevice& device : Recording->Devices)
        if (!Callback(device.Has_Guid ? &device.Guid : nullptr, device.Description, device.Module))
            break;
    return Recording->Enumerate_Result;
}

TSound_Result TRecording_Sound_Output::Create_Device(const std::string&,
                                                     std::unique_ptr<TSound_Device>& Device) {
    Device.reset();
    if (Recording->Create_Device_Result != Sound_OK) return Recording->Create_Device_Result;
    Device = std::make_unique<TRecording_Sound_Device>(Recording);
    return Sound_OK;
}
