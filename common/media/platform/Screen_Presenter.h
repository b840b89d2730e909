#pragma once
// Where the primary surface goes when a display exists: the software device
// hands the screen's pixels over after every change to them (a blit, a fill,
// an unlock, a released device context, a flip).

#include "media/platform/Surface_Pixels.h"

class TScreen_Presenter {
public:
    virtual ~TScreen_Presenter() = default;
    // Pixels are only valid during the call.
    virtual void Present(const TSurface_Pixels& Screen) = 0;
};
