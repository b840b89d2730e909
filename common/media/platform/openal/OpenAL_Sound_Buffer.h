#pragma once
// A sound buffer on OpenAL Soft: an AL buffer holding the samples and one
// source that plays them. A plain buffer is a source placed relative to the
// listener, on a circle whose angle is the pan, without distance fading; a
// 3-D buffer is a mono source placed in the world.

#include "OpenAL_Context.h"
#include "Sound_Buffer_Memory.h"
#include "Sound_Device.h"

#include <memory>

class TOpenAL_Sound_Buffer : public TSound_Buffer,
                             public TSound_3D_Buffer,
                             public std::enable_shared_from_this<TOpenAL_Sound_Buffer> {
public:
    // Makes a buffer of Description (checked by the caller) with the given AL
    // sample format; answers Sound_Error_Out_Of_Memory into Result when the
    // AL objects cannot be made, and no buffer.
    static std::shared_ptr<TOpenAL_Sound_Buffer> Create(std::shared_ptr<TOpenAL_Context> Context,
                                                        const TSound_Buffer_Description& Description,
                                                        ALenum Format, TSound_Result& Result);
    TOpenAL_Sound_Buffer(std::shared_ptr<TOpenAL_Context> Context,
                         const TSound_Buffer_Description& Description, ALenum Format);
    ~TOpenAL_Sound_Buffer() override;
    TOpenAL_Sound_Buffer(const TOpenAL_Sound_Buffer&) = delete;
    TOpenAL_Sound_Buffer& operator=(const TOpenAL_Sound_Buffer&) = delete;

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

private:
    bool Has(uint32_t Caps) const { return (Description.Flags & Caps) != 0; }
    bool Upload();

    std::shared_ptr<TOpenAL_Context> Context;
    const TSound_Buffer_Description Description;
    const ALenum Format;
    TSound_Buffer_Memory Memory;
    ALuint Buffer = 0;
    ALuint Source = 0;
    TSound_Vector Position;
};
