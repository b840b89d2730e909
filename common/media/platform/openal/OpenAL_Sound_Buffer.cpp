#include "OpenAL_Sound_Buffer.h"

#include <cmath>
#include <numbers>

namespace {

// The game's space is left-handed (z into the screen), OpenAL's right-handed.
void Set_Source_Vector(ALuint Source, ALenum Parameter, const TSound_Vector& V) {
    alSource3f(Source, Parameter, V.x, V.y, -V.z);
}

} // namespace

std::shared_ptr<TOpenAL_Sound_Buffer> TOpenAL_Sound_Buffer::Create(
    std::shared_ptr<TOpenAL_Context> Context, const TSound_Buffer_Description& Description,
    ALenum Format, TSound_Result& Result) {
    auto made = std::make_shared<TOpenAL_Sound_Buffer>(std::move(Context), Description, Format);
    if (made->Source == 0 || !made->Upload()) {
        Result = Sound_Error_Out_Of_Memory;
        return nullptr;
    }
    Result = Sound_OK;
    return made;
}

TOpenAL_Sound_Buffer::TOpenAL_Sound_Buffer(std::shared_ptr<TOpenAL_Context> Context,
                                           const TSound_Buffer_Description& Description,
                                           ALenum Format)
    : Context(std::move(Context)), Description(Description), Format(Format),
      Memory(Description.Buffer_Bytes) {
    this->Context->Select();
    alGetError();
    alGenBuffers(1, &Buffer);
    if (alGetError() != AL_NO_ERROR) {
        Buffer = 0;
        return;
    }
    alGenSources(1, &Source);
    if (alGetError() != AL_NO_ERROR) {
        Source = 0;
        return;
    }
    if (Has(Sound_Caps_Ctrl_3D)) {
        alSourcei(Source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcef(Source, AL_REFERENCE_DISTANCE, 1.0f);
        alSourcef(Source, AL_MAX_DISTANCE, 1.0e9f);
    } else {
        // Straight ahead of the listener; the pan turns it left or right.
        alSourcei(Source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(Source, AL_ROLLOFF_FACTOR, 0.0f);
        alSource3f(Source, AL_POSITION, 0.0f, 0.0f, -1.0f);
    }
}

TOpenAL_Sound_Buffer::~TOpenAL_Sound_Buffer() {
    Context->Select();
    if (Source != 0) {
        alSourceStop(Source);
        alDeleteSources(1, &Source);
    }
    if (Buffer != 0) alDeleteBuffers(1, &Buffer);
}

bool TOpenAL_Sound_Buffer::Upload() {
    Context->Select();
    ALint state = AL_INITIAL;
    alGetSourcei(Source, AL_SOURCE_STATE, &state);
    // AL will not replace the samples of a buffer that a source holds.
    alSourceStop(Source);
    alSourcei(Source, AL_BUFFER, 0);
    alGetError();
    const std::vector<uint8_t>& bytes = Memory.Bytes();
    alBufferData(Buffer, Format, bytes.data(), static_cast<ALsizei>(bytes.size()),
                 static_cast<ALsizei>(Description.Format.Samples_Per_Sec));
    const bool loaded = alGetError() == AL_NO_ERROR;
    alSourcei(Source, AL_BUFFER, static_cast<ALint>(Buffer));
    if (state == AL_PLAYING) alSourcePlay(Source);
    return loaded;
}

TSound_Result TOpenAL_Sound_Buffer::Lock(uint32_t Offset, uint32_t Bytes, TSound_Lock& Locked,
                                         uint32_t Flags) {
    return Memory.Lock(Offset, Bytes, Locked, Flags);
}

TSound_Result TOpenAL_Sound_Buffer::Unlock(const TSound_Lock& Locked) {
    const TSound_Result result = Memory.Unlock(Locked);
    if (result != Sound_OK) return result;
    return Upload() ? Sound_OK : Sound_Error_Generic;
}

TSound_Result TOpenAL_Sound_Buffer::Play(uint32_t Flags) {
    if (Memory.Is_Locked()) return Sound_Error_Invalid_Call;
    Context->Select();
    alSourcei(Source, AL_LOOPING, (Flags & Sound_Play_Looping) != 0 ? AL_TRUE : AL_FALSE);
    ALint state = AL_INITIAL;
    alGetSourcei(Source, AL_SOURCE_STATE, &state);
    // A buffer that already plays goes on where it is.
    if (state != AL_PLAYING) alSourcePlay(Source);
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Stop() {
    Context->Select();
    // Stopping keeps the position, as the next Play expects.
    ALint state = AL_INITIAL;
    alGetSourcei(Source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) alSourcePause(Source);
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Get_Status(uint32_t& Status) {
    Context->Select();
    ALint state = AL_INITIAL;
    ALint looping = AL_FALSE;
    alGetSourcei(Source, AL_SOURCE_STATE, &state);
    alGetSourcei(Source, AL_LOOPING, &looping);
    Status = 0;
    if (state == AL_PLAYING) {
        Status |= Sound_Status_Playing;
        if (looping == AL_TRUE) Status |= Sound_Status_Looping;
    }
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Set_Volume(int32_t Volume) {
    if (!Has(Sound_Caps_Ctrl_Volume)) return Sound_Error_Control_Unavailable;
    if (!Sound_Volume_Valid(Volume)) return Sound_Error_Invalid_Param;
    Context->Select();
    alSourcef(Source, AL_GAIN, Sound_Volume_Gain(Volume));
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Set_Pan(int32_t Pan) {
    if (!Has(Sound_Caps_Ctrl_Pan) || Has(Sound_Caps_Ctrl_3D))
        return Sound_Error_Control_Unavailable;
    if (!Sound_Pan_Valid(Pan)) return Sound_Error_Invalid_Param;
    const double angle = static_cast<double>(Pan) / 10000.0 * (std::numbers::pi / 2.0);
    Context->Select();
    alSource3f(Source, AL_POSITION, static_cast<float>(std::sin(angle)), 0.0f,
               static_cast<float>(-std::cos(angle)));
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Set_Frequency(uint32_t Frequency) {
    if (!Has(Sound_Caps_Ctrl_Frequency)) return Sound_Error_Control_Unavailable;
    if (!Sound_Frequency_Valid(Frequency)) return Sound_Error_Invalid_Param;
    const float pitch = Frequency == 0 ? 1.0f
                                       : static_cast<float>(Frequency) /
                                             static_cast<float>(Description.Format.Samples_Per_Sec);
    Context->Select();
    alSourcef(Source, AL_PITCH, pitch);
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Get_3D_Buffer(std::shared_ptr<TSound_3D_Buffer>& Buffer_3D) {
    Buffer_3D.reset();
    if (!Has(Sound_Caps_Ctrl_3D)) return Sound_Error_No_Interface;
    Buffer_3D = std::shared_ptr<TSound_3D_Buffer>(shared_from_this(), this);
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Set_Position(const TSound_Vector& New_Position) {
    Position = New_Position;
    Context->Select();
    Set_Source_Vector(Source, AL_POSITION, Position);
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Get_Position(TSound_Vector& Out) {
    Out = Position;
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Set_Velocity(const TSound_Vector& Velocity) {
    Context->Select();
    Set_Source_Vector(Source, AL_VELOCITY, Velocity);
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Set_Min_Distance(float Distance) {
    if (!(Distance > 0.0f) || !std::isfinite(Distance)) return Sound_Error_Invalid_Param;
    Context->Select();
    alSourcef(Source, AL_REFERENCE_DISTANCE, Distance);
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Set_Max_Distance(float Distance) {
    if (!(Distance > 0.0f) || !std::isfinite(Distance)) return Sound_Error_Invalid_Param;
    Context->Select();
    alSourcef(Source, AL_MAX_DISTANCE, Distance);
    return Sound_OK;
}
