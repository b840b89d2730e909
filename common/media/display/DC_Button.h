#pragma once
// An image button of the game's display: one column of the sprite sheet of a
// standard button type, four state rows (normal, under the mouse, pressed,
// disabled), a click callback with a click sound, an optional owner-draw
// callback, and clicks that repeat while the button is held.

#include "media/display/Display_Class.h"

#include <functional>

using TButton_Click_Event =
    std::function<void(const std::string& Name, TMouse_Button Button, TShift_State Shift)>;
using TButton_Draw_Event = std::function<void(const std::string& Name, int32_t Tag, TXDirectX* DX,
                                              int32_t X, int32_t Y, int32_t Width, int32_t Height,
                                              bool Mouse_Over, bool Mouse_Down, bool Disabled)>;

class TDC_Button : public TDisplay_Class {
public:
    TDC_Button(TXDirectX* DX, void* Context);

    // 0..255 (else ERange_Error); a standard type 1..11 sets the image size.
    void Set_Button_Type(int32_t Type);
    void Set_Sprite(int32_t Index) { f_sprite = Index; }
    // Placed at (X, Y) with the size of one image, not modal.
    void Set_Position(const std::string& Name, int32_t X, int32_t Y);

    int32_t Get_Width() override { return f_image_width; }
    int32_t Get_Height() override { return f_image_height; }
    void Mouse_Down(TMouse_Button Button, TShift_State Shift, int32_t X, int32_t Y) override;
    // Clicks (sound 10, then f_on_click) when a press that began on the
    // enabled, visible button ends on it and is not cancelled.
    void Mouse_Up(TMouse_Button Button, TShift_State Shift, int32_t X, int32_t Y,
                  bool Cancelled) override;
    bool Key_Down(uint16_t&) override { return false; }
    void Draw() override;
    // A held auto-repeat button clicks after more than 500 ms, then after
    // every further 100 ms, without the sound.
    void On_Timer(double Elapsed_MS) override;

    int32_t Button_Type() const { return f_button_type; }
    int32_t Sprite() const { return f_sprite; }
    bool Pressed() const { return f_pressed; }
    int32_t Repeat_Interval() const { return f_repeat_interval; }

    int32_t f_tag = 0;
    bool f_no_image = false;
    bool f_draw_under = false;
    bool f_auto_repeat = false;
    TButton_Click_Event f_on_click;
    TButton_Draw_Event f_on_draw;
    bool f_keep_look = false;

protected:
    int32_t f_button_type = 0;
    int32_t f_sprite = 0;
    int32_t f_image_width = 0, f_image_height = 0;
    double f_repeat_elapsed = 0;
    int32_t f_repeat_interval = 500;
    bool f_pressed = false;
};
