#pragma once
// The keyboard scan code (as the game's key state numbers keys) of a Qt key.

#include <Qt>

#include <cstdint>

// 0 for a key the game's keyboard has no code for. Modifiers tell the keys
// of the number pad from their twins.
uint8_t Scan_Code_Of_Key(int Key, Qt::KeyboardModifiers Modifiers);
