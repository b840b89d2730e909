/*
 * Wraps one device surface for drawing. Start reads the surface's size and pixel format and picks,
 * for that layout, an RGB and a colour conversion (fixed table, 8-bit palette case or mask-based
 * packing) and a writer sized to bytes per pixel, which RGBToPixel, ColorToPixel and WritePixelAt
 * call. Pixel writes need a lock: LockAt stores the lock description that Inside_Lock and
 * PutPixelLocked check and Unlock clears. Blits are clipped to both surfaces first, and the nested
 * canvas takes the device context only when used.
 */
#include "media/manager/XDirectDrawBasicSurface.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Errors.h"
#include "media/manager/XDX.h"

#include <algorithm>

namespace {
using TSurface = TXDirectDrawBasicSurface;

// The palette layout uses the red value as the palette index and ignores green and blue;
// Palette_Color likewise takes the low (red) byte of the colour.
uint32_t Palette_RGB(const TSurface&, uint8_t R, uint8_t, uint8_t) { return R; }
uint32_t Palette_Color(const TSurface&, TColor C) { return C & 0xFF; }
// Keeps the top three bits of red and green and the top two of blue as RRRGGGBB: (255, 0, 255)
// gives 0xE0 | 0 | 0x03 = 0xE3.
uint32_t RGB_332(const TSurface&, uint8_t R, uint8_t G, uint8_t B) {
    return (R & 0xE0u) | ((G & 0xE0u) >> 3) | ((B & 0xC0u) >> 6);
}
uint32_t Color_332(const TSurface&, TColor C) {
    return (C & 0xE0) | ((C & 0xE000) >> 11) | ((C & 0xC00000) >> 22);
}
// Top five bits of red go to bits 15-11, top six of green to 10-5, top five of blue to 4-0; white
// gives 0xF800 | 0x07E0 | 0x001F = 0xFFFF.
uint32_t RGB_565(const TSurface&, uint8_t R, uint8_t G, uint8_t B) {
    return ((R & 0xF8u) << 8) | ((G & 0xFCu) << 3) | ((B & 0xF8u) >> 3);
}
uint32_t Color_565(const TSurface&, TColor C) {
    return ((C & 0xF8) << 8) | ((C & 0xFC00) >> 5) | ((C & 0xF80000) >> 19);
}
uint32_t RGB_565_Blue_High(const TSurface&, uint8_t R, uint8_t G, uint8_t B) {
    return ((R & 0xF8u) >> 3) | ((G & 0xFCu) << 3) | ((B & 0xF8u) << 8);
}
uint32_t Color_565_Blue_High(const TSurface&, TColor C) {
    return ((C & 0xF8) >> 3) | ((C & 0xFC00) >> 5) | ((C & 0xF80000) >> 8);
}
uint32_t RGB_555(const TSurface&, uint8_t R, uint8_t G, uint8_t B) {
    return ((R & 0xF8u) << 7) | ((G & 0xF8u) << 2) | ((B & 0xF8u) >> 3);
}
uint32_t Color_555(const TSurface&, TColor C) {
    return ((C & 0xF8) << 7) | ((C & 0xF800) >> 6) | ((C & 0xF80000) >> 19);
}
uint32_t RGB_Red_High(const TSurface&, uint8_t R, uint8_t G, uint8_t B) {
    return (uint32_t{R} << 16) | (uint32_t{G} << 8) | B;
}
uint32_t Color_Red_High(const TSurface&, TColor C) {
    return ((C & 0xFF) << 16) | (C & 0xFF00) | ((C & 0xFF0000) >> 16);
}
uint32_t RGB_Blue_High(const TSurface&, uint8_t R, uint8_t G, uint8_t B) {
    return R | (uint32_t{G} << 8) | (uint32_t{B} << 16);
}
uint32_t Color_Blue_High(const TSurface&, TColor C) { return C & 0xFFFFFF; }

// Layouts outside the game's table convert through their masks; like the
// table's routines they leave the alpha bits clear.
uint32_t RGB_From_Masks(const TSurface& S, uint8_t R, uint8_t G, uint8_t B) {
    return Pack_Pixel(S.Pixel_Format(), R, G, B, 0);
}
uint32_t Color_From_Masks(const TSurface& S, TColor C) {
    return Pack_Pixel(S.Pixel_Format(), Red_Of(C), Green_Of(C), Blue_Of(C), 0);
}

// A surface matches an entry when its bit count and its red, green and blue masks all equal the
// entry's; the alpha mask is not compared.
struct TLayout {
    uint32_t Bits, Red, Green, Blue;
    TSurface::TRGB_Routine RGB;
    TSurface::TColor_Routine Color;
};

// The 32-bit entries reuse the 24-bit routines: the colour fills the low three bytes and the
// fourth stays zero.
constexpr TLayout Layouts[] = {
    {8, 0xE0, 0x1C, 0x03, RGB_332, Color_332},
    {16, 0xF800, 0x07E0, 0x001F, RGB_565, Color_565},
    {16, 0x001F, 0x07E0, 0xF800, RGB_565_Blue_High, Color_565_Blue_High},
    {16, 0x7C00, 0x03E0, 0x001F, RGB_555, Color_555},
    {24, 0xFF0000, 0xFF00, 0xFF, RGB_Red_High, Color_Red_High},
    {24, 0xFF, 0xFF00, 0xFF0000, RGB_Blue_High, Color_Blue_High},
    {32, 0xFF0000, 0xFF00, 0xFF, RGB_Red_High, Color_Red_High},
    {32, 0xFF, 0xFF00, 0xFF0000, RGB_Blue_High, Color_Blue_High},
};

} // namespace

// Only 1- and 2-byte layouts reject values, e.g. 256 on an 8-bit surface raises ERange_Error
// before the lock is checked; on 3 bytes only the low three bytes of PixelValue are stored.
template <uint32_t Bytes> void TXDirectDrawBasicSurface::Write_Bytes(TXDirectDrawBasicSurface& S, uint8_t* Address) {
    if constexpr (Bytes <= 2)
        if (S.PixelValue > (uint32_t{1} << (8 * Bytes)) - 1) throw ERange_Error();
    if (!S.Inside_Lock(Address)) return;
    for (uint32_t i = 0; i < Bytes; ++i) Address[i] = static_cast<uint8_t>(S.PixelValue >> (8 * i));
}

TXDirectDrawBasicSurface::TXDirectDrawBasicSurface()
    : RGB_Routine(RGB_From_Masks), Color_Routine(Color_From_Masks), Writer(Write_Nothing) {}

TXDirectDrawBasicSurface::~TXDirectDrawBasicSurface() { Release_DC(); }

void TXDirectDrawBasicSurface::Log_Trace(const std::string& Text) const {
    if (Manager != nullptr && Manager->LogLevel == 2) Manager->Log(Text);
}

void TXDirectDrawBasicSurface::Start(TXDirectX* DX, std::shared_ptr<TDevice_Surface> Surface) {
    Manager = DX;
    Log_Trace("TDirectDrawBasicSurface.Start - Start");
    if (Is_Active) return;
    Is_Active = true;
    Device_Surface = std::move(Surface);
    TSurface_Desc desc;
    desc.Flags = Desc_Width | Desc_Height | Desc_Pixel_Format;
    Log_Trace("GetSurfaceDesc");
    Device_Surface->Get_Surface_Desc(desc);
    const TPixel_Format& pf = desc.Pixel_Format;
    const std::pair<const char*, uint32_t> lines[] = {
        {"  SurfaceDesc.dwWidth - ", desc.Width},
        {"  SurfaceDesc.dwHeight - ", desc.Height},
        {"  SurfaceDesc.ddpfPixelFormat.dwRGBBitCount - ", pf.Bit_Count},
        {"  HasAlpha - ", (pf.Flags & Pixel_Has_Alpha) != 0 ? 1u : 0u},
        {"  SurfaceDesc.ddpfPixelFormat.dwFlags - ", pf.Flags},
        {"  SurfaceDesc.ddpfPixelFormat.dwRBitMask - ", pf.Red_Mask},
        {"  SurfaceDesc.ddpfPixelFormat.dwGBitMask - ", pf.Green_Mask},
        {"  SurfaceDesc.ddpfPixelFormat.dwBBitMask - ", pf.Blue_Mask},
        {"  SurfaceDesc.ddpfPixelFormat.dwRGBAlphaBitMask - ", pf.Alpha_Mask},
    };
    for (const auto& [label, value] : lines) Log_Trace(label + std::to_string(value));
    Surface_Width = Range_Cast<int32_t>(desc.Width);
    Surface_Height = Range_Cast<int32_t>(desc.Height);
    Surface_Bits = Range_Cast<int32_t>(pf.Bit_Count);
    // HasAlpha stays false whatever the format's flags; only the trace line above reports the
    // alpha flag.
    Has_Alpha = false;
    Red_Mask = pf.Red_Mask;
    Green_Mask = pf.Green_Mask;
    Blue_Mask = pf.Blue_Mask;
    Alpha_Mask = pf.Alpha_Mask;
    Format = pf;

    RGB_Routine = RGB_From_Masks;
    Color_Routine = Color_From_Masks;
    // The palette case needs exactly these two flags and zero masks; any other flag bit sends an
    // 8-bit format to the table search.
    if (pf.Bit_Count == 8 && pf.Flags == (Pixel_RGB | Pixel_Palette_Indexed_8) && pf.Red_Mask == 0 &&
        pf.Green_Mask == 0 && pf.Blue_Mask == 0) {
        RGB_Routine = Palette_RGB;
        Color_Routine = Palette_Color;
    } else {
        // The first matching entry wins; a layout matching none keeps the mask routines set above.
        for (const TLayout& l : Layouts)
            if (l.Bits == pf.Bit_Count && l.Red == pf.Red_Mask && l.Green == pf.Green_Mask && l.Blue == pf.Blue_Mask) {
                RGB_Routine = l.RGB;
                Color_Routine = l.Color;
                break;
            }
    }
    switch (Bytes_Per_Pixel(pf)) {
    case 1: Writer = Write_Bytes<1>; break;
    case 2: Writer = Write_Bytes<2>; break;
    case 3: Writer = Write_Bytes<3>; break;
    case 4: Writer = Write_Bytes<4>; break;
    default: Writer = Write_Nothing; break;
    }
    Log_Trace("TDirectDrawBasicSurface.Start - End");
}

void TXDirectDrawBasicSurface::Stop() {
    if (!Is_Active) return;
    // Released before Is_Active is cleared, since Release_DC does nothing on an inactive surface.
    Release_DC();
    Is_Active = false;
    // A lock left open by LockAt is ended before the surface reference is dropped.
    if (Lock_Desc.Surface_Memory != nullptr) Unlock();
    Device_Surface.reset();
    Log_Trace("TDirectDrawBasicSurface.Stopped");
}

bool TXDirectDrawBasicSurface::CreateHandle() {
    if (Is_Active && DC == nullptr) {
        TCanvas* canvas = nullptr;
        if (Device_Surface->Get_DC(canvas) == Device_Ok) DC = canvas;
    }
    return DC != nullptr;
}

void TXDirectDrawBasicSurface::Release_DC() {
    if (!Is_Active || DC == nullptr) return;
    TCanvas* canvas = DC;
    DC = nullptr;
    if (Device_Surface) Device_Surface->Release_DC(canvas);
}

void TXDirectDrawBasicSurface::Fill_Rect(const TRect& Rect, uint32_t Value) {
    if (!Is_Active) return;
    // Value is raw, in the surface's own layout; pass a TColor through ColorToPixel first.
    Retry_While_Still_Drawing([&] { return Device_Surface->Blt(&Rect, nullptr, nullptr, Blt_Color_Fill, Value); });
}

void TXDirectDrawBasicSurface::FillSurface(uint32_t Value) { Fill_Rect({0, 0, Surface_Width, Surface_Height}, Value); }

void TXDirectDrawBasicSurface::Draw_Surface(int32_t X, int32_t Y, TXDirectDrawBasicSurface* Source) {
    // The rectangle uses this surface's size, not Source's; Blt_Fast_Clipped trims it to Source's
    // width and height.
    Blt_Fast_Clipped(X, Y, Source, {0, 0, Surface_Width, Surface_Height});
}

void TXDirectDrawBasicSurface::Blt_Fast_Clipped(int32_t X, int32_t Y, TXDirectDrawBasicSurface* Source,
                                                TRect Source_Rect) {
    if (!Is_Active || Source == nullptr || !Source->Is_Active) return;
    // 64 bits throughout: the clip sums positions and sizes that each fit in 32.
    int64_t x = X, y = Y;
    // Source_Rect is half-open, right and bottom excluded. A negative X moves the source's left
    // edge in by the same amount: X = -10 with columns 0 to 50 gives columns 10 to 50 drawn at x
    // 0.
    int64_t l = Source_Rect.Left, t = Source_Rect.Top, r = Source_Rect.Right, b = Source_Rect.Bottom;
    if (x < 0) {
        l -= x;
        if (l >= r) return;
        x = 0;
    }
    if (y < 0) {
        t -= y;
        if (t >= b) return;
        y = 0;
    }
    // A negative source edge moves the destination instead: left -5 at x 20 becomes left 0 at x
    // 25.
    if (l < 0) {
        x -= l;
        l = 0;
    }
    if (t < 0) {
        y -= t;
        t = 0;
    }
    r = std::min<int64_t>(r, Source->Surface_Width);
    b = std::min<int64_t>(b, Source->Surface_Height);
    // Trims the right edge to the destination: width 100, x 80 and columns 0 to 50 give r = 50 -
    // 30 = 20, so 20 columns land on 80 to 99; an x at or past the width empties the rectangle.
    if (x + (r - l) >= Surface_Width) {
        r -= x + (r - l) - Surface_Width;
        if (l >= r) return;
    }
    if (y + (b - t) >= Surface_Height) {
        b -= y + (b - t) - Surface_Height;
        if (t >= b) return;
    }
    if (l >= r || t >= b) return;
    const TRect from{static_cast<int32_t>(l), static_cast<int32_t>(t), static_cast<int32_t>(r), static_cast<int32_t>(b)};
    Retry_While_Still_Drawing([&] {
        return Device_Surface->Blt_Fast(static_cast<int32_t>(x), static_cast<int32_t>(y), Source->Device_Surface.get(),
                                        &from, Blt_Fast_Src_Color_Key);
    });
}

void TXDirectDrawBasicSurface::SetColorKey(TColor Color) {
    Color_Key_Value = Color;
    if (!Is_Active) return;
    const uint32_t v = ColorToPixel(Color);
    // Low and high bounds are both v, so exactly that one pixel value is keyed out.
    const TColor_Key key{v, v};
    const TDevice_Result r = Device_Surface->Set_Color_Key(Color_Key_Src_Blt, &key);
    if (r == Device_Ok) return;
    // The surface is stopped before the error is raised, so a failed key leaves it inactive.
    Stop();
    if (Manager == nullptr) throw EStarhold_Error("TDirectDrawBasicSurface.SetColorKey");
    Manager->Error(1, "TDirectDrawBasicSurface.SetColorKey", r);
}

bool TXDirectDrawBasicSurface::LockAt(int32_t X, int32_t Y, uint8_t*& Address) {
    if (!Is_Active || X < 0 || Y < 0 || X >= Surface_Width || Y >= Surface_Height) return false;
    TSurface_Desc desc;
    const TDevice_Result r = Retry_While_Still_Drawing([&] { return Device_Surface->Lock(nullptr, desc); });
    if (r != Device_Ok || desc.Surface_Memory == nullptr) return false;
    // Stored only on success, so after a failed LockAt, Unlock and PutPixelLocked see no lock.
    Lock_Desc = desc;
    // Rows step by the lock's pitch, not the width: pitch 1024 and 2 bytes per pixel put (3, 5) at
    // 5 * 1024 + 3 * 2 = 5126 bytes in.
    Address = desc.Surface_Memory + static_cast<size_t>(Y) * static_cast<size_t>(desc.Pitch) +
              static_cast<size_t>(X) * Bytes_Per_Pixel(desc.Pixel_Format);
    return true;
}

void TXDirectDrawBasicSurface::Unlock() {
    if (Lock_Desc.Surface_Memory == nullptr) return;
    Lock_Desc.Surface_Memory = nullptr;
    if (Device_Surface) Device_Surface->Unlock();
}

bool TXDirectDrawBasicSurface::Inside_Lock(const uint8_t* Address) const {
    if (Lock_Desc.Surface_Memory == nullptr || Lock_Desc.Width == 0 || Lock_Desc.Height == 0) return false;
    const auto start = reinterpret_cast<uintptr_t>(Lock_Desc.Surface_Memory);
    const auto at = reinterpret_cast<uintptr_t>(Address);
    const uint64_t bytes = Bytes_Per_Pixel(Lock_Desc.Pixel_Format);
    const uint64_t end = uint64_t{Lock_Desc.Height - 1} * static_cast<uint64_t>(Lock_Desc.Pitch) +
                         uint64_t{Lock_Desc.Width} * bytes;
    if (at < start) return false;
    const uint64_t offset = at - start;
    // Width 100, height 50, pitch 256, 2 bytes: end is 49 * 256 + 200 = 12744, and offset 210 sits
    // at 210 in its row, past the 200 bytes of pixels, so it is refused.
    if (offset + bytes > end) return false;
    // Past the last pixel of a row lies the pitch's padding, not the next row.
    return offset % static_cast<uint64_t>(Lock_Desc.Pitch) + bytes <= uint64_t{Lock_Desc.Width} * bytes;
}

void TXDirectDrawBasicSurface::PutPixel(int32_t X, int32_t Y) {
    uint8_t* address = nullptr;
    if (!LockAt(X, Y, address)) return;
    // The guard unlocks even when WritePixelAt raises ERange_Error.
    struct TUnlock_On_Exit {
        TXDirectDrawBasicSurface& S;
        ~TUnlock_On_Exit() { S.Unlock(); }
    } unlock{*this};
    WritePixelAt(address);
}

void TXDirectDrawBasicSurface::PutPixelLocked(uint16_t X, uint16_t Y) {
    if (Lock_Desc.Surface_Memory == nullptr || X >= Lock_Desc.Width || Y >= Lock_Desc.Height) return;
    WritePixelAt(Lock_Desc.Surface_Memory + static_cast<size_t>(Y) * static_cast<size_t>(Lock_Desc.Pitch) +
                 static_cast<size_t>(X) * Bytes_Per_Pixel(Lock_Desc.Pixel_Format));
}

TCanvas* TXDirectDrawBasicSurface::TDC_Canvas::Device_Canvas() const {
    // Each use copies this canvas's Font and Brush onto the device context, so settings made
    // through DC_Canvas reach the drawing.
    if (!Owner.CreateHandle()) return nullptr;
    Owner.DC->Font = Font;
    Owner.DC->Brush = Brush;
    return Owner.DC;
}

// Asking takes the device context as a side effect.
bool TXDirectDrawBasicSurface::TDC_Canvas::Has_Handle() const { return Device_Canvas() != nullptr; }

TText_Size TXDirectDrawBasicSurface::TDC_Canvas::Text_Extent(const std::string& Text) {
    TCanvas* c = Device_Canvas();
    return c != nullptr ? c->Text_Extent(Text) : TText_Size{};
}

void TXDirectDrawBasicSurface::TDC_Canvas::Text_Out(int32_t X, int32_t Y, const std::string& Text) {
    if (TCanvas* c = Device_Canvas()) c->Text_Out(X, Y, Text);
}

void TXDirectDrawBasicSurface::TDC_Canvas::Fill_Rect(const TRect& Rect, TColor Color) {
    if (TCanvas* c = Device_Canvas()) c->Fill_Rect(Rect, Color);
}

void TXDirectDrawBasicSurface::TDC_Canvas::Draw_Bitmap(int32_t X, int32_t Y, const TBitmap& Bitmap,
                                                       const TRect& Source, std::optional<TColor> Transparent) {
    if (TCanvas* c = Device_Canvas()) c->Draw_Bitmap(X, Y, Bitmap, Source, Transparent);
}
