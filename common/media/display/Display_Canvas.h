#pragma once
// Text on the DirectX manager's canvas surface: its canvas (null without a
// manager or canvas surface), and the guard that gives the surface's device
// context back when a block of text work ends, however it ends.

#include "media/manager/XDX.h"

inline TCanvas* Manager_Canvas(TXDirectX* DX) {
    return DX != nullptr && DX->Canvas != nullptr ? &DX->Canvas->DC_Canvas() : nullptr;
}

class TDC_Release_Guard {
public:
    explicit TDC_Release_Guard(TXDirectX* DX) : Surface(DX != nullptr ? DX->Canvas : nullptr) {}
    ~TDC_Release_Guard() {
        if (Surface != nullptr) Surface->Release_DC();
    }
    TDC_Release_Guard(const TDC_Release_Guard&) = delete;
    TDC_Release_Guard& operator=(const TDC_Release_Guard&) = delete;

private:
    TXDirectDrawBasicSurface* Surface;
};
