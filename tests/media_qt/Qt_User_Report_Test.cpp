/*
 * Tests the Qt window that shows a TDlg_List, the Qt user report that opens that window or a
 * message box, and the check for a usable display platform. The fixture fills a TDlg_List through
 * a 1x1 measuring canvas. Each test then wraps the list in a TQt_Dlg_List_Window and drives it
 * with mouse and key events sent straight to the widget, so the list's state can be checked at
 * once. Report calls block in a modal loop, so When_Modal queues the action that inspects and
 * closes the window before the call that opens it. Rendered images are saved into a screenshots
 * folder and checked by counting pixels of given colours.
 */
#include "Test_Support.h"
#include "media/display/Dlg_List.h"
#include "media/platform/qt/Display_Probe.h"
#include "media/platform/qt/Qt_Canvas.h"
#include "media/platform/qt/Qt_Dlg_List_Window.h"
#include "media/platform/qt/Qt_User_Report.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {
// Builds N numbered lines, 1 to N. Every fourth line (4, 8, ...) gets the long text, so the list
// holds rows that wrap onto two lines.
TString_List Numbered(int N) {
    TString_List lines;
    for (int i = 1; i <= N; ++i)
        lines.push_back("Line " + std::to_string(i) +
                        (i % 4 == 0 ? ": a longer error line that says rather more than fits on "
                                      "one row of the list, so the row wraps onto a second line"
                                    : ": unknown field"));
    return lines;
}

// A move carries no button. A press has the left button as both the changed and the held button. A
// release names the left button as changed but holds none. sendEvent delivers synchronously, so
// callers can check the list right after.
void Mouse(QWidget& W, QEvent::Type Type, QPoint At) {
    QMouseEvent event(Type, QPointF(At), QPointF(W.mapToGlobal(At)),
                      Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&W, &event);
}

// Aims at the centre of the button's layout: Left 10 and Width 30 give x = 25. The move comes
// first, so the window sees the pointer over the button before the press.
void Click(QWidget& W, const TDlg_List_Button_Layout& B) {
    const QPoint at(B.Left + B.Width / 2, B.Top + B.Height / 2);
    Mouse(W, QEvent::MouseMove, at);
    Mouse(W, QEvent::MouseButtonPress, at);
    Mouse(W, QEvent::MouseButtonRelease, at);
}

// Sends only a press with no release, which is all the tests below react to.
void Key(QWidget& W, int Key_Code) {
    QKeyEvent press(QEvent::KeyPress, Key_Code, Qt::NoModifier);
    QApplication::sendEvent(&W, &press);
}

// Runs Action on the modal window that the next call opens, once it is up.
void When_Modal(std::function<void(QWidget&)> Action) {
    // A zero-delay timer fires only once an event loop runs, which here is the modal loop of the
    // next call, so the active modal widget is the window that call opened. If there is none, the
    // assertion returns from the lambda without running Action.
    QTimer::singleShot(0, [Action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        Action(*modal);
    });
}

std::string Screenshot_File(const std::string& Name) {
    // The folder sits beside STARHOLD_GAME_DIR, under its parent. create_directories does nothing
    // when the folder already exists.
    const std::filesystem::path folder = std::filesystem::path(STARHOLD_GAME_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return (folder / Name).string();
}

// Compares only the low 24 colour bits, so alpha plays no part in a match.
int Count_Colour(const QImage& Image, QRgb Colour) {
    int n = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x) n += (Image.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF);
    return n;
}

struct Qt_List_Window : ::testing::Test {
    TSample_Game_Data Data;
    TDlg_List Dialog;
    // Show_List needs a canvas to measure text, and a 1x1 image is enough for that. Nothing is
    // drawn into it.
    void Fill(const TString_List& Lines) {
        QImage measure(1, 1, QImage::Format_RGB32);
        TQt_Canvas canvas(measure);
        Dialog.Show_List(canvas, Lines, "Data File Errors", 0);
    }
};
} // namespace

TEST_F(Qt_List_Window, Scrolls_To_The_End_By_Its_Buttons_And_Closes_On_Choose) {
    // The skin must load before Fill, since this test checks skinned sizes and button states.
    ASSERT_TRUE(Dialog.Load_Skin());
    Fill(Numbered(40));
    TQt_Dlg_List_Window window(Dialog);
    window.show();
    EXPECT_EQ(window.size(), QSize(Dialog.Client_Width(), Dialog.Client_Height()));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    // More than 5 and fewer than 40 visible rows means the 40 lines must scroll.
    const int visible = Dialog.Visible_Row_Count();
    EXPECT_GT(visible, 5);
    EXPECT_LT(visible, 40);
    EXPECT_EQ(Dialog.Button_State(TDlg_List::Scroll_Up_Button), Button_Disabled);

    const TDlg_List_Button_Layout down = Dialog.Get_Button_Layout(TDlg_List::Scroll_Down_Button);
    int clicks = 0;
    // Clicks until the down button disables. The cap of 100 stops the loop if it never does.
    while (Dialog.Button_State(TDlg_List::Scroll_Down_Button) != Button_Disabled && clicks < 100) {
        Click(window, down);
        ++clicks;
    }
    // Each click moves the top row by exactly one, and the last page ends at row 40.
    EXPECT_EQ(Dialog.Top_Row(), clicks);
    EXPECT_EQ(Dialog.Top_Row() + Dialog.Visible_Row_Count(), 40);
    EXPECT_EQ(Dialog.Button_State(TDlg_List::Scroll_Up_Button), Button_Normal);
    // The magenta of the skin never reaches the screen.
    Mouse(window, QEvent::MouseMove, QPoint(300, 360)); // over the choose button
    const QImage shot = window.Render();
    EXPECT_EQ(Count_Colour(shot, qRgb(255, 0, 255)), 0);
    EXPECT_TRUE(shot.save(QString::fromStdString(Screenshot_File("Dlg_List_Scrolled.png"))));

    // The current row stays 0 while the list scrolls, so choosing returns the first line.
    Click(window, Dialog.Get_Button_Layout(TDlg_List::Choose_Button));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(Dialog.Chosen_Row(), 0);
    EXPECT_EQ(Dialog.Chosen_Text(), "Line 1: unknown field");
}

TEST_F(Qt_List_Window, Escape_Or_Closing_The_Window_Cancels) {
    Fill(Numbered(3));
    TQt_Dlg_List_Window window(Dialog);
    window.show();
    // Key_Down moves the current row from 0 to 1. Escape then rejects, and nothing is chosen even
    // though the row moved.
    Key(window, Qt::Key_Down);
    EXPECT_EQ(Dialog.Row(), 1);
    Key(window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(Dialog.Chosen_Row(), -1);

    TDlg_List other;
    QImage measure(1, 1, QImage::Format_RGB32);
    TQt_Canvas canvas(measure);
    // This list is filled without a skin. Closing its window counts as a cancel, marking it Closed
    // with no row chosen.
    other.Show_List(canvas, {"a"}, "T", 0);
    TQt_Dlg_List_Window closed(other);
    closed.show();
    closed.close();
    EXPECT_TRUE(other.Closed());
    EXPECT_EQ(other.Chosen_Row(), -1);
}

TEST_F(Qt_List_Window, Data_File_Errors_Open_The_Skinned_List_Window_Until_It_Is_Closed) {
    // Installs the Qt report so Show_Data_File_Errors opens the list window. The report it
    // replaces is held until the test ends.
    const std::unique_ptr<TUser_Report> previous = Set_User_Report(std::make_unique<TQt_User_Report>());
    QImage shot;
    std::string title;
    // The title and the picture are taken before Cancel is clicked, because the click closes the
    // window and ends the modal call.
    When_Modal([&](QWidget& w) {
        title = w.windowTitle().toStdString();
        shot = static_cast<TQt_Dlg_List_Window&>(w).Render();
        Click(w, Dialog.Get_Button_Layout(TDlg_List::Cancel_Button));
    });
    TString_List errors = Numbered(12);
    // An empty line goes in at index 2, so the window gets 13 entries.
    errors.insert(errors.begin() + 2, "");
    // Returns only once the queued action has clicked Cancel.
    Show_Data_File_Errors(errors, "Settings Data File", "/games/starhold/data/settings.txt");
    Set_User_Report(std::make_unique<TQt_User_Report>()).reset();
    Set_User_Report(nullptr);

    EXPECT_EQ(title, "Data File Errors");
    // 480 x 396 is the skinned window's size.
    ASSERT_EQ(shot.size(), QSize(480, 396));
    EXPECT_TRUE(shot.save(QString::fromStdString(Screenshot_File("Dlg_List.png"))));
    // The list's rows: white text, the current (first) row green.
    EXPECT_GT(Count_Colour(shot.copy(24, 45, 400, 20), qRgb(0, 255, 0)), 5);
    // The next 200 pixel rows hold the other rows, drawn in white.
    EXPECT_GT(Count_Colour(shot.copy(24, 65, 400, 200), qRgb(255, 255, 255)), 100);
}

TEST_F(Qt_List_Window, A_Missing_Skin_Still_Shows_The_Errors_In_A_Plain_Window) {
    TTemp_Folder empty;
    // Pointing Base_Folder at an empty temp folder leaves no skin to load, so the report falls
    // back to the plain window size.
    Base_Folder = empty.Path();
    TQt_User_Report report;
    QSize size;
    QImage shot;
    When_Modal([&](QWidget& w) {
        size = w.size();
        shot = static_cast<TQt_Dlg_List_Window&>(w).Render();
        // Return accepts the window, which ends the modal Show_List call.
        Key(w, Qt::Key_Return);
    });
    report.Show_List(Numbered(3), "Data File Errors");
    EXPECT_EQ(size, QSize(TDlg_List::Plain_Width, TDlg_List::Plain_Height));
    EXPECT_TRUE(shot.save(QString::fromStdString(Screenshot_File("Dlg_List_Plain.png"))));
    EXPECT_GT(Count_Colour(shot.copy(24, 45, 400, 60), qRgb(255, 255, 255)), 50);
}

TEST(Qt_Message_Window, Shows_The_Title_And_The_Text_Until_Closed) {
    TSample_Game_Data data;
    const std::unique_ptr<TUser_Report> previous = Set_User_Report(std::make_unique<TQt_User_Report>());
    std::string title, text;
    When_Modal([&](QWidget& w) {
        // A file error comes up as a QMessageBox, not the list window. accept() closes it and lets
        // Show_File_Error_Message return.
        auto* box = qobject_cast<QMessageBox*>(&w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle().toStdString();
        text = box->text().toStdString();
        box->grab().save(QString::fromStdString(Screenshot_File("Message.png")));
        box->accept();
    });
    Show_File_Error_Message("/games/starhold/data/SystemNames.txt");
    Set_User_Report(nullptr);
    EXPECT_EQ(title, "File Error");
    EXPECT_EQ(text, "Could not open the file /games/starhold/data/SystemNames.txt");
}

TEST(Window_Report_Session, Needs_A_Display_Server_That_Accepts_A_Connection) {
    const char* const names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    std::vector<std::pair<std::string, std::string>> saved;
    // Only variables that are set are saved, so those that were unset stay unset after restoring.
    for (const char* name : names)
        if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
    const struct {
        const char* Display;
        const char* Wayland;
        const char* Platform;
        const char* Expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, ""},
        // Set, but nothing listens there: Qt would abort on these.
        {":12345", nullptr, nullptr, ""},
        {nullptr, "starhold-no-such-display", nullptr, ""},
        {":12345", "starhold-no-such-display", nullptr, ""},
        // A platform the user chose stands.
        {":12345", nullptr, "offscreen", "offscreen"},
    };
    for (const auto& c : cases) {
        const char* values[] = {c.Display, c.Wayland, c.Platform};
        for (size_t i = 0; i < 3; ++i)
            values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
        EXPECT_EQ(Usable_Display_Platform(), c.Expected) << (c.Display ? c.Display : "-");
        // Display_Exists is true exactly when the case expects a non-empty platform name.
        EXPECT_EQ(Display_Exists(), *c.Expected != '\0');
    }
    // Everything is unset first, then the saved values come back.
    for (const char* name : names) unsetenv(name);
    for (const auto& [n, v] : saved) setenv(n.c_str(), v.c_str(), 1);

    // A running Qt application is a display of its own.
    int argc = 1;
    // argv must be writable and end in a null pointer, as QApplication-style constructors expect.
    char name[] = "test";
    char* argv[] = {name, nullptr};
    {
        // While the session lives, the Qt report is current. Once it is destroyed, the
        // standard-error report is current again.
        TWindow_Report_Session session(argc, argv);
        EXPECT_TRUE(session.Active());
        EXPECT_NE(dynamic_cast<TQt_User_Report*>(&User_Report()), nullptr);
    }
    EXPECT_NE(dynamic_cast<TStandard_Error_Report*>(&User_Report()), nullptr);
}
