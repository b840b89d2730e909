/*
 * A software surface device kept in memory: surfaces, palettes and clippers live in ordinary
 * buffers. Each call first asks the shared fault injector and answers its code unchanged when that
 * code is not Device_Ok. All surfaces of a device share one TMemory_Device_State, which holds the
 * settings, the fault injector, the canvas maker and the presenter. Whenever a primary surface's
 * pixels change (unlock, blit, palette, DC release or flip), that surface hands them to the
 * presenter. Surfaces are chained through Attached: a flipping primary leads to its back buffer,
 * and a mip-map top level to the next smaller level.
 */
#include "media/platform/Memory_Surface_Device.h"

#include "media/canvas/Canvas.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// Two formats match when pixel values can be copied one for one: same bit count, same indexed flag
// and same channel masks. Other flags are not compared.
bool Same_Layout(const TPixel_Format& A, const TPixel_Format& B) {
    const uint32_t indexed = Pixel_Palette_Indexed_8;
    return A.Bit_Count == B.Bit_Count && (A.Flags & indexed) == (B.Flags & indexed) &&
           A.Red_Mask == B.Red_Mask && A.Green_Mask == B.Green_Mask && A.Blue_Mask == B.Blue_Mask &&
           A.Alpha_Mask == B.Alpha_Mask;
}

// Right and Bottom are outside; an empty rectangle is not valid.
bool Inside(const TRect& R, uint32_t Width, uint32_t Height) {
    // Right and Bottom are widened to 64 bits before they meet the unsigned sizes, so the
    // comparison stays signed. Negative Left or Top fails at the first tests.
    return R.Left >= 0 && R.Top >= 0 && R.Left < R.Right && R.Top < R.Bottom &&
           static_cast<int64_t>(R.Right) <= Width && static_cast<int64_t>(R.Bottom) <= Height;
}

struct TKey_Test {
    bool On = false;
    TColor_Key Key;
    // The range is inclusive: with Low 0 and High 0 only the value 0 is skipped, leaving those
    // destination pixels untouched.
    bool Skips(uint32_t V) const { return On && V >= Key.Low && V <= Key.High; }
};

class TMemory_Palette final : public TDevice_Palette {
public:
    TMemory_Palette(uint32_t Caps, const TPalette_Entries& Entries) : Palette_Caps(Caps), Table(Entries) {}
    uint32_t Caps() const override { return Palette_Caps; }
    const TPalette_Entries& Entries() const override { return Table; }
    TDevice_Result Set_Entries(uint32_t First, uint32_t Count, const TPalette_Entry* Source) override {
        // The second test uses a subtraction so that First + Count cannot overflow. With 256
        // entries, First 250 and Count 10 are refused.
        if (Source == nullptr || First > Table.size() || Count > Table.size() - First) return Device_Invalid_Params;
        std::copy_n(Source, Count, Table.begin() + First);
        return Device_Ok;
    }

private:
    uint32_t Palette_Caps;
    TPalette_Entries Table;
};

class TMemory_Clipper final : public TDevice_Clipper {};

class TMemory_Surface final : public TDevice_Surface {
public:
    // Rows are padded to a multiple of four bytes: width 3 at 3 bytes a pixel is 9 bytes, which
    // rounds to a pitch of 12. The memory starts zeroed.
    TMemory_Surface(std::shared_ptr<TMemory_Device_State> Device, uint32_t Width, uint32_t Height,
                    const TPixel_Format& Format, const TSurface_Caps& Caps)
        : State(std::move(Device)), Surface_Width(Width), Surface_Height(Height), Format(Format),
          Caps(Caps),
          Pitch((static_cast<uint32_t>(Width) * Bytes_Per_Pixel(Format) + 3) / 4 * 4),
          Memory(static_cast<size_t>(Pitch) * Height, 0) {}

    // Holds the next surface of the chain (the back buffer or the next mip level) and keeps it
    // alive as long as this surface.
    void Attach(std::shared_ptr<TDevice_Surface> Next) { Attached = std::move(Next); }

    TDevice_Result Get_Surface_Desc(TSurface_Desc& Desc) override {
        if (const TDevice_Result r = Check(TDevice_Call::Get_Surface_Desc); r != Device_Ok) return r;
        Desc = Describe();
        return Device_Ok;
    }

    // Area defaults to the whole surface and must lie fully inside it. The returned memory points
    // at the area's top-left pixel, while Desc.Pitch stays the full row pitch, so rows of the area
    // are Pitch bytes apart. A second Lock before Unlock is refused as busy.
    TDevice_Result Lock(const TRect* Area, TSurface_Desc& Desc) override {
        if (const TDevice_Result r = Check(TDevice_Call::Lock); r != Device_Ok) return r;
        const TRect area = Area != nullptr ? *Area : Whole();
        if (!Inside(area, Surface_Width, Surface_Height)) return Device_Invalid_Rect;
        if (Busy()) return Device_Surface_Busy;
        Locked = true;
        Desc = Describe();
        Desc.Surface_Memory = At(static_cast<uint32_t>(area.Left), static_cast<uint32_t>(area.Top));
        return Device_Ok;
    }

    TDevice_Result Unlock() override {
        if (const TDevice_Result r = Check(TDevice_Call::Unlock); r != Device_Ok) return r;
        // Unlock without a lock is an error; only a real unlock passes the changed pixels to the
        // presenter.
        if (!Locked) return Device_Not_Locked;
        Locked = false;
        Changed();
        return Device_Ok;
    }

    TDevice_Result Blt(const TRect* Dest, TDevice_Surface* Source, const TRect* Source_Rect, uint32_t Flags,
                       uint32_t Fill_Value) override {
        if (const TDevice_Result r = Check(TDevice_Call::Blt); r != Device_Ok) return r;
        const TRect dest = Dest != nullptr ? *Dest : Whole();
        if (!Inside(dest, Surface_Width, Surface_Height)) return Device_Invalid_Rect;
        if (Busy()) return Device_Surface_Busy;
        // A color fill writes Fill_Value into every pixel of the destination and needs no source
        // surface.
        if ((Flags & Blt_Color_Fill) != 0) {
            for (int32_t y = dest.Top; y < dest.Bottom; ++y)
                for (int32_t x = dest.Left; x < dest.Right; ++x) Write(x, y, Fill_Value);
            Changed();
            return Device_Ok;
        }
        TMemory_Surface* source = nullptr;
        if (const TDevice_Result r = Usable_Source(Source, source); r != Device_Ok) return r;
        const TRect from = Source_Rect != nullptr ? *Source_Rect : source->Whole();
        if (!Inside(from, source->Surface_Width, source->Surface_Height)) return Device_Invalid_Rect;
        // The source area is copied out first, so a surface blitted onto itself reads its old
        // pixels.
        const std::vector<uint32_t> pixels = source->Read_Area(from);
        const auto from_width = static_cast<int64_t>(from.Right - from.Left);
        const auto from_height = static_cast<int64_t>(from.Bottom - from.Top);
        const auto dest_width = static_cast<int64_t>(dest.Right - dest.Left);
        const auto dest_height = static_cast<int64_t>(dest.Bottom - dest.Top);
        // The source's key applies only when the flag asks for it and the source has a key set.
        const TKey_Test key = source->Key_Test((Flags & Blt_Key_Src) != 0);
        for (int64_t y = 0; y < dest_height; ++y) {
            // Nearest-pixel scaling by integer division: from a 4-wide area to an 8-wide one,
            // destination x = 5 reads source x = 5 * 4 / 8 = 2. Equal sizes copy one to one.
            const int64_t sy = y * from_height / dest_height;
            for (int64_t x = 0; x < dest_width; ++x) {
                const int64_t sx = x * from_width / dest_width;
                const uint32_t v = pixels[static_cast<size_t>(sy * from_width + sx)];
                if (key.Skips(v)) continue;
                Write(static_cast<int32_t>(dest.Left + x), static_cast<int32_t>(dest.Top + y), v);
            }
        }
        Changed();
        return Device_Ok;
    }

    TDevice_Result Blt_Fast(int32_t X, int32_t Y, TDevice_Surface* Source, const TRect* Source_Rect,
                            uint32_t Flags) override {
        if (const TDevice_Result r = Check(TDevice_Call::Blt_Fast); r != Device_Ok) return r;
        if (Busy()) return Device_Surface_Busy;
        TMemory_Surface* source = nullptr;
        if (const TDevice_Result r = Usable_Source(Source, source); r != Device_Ok) return r;
        const TRect from = Source_Rect != nullptr ? *Source_Rect : source->Whole();
        if (!Inside(from, source->Surface_Width, source->Surface_Height)) return Device_Invalid_Rect;
        const int64_t width = from.Right - from.Left, height = from.Bottom - from.Top;
        // There is no scaling or clipping: the whole source area must fit at X, Y, so a rectangle
        // that hangs over an edge fails. The test uses 64-bit sums.
        if (X < 0 || Y < 0 || X + width > Surface_Width || Y + height > Surface_Height) return Device_Invalid_Rect;
        const std::vector<uint32_t> pixels = source->Read_Area(from);
        const TKey_Test key = source->Key_Test((Flags & Blt_Fast_Src_Color_Key) != 0);
        for (int64_t y = 0; y < height; ++y)
            for (int64_t x = 0; x < width; ++x) {
                const uint32_t v = pixels[static_cast<size_t>(y * width + x)];
                if (key.Skips(v)) continue;
                Write(static_cast<int32_t>(X + x), static_cast<int32_t>(Y + y), v);
            }
        Changed();
        return Device_Ok;
    }

    TDevice_Result Set_Color_Key(uint32_t Flags, const TColor_Key* Key) override {
        if (const TDevice_Result r = Check(TDevice_Call::Set_Color_Key); r != Device_Ok) return r;
        // Only a source blit key is kept. A null Key removes the key, and a range with Low above
        // High is refused.
        if ((Flags & Color_Key_Src_Blt) == 0) return Device_Invalid_Params;
        if (Key != nullptr && Key->Low > Key->High) return Device_Invalid_Params;
        Has_Src_Key = Key != nullptr;
        Src_Key = Key != nullptr ? *Key : TColor_Key{};
        return Device_Ok;
    }

    TDevice_Result Get_Attached_Surface(const TSurface_Caps& Wanted,
                                        std::shared_ptr<TDevice_Surface>& Found) override {
        if (const TDevice_Result r = Check(TDevice_Call::Get_Attached_Surface); r != Device_Ok) return r;
        auto* next = static_cast<TMemory_Surface*>(Attached.get());
        // Every wanted caps bit must be set on the attached surface. Only the directly attached
        // surface is examined, not the rest of the chain.
        if (next == nullptr || (next->Caps.Caps & Wanted.Caps) != Wanted.Caps) return Device_Not_Found;
        Found = Attached;
        return Device_Ok;
    }

    TDevice_Result Set_Palette(std::shared_ptr<TDevice_Palette> New_Palette) override {
        if (const TDevice_Result r = Check(TDevice_Call::Set_Palette); r != Device_Ok) return r;
        // Only 8-bit indexed surfaces take a palette; passing a null palette detaches the current
        // one.
        if ((Format.Flags & Pixel_Palette_Indexed_8) == 0) return Device_Invalid_Pixel_Format;
        Attached_Palette = std::move(New_Palette);
        Changed();
        return Device_Ok;
    }

    std::shared_ptr<TDevice_Palette> Palette() const override { return Attached_Palette; }

    TDevice_Result Get_DC(TCanvas*& Canvas) override {
        // Canvas is cleared first so that every failure leaves the caller holding null.
        Canvas = nullptr;
        if (const TDevice_Result r = Check(TDevice_Call::Get_DC); r != Device_Ok) return r;
        if (!State->Canvas_Maker) return Device_Unsupported;
        if (Busy()) return Device_Surface_Busy;
        // The canvas maker gets a view of this surface's memory and palette. The canvas is kept
        // until Release_DC, and the surface counts as busy while it exists.
        DC = State->Canvas_Maker(Pixels());
        if (!DC) return Device_Generic_Failure;
        Canvas = DC.get();
        return Device_Ok;
    }

    TDevice_Result Release_DC(TCanvas* Canvas) override {
        if (const TDevice_Result r = Check(TDevice_Call::Release_DC); r != Device_Ok) return r;
        // Only the canvas this surface handed out can be released.
        if (!DC || Canvas != DC.get()) return Device_Invalid_Params;
        DC.reset();
        Changed();
        return Device_Ok;
    }

    TDevice_Result Flip() override {
        if (const TDevice_Result r = Check(TDevice_Call::Flip); r != Device_Ok) return r;
        auto* back = static_cast<TMemory_Surface*>(Attached.get());
        // Needs a flipping surface whose attached surface is a back buffer.
        if ((Caps.Caps & Caps_Flip) == 0 || back == nullptr || (back->Caps.Caps & Caps_Back_Buffer) == 0)
            return Device_Not_Found;
        if (Busy() || back->Busy()) return Device_Surface_Busy;
        // Swapping the buffers moves the back buffer's drawing to the front without copying
        // pixels; the back buffer then holds the old front pixels. Both surfaces were made with
        // the same size and format, so Pitch still matches.
        std::swap(Memory, back->Memory);
        Changed();
        return Device_Ok;
    }

private:
    TDevice_Result Check(TDevice_Call Kind) { return State->Faults->Check(Kind); }
    TKey_Test Key_Test(bool Wanted) const { return {Wanted && Has_Src_Key, Src_Key}; }
    // Locked or holding a canvas. A busy surface refuses locks, blits, new canvases and flips
    // until Unlock or Release_DC.
    bool Busy() const { return Locked || DC != nullptr; }
    TRect Whole() const {
        return {0, 0, static_cast<int32_t>(Surface_Width), static_cast<int32_t>(Surface_Height)};
    }
    // Byte address of pixel X, Y; callers check the bounds beforehand.
    uint8_t* At(uint32_t X, uint32_t Y) {
        return Memory.data() + static_cast<size_t>(Y) * Pitch + static_cast<size_t>(X) * Bytes_Per_Pixel(Format);
    }
    // The view given to the canvas maker and the pixel helpers. The palette pointer is null while
    // no palette is attached.
    TSurface_Pixels Pixels() {
        return {Surface_Width, Surface_Height, static_cast<int32_t>(Pitch), Format, Memory.data(),
                Attached_Palette ? &Attached_Palette->Entries() : nullptr};
    }
    TSurface_Desc Describe() const {
        TSurface_Desc d;
        d.Flags = Desc_Caps | Desc_Height | Desc_Width | Desc_Pitch | Desc_Pixel_Format;
        d.Width = Surface_Width;
        d.Height = Surface_Height;
        d.Pitch = static_cast<int32_t>(Pitch);
        d.Pixel_Format = Format;
        d.Caps = Caps;
        return d;
    }

    // Only surfaces of this device, in the same layout and not in use, can be read.
    TDevice_Result Usable_Source(TDevice_Surface* Source, TMemory_Surface*& Out) const {
        auto* source = dynamic_cast<TMemory_Surface*>(Source);
        if (source == nullptr) return Device_Invalid_Params;
        if (!Same_Layout(source->Format, Format)) return Device_Invalid_Pixel_Format;
        // A surface may be its own source, because its busy state was already checked when it was
        // the destination.
        if (source != this && source->Busy()) return Device_Surface_Busy;
        Out = source;
        return Device_Ok;
    }

    // Read before writing, so a blit of a surface onto itself sees the old pixels.
    std::vector<uint32_t> Read_Area(const TRect& R) {
        std::vector<uint32_t> out;
        out.reserve(static_cast<size_t>(R.Right - R.Left) * static_cast<size_t>(R.Bottom - R.Top));
        const TSurface_Pixels view = Pixels();
        for (int32_t y = R.Top; y < R.Bottom; ++y)
            for (int32_t x = R.Left; x < R.Right; ++x)
                out.push_back(Read_Pixel_Value(view, static_cast<uint32_t>(x), static_cast<uint32_t>(y)));
        return out;
    }

    void Write(int32_t X, int32_t Y, uint32_t Value) {
        Write_Pixel_Value(Pixels(), static_cast<uint32_t>(X), static_cast<uint32_t>(Y), Value);
    }

    void Changed() {
        // Only primary surfaces are presented, and only when the device has a presenter.
        if ((Caps.Caps & Caps_Primary_Surface) != 0 && State->Presenter) State->Presenter->Present(Pixels());
    }

    std::shared_ptr<TMemory_Device_State> State;
    uint32_t Surface_Width, Surface_Height;
    TPixel_Format Format;
    TSurface_Caps Caps;
    uint32_t Pitch;
    std::vector<uint8_t> Memory;
    bool Locked = false;
    std::unique_ptr<TCanvas> DC;
    bool Has_Src_Key = false;
    TColor_Key Src_Key;
    std::shared_ptr<TDevice_Palette> Attached_Palette;
    std::shared_ptr<TDevice_Surface> Attached;
};
} // namespace

// Desktop keeps the starting settings, which Restore_Display_Mode puts back.
TMemory_Surface_Device::TMemory_Surface_Device(TMemory_Device_Settings Settings)
    : State(std::make_shared<TMemory_Device_State>()), Desktop(Settings) {
    State->Settings = Settings;
}

TDevice_Result TMemory_Surface_Device::Create_Surface(const TSurface_Desc& Desc,
                                                      std::shared_ptr<TDevice_Surface>& Surface) {
    if (const TDevice_Result r = State->Faults->Check(TDevice_Call::Create_Surface); r != Device_Ok) return r;
    const TMemory_Device_Settings& s = State->Settings;
    // Without a caps flag in Desc, the surface is a plain offscreen one.
    const TSurface_Caps caps = (Desc.Flags & Desc_Caps) != 0 ? Desc.Caps : TSurface_Caps{Caps_Offscreen_Plain, 0};
    const bool primary = (caps.Caps & Caps_Primary_Surface) != 0;
    // A primary surface always takes the display size and ignores Desc's width and height. Any
    // other surface must give both.
    uint32_t width = primary ? s.Display_Width : Desc.Width;
    uint32_t height = primary ? s.Display_Height : Desc.Height;
    if (!primary && ((Desc.Flags & Desc_Width) == 0 || (Desc.Flags & Desc_Height) == 0)) return Device_Invalid_Params;
    const TPixel_Format format = (Desc.Flags & Desc_Pixel_Format) != 0 ? Desc.Pixel_Format : s.Display_Format;
    if (!Is_Supported_Format(format)) return Device_Invalid_Pixel_Format;
    if (width == 0 || height == 0) return Device_Invalid_Params;
    // The size is checked in 64 bits, so 4096 by 4096 at 4 bytes (64 MiB) is compared with
    // Max_Surface_Bytes without overflow.
    if (width > s.Max_Side || height > s.Max_Side ||
        uint64_t{width} * height * Bytes_Per_Pixel(format) > s.Max_Surface_Bytes)
        return Device_Out_Of_Memory;

    // Flipping takes precedence when both are requested. Neither chain is made unless its count
    // flag is set and the count is large enough.
    const bool flipping = (caps.Caps & Caps_Flip) != 0 && (Desc.Flags & Desc_Back_Buffer_Count) != 0 &&
                          Desc.Back_Buffer_Count > 0;
    const bool mip_maps = (caps.Caps & Caps_Mip_Map) != 0 && (Desc.Flags & Desc_Mip_Map_Count) != 0 &&
                          Desc.Mip_Map_Count > 1;
    auto first = std::make_shared<TMemory_Surface>(State, width, height, format, caps);
    if (flipping) {
        // One back buffer: the game draws there and flips.
        first->Attach(std::make_shared<TMemory_Surface>(
            State, width, height, format, TSurface_Caps{(caps.Caps & ~(Caps_Primary_Surface | Caps_Flip)) | Caps_Back_Buffer, 0}));
    } else if (mip_maps) {
        TMemory_Surface* level = first.get();
        // Lower levels lose the complex flag and become textures and mip levels; the top level
        // keeps the caps that were requested.
        const TSurface_Caps level_caps{(caps.Caps & ~Caps_Complex) | Caps_Texture | Caps_Mip_Map, caps.Caps2};
        // Each level halves both sides but keeps them at least 1, and the chain stops early once 1
        // by 1 is reached. For example, 8 by 2 with Mip_Map_Count 5 gives 4 by 1, 2 by 1 and 1 by
        // 1: four surfaces in all.
        for (uint32_t i = 1; i < Desc.Mip_Map_Count && (width > 1 || height > 1); ++i) {
            width = std::max(width / 2, 1u);
            height = std::max(height / 2, 1u);
            auto next = std::make_shared<TMemory_Surface>(State, width, height, format, level_caps);
            TMemory_Surface* raw = next.get();
            level->Attach(std::move(next));
            level = raw;
        }
    }
    Surface = std::move(first);
    return Device_Ok;
}

TDevice_Result TMemory_Surface_Device::Create_Palette(uint32_t Caps, const TPalette_Entries& Entries,
                                                      std::shared_ptr<TDevice_Palette>& Palette) {
    if (const TDevice_Result r = State->Faults->Check(TDevice_Call::Create_Palette); r != Device_Ok) return r;
    // Only 8-bit palettes are made, and the palette keeps its own copy of the entries.
    if ((Caps & Palette_Caps_8_Bit) == 0) return Device_Invalid_Params;
    Palette = std::make_shared<TMemory_Palette>(Caps, Entries);
    return Device_Ok;
}

TDevice_Result TMemory_Surface_Device::Create_Clipper(std::shared_ptr<TDevice_Clipper>& Clipper) {
    if (const TDevice_Result r = State->Faults->Check(TDevice_Call::Create_Clipper); r != Device_Ok) return r;
    Clipper = std::make_shared<TMemory_Clipper>();
    return Device_Ok;
}

TDevice_Result TMemory_Surface_Device::Set_Cooperative_Level(uint32_t Flags) {
    if (const TDevice_Result r = State->Faults->Check(TDevice_Call::Set_Cooperative_Level); r != Device_Ok) return r;
    // Any flags are accepted and stored in the shared state.
    State->Cooperative_Level = Flags;
    return Device_Ok;
}

TDevice_Result TMemory_Surface_Device::Set_Display_Mode(uint32_t Width, uint32_t Height, uint32_t Bits) {
    if (const TDevice_Result r = State->Faults->Check(TDevice_Call::Set_Display_Mode); r != Device_Ok) return r;
    TPixel_Format format;
    // Bits selects the display format: 8 is indexed, 16 is 565, and 24 and 32 have 8-bit channels.
    // Any other depth fails before anything changes.
    switch (Bits) {
    case 8: format = Palette_8_Format(); break;
    case 16: format = Rgb_565_Format(); break;
    case 24: format = Rgb_888_Format(); break;
    case 32: format = Xrgb_8888_Format(); break;
    default: return Device_Invalid_Params;
    }
    if (Width == 0 || Height == 0 || Width > State->Settings.Max_Side || Height > State->Settings.Max_Side)
        return Device_Invalid_Params;
    // Only the settings change: surfaces already made keep their size and format, and later
    // primary surfaces take the new mode.
    State->Settings.Display_Width = Width;
    State->Settings.Display_Height = Height;
    State->Settings.Display_Format = format;
    return Device_Ok;
}

TDevice_Result TMemory_Surface_Device::Restore_Display_Mode() {
    if (const TDevice_Result r = State->Faults->Check(TDevice_Call::Restore_Display_Mode); r != Device_Ok) return r;
    // Puts back the display size and format captured at construction; other settings stay as they
    // are.
    State->Settings.Display_Width = Desktop.Display_Width;
    State->Settings.Display_Height = Desktop.Display_Height;
    State->Settings.Display_Format = Desktop.Display_Format;
    return Device_Ok;
}
