#pragma once
// Pictures of surfaces as PNG files, so that a person (or a test) can look
// at what was drawn without a display.

#include "media/platform/Pixel_Format.h"
#include "media/platform/Surface_Device.h"

#include <cstdint>
#include <string>
#include <vector>

// A PNG file (8-bit RGBA, not interlaced) of Width x Height pixels, top row
// first. Pixels must hold Width x Height entries.
std::string Encode_Png(uint32_t Width, uint32_t Height, const std::vector<TRgba>& Pixels);
// Locks Surface, writes its picture to File_Name and unlocks it. False when
// the surface cannot be locked or the file not written.
bool Save_Surface_Png(TDevice_Surface& Surface, const std::string& File_Name);
