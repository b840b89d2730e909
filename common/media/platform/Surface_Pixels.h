#pragma once
// A view of a surface's pixels as they lie in memory, for the code that
// shows or saves a whole surface (the screen window, the PNG dump) and for
// the canvases that draw text into a locked surface.

#include "media/platform/Pixel_Format.h"
#include "media/platform/Surface_Device.h"

#include <cstdint>
#include <vector>

struct TSurface_Pixels {
    uint32_t Width = 0;
    uint32_t Height = 0;
    int32_t Pitch = 0;
    TPixel_Format Format;
    uint8_t* Memory = nullptr;
    // The attached palette of an 8-bit palettized surface; null when none
    // (indexes then read as grey levels).
    const TPalette_Entries* Palette = nullptr;
};

// The raw value of pixel (X, Y); the caller keeps X, Y inside the view.
uint32_t Read_Pixel_Value(const TSurface_Pixels& Pixels, uint32_t X, uint32_t Y);
// Stores the low bytes of Value (as many as a pixel takes) at (X, Y); the
// caller keeps X, Y inside the view.
void Write_Pixel_Value(const TSurface_Pixels& Pixels, uint32_t X, uint32_t Y, uint32_t Value);
// Every pixel as 8-bit channels, row by row from the top.
std::vector<TRgba> Read_Surface_Rgba(const TSurface_Pixels& Pixels);
