#pragma once
// Text and shapes on a locked device surface through Qt: layouts Qt can
// paint on directly are wrapped in a QImage over the surface's own memory;
// the others (3-3-2, palettized, layouts with odd alpha) are painted on a
// copy that goes back into the surface, pixel by changed pixel, when the
// canvas is destroyed.

#include "media/platform/Memory_Surface_Device.h"

// The maker to give the software surface device (Set_Canvas_Maker). Needs
// a QGuiApplication for the fonts.
TSurface_Canvas_Maker Qt_Surface_Canvas_Maker();
