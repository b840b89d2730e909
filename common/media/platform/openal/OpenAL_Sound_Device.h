#pragma once
// An output device on OpenAL Soft. The device itself opens only when the
// first buffer is made, that is when a sound is about to be played: a game
// that never plays one never touches the sound hardware. A device that
// cannot open answers Sound_Error_No_Driver from then on.

#include "media/platform/Sound_Device.h"
#include "media/platform/openal/OpenAL_Context.h"

#include <memory>
#include <string>

class TOpenAL_Sound_Device : public TSound_Device, private TSound_Listener {
public:
    // Device_Name as OpenAL lists it; empty for the default device.
    explicit TOpenAL_Sound_Device(std::string Device_Name);

    TSound_Result Create_Sound_Buffer(const TSound_Buffer_Description& Description,
                                      std::shared_ptr<TSound_Buffer>& Buffer) override;
    TSound_Listener& Listener() override { return *this; }

private:
    TSound_Result Set_Position(const TSound_Vector& Position) override;
    TSound_Result Set_Velocity(const TSound_Vector& Velocity) override;
    TSound_Result Set_Orientation(const TSound_Vector& Front, const TSound_Vector& Top) override;

    // The opened context, or nothing when the device cannot open.
    const TOpenAL_Context* Open();
    void Apply_Listener() const;

    std::string Device_Name;
    std::shared_ptr<TOpenAL_Context> Context;
    bool Tried = false;
    // Kept until the device opens, then applied.
    TSound_Vector Listener_Position;
    TSound_Vector Listener_Velocity;
    TSound_Vector Listener_Front{0, 0, 1};
    TSound_Vector Listener_Top{0, 1, 0};
};
