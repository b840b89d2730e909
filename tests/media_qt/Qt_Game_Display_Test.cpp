/*
 * Runs the game display in a real Qt window. The memory surface device presents its screen to the
 * window and draws text through Qt canvases. The window passes its mouse, key and wheel events on
 * to the display's main control. The helpers send an event, then tick and paint, so each check
 * sees the result. Expect_Screen_Like saves the screen surface as a PNG and compares it with a
 * stored picture, allowing for small font differences. The tests cover a message dialog closed by
 * a click, a list scrolled by the wheel and closed by Escape, and the mapping of Qt keys to game
 * keys inside an edit box.
 */
#include "Test_Support.h"
#include "core/errors/Error_Report.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "media/display/Game_Display.h"
#include "media/platform/Memory_Surface_Device.h"
#include "media/platform/Surface_Png.h"
#include "media/platform/qt/Qt_Screen_Window.h"
#include "media/platform/qt/Qt_Surface_Canvas.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {
// The game display in a real window: the software device shows its screen
// there, text is drawn by Qt, and the window's events reach the controls.
struct TWindowed_Game_Display {
    TWindowed_Game_Display() {
        // The interface colours come from the game settings.
        Game_Settings = std::make_unique<TGame_Settings>();
        // The window shows what the device presents, and the device's surfaces get Qt canvases, so
        // text is drawn by Qt.
        Device->Set_Presenter(Window);
        Device->Set_Canvas_Maker(Qt_Surface_Canvas_Maker());
        TDisplay_Mode mode;
        mode.Width = 800;
        mode.Height = 600;
        mode.Bits = 32;
        // The display is 800x600 at 32 bits, and the window is sized to match below, so window
        // coordinates are also screen coordinates.
        Display = std::make_unique<TGame_Display>(TDisplay_Platform{Device, {}, Window, Window->Input_System()}, mode);
        // The window passes its events to the main control from here on; the destructor clears
        // this before the display is destroyed.
        Window->Set_Input(&Display->Main());
        Window->resize(800, 600);
        Window->show();
    }
    ~TWindowed_Game_Display() {
        // Input is cut off first, so no event reaches a control that is being destroyed.
        Window->Set_Input(nullptr);
        Display.reset();
        Game_Settings.reset();
    }
    TDC_Main& Main() { return Display->Main(); }

    void Click(int X, int Y) {
        const QPointF at(X, Y);
        // A click is a press then a release at the same point. Ticking by 50 and painting
        // afterwards lets the control act on it before the test checks.
        QMouseEvent press(QEvent::MouseButtonPress, at, Window->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Window.get(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Window->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Window.get(), &release);
        Main().Tick(50);
        Main().Paint();
    }
    void Key(int Qt_Key, const QString& Text = {}) {
        QKeyEvent press(QEvent::KeyPress, Qt_Key, Qt::NoModifier, Text);
        QApplication::sendEvent(Window.get(), &press);
        Main().Tick(50);
        Main().Paint();
    }
    void Wheel(int X, int Y, int Delta) {
        const QPointF at(X, Y);
        // The vertical angle delta carries Delta; -120 is one notch toward the user.
        QWheelEvent wheel(at, Window->mapToGlobal(at), QPoint(), QPoint(0, Delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Window.get(), &wheel);
        // A wheel event is only painted; no tick follows it.
        Main().Paint();
    }

    // The screen as the window shows it, compared with an expected picture.
    void Expect_Screen_Like(const std::string& Name) {
        TTemp_Folder folder;
        const std::string file = folder.Path() + Name;
        // Screen surface 0 is the one saved and compared.
        ASSERT_TRUE(Save_Surface_Png(*Display->DX().ScreenSurfaces[0]->Surface(), file));
        const std::string expected_file =
            std::string(STARHOLD_SOURCE_DIR) + "/tests/media_qt/expected/" + Name;
        // With this variable set, the new picture replaces the stored one before the comparison,
        // so the test then passes against it.
        if (std::getenv("STARHOLD_UPDATE_EXPECTED") != nullptr)
            std::filesystem::copy_file(file, expected_file,
                                       std::filesystem::copy_options::overwrite_existing);
        const QImage got(QString::fromStdString(file));
        const QImage expected(QString::fromStdString(expected_file));
        // A missing stored picture fails with its path.
        ASSERT_FALSE(expected.isNull()) << expected_file;
        ASSERT_EQ(got.size(), expected.size());
        // The centre pixel shows that the window displays the same screen that was saved.
        ASSERT_EQ(Window->Shown().pixel(400, 300), got.pixel(400, 300));
        // Fonts differ a little between machines: a pixel counts as different
        // past a tolerance, and a few such pixels are allowed.
        int different = 0;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x) {
                const QRgb a = got.pixel(x, y), b = expected.pixel(x, y);
                // A pixel counts as different when any channel is off by more than 24.
                different += std::abs(qRed(a) - qRed(b)) > 24 ||
                             std::abs(qGreen(a) - qGreen(b)) > 24 ||
                             std::abs(qBlue(a) - qBlue(b)) > 24;
            }
        // For 800x600 the limit is 480000 / 200 = 2400 different pixels.
        EXPECT_LT(different, got.width() * got.height() / 200) << Name << ": different pixels";
    }

    // Data is declared first, so it is built before the window, device and display, and destroyed
    // after them.
    TSample_Game_Data Data;
    std::shared_ptr<TQt_Screen_Window> Window = std::make_shared<TQt_Screen_Window>();
    std::shared_ptr<TMemory_Surface_Device> Device = std::make_shared<TMemory_Surface_Device>();
    // The display is made in the constructor, once the device and window exist.
    std::unique_ptr<TGame_Display> Display;
};
} // namespace

TEST(Qt_Game_Display, A_Message_Dialog_Is_Shown_And_Closed_By_A_Click_In_The_Window) {
    TWindowed_Game_Display d;
    Show_Game_Message("Missing file",
                      "SystemNames.txt could not be opened; the systems keep numbered names.");
    // The dialog can be checked after a paint.
    d.Main().Paint();
    ASSERT_NE(d.Main().Dlg_Message(), nullptr);
    d.Expect_Screen_Like("Dlg_Message.png");
    TDC_Text_Button& close = d.Main().Dlg_Message()->Close_Button();
    // A click beside the button does nothing; on it, the dialog goes.
    d.Click(close.X() - 5, close.Y() + 10);
    ASSERT_NE(d.Main().Dlg_Message(), nullptr);
    // A point 40 right and 15 down from the button's corner, inside the button.
    d.Click(close.X() + 40, close.Y() + 15);
    EXPECT_EQ(d.Main().Dlg_Message(), nullptr);
    EXPECT_EQ(d.Main().Last_Message_Result(), Dialog_Result_Close);
}

TEST(Qt_Game_Display, A_List_Dialog_Is_Scrolled_By_The_Wheel_And_Closed_By_Escape) {
    TWindowed_Game_Display d;
    TString_List errors;
    // Forty lines give the list enough rows to scroll.
    for (int i = 1; i <= 40; ++i)
        errors.push_back("Line " + std::to_string(i) + ": the value of the field is not a number");
    Show_Data_File_Errors(errors, "Formulas", "data/Formulas.txt");
    d.Main().Paint();
    ASSERT_NE(d.Main().Dlg_List(), nullptr);
    d.Expect_Screen_Like("Dlg_List.png");
    TDC_List& list = d.Main().Dlg_List()->List();
    d.Wheel(list.X() + 100, list.Y() + 100, -120);
    // One notch down leaves the top row at 4.
    EXPECT_EQ(list.Top_Row(), 4);
    // Escape is sent with its character as the event text, as a keyboard gives it.
    d.Key(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(d.Main().Dlg_List(), nullptr);
}

TEST(Qt_Game_Display, Keys_Reach_The_Edit_Box_In_Game_Terms) {
    // Each Qt key with the game key code it must map to; F1 maps to 0.
    const struct {
        int Qt_Key;
        uint16_t Game_Key;
    } keys[] = {{Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Return, 13},
                {Qt::Key_Enter, 13},    {Qt::Key_Escape, 27}, {Qt::Key_End, 35},
                {Qt::Key_Home, 36},     {Qt::Key_Left, 37},   {Qt::Key_Right, 39},
                {Qt::Key_Delete, 46},   {Qt::Key_A, 65},      {Qt::Key_7, 55},
                {Qt::Key_F1, 0}};
    for (const auto& k : keys)
        EXPECT_EQ(TQt_Screen_Window::Game_Key(k.Qt_Key), k.Game_Key) << k.Qt_Key;

    TWindowed_Game_Display d;
    d.Main().Show_Message_Dialog("Name", "Your name?", 2, false, false);
    TDC_Dlg_Message& shown = *d.Main().Dlg_Message();
    // A second dialog, whose edit box the test reads, is made a child of the shown dialog so the
    // window's keys reach it through the main control.
    TDC_Dlg_Message asking(&d.Display->DX(), nullptr);
    asking.Centre_On_Screen("Asking", true);
    asking.Show("Name", "Your name?", "", "", 4, false, false, nullptr, false, 0, 0, 0);
    asking.Set_Visible(true);
    shown.Add_Child_Control(&asking);
    for (QChar c : QStringLiteral("Vega"))
        d.Key(c.toUpper().unicode(), QString(c));
    d.Key(Qt::Key_Left);
    d.Key(Qt::Key_Backspace, QStringLiteral("\b"));
    // After "Vega" the cursor is at 4. Left moves it to 3, and Backspace removes the 'g' before
    // it, which leaves "Vea" with the cursor at 2.
    EXPECT_EQ(asking.Edit_Box()->Text(), "Vea");
    EXPECT_EQ(asking.Edit_Box()->Cursor_Pos(), 2);
    // The child is removed before asking goes out of scope at the end of the test.
    shown.Remove_Child_Control(&asking);
}
