#include "Qt_Event_Wait.h"
#include "Test_Support.h"
#include "media/manager/XDirectDrawBasicSurface.h"
#include "media/platform/Memory_Surface_Device.h"
#include "media/platform/Surface_Png.h"
#include "media/platform/qt/Qt_Screen_Window.h"
#include "media/platform/qt/Qt_Surface_Canvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {
std::shared_ptr<TDevice_Surface> Make(TMemory_Surface_Device& Device, uint32_t W, uint32_t H, const TPixel_Format& F,
                                      uint32_t Caps = Caps_Offscreen_Plain) {
    TSurface_Desc d;
    d.Flags = Desc_Caps | Desc_Width | Desc_Height | Desc_Pixel_Format;
    d.Caps.Caps = Caps;
    d.Width = W;
    d.Height = H;
    d.Pixel_Format = F;
    std::shared_ptr<TDevice_Surface> s;
    EXPECT_EQ(Device.Create_Surface(d, s), Device_Ok);
    return s;
}

// A scene of the kind the game draws: a filled screen, a keyed sprite (whole
// and cut at the right edge) and a caption.
// A memory device of Width x Height that presents its primary surface in a
// screen window drawn through Qt; Primary stays empty if it cannot be made.
struct TWindow_Device {
    TWindow_Device(uint32_t Width, uint32_t Height) : Settings(Sized(Width, Height)), Device(Settings) {
        Device.Set_Presenter(Window);
        Device.Set_Canvas_Maker(Qt_Surface_Canvas_Maker());
        TSurface_Desc d;
        d.Flags = Desc_Caps;
        d.Caps.Caps = Caps_Primary_Surface;
        if (Device.Create_Surface(d, Primary) != Device_Ok) Primary.reset();
    }
    static TMemory_Device_Settings Sized(uint32_t Width, uint32_t Height) {
        TMemory_Device_Settings s;
        s.Display_Width = Width;
        s.Display_Height = Height;
        return s;
    }
    std::shared_ptr<TQt_Screen_Window> Window = std::make_shared<TQt_Screen_Window>();
    TMemory_Device_Settings Settings;
    TMemory_Surface_Device Device;
    std::shared_ptr<TDevice_Surface> Primary;
};

void Draw_Scene(TXDirectDrawBasicSurface& Screen, TXDirectDrawBasicSurface& Sprite) {
    Screen.FillSurface(Screen.RGBToPixel(20, 30, 60));
    Sprite.FillSurface(Sprite.ColorToPixel(Color_Magenta));
    Sprite.Fill_Rect({2, 2, 14, 14}, Sprite.RGBToPixel(40, 220, 90));
    Sprite.Fill_Rect({7, 0, 9, 16}, Sprite.RGBToPixel(230, 40, 40));
    Sprite.SetColorKey(Color_Magenta);
    Screen.Draw_Surface(10, 34, &Sprite);
    Screen.Blt_Fast_Clipped(150, 40, &Sprite, {0, 0, 16, 16});
    TCanvas& canvas = Screen.DC_Canvas();
    canvas.Font = {"DejaVu Sans", -14, Font_Bold, Color_White};
    canvas.Brush.Style = TBrush_Style::Clear;
    canvas.Text_Out(8, 6, "Starhold 1.57");
    Screen.Release_DC();
}
} // namespace

TEST(Surface_Screenshot, Text_And_Keyed_Blits_Match_The_Expected_Picture) {
    for (const TPixel_Format& format : {Xrgb_8888_Format(), Rgb_565_Format(), Rgb_332_Format()}) {
        SCOPED_TRACE(format.Bit_Count);
        TMemory_Surface_Device device;
        device.Set_Canvas_Maker(Qt_Surface_Canvas_Maker());
        TXDirectDrawBasicSurface screen, sprite;
        screen.Start(nullptr, Make(device, 160, 60, format));
        sprite.Start(nullptr, Make(device, 16, 16, format));
        Draw_Scene(screen, sprite);

        TTemp_Folder folder;
        const std::string file = folder.Path() + "screen.png";
        ASSERT_TRUE(Save_Surface_Png(*screen.Surface(), file));
        const std::string expected_file = std::string(STARHOLD_SOURCE_DIR) + "/tests/media_qt/expected/Surface_Scene.png";
        if (std::getenv("STARHOLD_UPDATE_EXPECTED") != nullptr && format == Xrgb_8888_Format())
            std::filesystem::copy_file(file, expected_file, std::filesystem::copy_options::overwrite_existing);
        const QImage got(QString::fromStdString(file));
        const QImage expected(QString::fromStdString(expected_file));
        ASSERT_FALSE(got.isNull());
        ASSERT_EQ(got.size(), expected.size());
        // Fonts render a little differently from machine to machine, and the
        // smaller layouts drop low bits: a pixel counts as different only past
        // the layout's own rounding, and a few such pixels are allowed.
        const int tolerance = format.Bit_Count == 8 ? 80 : 24;
        int different = 0;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x) {
                const QRgb a = got.pixel(x, y), b = expected.pixel(x, y);
                different += std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
                             std::abs(qBlue(a) - qBlue(b)) > tolerance;
            }
        EXPECT_LT(different, got.width() * got.height() / 50) << "different pixels";
        // Exact: the key let the screen show through, and the clip kept the
        // sprite's left part at the right edge.
        const QRgb background = got.pixel(10, 35);
        EXPECT_EQ(background, got.pixel(100, 55));
        EXPECT_GT(qGreen(got.pixel(13, 40)), 150);
        EXPECT_GT(qGreen(got.pixel(153, 44)), 150);
        EXPECT_GT(qRed(got.pixel(157, 44)), 150);
    }
}

TEST(Qt_Screen_Window, Shows_The_Primary_Surface_After_Every_Change) {
    TWindow_Device presented(40, 30);
    ASSERT_NE(presented.Primary, nullptr);
    const auto& window = presented.Window;
    TXDirectDrawBasicSurface screen;
    screen.Start(nullptr, presented.Primary);
    screen.Fill_Rect({0, 0, 40, 30}, screen.RGBToPixel(0, 0, 200));
    ASSERT_EQ(window->Shown().size(), QSize(40, 30));
    EXPECT_EQ(window->Shown().pixel(39, 29), qRgb(0, 0, 200));
    screen.DC_Canvas().Fill_Rect({0, 0, 10, 10}, Make_Color(255, 255, 0));
    EXPECT_EQ(window->Shown().pixel(5, 5), qRgb(0, 0, 200)); // not before the context goes back
    screen.Release_DC();
    EXPECT_EQ(window->Shown().pixel(5, 5), qRgb(255, 255, 0));
    window->Set_Bounds({5, 6, 105, 86});
    EXPECT_EQ(window->Bounds(), (TRect{5, 6, 105, 86}));
}

// The same scene on a real X display: what the window server holds in the
// window is read back from the server, so this proves the picture reached the
// screen, not only the window's own copy. CTest runs it under a virtual X
// server when one is installed; everywhere else it is skipped.
TEST(Qt_Screen_Window_On_A_Display, The_Window_Server_Shows_The_Drawn_Surface) {
    const bool required = std::getenv("STARHOLD_REQUIRE_DISPLAY") != nullptr;
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        if (required) FAIL() << "no X display: platform " << QGuiApplication::platformName().toStdString();
        GTEST_SKIP() << "needs an X display";
    }
    TWindow_Device presented(160, 60);
    ASSERT_NE(presented.Primary, nullptr);
    const auto& window = presented.Window;
    TXDirectDrawBasicSurface screen, sprite;
    screen.Start(nullptr, presented.Primary);
    sprite.Start(nullptr, Make(presented.Device, 16, 16, presented.Settings.Display_Format));

    window->Set_Bounds({20, 20, 180, 80});
    window->show();
    ASSERT_TRUE(Process_Events_Until([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    Draw_Scene(screen, sprite);
    const QImage expected = window->Shown();
    ASSERT_EQ(expected.size(), QSize(160, 60));

    // Read back until the server has the repaint (it comes asynchronously).
    QImage on_screen;
    const bool shown = Process_Events_Until([&] {
        on_screen = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return on_screen.size() == expected.size() && on_screen == expected;
    });
    if (!shown && !on_screen.isNull()) {
        TTemp_Folder folder;
        on_screen.save(QString::fromStdString(folder.Path() + "on_screen.png"));
    }
    EXPECT_TRUE(shown) << "the server's window holds " << on_screen.width() << " x " << on_screen.height()
                       << " pixels that differ from the drawn surface";
}
