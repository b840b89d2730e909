#pragma once
// The software surface device: every surface is a block of memory, every
// blit a checked copy. It never writes outside a surface: bad rectangles,
// mismatched formats and surfaces in use are refused with a result code.
// With a presenter, the primary surface is shown after every change; with a
// canvas maker, Get_DC gives a canvas that draws text into a surface.

#include "media/platform/Fault_Injector.h"
#include "media/platform/Screen_Presenter.h"
#include "media/platform/Surface_Device.h"
#include "media/platform/Surface_Pixels.h"

#include <functional>
#include <memory>

class TCanvas;

// Makes a canvas that draws into Pixels (a locked surface) until it is
// destroyed; whatever it has to copy back it copies in its destructor.
using TSurface_Canvas_Maker = std::function<std::unique_ptr<TCanvas>(const TSurface_Pixels& Pixels)>;

struct TMemory_Device_Settings {
    uint32_t Display_Width = 800;
    uint32_t Display_Height = 600;
    TPixel_Format Display_Format = Xrgb_8888_Format();
    // Larger surfaces answer Device_Out_Of_Memory.
    uint32_t Max_Side = 16384;
    uint64_t Max_Surface_Bytes = uint64_t{256} << 20;
};

// What the device and every surface it made share.
struct TMemory_Device_State {
    TMemory_Device_Settings Settings;
    std::shared_ptr<TFault_Injector> Faults = std::make_shared<TFault_Injector>();
    std::shared_ptr<TScreen_Presenter> Presenter;
    TSurface_Canvas_Maker Canvas_Maker;
    uint32_t Cooperative_Level = 0;
};

class TMemory_Surface_Device : public TSurface_Device {
public:
    explicit TMemory_Surface_Device(TMemory_Device_Settings Settings = {});

    TDevice_Result Create_Surface(const TSurface_Desc& Desc, std::shared_ptr<TDevice_Surface>& Surface) override;
    TDevice_Result Create_Palette(uint32_t Caps, const TPalette_Entries& Entries,
                                  std::shared_ptr<TDevice_Palette>& Palette) override;
    TDevice_Result Create_Clipper(std::shared_ptr<TDevice_Clipper>& Clipper) override;
    TDevice_Result Set_Cooperative_Level(uint32_t Flags) override;
    TDevice_Result Set_Display_Mode(uint32_t Width, uint32_t Height, uint32_t Bits) override;
    TDevice_Result Restore_Display_Mode() override;

    TFault_Injector& Faults() { return *State->Faults; }
    std::shared_ptr<TFault_Injector> Shared_Faults() const { return State->Faults; }
    void Set_Presenter(std::shared_ptr<TScreen_Presenter> Presenter) { State->Presenter = std::move(Presenter); }
    void Set_Canvas_Maker(TSurface_Canvas_Maker Maker) { State->Canvas_Maker = std::move(Maker); }
    uint32_t Cooperative_Level() const { return State->Cooperative_Level; }
    uint32_t Display_Width() const { return State->Settings.Display_Width; }
    uint32_t Display_Height() const { return State->Settings.Display_Height; }

private:
    std::shared_ptr<TMemory_Device_State> State;
    TMemory_Device_Settings Desktop;
};
