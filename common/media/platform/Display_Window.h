#pragma once
// The window the game is displayed in, as the DirectX manager uses it: its
// bounds, the switch to and from full screen, and the request to repaint.

#include "core/game/Global.h"

class TDisplay_Window {
public:
    virtual ~TDisplay_Window() = default;
    // Left, top, right, bottom on the desktop.
    virtual TRect Bounds() const = 0;
    virtual void Set_Bounds(const TRect& Bounds) = 0;
    // Full screen: no border, covering the screen; off: a sizeable normal window.
    virtual void Set_Full_Screen(bool Full_Screen) = 0;
    // Repaints the whole client area.
    virtual void Invalidate() = 0;
};
