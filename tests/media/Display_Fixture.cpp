/*
 * Builds a started display on an 800 by 600, 24-bit memory surface device whose every canvas
 * request gets a canvas that forwards to one shared recording canvas, so text and fills from any
 * surface end up in a single record. The constructor starts DX before it creates the game settings
 * and the display object over it. The destructor tears those two down again. Canvas_Pixel reads
 * one screen pixel back through a lock of the DX canvas.
 */
#include "Display_Fixture.h"

#include "core/files/File_System.h"
#include "core/files/Path_Settings.h"
#include "rules/settings/Datafile_GameSettings.h"

namespace {
// Lends the fixture's recording canvas to the surface that asked for a device context.
class TLent_Canvas : public TCanvas {
public:
    explicit TLent_Canvas(std::shared_ptr<TFixed_Metric_Canvas> To) : To(std::move(To)) {}
    bool Has_Handle() const override { return true; }
    // The lender's font is copied onto the shared canvas before each call, because the shared
    // canvas measures and records with its own font state.
    TText_Size Text_Extent(const std::string& Text) override {
        To->Font = Font;
        return To->Text_Extent(Text);
    }
    void Text_Out(int32_t X, int32_t Y, const std::string& Text) override {
        To->Font = Font;
        To->Brush = Brush;
        To->Text_Out(X, Y, Text);
    }
    void Fill_Rect(const TRect& Rect, TColor Color) override { To->Fill_Rect(Rect, Color); }
    void Draw_Bitmap(int32_t X, int32_t Y, const TBitmap& Bitmap, const TRect& Source,
                     std::optional<TColor> Transparent) override {
        To->Draw_Bitmap(X, Y, Bitmap, Source, Transparent);
    }

private:
    std::shared_ptr<TFixed_Metric_Canvas> To;
};
} // namespace

TDisplay_Fixture::TDisplay_Fixture() {
    TMemory_Device_Settings settings;
    settings.Display_Width = 800;
    settings.Display_Height = 600;
    settings.Display_Format = Rgb_888_Format();
    Device = std::make_shared<TMemory_Surface_Device>(settings);
    // Recorded is captured by value as a shared pointer, so each canvas made keeps it alive.
    // Recorded is a default member initializer, so it is already set when this body runs.
    Device->Set_Canvas_Maker([recorded = Recorded](const TSurface_Pixels&) {
        return std::make_unique<TLent_Canvas>(recorded);
    });
    TDisplay_Mode mode;
    mode.Width = 800;
    mode.Height = 600;
    mode.Bits = 24;
    DX.Start({Device, {}, nullptr, nullptr}, mode);
    Game_Settings = std::make_unique<TGame_Settings>();
    Display_Object = std::make_unique<TDisplay_Object>(DX, &Form);
}

TDisplay_Fixture::~TDisplay_Fixture() {
    // Display_Object and Game_Settings are not members of the fixture, so they are reset here
    // explicitly, the display object first, while DX is still alive.
    Display_Object.reset();
    Game_Settings.reset();
}

TColor TDisplay_Fixture::Canvas_Pixel(int32_t X, int32_t Y) {
    uint8_t* at = nullptr;
    // A failed lock returns 0xFFFFFFFF. Otherwise the locked bytes are read as blue, green and red
    // at increasing addresses.
    if (!DX.Canvas->LockAt(X, Y, at)) return 0xFFFFFFFFu;
    const TColor c = Make_Color(at[2], at[1], at[0]);
    DX.Canvas->Unlock();
    return c;
}
