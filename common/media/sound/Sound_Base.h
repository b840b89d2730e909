#pragma once
// Loading one wave file into a sound buffer of the game's sound device, plain
// or positioned in space.

#include "media/platform/Sound_Device.h"

#include <memory>
#include <string>

// The game's sound device; empty while sound is not set up (the game's
// display sets it up; this program never does).
extern std::unique_ptr<TSound_Device> DXSound;

// A static buffer with volume and pan control, holding File_Name's samples.
// Answers True when a buffer was made (Buffer holds it; its samples may be
// partly silence where the file could not be read), False with Buffer empty
// when there is no device, the file is no readable wave file, or the device
// refused the buffer.
bool SoundBase_LoadSound(const std::string& File_Name, std::shared_ptr<TSound_Buffer>& Buffer);
// The same for a 3-D buffer, with Buffer_3D its positional side. A device
// that refuses muting at the maximum distance as an invalid parameter is asked
// again for a buffer with 3-D control alone.
bool SoundBase_Load3DSound(const std::string& File_Name, std::shared_ptr<TSound_Buffer>& Buffer,
                           std::shared_ptr<TSound_3D_Buffer>& Buffer_3D);

// Shut-down of the unit: releases DXSound.
void Sound_Base_Finalization();
