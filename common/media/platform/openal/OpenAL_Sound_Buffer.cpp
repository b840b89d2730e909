/*
 * Keeps a sound buffer's samples in memory and mirrors them into one or two AL buffers, each bound
 * to its own AL source. The constructor makes the AL objects for the chosen layout, and Create
 * then uploads the samples and reports any failure. Lock and Unlock edit the memory copy, and each
 * successful Unlock uploads it again, restarting the sources if they were playing. Playback,
 * looping and pitch act on every source together; volume and pan become per-side gains in the
 * sides layout. The 3-D calls set only the first source, the only one a positioned buffer has.
 */
#include "media/platform/openal/OpenAL_Sound_Buffer.h"

#include "core/errors/Checked_Math.h"
#include "media/platform/Sound_Levels.h"
#include "media/platform/openal/OpenAL_Side_Samples.h"

#include <AL/alext.h>

#include <cmath>

namespace {

// The game's space is left-handed (z into the screen), OpenAL's right-handed.
void Set_Source_Vector(ALuint Source, ALenum Parameter, const TSound_Vector& V) {
    alSource3f(Source, Parameter, V.x, V.y, -V.z);
}

} // namespace

TOpenAL_Sound_Buffer::TLayout
TOpenAL_Sound_Buffer::Layout_For(const TOpenAL_Context& Context,
                                 const TSound_Buffer_Description& Description) {
    if ((Description.Flags & Sound_Caps_Ctrl_3D) != 0) return TLayout::Positioned;
    return Context.Direct_Channels() != 0 ? TLayout::Sides : TLayout::Ahead;
}

std::shared_ptr<TOpenAL_Sound_Buffer>
TOpenAL_Sound_Buffer::Create(std::shared_ptr<TOpenAL_Context> Context,
                             const TSound_Buffer_Description& Description, ALenum Format,
                             TLayout Layout, TSound_Result& Result) {
    auto made =
        std::make_shared<TOpenAL_Sound_Buffer>(std::move(Context), Description, Format, Layout);
    // Made is false when the sides format is missing or AL refused buffers or sources. Upload
    // fails when alBufferData reports an error. Both cases are answered as out of memory.
    if (!made->Made() || !made->Upload()) {
        Result = Sound_Error_Out_Of_Memory;
        return nullptr;
    }
    Result = Sound_OK;
    return made;
}

TOpenAL_Sound_Buffer::TOpenAL_Sound_Buffer(std::shared_ptr<TOpenAL_Context> Context,
                                           const TSound_Buffer_Description& Description,
                                           ALenum Format, TLayout Layout)
    : Context(std::move(Context)), Description(Description), Layout(Layout), Format(Format),
      Count(Layout == TLayout::Sides ? 2 : 1), Memory(Description.Buffer_Bytes) {
    const TOpenAL_Context& context = *this->Context;
    if (Layout == TLayout::Sides) {
        const TWave_Format& format = Description.Format;
        // The sides layout stores stereo frames of the described sample type, so the AL format is
        // looked up again for two channels. This replaces the Format argument, which was chosen
        // for the described channel count.
        this->Format = context.Sample_Format(format.Format_Tag, 2, format.Bits_Per_Sample);
        // Without such a format no AL object is made, and Made() stays false.
        if (this->Format == 0) return;
    }
    context.Select();
    // Clears any earlier error, so the checks below see only these calls.
    alGetError();
    alGenBuffers(Al_Count(), Buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        // Zeroed so that the destructor, which tests Buffers[0], deletes no names AL did not hand
        // out.
        Buffers = {};
        return;
    }
    alGenSources(Al_Count(), Sources.data());
    if (alGetError() != AL_NO_ERROR) {
        // With the sources zeroed Made() is false, while the buffers already made are still
        // deleted by the destructor.
        Sources = {};
        return;
    }
    for (size_t i = 0; i < Count; ++i) {
        const ALuint source = Sources[i];
        if (Layout == TLayout::Positioned) {
            // World coordinates, full level at distance 1, and a maximum distance far enough that
            // it hardly ever clamps.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
            alSourcef(source, AL_REFERENCE_DISTANCE, 1.0f);
            alSourcef(source, AL_MAX_DISTANCE, 1.0e9f);
        } else {
            // Straight ahead of the listener, at the same level however far.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
            // A relative source at z = -1 lies in front of a listener in AL's default facing.
            alSource3f(source, AL_POSITION, 0.0f, 0.0f, -1.0f);
        }
        if (Layout == TLayout::Sides)
            alSourcei(source, AL_DIRECT_CHANNELS_SOFT, context.Direct_Channels());
    }
    // Any failed setup call leaves the sources deleted and Made() false, so Create reports the
    // buffer as not made.
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(Al_Count(), Sources.data());
        Sources = {};
    }
}

TOpenAL_Sound_Buffer::~TOpenAL_Sound_Buffer() {
    Context->Select();
    // Sources exist only when Made(); buffers may exist without them.
    if (Made()) {
        alSourceStopv(Al_Count(), Sources.data());
        alDeleteSources(Al_Count(), Sources.data());
    }
    if (Buffers[0] != 0) alDeleteBuffers(Al_Count(), Buffers.data());
}

ALint TOpenAL_Sound_Buffer::Source_State() const {
    // The sources start, pause and stop together: the first speaks for all.
    ALint state = AL_INITIAL;
    alGetSourcei(Sources[0], AL_SOURCE_STATE, &state);
    return state;
}

bool TOpenAL_Sound_Buffer::Upload() {
    Context->Select();
    // Read before stopping, so a buffer that was playing plays again after the reload. It restarts
    // from the beginning, since stopping rewinds the source.
    const ALint state = Source_State();
    // AL will not replace the samples of a buffer that a source holds.
    alSourceStopv(Al_Count(), Sources.data());
    for (size_t i = 0; i < Count; ++i)
        alSourcei(Sources[i], AL_BUFFER, 0);
    // Clears stale errors so that the query after the uploads covers only them.
    alGetError();
    const auto rate = static_cast<ALsizei>(Description.Format.Samples_Per_Sec);
    for (size_t i = 0; i < Count; ++i) {
        if (Layout == TLayout::Sides) {
            // Each side builds its own stereo copy, with i as the side index.
            const std::vector<uint8_t> side =
                OpenAL_Side_Samples(Memory.Bytes(), Description.Format, i);
            alBufferData(Buffers[i], Format, side.data(), Range_Cast<ALsizei>(side.size()), rate);
        } else {
            const std::vector<uint8_t>& bytes = Memory.Bytes();
            alBufferData(Buffers[i], Format, bytes.data(), Range_Cast<ALsizei>(bytes.size()), rate);
        }
    }
    // AL keeps the first error until it is queried, so this one check covers every alBufferData
    // call above.
    const bool loaded = alGetError() == AL_NO_ERROR;
    // The buffers are attached to their sources again whether or not the upload succeeded.
    for (size_t i = 0; i < Count; ++i)
        alSourcei(Sources[i], AL_BUFFER, static_cast<ALint>(Buffers[i]));
    if (state == AL_PLAYING) alSourcePlayv(Al_Count(), Sources.data());
    return loaded;
}

void TOpenAL_Sound_Buffer::Apply_Gains() const {
    Context->Select();
    if (Layout == TLayout::Sides) {
        const TSound_Side_Gains gains = Sound_Side_Gains(Volume, Pan);
        alSourcef(Sources[OpenAL_Left_Side], AL_GAIN, gains.Left);
        alSourcef(Sources[OpenAL_Right_Side], AL_GAIN, gains.Right);
    } else {
        // Only volume sets the gain here; these layouts have no pan.
        alSourcef(Sources[0], AL_GAIN, Sound_Volume_Gain(Volume));
    }
}

TSound_Result TOpenAL_Sound_Buffer::Lock(uint32_t Offset, uint32_t Bytes, TSound_Lock& Locked,
                                         uint32_t Flags) {
    return Memory.Lock(Offset, Bytes, Locked, Flags);
}

TSound_Result TOpenAL_Sound_Buffer::Unlock(const TSound_Lock& Locked) {
    // A failed unlock leaves the AL buffers as they were. A successful one uploads the whole
    // memory again, not only the locked range.
    const TSound_Result result = Memory.Unlock(Locked);
    if (result != Sound_OK) return result;
    return Upload() ? Sound_OK : Sound_Error_Generic;
}

TSound_Result TOpenAL_Sound_Buffer::Play(uint32_t Flags) {
    if (Memory.Is_Locked()) return Sound_Error_Invalid_Call;
    Context->Select();
    // Looping is set on every call, so a later Play without the flag turns looping off, even on a
    // buffer that is already playing.
    const ALint looping = (Flags & Sound_Play_Looping) != 0 ? AL_TRUE : AL_FALSE;
    for (size_t i = 0; i < Count; ++i)
        alSourcei(Sources[i], AL_LOOPING, looping);
    // A buffer that already plays goes on where it is.
    if (Source_State() != AL_PLAYING) alSourcePlayv(Al_Count(), Sources.data());
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Stop() {
    Context->Select();
    // Stopping keeps the position, as the next Play expects.
    if (Source_State() == AL_PLAYING) alSourcePausev(Al_Count(), Sources.data());
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Get_Status(uint32_t& Status) {
    Context->Select();
    ALint looping = AL_FALSE;
    alGetSourcei(Sources[0], AL_LOOPING, &looping);
    Status = 0;
    // Looping is reported only while playing, so a paused looping buffer reports 0.
    if (Source_State() == AL_PLAYING) {
        Status |= Sound_Status_Playing;
        if (looping == AL_TRUE) Status |= Sound_Status_Looping;
    }
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Set_Volume(int32_t New_Volume) {
    if (!Has(Sound_Caps_Ctrl_Volume)) return Sound_Error_Control_Unavailable;
    if (!Sound_Volume_Valid(New_Volume)) return Sound_Error_Invalid_Param;
    Volume = New_Volume;
    Apply_Gains();
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Set_Pan(int32_t New_Pan) {
    if (!Has(Sound_Caps_Ctrl_Pan) || Layout != TLayout::Sides)
        return Sound_Error_Control_Unavailable;
    if (!Sound_Pan_Valid(New_Pan)) return Sound_Error_Invalid_Param;
    Pan = New_Pan;
    Apply_Gains();
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Set_Frequency(uint32_t Frequency) {
    if (!Has(Sound_Caps_Ctrl_Frequency)) return Sound_Error_Control_Unavailable;
    if (!Sound_Frequency_Valid(Frequency)) return Sound_Error_Invalid_Param;
    // A Frequency of 0 restores the described rate. Otherwise the pitch is the ratio to that rate:
    // 22050 on a 44100 Hz buffer gives pitch 0.5.
    const float pitch = Frequency == 0 ? 1.0f
                                       : static_cast<float>(Frequency) /
                                             static_cast<float>(Description.Format.Samples_Per_Sec);
    Context->Select();
    for (size_t i = 0; i < Count; ++i)
        alSourcef(Sources[i], AL_PITCH, pitch);
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Get_3D_Buffer(std::shared_ptr<TSound_3D_Buffer>& Buffer_3D) {
    Buffer_3D.reset();
    if (Layout != TLayout::Positioned) return Sound_Error_No_Interface;
    // Aliasing constructor: the pointer addresses the TSound_3D_Buffer base but shares ownership
    // of the whole object. It therefore keeps the buffer alive, and the make_shared in Create
    // provides the owner that shared_from_this needs.
    Buffer_3D = std::shared_ptr<TSound_3D_Buffer>(shared_from_this(), this);
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Set_Position(const TSound_Vector& New_Position) {
    // Kept here in game coordinates, so that Get_Position returns it without flipping z back.
    Position = New_Position;
    Context->Select();
    Set_Source_Vector(Sources[0], AL_POSITION, Position);
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Get_Position(TSound_Vector& Out) {
    Out = Position;
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Set_Velocity(const TSound_Vector& Velocity) {
    Context->Select();
    Set_Source_Vector(Sources[0], AL_VELOCITY, Velocity);
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Set_Min_Distance(float Distance) {
    // Written as !(Distance > 0) so that NaN fails too; infinities fail isfinite.
    if (!(Distance > 0.0f) || !std::isfinite(Distance)) return Sound_Error_Invalid_Param;
    Context->Select();
    alSourcef(Sources[0], AL_REFERENCE_DISTANCE, Distance);
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Buffer::Set_Max_Distance(float Distance) {
    if (!(Distance > 0.0f) || !std::isfinite(Distance)) return Sound_Error_Invalid_Param;
    Context->Select();
    alSourcef(Sources[0], AL_MAX_DISTANCE, Distance);
    return Sound_OK;
}
