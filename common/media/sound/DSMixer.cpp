/*
 * Keeps the sound devices' names and GUID texts in two parallel lists filled by enumeration. It
 * also turns any sound result other than Sound_OK into an EDirectXError exception.
 * Enumerate_Sound_Devices creates the lists before the callback appends to them, and
 * DSMixer_Finalization frees them.
 */
#include "media/sound/DSMixer.h"

#include "core/errors/Debug_Log.h"
#include "core/game/Global.h"

std::unique_ptr<TString_List> Sound_Device_Names;
std::unique_ptr<TString_List> Sound_Device_GUIDs;

void Check_DirectX_Result(TSound_Result Result) {
    if (Result == Sound_OK) return;
    const std::string description = Sound_Result_Text(Result);
    // The error is logged only when debug flag 2 is set, but thrown either way.
    if (Debug_Flags[2]) Write_Debug_Log(3, "ERROR - " + description);
    throw EDirectXError(description, Result);
}

bool Sound_Device_Callback(const TSound_Device_Guid* Guid, const std::string& Description,
                           const std::string&) {
    Sound_Device_Names->push_back(Description);
    // A null GUID gives an empty text, so both lists stay the same length and index i names the
    // same device in each.
    Sound_Device_GUIDs->push_back(Guid != nullptr ? Sound_Device_Guid_Text(*Guid) : std::string());
    return true;
}

void Enumerate_Sound_Devices() {
    // Fresh lists are made on each call, dropping earlier entries; without a sound output both
    // stay empty.
    Sound_Device_Names = std::make_unique<TString_List>();
    Sound_Device_GUIDs = std::make_unique<TString_List>();
    if (!Sound_Output) return;
    Check_DirectX_Result(Sound_Output->Enumerate_Devices(Sound_Device_Callback));
}

void DSMixer_Finalization() {
    Sound_Device_GUIDs.reset();
    Sound_Device_Names.reset();
}
