#pragma once
// Where the game window's keyboard and mouse go: positions are screen pixels
// of the game's display, keys the game's key codes (the virtual-key numbers:
// 8 backspace, 9 tab, 13 enter, 27 escape, 35..40 end, home and arrows,
// 46 delete, letters and digits as their upper-case characters).

#include <cstdint>

enum class TInput_Button : uint8_t { Left, Right, Middle };

class TDisplay_Input {
public:
    virtual ~TDisplay_Input() = default;
    // Shift: 1 shift, 2 alt, 4 ctrl, 8/16/32 left/right/middle button held.
    virtual void Input_Mouse_Move(uint8_t Shift, int32_t X, int32_t Y) = 0;
    virtual void Input_Mouse_Down(TInput_Button Button, uint8_t Shift, int32_t X, int32_t Y) = 0;
    virtual void Input_Mouse_Up(TInput_Button Button, uint8_t Shift, int32_t X, int32_t Y) = 0;
    virtual void Input_Mouse_Double_Click(int32_t X, int32_t Y) = 0;
    // Delta in the desktop's units: 120 a notch, positive away from the user.
    virtual void Input_Mouse_Wheel(uint8_t Shift, int32_t Delta, int32_t X, int32_t Y) = 0;
    virtual void Input_Key_Down(uint16_t Key, uint8_t Shift) = 0;
    // A typed character (8-bit text).
    virtual void Input_Key_Press(char Key) = 0;
};
