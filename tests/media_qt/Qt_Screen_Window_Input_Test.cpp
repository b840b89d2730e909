#include "Qt_Key_Codes.h"
#include "Qt_Screen_Window.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstring>

namespace {
std::shared_ptr<TInput_Device> Acquired(TInput_System& System, TInput_Device_Kind Kind, TInput_Data_Format Format) {
    std::shared_ptr<TInput_Device> device;
    EXPECT_EQ(System.Create_Device(Kind, device), Device_Ok);
    EXPECT_EQ(device->Set_Data_Format(Format), Device_Ok);
    EXPECT_EQ(device->Acquire(), Device_Ok);
    return device;
}

void Send(QWidget& Window, QEvent&& Event) { QCoreApplication::sendEvent(&Window, &Event); }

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
    EXPECT_EQ(Scan_Code_Of_Key(Qt::Key_Launch0, Qt::NoModifier), 0);
}
