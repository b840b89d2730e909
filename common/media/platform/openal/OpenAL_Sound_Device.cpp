/*
 * Opens the OpenAL context lazily, at the first buffer request, then checks each buffer
 * description and sample format before creating the buffer on that context. Listener settings made
 * before the context exists are only stored, and Open applies them when the context opens. Later
 * listener changes are applied at once.
 */
#include "media/platform/openal/OpenAL_Sound_Device.h"

#include "media/platform/Sound_Buffer_Memory.h"
#include "media/platform/openal/OpenAL_Sound_Buffer.h"

TOpenAL_Sound_Device::TOpenAL_Sound_Device(std::string Device_Name)
    : Device_Name(std::move(Device_Name)) {}

const TOpenAL_Context* TOpenAL_Sound_Device::Open() {
    // Only one attempt is made: a device that failed to open returns null from then on, without
    // trying again.
    if (!Tried) {
        Tried = true;
        auto opened = std::make_shared<TOpenAL_Context>(Device_Name);
        if (opened->Is_Open()) {
            Context = std::move(opened);
            // Applies any listener settings stored before the device opened.
            Apply_Listener();
        }
    }
    return Context.get();
}

TSound_Result TOpenAL_Sound_Device::Create_Sound_Buffer(
    const TSound_Buffer_Description& Description, std::shared_ptr<TSound_Buffer>& Buffer) {
    Buffer.reset();
    const TSound_Result checked = Check_Sound_Buffer_Description(Description);
    if (checked != Sound_OK) return checked;
    // OpenAL has no way to silence a source past its maximum distance; like
    // sound cards without that feature, the device refuses the flag.
    if ((Description.Flags & Sound_Caps_Mute_3D_At_Max_Distance) != 0)
        return Sound_Error_Invalid_Param;
    const TOpenAL_Context* context = Open();
    if (context == nullptr) return Sound_Error_No_Driver;
    const TWave_Format& format = Description.Format;
    const ALenum sample_format =
        context->Sample_Format(format.Format_Tag, format.Channels, format.Bits_Per_Sample);
    // Block_Align must equal the bytes of one frame; for 16-bit stereo that is 2 * 16 / 8 = 4.
    if (sample_format == 0 || format.Block_Align != format.Channels * format.Bits_Per_Sample / 8)
        return Sound_Error_Bad_Format;
    TSound_Result result = Sound_OK;
    // The shared context is passed so that each buffer keeps the context alive as long as the
    // buffer lives.
    Buffer = TOpenAL_Sound_Buffer::Create(Context, Description, sample_format,
                                          TOpenAL_Sound_Buffer::Layout_For(*context, Description),
                                          result);
    return result;
}

void TOpenAL_Sound_Device::Apply_Listener() const {
    // Before the device opens, only the stored values change.
    if (!Context) return;
    Context->Select();
    const TSound_Vector& p = Listener_Position;
    const TSound_Vector& v = Listener_Velocity;
    const TSound_Vector& f = Listener_Front;
    const TSound_Vector& t = Listener_Top;
    // Left-handed game space to OpenAL's right-handed one: z turns round.
    alListener3f(AL_POSITION, p.x, p.y, -p.z);
    alListener3f(AL_VELOCITY, v.x, v.y, -v.z);
    const ALfloat orientation[6] = {f.x, f.y, -f.z, t.x, t.y, -t.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

TSound_Result TOpenAL_Sound_Device::Set_Position(const TSound_Vector& Position) {
    Listener_Position = Position;
    Apply_Listener();
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Device::Set_Velocity(const TSound_Vector& Velocity) {
    Listener_Velocity = Velocity;
    Apply_Listener();
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Device::Set_Orientation(const TSound_Vector& Front,
                                                    const TSound_Vector& Top) {
    // A zero vector gives no direction, so the orientation would be undefined.
    if (Front == TSound_Vector{} || Top == TSound_Vector{}) return Sound_Error_Invalid_Param;
    Listener_Front = Front;
    Listener_Top = Top;
    Apply_Listener();
    return Sound_OK;
}
