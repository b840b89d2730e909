#pragma once
// The keyboard scan code (as the game's key state numbers keys) of a key's
// place as Linux input numbers it: the place, not the symbol, so that the
// same key is the same code on every layout and with every modifier held.

#include <cstdint>

// Code is a Linux input key code (KEY_ESC 1, KEY_RIGHTCTRL 97, ...). The main
// block's codes are the PC keyboard's own scan codes; keys sent with an 0xE0
// prefix get their scan code with 0x80 added. 0 for a place the game's
// keyboard has no code for.
uint8_t Scan_Code_Of_Linux_Key(uint32_t Code);
