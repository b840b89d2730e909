/*
 * Tests the keyboard, mouse and joystick input components: how diCoopFlags become a cooperative
 * level, the order of calls each kind makes to start, and how a refused step releases the device
 * before any error is thrown. It also checks what state the devices read from an input system fed
 * by window events. TStarted_Manager supplies a started manager whose input system records calls,
 * TNo_Window stands in as the display window, and Axis reads one 32-bit axis from the mouse state
 * bytes.
 */
#include "Started_Manager.h"
#include "core/errors/Errors.h"
#include "media/input/XDirectInputDevice.h"
#include "media/platform/Window_Input_System.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
using TCalls = std::vector<std::string>;

// A window with fixed 640 by 480 bounds whose other calls do nothing; the tests only check that
// its pointer reaches the input system.
class TNo_Window : public TDisplay_Window {
public:
    TRect Bounds() const override { return {0, 0, 640, 480}; }
    void Set_Bounds(const TRect&) override {}
    void Set_Full_Screen(bool) override {}
    void Invalidate() override {}
};

// Copies four bytes at offset 4 × Index, so Index 0, 1 and 2 give x, y and wheel without an
// unaligned read.
int32_t Axis(const std::array<uint8_t, Mouse_State_Size>& State, int Index) {
    int32_t v;
    std::memcpy(&v, State.data() + 4 * Index, sizeof v);
    return v;
}
} // namespace

TEST(XDirectInputDevice, The_Cooperative_Level_Follows_The_Flags) {
    TComponent_Owner form;
    TXDirectInputKeyboard keyboard(&form);
    // A new keyboard starts with background cooperation only.
    EXPECT_EQ(keyboard.diCoopFlags, diBACKGROUND);
    const struct {
        TdiCoopFlags Flags;
        uint32_t Level;
    } cases[] = {{diBACKGROUND, 10}, {diEXCLUSIVE, 5}, {diEXCLUSIVE | diBACKGROUND, 9}, {0, 6}};
    for (const auto& c : cases) {
        keyboard.diCoopFlags = c.Flags;
        EXPECT_EQ(keyboard.Cooperative_Level(), c.Level) << int{c.Flags};
    }
}

TEST(XDirectInputDevice, Each_Kind_Starts_In_Its_Own_Order) {
    auto window = std::make_shared<TNo_Window>();
    TStarted_Manager m(nullptr, window);
    TXDirectInputKeyboard keyboard(&m.Form);
    TXDirectInputMouse mouse(&m.Form);
    TXDirectInputMouse relative_mouse(&m.Form);
    relative_mouse.Relative = true;
    relative_mouse.diCoopFlags = diEXCLUSIVE;
    TXDirectInputJoystick joystick(&m.Form);
    const struct {
        TXDirectInputDevice* Device;
        TCalls Calls;
        uint32_t Data_Size;
    } cases[] = {
        {&keyboard, {"Create_Device Keyboard", "Set_Data_Format 2 256", "Set_Cooperative_Level 10", "Acquire"}, 256},
        {&mouse, {"Create_Device Mouse", "Set_Cooperative_Level 10", "Set_Data_Format 1 16", "Acquire"}, 16},
        {&relative_mouse, {"Create_Device Mouse", "Set_Cooperative_Level 5", "Set_Data_Format 2 16", "Acquire"}, 16},
        {&joystick, {"Create_Device Joystick", "Set_Cooperative_Level 10", "Set_Data_Format 1 80", "Acquire"}, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Calls.front());
        m.Input->Calls.clear();
        // Clearing the last window shows that each Start passes the window again.
        m.Input->Last_Window = nullptr;
        c.Device->Start(m.DX);
        EXPECT_EQ(m.Input->Calls, c.Calls);
        EXPECT_TRUE(c.Device->Active());
        EXPECT_TRUE(c.Device->Device);
        EXPECT_EQ(c.Device->DataSize, c.Data_Size);
        EXPECT_EQ(m.Input->Last_Window, window.get());
        // A second Start on an active device makes no more calls.
        c.Device->Start(m.DX); // started already: nothing more
        EXPECT_EQ(m.Input->Calls.size(), c.Calls.size());
    }
    // The mouse format is the standard one with only its flags replaced.
    TInput_Data_Format expected = Mouse_Data_Format();
    expected.Flags = Input_Format_Relative_Axes;
    // The joystick started last, so its format is the last one set.
    EXPECT_EQ(m.Input->Last_Format, Joystick_Data_Format());
    m.Input->Calls.clear();
    relative_mouse.Stop();
    // Restarting the relative mouse makes its format the last one set, to compare against the
    // standard mouse format.
    relative_mouse.Start(m.DX);
    EXPECT_EQ(m.Input->Last_Format, expected);

    // The manager's StopAll releases them all, unless told to keep input.
    m.DX.KeepDirectInput = true;
    // With KeepDirectInput set, StopAll leaves the devices active.
    m.DX.StopAll();
    EXPECT_TRUE(keyboard.Active());
    m.DX.Stage = Stage_Started;
    m.DX.KeepDirectInput = false;
    // Called again from the started stage with KeepDirectInput cleared, StopAll releases every
    // device.
    m.DX.StopAll();
    for (const auto& c : cases) {
        EXPECT_FALSE(c.Device->Active());
        EXPECT_FALSE(c.Device->Device);
    }
}

TEST(XDirectInputDevice, A_Refused_Step_Stops_The_Device_Before_The_Error) {
    const struct {
        const char* What;
        TInput_Device_Kind Kind;
        const char* Failing_Call;
        const char* Message; // empty: no error
        TCalls Calls;
    } cases[] = {
        {"no joystick", TInput_Device_Kind::Joystick, "Create_Device", "", {"Create_Device Joystick"}},
        {"keyboard not made", TInput_Device_Kind::Keyboard, "Create_Device", "TDirectInputKeyboard.Start",
         {"Create_Device Keyboard"}},
        {"mouse not made", TInput_Device_Kind::Mouse, "Create_Device", "TDirectInputMouse.Start",
         {"Create_Device Mouse"}},
        {"keyboard level", TInput_Device_Kind::Keyboard, "Set_Cooperative_Level", "TDirectInputKeyboard.Start",
         {"Create_Device Keyboard", "Set_Data_Format 2 256", "Set_Cooperative_Level 10", "Release Keyboard"}},
        {"joystick level", TInput_Device_Kind::Joystick, "Set_Cooperative_Level", "TDirectInputJoystick.Start",
         {"Create_Device Joystick", "Set_Cooperative_Level 10", "Release Joystick"}},
        {"mouse format", TInput_Device_Kind::Mouse, "Set_Data_Format", "TDirectInputDevice.SetDataFormat",
         {"Create_Device Mouse", "Set_Cooperative_Level 10", "Set_Data_Format 1 16", "Release Mouse"}},
        {"keyboard acquisition", TInput_Device_Kind::Keyboard, "Acquire", "TDirectInputDevice.Acquire",
         {"Create_Device Keyboard", "Set_Data_Format 2 256", "Set_Cooperative_Level 10", "Acquire",
          "Release Keyboard"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TStarted_Manager m;
        m.DX.KeepRunning = true; // the component's own stop, not the manager's
        // Makes only the named call answer Device_Invalid_Params; the others succeed.
        m.Input->Answers[c.Failing_Call] = Device_Invalid_Params;
        std::unique_ptr<TXDirectInputDevice> device;
        switch (c.Kind) {
        case TInput_Device_Kind::Keyboard: device = std::make_unique<TXDirectInputKeyboard>(&m.Form); break;
        case TInput_Device_Kind::Mouse: device = std::make_unique<TXDirectInputMouse>(&m.Form); break;
        case TInput_Device_Kind::Joystick: device = std::make_unique<TXDirectInputJoystick>(&m.Form); break;
        }
        // An empty message means the failure is silent, as for a missing joystick.
        if (std::string(c.Message).empty()) {
            EXPECT_NO_THROW(device->Start(m.DX));
        } else {
            try {
                device->Start(m.DX);
                ADD_FAILURE() << "no error";
            } catch (const EStarhold_Error& e) {
                // The error text is the component's name, a carriage return, then the device
                // result's description.
                EXPECT_EQ(std::string(e.what()),
                          std::string(c.Message) + "\r" + Device_Result_Description(Device_Invalid_Params));
            }
        }
        // Whatever step failed, the device ends inactive with no handle. Only a device that was
        // created is released, as the call lists show.
        EXPECT_FALSE(device->Active());
        EXPECT_FALSE(device->Device);
        EXPECT_EQ(m.Input->Calls, c.Calls);
    }
}

TEST(XDirectInputDevice, Keyboard_And_Mouse_Read_What_The_Window_Fed) {
    auto input = std::make_shared<TWindow_Input_System>();
    TStarted_Manager m(input);
    TXDirectInputKeyboard keyboard(&m.Form);
    TXDirectInputMouse mouse(&m.Form);
    TXDirectInputMouse relative(&m.Form);
    relative.Relative = true;
    TXDirectInputJoystick joystick(&m.Form);
    // Before Start the keyboard reads as not acquired.
    EXPECT_EQ(keyboard.Read_State(), Input_Not_Acquired);
    input->Mouse_Move(0, 0);
    input->Mouse_Move(90, 60); // before the mice started: not the relative one's
    input->Mouse_Wheel(240);
    // The joystick never becomes active on a window input system.
    for (TXDirectInputDevice* d : std::initializer_list<TXDirectInputDevice*>{&keyboard, &mouse, &relative, &joystick})
        d->Start(m.DX);
    EXPECT_FALSE(joystick.Active()); // a window has no joystick

    input->Key_Event(0x1E, true);
    input->Key_Event(0xC8, true);
    input->Key_Event(0xC8, false);
    input->Mouse_Move(100, 50);
    input->Mouse_Move(110, 45);
    input->Mouse_Move(112, 40);
    input->Mouse_Button(1, true);
    input->Mouse_Wheel(120);
    ASSERT_EQ(keyboard.Read_State(), Device_Ok);
    EXPECT_EQ(keyboard.State[0x1E], 0x80);
    EXPECT_EQ(keyboard.State[0xC8], 0);
    ASSERT_EQ(mouse.Read_State(), Device_Ok);
    EXPECT_EQ(Axis(mouse.State, 0), 112);
    EXPECT_EQ(Axis(mouse.State, 1), 40);
    // The wheel adds up across the start: 240 before and 120 after give 360 for the absolute
    // mouse.
    EXPECT_EQ(Axis(mouse.State, 2), 360);
    // Button bytes follow the three 4-byte axes, so byte 13 is button 1.
    EXPECT_EQ(mouse.State[13], 0x80);
    ASSERT_EQ(relative.Read_State(), Device_Ok);
    // Relative movement counts from 90, 60, the position at start: 112 − 90 = 22 and 40 − 60 =
    // −20; the wheel shows only the 120 after start.
    EXPECT_EQ(Axis(relative.State, 0), 22);
    EXPECT_EQ(Axis(relative.State, 1), -20);
    EXPECT_EQ(Axis(relative.State, 2), 120);
    ASSERT_EQ(relative.Read_State(), Device_Ok); // movement is read once
    EXPECT_EQ(Axis(relative.State, 0), 0);

    // Losing focus releases held keys, so A reads up afterwards.
    input->Focus_Lost();
    ASSERT_EQ(keyboard.Read_State(), Device_Ok);
    EXPECT_EQ(keyboard.State[0x1E], 0);
    keyboard.Stop();
    // After Stop the keyboard reads as not acquired again.
    EXPECT_EQ(keyboard.Read_State(), Input_Not_Acquired);
}
