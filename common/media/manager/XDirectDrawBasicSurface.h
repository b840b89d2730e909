#pragma once
// The drawing object of one device surface: raw-pixel fills, clipped and
// colour-keyed fast blits, the source colour key, pixel access through
// routines chosen once for the surface's layout, and a canvas whose handle
// is the surface's device context, for text.

#include "media/canvas/Canvas.h"
#include "media/images/Bitmap.h"
#include "media/platform/Surface_Device.h"

#include <cstdint>
#include <memory>

class TXDirectX;

class TXDirectDrawBasicSurface {
public:
    TXDirectDrawBasicSurface();
    ~TXDirectDrawBasicSurface();
    TXDirectDrawBasicSurface(const TXDirectDrawBasicSurface&) = delete;
    TXDirectDrawBasicSurface& operator=(const TXDirectDrawBasicSurface&) = delete;

    // Takes Surface (never null) and chooses the pixel routines for its
    // layout; does nothing more when already active. A layout that matches
    // none of the game's nine gets conversions derived from its masks.
    void Start(TXDirectX* DX, std::shared_ptr<TDevice_Surface> Surface);
    // Releases the surface; the object can be started again.
    void Stop();

    // Takes the surface's device context when active and none is held; True
    // when the canvas then has a handle.
    bool CreateHandle();
    // Gives the device context back; text drawn since is then on the surface.
    void Release_DC();
    // The canvas on the device context: text and shapes go through it, and
    // it takes the context on first use (CreateHandle).
    TCanvas& DC_Canvas() { return Handle_Canvas; }

    // Fills the part of Rect on the surface with the raw pixel value Value;
    // a rectangle reaching outside is refused by the device and draws nothing.
    void Fill_Rect(const TRect& Rect, uint32_t Value);
    void FillSurface(uint32_t Value);
    // Source at (X, Y), clipped to both surfaces, keyed on Source's colour key.
    void Draw_Surface(int32_t X, int32_t Y, TXDirectDrawBasicSurface* Source);
    void Blt_Fast_Clipped(int32_t X, int32_t Y, TXDirectDrawBasicSurface* Source, TRect Source_Rect);
    // Sets the surface's source colour key; a device failure stops the
    // canvas and raises through the manager's Error.
    void SetColorKey(TColor Color);
    // Locks the surface and gives the address of (X, Y). False when inactive,
    // outside the surface or when the lock fails. The surface stays locked
    // until Unlock.
    bool LockAt(int32_t X, int32_t Y, uint8_t*& Address);
    void Unlock();

    uint32_t RGBToPixel(uint8_t R, uint8_t G, uint8_t B) const { return RGB_Routine(*this, R, G, B); }
    uint32_t ColorToPixel(TColor Color) const { return Color_Routine(*this, Color); }
    // Stores PixelValue at Address, which must lie inside the area locked by
    // LockAt; a value too large for the layout raises ERange_Error, an
    // address outside the locked surface writes nothing.
    void WritePixelAt(uint8_t* Address) { Writer(*this, Address); }
    // Locks, stores PixelValue at (X, Y), unlocks; nothing outside the surface.
    void PutPixel(int32_t X, int32_t Y);
    // Stores PixelValue at (X, Y) of the surface locked by LockAt; nothing
    // outside it or without a lock.
    void PutPixelLocked(uint16_t X, uint16_t Y);

    uint32_t PixelValue = 0;

    bool Active() const { return Is_Active; }
    int32_t Width() const { return Surface_Width; }
    int32_t Height() const { return Surface_Height; }
    int32_t Bits() const { return Surface_Bits; }
    bool HasAlpha() const { return Has_Alpha; }
    uint32_t RedMask() const { return Red_Mask; }
    uint32_t GreenMask() const { return Green_Mask; }
    uint32_t BlueMask() const { return Blue_Mask; }
    uint32_t AlphaMask() const { return Alpha_Mask; }
    TColor ColorKeyValue() const { return Color_Key_Value; }
    TXDirectX* DX() const { return Manager; }
    const std::shared_ptr<TDevice_Surface>& Surface() const { return Device_Surface; }
    const TSurface_Desc& LockDesc() const { return Lock_Desc; }
    const TPixel_Format& Pixel_Format() const { return Format; }

    using TRGB_Routine = uint32_t (*)(const TXDirectDrawBasicSurface&, uint8_t, uint8_t, uint8_t);
    using TColor_Routine = uint32_t (*)(const TXDirectDrawBasicSurface&, TColor);
    using TWriter = void (*)(TXDirectDrawBasicSurface&, uint8_t*);

private:
    class TDC_Canvas : public TCanvas {
    public:
        explicit TDC_Canvas(TXDirectDrawBasicSurface& Owner) : Owner(Owner) {}
        bool Has_Handle() const override;
        TText_Size Text_Extent(const std::string& Text) override;
        void Text_Out(int32_t X, int32_t Y, const std::string& Text) override;
        void Fill_Rect(const TRect& Rect, TColor Color) override;
        void Draw_Bitmap(int32_t X, int32_t Y, const TBitmap& Bitmap, const TRect& Source,
                         std::optional<TColor> Transparent) override;

    private:
        TCanvas* Device_Canvas() const;
        TXDirectDrawBasicSurface& Owner;
    };

    void Log_Trace(const std::string& Text) const;
    bool Inside_Lock(const uint8_t* Address) const;
    template <uint32_t Bytes> static void Write_Bytes(TXDirectDrawBasicSurface& S, uint8_t* Address);
    static void Write_Nothing(TXDirectDrawBasicSurface&, uint8_t*) {}

    TXDirectX* Manager = nullptr;
    bool Is_Active = false;
    TCanvas* DC = nullptr;
    int32_t Surface_Width = 0, Surface_Height = 0, Surface_Bits = 0;
    TColor Color_Key_Value = 0;
    bool Has_Alpha = false;
    uint32_t Red_Mask = 0, Green_Mask = 0, Blue_Mask = 0, Alpha_Mask = 0;
    TPixel_Format Format;
    TSurface_Desc Lock_Desc;
    std::shared_ptr<TDevice_Surface> Device_Surface;
    TRGB_Routine RGB_Routine;
    TColor_Routine Color_Routine;
    TWriter Writer;
    TDC_Canvas Handle_Canvas{*this};
};
