#pragma once
// The list of the machine's sound output devices, made at start-up, and the
// error that a failed sound device call raises.

#include "core/errors/Errors.h"
#include "core/text/Text_Helpers.h"
#include "media/platform/Sound_Device.h"

#include <cstdint>
#include <memory>
#include <string>

// Entry i of both lists describes one device: its description, and its GUID
// as "{...}" text, empty for the primary device. Made by
// Enumerate_Sound_Devices, freed by DSMixer_Finalization.
extern std::unique_ptr<TString_List> Sound_Device_Names;
extern std::unique_ptr<TString_List> Sound_Device_GUIDs;

// A sound device call that failed: the result's description and the result.
class EDirectXError : public EStarhold_Error {
public:
    EDirectXError(const std::string& Message, int32_t Result_Code)
        : EStarhold_Error(Message), Result_Code(Result_Code) {}
    int32_t Result_Code;
};

// Nothing for Sound_OK; any other result is logged (with the sound switch on)
// and raised as EDirectXError.
void Check_DirectX_Result(TSound_Result Result);
// Adds one reported device to both lists; answers True to go on.
bool Sound_Device_Callback(const TSound_Device_Guid* Guid, const std::string& Description,
                           const std::string& Module);
// Start-up of the unit: makes both lists (empty) and fills them from
// Sound_Output in the order it reports the devices; a machine without
// Sound_Output or without devices leaves them empty. A failed enumeration
// raises EDirectXError.
void Enumerate_Sound_Devices();
// Shut-down of the unit: frees both lists.
void DSMixer_Finalization();
