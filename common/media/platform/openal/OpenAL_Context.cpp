#include "media/platform/openal/OpenAL_Context.h"

#include "media/platform/Wave_Format.h"
#include "media/platform/openal/Standard_Error_Silence.h"

TOpenAL_Context::TOpenAL_Context(const std::string& Device_Name) {
    // Where no sound hardware answers, the audio libraries below OpenAL
    // report the failure on standard error as well as to us.
    const TStandard_Error_Silence silence;
    Device = alcOpenDevice(Device_Name.empty() ? nullptr : Device_Name.c_str());
    if (Device == nullptr) return;
    // A plain buffer plays through two stereo sources (one per side), a 3-D
    // buffer through one mono source: room for as many buffers of either kind
    // as OpenAL's default of 256 sources held when every buffer had one.
    const ALCint attributes[] = {ALC_MONO_SOURCES, 256, ALC_STEREO_SOURCES, 512, 0};
    Context = alcCreateContext(Device, attributes);
    if (Context == nullptr) {
        alcCloseDevice(Device);
        Device = nullptr;
        return;
    }
    Select();
    if (alIsExtensionPresent("AL_SOFT_direct_channels") == AL_FALSE) return;
    Direct_Channels_Mode = AL_TRUE;
    // Where OpenAL Soft offers it, channels the output lacks (a mono output
    // has no front left) are mixed into the channels it has instead of being
    // dropped; older versions drop them.
    if (alIsExtensionPresent("AL_SOFT_direct_channels_remix") == AL_TRUE) {
        const ALenum remix = alGetEnumValue("AL_REMIX_UNMATCHED_SOFT");
        if (remix != 0 && remix != -1) Direct_Channels_Mode = remix;
    }
    alGetError();
}

TOpenAL_Context::~TOpenAL_Context() {
    if (Context != nullptr) {
        if (alcGetCurrentContext() == Context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(Context);
    }
    if (Device != nullptr) alcCloseDevice(Device);
}

void TOpenAL_Context::Select() const {
    if (alcGetCurrentContext() != Context) alcMakeContextCurrent(Context);
}

ALenum TOpenAL_Context::Sample_Format(uint16_t Format_Tag, uint16_t Channels, uint16_t Bits) const {
    if (Channels != 1 && Channels != 2) return 0;
    const bool mono = Channels == 1;
    if (Format_Tag == Wave_Format_PCM) {
        if (Bits == 8) return mono ? AL_FORMAT_MONO8 : AL_FORMAT_STEREO8;
        if (Bits == 16) return mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        return 0;
    }
    if (Format_Tag == Wave_Format_IEEE_Float && Bits == 32) {
        Select();
        if (alIsExtensionPresent("AL_EXT_FLOAT32") == AL_FALSE) return 0;
        return alGetEnumValue(mono ? "AL_FORMAT_MONO_FLOAT32" : "AL_FORMAT_STEREO_FLOAT32");
    }
    return 0;
}
