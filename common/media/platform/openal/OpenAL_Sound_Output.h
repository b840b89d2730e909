#pragma once
// The machine's sound output through OpenAL Soft. Listing the devices asks
// OpenAL for its names only and opens nothing. OpenAL names devices but has
// no GUIDs: each device gets one made from its name, so that a device chosen
// once is found again by the same text as long as it keeps its name.
//
// Which OpenAL backend serves (the sound system, "null", or "wave" writing a
// file) is OpenAL Soft's own choice, set by its environment (ALSOFT_DRIVERS)
// and configuration file (ALSOFT_CONF), never by this code.

#include "media/platform/Sound_Device.h"

#include <string>

class TOpenAL_Sound_Output : public TSound_Output {
public:
    TSound_Result Enumerate_Devices(const TSound_Device_Callback& Callback) override;
    // Sound_Error_No_Driver for a GUID text of no listed device. The device
    // opens when its first buffer is made.
    TSound_Result Create_Device(const std::string& Guid_Text,
                                std::unique_ptr<TSound_Device>& Device) override;
};

// The GUID made from a device's name: the same name always gives the same GUID.
TSound_Device_Guid OpenAL_Device_Guid(const std::string& Device_Name);
