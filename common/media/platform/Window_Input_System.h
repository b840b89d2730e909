#pragma once
// The input system of a machine with a display: keyboard and mouse states
// fed by the game window's events (key down and up by scan code, pointer
// moves, buttons and wheel), read by the game's devices. No joystick is
// attached. Without a display nothing feeds it and every state stays at rest.

#include "media/platform/Input_Device.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TWindow_Input_System : public TInput_System {
public:
    TWindow_Input_System();
    TDevice_Result Create_Device(TInput_Device_Kind Kind, std::shared_ptr<TInput_Device>& Device) override;

    // The window's events. Key codes are the keyboard's scan codes (those
    // of extended keys with 0x80 added), 1 to 255.
    void Key_Event(uint8_t Scan_Code, bool Down);
    // The pointer at (X, Y) in the window: the first position only places
    // it; each later one moves it for every relative mouse acquired.
    void Mouse_Move(int32_t X, int32_t Y);
    void Mouse_Button(uint8_t Button, bool Down);
    void Mouse_Wheel(int32_t Delta);
    // The window lost the focus: every key and button is up.
    void Focus_Lost();

    // How far the pointer and the wheel moved since a relative mouse last
    // read them: each relative mouse counts its own, from its acquisition.
    struct TMovement {
        int32_t X = 0, Y = 0, Wheel = 0;
    };

    // What the window's events left, shared with the devices made.
    struct TState {
        std::array<uint8_t, Keyboard_State_Size> Keys{};
        // Where the pointer is (once placed) and the wheel's total.
        int32_t X = 0, Y = 0, Wheel = 0;
        bool Placed = false;
        std::array<uint8_t, 4> Buttons{};
        // The counters of the relative mice acquired now.
        std::vector<std::weak_ptr<TMovement>> Relative_Mice;
    };

private:
    std::shared_ptr<TState> State;
};
