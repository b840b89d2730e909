#pragma once
// One opened OpenAL device with its context. The sound device and every
// buffer made on it share it, so buffers may outlive the device object: the
// device closes when the last of them is gone.

#include <AL/al.h>
#include <AL/alc.h>

#include <string>

class TOpenAL_Context {
public:
    // Opens the device of that name (the default device for an empty name);
    // Is_Open() tells whether it worked. Prints nothing.
    explicit TOpenAL_Context(const std::string& Device_Name);
    ~TOpenAL_Context();
    TOpenAL_Context(const TOpenAL_Context&) = delete;
    TOpenAL_Context& operator=(const TOpenAL_Context&) = delete;

    bool Is_Open() const { return Context != nullptr; }
    // Makes this the current context of the calling thread; every AL call
    // on its sources, buffers and listener goes after one.
    void Select() const;
    // The AL format for these samples, 0 when the device cannot play them.
    ALenum Sample_Format(uint16_t Format_Tag, uint16_t Channels, uint16_t Bits) const;
    // The value of a source's AL_DIRECT_CHANNELS_SOFT that sends a stereo
    // buffer's left and right straight to the output's front left and right,
    // past all panning; 0 when the device has no such mode.
    ALint Direct_Channels() const { return Direct_Channels_Mode; }

private:
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    ALint Direct_Channels_Mode = 0;
};
