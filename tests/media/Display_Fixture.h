#pragma once
// A game display on the software surface device: an 800 x 600 screen in
// 8-8-8 with a canvas surface whose text is measured and recorded by a
// fixed-metric canvas (a character is half the font height wide), the
// display object over it, and the game settings' interface colours.

#include "Test_Support.h"
#include "media/canvas/Fixed_Metric_Canvas.h"
#include "media/display/Display_Object.h"
#include "media/manager/XDX.h"
#include "media/platform/Memory_Surface_Device.h"

#include <memory>

struct TDisplay_Fixture {
    TDisplay_Fixture();
    ~TDisplay_Fixture();
    TDisplay_Fixture(const TDisplay_Fixture&) = delete;
    TDisplay_Fixture& operator=(const TDisplay_Fixture&) = delete;

    // The screen's pixel at (X, Y) as red, green, blue.
    TColor Canvas_Pixel(int32_t X, int32_t Y);

    TTemp_Folder Folder;
    std::shared_ptr<TMemory_Surface_Device> Device;
    // Everything drawn on any surface's canvas, in order.
    std::shared_ptr<TFixed_Metric_Canvas> Recorded = std::make_shared<TFixed_Metric_Canvas>();
    TComponent_Owner Form;
    TXDirectX DX{&Form};
};
