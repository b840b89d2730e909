/*
 * Lists OpenAL's output devices and creates devices from a GUID derived from each device's name.
 * List_Devices prefers the all-devices enumeration, falls back to the basic one, and returns
 * nothing when neither extension is present. Enumerate_Devices reports the default device first,
 * with a null GUID, then every named device. Create_Device treats empty text as the default device
 * and otherwise matches the GUID text against names listed afresh.
 */
#include "media/platform/openal/OpenAL_Sound_Output.h"

#include "core/text/Text_Helpers.h"
#include "media/platform/openal/OpenAL_Sound_Device.h"

#include <AL/alc.h>

#include <cstring>
#include <vector>

#ifndef ALC_ALL_DEVICES_SPECIFIER
// Headers without the all-devices enumeration lack these tokens, so their values are given here.
#define ALC_DEFAULT_ALL_DEVICES_SPECIFIER 0x1012
#define ALC_ALL_DEVICES_SPECIFIER 0x1013
#endif

namespace {

struct TDevice_Names {
    std::string Default_Name;
    std::vector<std::string> Names;
};

// OpenAL's device list: names separated by a null, ending in two.
TDevice_Names List_Devices() {
    TDevice_Names out;
    ALenum list = 0;
    ALenum fallback = 0;
    if (alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE) {
        list = ALC_ALL_DEVICES_SPECIFIER;
        fallback = ALC_DEFAULT_ALL_DEVICES_SPECIFIER;
    } else if (alcIsExtensionPresent(nullptr, "ALC_ENUMERATION_EXT") == ALC_TRUE) {
        list = ALC_DEVICE_SPECIFIER;
        fallback = ALC_DEFAULT_DEVICE_SPECIFIER;
    } else {
        return out;
    }
    // Each name ends at its null, and the next starts one byte later; the empty string after the
    // final null ends the walk.
    for (const ALCchar* name = alcGetString(nullptr, list); name != nullptr && *name != '\0';
         name += std::strlen(name) + 1)
        out.Names.emplace_back(name);
    if (const ALCchar* name = alcGetString(nullptr, fallback); name != nullptr)
        out.Default_Name = name;
    return out;
}

uint64_t Fnv_1a(const std::string& Text, uint64_t Basis) {
    uint64_t hash = Basis;
    for (const unsigned char c : Text) {
        hash ^= c;
        // The 64-bit FNV prime.
        hash *= 0x100000001B3u;
    }
    return hash;
}

} // namespace

TSound_Device_Guid OpenAL_Device_Guid(const std::string& Device_Name) {
    // The same name is hashed from two different starting values, giving the GUID's high and low
    // 64 bits.
    const uint64_t high = Fnv_1a(Device_Name, 0xCBF29CE484222325u);
    const uint64_t low = Fnv_1a(Device_Name, 0x84222325CBF29CE4u);
    TSound_Device_Guid guid;
    guid.Data_1 = static_cast<uint32_t>(high >> 32);
    guid.Data_2 = static_cast<uint16_t>(high >> 16);
    // Version 8 (a GUID of its maker's own kind), variant 10 in the top bits.
    guid.Data_3 = static_cast<uint16_t>((high & 0x0FFFu) | 0x8000u);
    // Data_4 takes the bytes of low, most significant first.
    for (int i = 0; i < 8; ++i) guid.Data_4[static_cast<size_t>(i)] = static_cast<uint8_t>(low >> (56 - 8 * i));
    guid.Data_4[0] = static_cast<uint8_t>((guid.Data_4[0] & 0x3Fu) | 0x80u);
    return guid;
}

TSound_Result TOpenAL_Sound_Output::Enumerate_Devices(const TSound_Device_Callback& Callback) {
    const TDevice_Names devices = List_Devices();
    // A false answer from the callback ends the listing at once.
    if (!devices.Default_Name.empty() && !Callback(nullptr, devices.Default_Name, ""))
        return Sound_OK;
    for (const std::string& name : devices.Names) {
        const TSound_Device_Guid guid = OpenAL_Device_Guid(name);
        if (!Callback(&guid, name, "")) break;
    }
    return Sound_OK;
}

TSound_Result TOpenAL_Sound_Output::Create_Device(const std::string& Guid_Text,
                                                  std::unique_ptr<TSound_Device>& Device) {
    Device.reset();
    if (Guid_Text.empty()) {
        Device = std::make_unique<TOpenAL_Sound_Device>("");
        return Sound_OK;
    }
    for (const std::string& name : List_Devices().Names) {
        // A device renamed or removed since it was listed no longer matches, and the call gives
        // No_Driver.
        if (Compare_Text(Sound_Device_Guid_Text(OpenAL_Device_Guid(name)), Guid_Text) == 0) {
            Device = std::make_unique<TOpenAL_Sound_Device>(name);
            return Sound_OK;
        }
    }
    return Sound_Error_No_Driver;
}
