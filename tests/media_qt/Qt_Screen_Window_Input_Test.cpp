#include "Qt_Event_Wait.h"
#include "media/platform/qt/Qt_Screen_Window.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

namespace {
std::shared_ptr<TInput_Device> Acquired(TInput_System& System, TInput_Device_Kind Kind, TInput_Data_Format Format) {
    std::shared_ptr<TInput_Device> device;
    EXPECT_EQ(System.Create_Device(Kind, device), Device_Ok);
    EXPECT_EQ(device->Set_Data_Format(Format), Device_Ok);
    EXPECT_EQ(device->Acquire(), Device_Ok);
    return device;
}

void Send(QWidget& Window, QEvent&& Event) { QCoreApplication::sendEvent(&Window, &Event); }

// A key event as Qt's X11 platform makes it: Native is the XKB key code (the
// Linux input code + 8); 0 as on the offscreen platform, which gives none.
QKeyEvent Key(QEvent::Type Type, int Qt_Key, Qt::KeyboardModifiers Modifiers, quint32 Native) {
    return QKeyEvent(Type, Qt_Key, Modifiers, Native, 0, 0);
}

// The scan codes of the keys held down.
std::vector<int> Keys_Down(TInput_Device& Keyboard) {
    std::array<uint8_t, Keyboard_State_Size> keys{};
    EXPECT_EQ(Keyboard.Get_Device_State(Keyboard_State_Size, keys.data()), Device_Ok);
    std::vector<int> down;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] != 0) down.push_back(static_cast<int>(i));
    return down;
}

QMouseEvent Mouse(QEvent::Type Type, QPointF At, Qt::MouseButton Button) {
    return QMouseEvent(Type, At, At, Button, Button == Qt::NoButton ? Qt::NoButton : Qt::MouseButtons(Button),
                       Qt::NoModifier);
}
} // namespace

TEST(Qt_Screen_Window, Key_And_Mouse_Events_Feed_The_Game_Input) {
    TQt_Screen_Window window;
    TWindow_Input_System& input = *window.Input_System();
    auto keyboard = Acquired(input, TInput_Device_Kind::Keyboard, Keyboard_Data_Format());
    TInput_Data_Format absolute = Mouse_Data_Format();
    absolute.Flags = Input_Format_Absolute_Axes;
    auto mouse = Acquired(input, TInput_Device_Kind::Mouse, absolute);
    std::shared_ptr<TInput_Device> joystick;
    EXPECT_EQ(input.Create_Device(TInput_Device_Kind::Joystick, joystick), Input_Device_Not_Attached);

    Send(window, QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
    Send(window, QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
    Send(window, QKeyEvent(QEvent::KeyPress, Qt::Key_8, Qt::KeypadModifier));
    Send(window, QKeyEvent(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier));
    Send(window, Mouse(QEvent::MouseMove, {30, 20}, Qt::NoButton));
    Send(window, Mouse(QEvent::MouseButtonPress, {31, 22}, Qt::RightButton));
    std::array<uint8_t, Keyboard_State_Size> keys{};
    ASSERT_EQ(keyboard->Get_Device_State(Keyboard_State_Size, keys.data()), Device_Ok);
    EXPECT_EQ(keys[0x1E], 0x80);
    EXPECT_EQ(keys[0xCB], 0);
    EXPECT_EQ(keys[0x48], 0x80); // the number pad's 8, not the row's
    EXPECT_EQ(keys[0x09], 0);
    std::array<uint8_t, Mouse_State_Size> state{};
    ASSERT_EQ(mouse->Get_Device_State(Mouse_State_Size, state.data()), Device_Ok);
    int32_t x, y;
    std::memcpy(&x, state.data(), 4);
    std::memcpy(&y, state.data() + 4, 4);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(state[13], 0x80);

    Send(window, QFocusEvent(QEvent::FocusOut)); // nothing stays held down behind another window
    ASSERT_EQ(keyboard->Get_Device_State(Keyboard_State_Size, keys.data()), Device_Ok);
    EXPECT_EQ(keys[0x1E], 0);
}

TEST(Qt_Screen_Window, A_Key_Is_Marked_By_Its_Place_On_The_Keyboard) {
    constexpr auto Shift = Qt::ShiftModifier, Keypad = Qt::KeypadModifier, None = Qt::NoModifier;
    const struct {
        const char* What;
        int Qt_Key;
        Qt::KeyboardModifiers Modifiers;
        quint32 Native;
        std::vector<int> Down;
    } cases[] = {
        {"Shift+1", Qt::Key_Exclam, Shift, 10, {0x02}},
        {"Shift+8", Qt::Key_Asterisk, Shift, 17, {0x09}},
        {"Shift+=", Qt::Key_Plus, Shift, 21, {0x0D}},
        {"number pad star", Qt::Key_Asterisk, Keypad, 63, {0x37}},
        {"number pad plus", Qt::Key_Plus, Keypad, 86, {0x4E}},
        {"number pad 8", Qt::Key_8, Keypad, 80, {0x48}},
        {"number pad Enter", Qt::Key_Enter, Keypad, 104, {0x9C}},
        {"number pad slash", Qt::Key_Slash, Keypad, 106, {0xB5}},
        {"right Shift", Qt::Key_Shift, Shift, 62, {0x36}},
        {"right Ctrl", Qt::Key_Control, Qt::ControlModifier, 105, {0x9D}},
        {"right Alt", Qt::Key_Alt, Qt::AltModifier, 108, {0xB8}},
        {"AltGr", Qt::Key_AltGr, None, 108, {0xB8}},
        {"up arrow", Qt::Key_Up, None, 111, {0xC8}},
        {"Delete", Qt::Key_Delete, None, 119, {0xD3}},
        {"left Windows key", Qt::Key_Super_L, None, 133, {0xDB}},
        {"German Z, on the US Y", Qt::Key_Z, None, 29, {0x15}},
        {"French A, on the US Q", Qt::Key_A, None, 24, {0x10}},
        {"the key beside left Shift", Qt::Key_Less, None, 94, {0x56}},
        {"a place the game does not know", Qt::Key_A, None, 8 + 112, {}},
        // Without a native code: the place of the symbol on a US keyboard.
        {"Shift+1 by symbol", Qt::Key_Exclam, Shift, 0, {0x02}},
        {"Shift+8 by symbol", Qt::Key_Asterisk, Shift, 0, {0x09}},
        {"Shift+= by symbol", Qt::Key_Plus, Shift, 0, {0x0D}},
        {"number pad star by symbol", Qt::Key_Asterisk, Keypad, 0, {0x37}},
        {"number pad plus by symbol", Qt::Key_Plus, Keypad, 0, {0x4E}},
        {"number pad 8 without Num Lock by symbol", Qt::Key_Up, Keypad, 0, {0x48}},
        {"AltGr by symbol", Qt::Key_AltGr, None, 0, {0xB8}},
        {"a symbol the game does not know", Qt::Key_Launch0, None, 0, {}},
    };
    TQt_Screen_Window window;
    auto keyboard = Acquired(*window.Input_System(), TInput_Device_Kind::Keyboard, Keyboard_Data_Format());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Send(window, Key(QEvent::KeyPress, c.Qt_Key, c.Modifiers, c.Native));
        EXPECT_EQ(Keys_Down(*keyboard), c.Down);
        Send(window, Key(QEvent::KeyRelease, c.Qt_Key, c.Modifiers, c.Native));
        EXPECT_EQ(Keys_Down(*keyboard), std::vector<int>{});
    }
}

TEST(Qt_Screen_Window, A_Key_Released_With_Shift_Held_Is_The_Key_Pressed_Without) {
    for (const quint32 native : {10u, 0u}) {
        SCOPED_TRACE(native);
        TQt_Screen_Window window;
        auto keyboard = Acquired(*window.Input_System(), TInput_Device_Kind::Keyboard, Keyboard_Data_Format());
        Send(window, Key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, native));
        Send(window, Key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, native == 0 ? 0 : 50));
        EXPECT_EQ(Keys_Down(*keyboard), (std::vector<int>{0x02, 0x2A}));
        Send(window, Key(QEvent::KeyRelease, Qt::Key_Exclam, Qt::ShiftModifier, native));
        EXPECT_EQ(Keys_Down(*keyboard), std::vector<int>{0x2A});
    }
}

namespace {
std::string Event_Text(bool Press, int Qt_Key, quint32 Native) {
    std::ostringstream text;
    text << (Press ? "press" : "release") << " 0x" << std::hex << Qt_Key << std::dec << " native " << Native << "; ";
    return text.str();
}

// What reached the window since the last Clear: each key event's Qt key
// and native scan code, without the repeats of a key held down.
class TKey_Log : public QObject {
public:
    const std::string& Text() const { return Log; }
    void Clear() { Log.clear(); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::KeyPress || Event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(Event);
            if (!key->isAutoRepeat())
                Log += Event_Text(Event->type() == QEvent::KeyPress, key->key(), key->nativeScanCode());
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::string Log;
};

// Runs a program of the X tools; false if it could not run or failed.
bool Run_Tool(const QString& Program, const QString& Arguments) {
    return QProcess::execute(Program, Arguments.split(' ')) == 0;
}
} // namespace

// Keys typed on a real (virtual) X server through its test extension, as a
// keyboard would: Qt's X platform then gives the key codes, the layouts and
// the modifiers' effect on the symbols. CTest runs it under xvfb-run.
TEST(Qt_Screen_Window_Keys_On_A_Display, Typed_Keys_Are_Marked_By_Their_Place) {
    const bool required = std::getenv("STARHOLD_REQUIRE_DISPLAY") != nullptr;
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        if (required) FAIL() << "no X display: platform " << QGuiApplication::platformName().toStdString();
        GTEST_SKIP() << "needs an X display";
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "needs xdotool to type on the X display";
    TQt_Screen_Window window;
    TKey_Log log;
    window.installEventFilter(&log);
    window.Set_Bounds({10, 10, 110, 90});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(Process_Events_Until([&] { return window.hasFocus(); })) << "the window never got the focus";
    auto keyboard = Acquired(*window.Input_System(), TInput_Device_Kind::Keyboard, Keyboard_Data_Format());

    // Each step types on the server (by key code where xdotool would pick
    // another key for the name) and leaves these keys down. Where the symbol
    // Qt reports is the point, the step names the event that must come.
    const struct {
        // Set before the step when not null; it holds while this program
        // stays connected (the server resets when its last client leaves).
        const char* Layout;
        const char* Typed;
        std::vector<int> Down;
        std::string Event; // empty: any
    } steps[] = {
        {"us", "keydown Shift_L keydown 1", {0x02, 0x2A}, Event_Text(true, Qt::Key_Exclam, 10)},
        {nullptr, "keyup 1", {0x2A}, Event_Text(false, Qt::Key_Exclam, 10)},
        {nullptr, "keydown 8", {0x09, 0x2A}, Event_Text(true, Qt::Key_Asterisk, 17)},
        {nullptr, "keyup 8 keydown equal", {0x0D, 0x2A}, Event_Text(true, Qt::Key_Plus, 21)},
        {nullptr, "keyup equal keyup Shift_L", {}, ""},
        {nullptr, "keydown KP_Multiply keydown KP_Add", {0x37, 0x4E}, ""},
        // For a modifier's name xdotool would hold the left one first.
        {nullptr, "keyup KP_Multiply keyup KP_Add keydown 105", {0x9D}, Event_Text(true, Qt::Key_Control, 105)},
        {nullptr, "keydown 108", {0x9D, 0xB8}, Event_Text(true, Qt::Key_Alt, 108)},
        {nullptr, "keyup 108 keyup 105", {}, ""},
        // On a German keyboard Z is where the US one has Y, and right Alt is AltGr.
        {"de", "keydown z", {0x15}, Event_Text(true, Qt::Key_Z, 29)},
        {nullptr, "keydown 108", {0x15, 0xB8}, Event_Text(true, Qt::Key_AltGr, 108)},
        {nullptr, "keyup z keyup 108", {}, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Typed);
        if (step.Layout != nullptr) {
            ASSERT_TRUE(Run_Tool(QStringLiteral("setxkbmap"), QStringLiteral("-layout ") + step.Layout));
        }
        log.Clear();
        ASSERT_TRUE(Run_Tool(QStringLiteral("xdotool"), QString::fromLatin1(step.Typed)));
        std::vector<int> down;
        const bool reached = Process_Events_Until([&] {
            down = Keys_Down(*keyboard);
            return down == step.Down && log.Text().find(step.Event) != std::string::npos;
        });
        EXPECT_TRUE(reached) << "keys down: " << ::testing::PrintToString(down) << "; events: " << log.Text();
    }
    EXPECT_TRUE(Run_Tool(QStringLiteral("setxkbmap"), QStringLiteral("-layout us")));
}
