#pragma once
// The keyboard scan code (as the game's key state numbers keys) of a Qt key
// event: the key's place on the keyboard, not the symbol it typed.

#include <Qt>

#include <cstdint>

class QKeyEvent;

// From the event's native scan code where the platform gives one (Qt's X11
// and Wayland platforms give the XKB key code, the Linux input code + 8), so
// that a key pressed with Shift and released without it, or typed on another
// layout, is the same key. Only where the native code is 0 (the offscreen
// platform, synthetic events) from the symbol, as Scan_Code_Of_Key. 0 for a
// key the game's keyboard has no code for.
uint8_t Scan_Code_Of_Key_Event(const QKeyEvent& Event);

// The place of a Qt key symbol on a US-English keyboard, shifted symbols
// included. Modifiers tell the keys of the number pad from their twins; the
// right-hand twins of Ctrl, Shift and Alt cannot be told from the left. 0 for
// a symbol the game's keyboard has no code for.
uint8_t Scan_Code_Of_Key(int Key, Qt::KeyboardModifiers Modifiers);
