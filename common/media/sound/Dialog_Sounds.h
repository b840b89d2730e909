#pragma once
// The sounds the game's dialogs make when they open and close.

#include <cstdint>

enum : int32_t { Sound_Dialog_Open = 15, Sound_Dialog_Close = 16 };
