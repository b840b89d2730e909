#pragma once
// Reading back what OpenAL Soft's wave-file writer wrote.

#include "media/platform/Wave_Format.h"

#include <string>
#include <vector>

// The samples of a wave file, one list per channel: 16-bit PCM as -1..1, or
// 32-bit float as written. Empty when the file cannot be read; Format is the
// file's format.
std::vector<std::vector<float>> Wave_Channels(const std::string& File_Name, TWave_Format& Format);
