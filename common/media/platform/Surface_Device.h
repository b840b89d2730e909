#pragma once
// The 2-D surface device the display code draws through: surfaces of memory
// in a pixel layout, locked for direct access, filled, blitted (fast with a
// source colour key, or stretching), with palettes, attached levels (back
// buffer, mip-map levels) and a device context for text. Every call answers
// a TDevice_Result; a failing call changes nothing. Rectangles are
// (Left, Top, Right, Bottom) with Right and Bottom outside.

#include "core/game/Global.h"
#include "media/platform/Device_Result.h"
#include "media/platform/Pixel_Format.h"

#include <array>
#include <cstdint>
#include <memory>

class TCanvas;

// Surface description flags: which fields of a TSurface_Desc are meant.
enum : uint32_t {
    Desc_Caps = 0x1,
    Desc_Height = 0x2,
    Desc_Width = 0x4,
    Desc_Pitch = 0x8,
    Desc_Back_Buffer_Count = 0x20,
    Desc_Pixel_Format = 0x1000,
    Desc_Mip_Map_Count = 0x20000,
    Desc_Texture_Stage = 0x100000,
};

// Surface capabilities.
enum : uint32_t {
    Caps_Back_Buffer = 0x4,
    Caps_Complex = 0x8,
    Caps_Flip = 0x10,
    Caps_Offscreen_Plain = 0x40,
    Caps_Primary_Surface = 0x200,
    Caps_System_Memory = 0x800,
    Caps_Texture = 0x1000,
    Caps_3D_Device = 0x2000,
    Caps_Video_Memory = 0x4000,
    Caps_Mip_Map = 0x400000,
};
enum : uint32_t { Caps2_Texture_Manage = 0x10 };

// Blit flags.
enum : uint32_t {
    Blt_Fast_Src_Color_Key = 0x1, // Blt_Fast: skip source pixels of the source's key
    Blt_Color_Fill = 0x400,
    Blt_Key_Src = 0x8000, // Blt: skip source pixels of the source's key
    Blt_Wait = 0x1000000, // wait instead of answering still drawing
};

// Colour-key flags.
enum : uint32_t { Color_Key_Src_Blt = 0x8 };

// Palette capabilities.
enum : uint32_t { Palette_Caps_8_Bit = 0x4, Palette_Caps_256 = 0x40, Palette_Caps_Alpha = 0x400 };

// Cooperative levels.
enum : uint32_t { Coop_Normal = 0x8, Coop_Exclusive = 0x10, Coop_Full_Screen = 0x1 };

struct TSurface_Caps {
    uint32_t Caps = 0;
    uint32_t Caps2 = 0;
};

// Pixel values from Low to High (both included) are the key.
struct TColor_Key {
    uint32_t Low = 0;
    uint32_t High = 0;
};

struct TSurface_Desc {
    uint32_t Size = 124;
    uint32_t Flags = 0;
    uint32_t Height = 0;
    uint32_t Width = 0;
    // Bytes from one row to the next: filled by Lock and Get_Surface_Desc.
    int32_t Pitch = 0;
    uint32_t Back_Buffer_Count = 0;
    uint32_t Mip_Map_Count = 0;
    // The first byte of the locked area; set by Lock only.
    uint8_t* Surface_Memory = nullptr;
    TPixel_Format Pixel_Format;
    TSurface_Caps Caps;
    uint32_t Texture_Stage = 0;
};

// One palette entry: red, green, blue and flags (the alpha of an alpha palette).
struct TPalette_Entry {
    uint8_t Red = 0, Green = 0, Blue = 0, Flags = 0;
    bool operator==(const TPalette_Entry&) const = default;
};
using TPalette_Entries = std::array<TPalette_Entry, 256>;

class TDevice_Palette {
public:
    virtual ~TDevice_Palette() = default;
    virtual uint32_t Caps() const = 0;
    virtual const TPalette_Entries& Entries() const = 0;
    // Entries First .. First + Count - 1 from Source; past 256 is refused.
    virtual TDevice_Result Set_Entries(uint32_t First, uint32_t Count, const TPalette_Entry* Source) = 0;
};

class TDevice_Clipper {
public:
    virtual ~TDevice_Clipper() = default;
};

class TDevice_Surface {
public:
    virtual ~TDevice_Surface() = default;

    // Size, pixel format, caps and pitch; no memory address.
    virtual TDevice_Result Get_Surface_Desc(TSurface_Desc& Desc) = 0;
    // Locks Area (the whole surface when null) for direct access: Desc gets
    // the description with Surface_Memory at Area's first pixel. A surface
    // already locked or holding a device context answers Device_Surface_Busy.
    virtual TDevice_Result Lock(const TRect* Area, TSurface_Desc& Desc) = 0;
    virtual TDevice_Result Unlock() = 0;
    // Blt_Color_Fill: fills Dest (the whole surface when null) with the raw
    // pixel Value. Otherwise copies Source_Rect of Source (whole when null)
    // onto Dest, stretching when the sizes differ; Blt_Key_Src skips source
    // pixels of the source's key. Both surfaces must have the same format.
    virtual TDevice_Result Blt(const TRect* Dest, TDevice_Surface* Source, const TRect* Source_Rect,
                               uint32_t Flags, uint32_t Fill_Value = 0) = 0;
    // Copies Source_Rect of Source (whole when null) to (X, Y) unscaled; the
    // rectangle must fit both surfaces (no clipping: Device_Invalid_Rect).
    virtual TDevice_Result Blt_Fast(int32_t X, int32_t Y, TDevice_Surface* Source,
                                    const TRect* Source_Rect, uint32_t Flags) = 0;
    // Color_Key_Src_Blt sets the source key; a null Key removes it.
    virtual TDevice_Result Set_Color_Key(uint32_t Flags, const TColor_Key* Key) = 0;
    // The attached surface whose caps include every bit of Caps.Caps: the
    // back buffer of a flipping chain, the next level of a mip-map chain.
    virtual TDevice_Result Get_Attached_Surface(const TSurface_Caps& Caps,
                                                std::shared_ptr<TDevice_Surface>& Found) = 0;
    virtual TDevice_Result Set_Palette(std::shared_ptr<TDevice_Palette> Palette) = 0;
    virtual std::shared_ptr<TDevice_Palette> Palette() const = 0;
    // A canvas drawing into this surface's memory, held until Release_DC;
    // the surface counts as locked meanwhile.
    virtual TDevice_Result Get_DC(TCanvas*& Canvas) = 0;
    virtual TDevice_Result Release_DC(TCanvas* Canvas) = 0;
    // Exchanges the contents of a flipping chain's front and back buffers.
    virtual TDevice_Result Flip() = 0;
};

class TSurface_Device {
public:
    virtual ~TSurface_Device() = default;

    // Makes a surface as Desc asks: Desc_Width and Desc_Height (a primary
    // surface takes the display's size), Desc_Pixel_Format (else the
    // display's format), Desc_Back_Buffer_Count with Caps_Flip, and
    // Desc_Mip_Map_Count with Caps_Mip_Map (levels of half size down to 1).
    virtual TDevice_Result Create_Surface(const TSurface_Desc& Desc,
                                          std::shared_ptr<TDevice_Surface>& Surface) = 0;
    virtual TDevice_Result Create_Palette(uint32_t Caps, const TPalette_Entries& Entries,
                                          std::shared_ptr<TDevice_Palette>& Palette) = 0;
    virtual TDevice_Result Create_Clipper(std::shared_ptr<TDevice_Clipper>& Clipper) = 0;
    virtual TDevice_Result Set_Cooperative_Level(uint32_t Flags) = 0;
    virtual TDevice_Result Set_Display_Mode(uint32_t Width, uint32_t Height, uint32_t Bits) = 0;
    virtual TDevice_Result Restore_Display_Mode() = 0;
};
