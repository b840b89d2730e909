#pragma once
// A sound buffer on OpenAL Soft: AL buffers holding the samples and the
// sources that play them. How they reach the output depends on the kind of
// buffer and on what the device offers (TLayout).

#include "media/platform/Sound_Buffer_Memory.h"
#include "media/platform/Sound_Device.h"
#include "media/platform/openal/OpenAL_Context.h"

#include <array>
#include <memory>

class TOpenAL_Sound_Buffer : public TSound_Buffer,
                             public TSound_3D_Buffer,
                             public std::enable_shared_from_this<TOpenAL_Sound_Buffer> {
public:
    enum class TLayout {
        // A 3-D buffer: one mono source placed in the world.
        Positioned,
        // A plain buffer: one source per output side, each sending only its
        // side's samples straight to that side's channel, past OpenAL's own
        // panning, so that volume and pan are exact gains per side (the
        // device's direct channels are needed).
        Sides,
        // A plain buffer on a device without direct channels: one source
        // straight ahead of the listener, without pan control.
        Ahead,
    };
    // The layout a buffer of Description gets on Context.
    static TLayout Layout_For(const TOpenAL_Context& Context,
                              const TSound_Buffer_Description& Description);

    // Makes a buffer of Description (checked by the caller) whose samples are
    // of the AL format Format; answers Sound_Error_Out_Of_Memory into Result
    // when the AL objects cannot be made, and no buffer.
    static std::shared_ptr<TOpenAL_Sound_Buffer>
    Create(std::shared_ptr<TOpenAL_Context> Context, const TSound_Buffer_Description& Description,
           ALenum Format, TLayout Layout, TSound_Result& Result);
    TOpenAL_Sound_Buffer(std::shared_ptr<TOpenAL_Context> Context,
                         const TSound_Buffer_Description& Description, ALenum Format,
                         TLayout Layout);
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
    // Sound_Error_Control_Unavailable unless the buffer has pan control and
    // plays through its sides.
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
    bool Made() const { return Sources[0] != 0; }
    bool Upload();
    void Apply_Gains() const;
    ALint Source_State() const;
    ALsizei Al_Count() const { return static_cast<ALsizei>(Count); }

    std::shared_ptr<TOpenAL_Context> Context;
    const TSound_Buffer_Description Description;
    const TLayout Layout;
    // What each AL buffer holds: the described samples, or for the sides
    // stereo frames of the same sample type.
    ALenum Format = 0;
    // The sources play together: started, paused and stopped in one call.
    const size_t Count;
    TSound_Buffer_Memory Memory;
    std::array<ALuint, 2> Buffers{};
    std::array<ALuint, 2> Sources{};
    int32_t Volume = 0;
    int32_t Pan = 0;
    TSound_Vector Position;
};
