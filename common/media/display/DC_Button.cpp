/*
 * Implements the image button's press, click, auto-repeat and drawing. Mouse_Down arms f_pressed
 * only for a press inside an enabled, visible button. Mouse_Up turns an armed press into a click,
 * and On_Timer turns a held armed press into repeated clicks. Draw layers the owner-draw callback
 * under or over the sprite image, as f_draw_under says. f_pressed is the state these three input
 * paths share, and Mouse_Up always clears it.
 */
#include "media/display/DC_Button.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Errors.h"
#include "media/display/Display_Object.h"
#include "media/manager/XDX.h"
#include "media/sound/Sound_Main.h"

namespace {
constexpr int32_t Sound_Button_Click = 10;
constexpr int32_t First_Repeat_MS = 500, Next_Repeat_MS = 100;
} // namespace

TDC_Button::TDC_Button(TXDirectX* DX, void* Context)
    : TDisplay_Class(DX, Context, Display_Kind_Control) {}

void TDC_Button::Set_Button_Type(int32_t Type) {
    // The range check runs before the image size is looked up, so an out-of-range type stops here
    // and leaves the size unchanged.
    f_button_type = Range_Check<int32_t>(Type, 0, 255);
    TDisplay_Object::Get_Button_Image_Size(Type, f_image_width, f_image_height);
}

void TDC_Button::Set_Position(const std::string& Name, int32_t X, int32_t Y) {
    Set_Bounds(Name, X, Y, f_image_width, f_image_height, false);
}

void TDC_Button::Mouse_Down(TMouse_Button, TShift_State, int32_t X, int32_t Y) {
    // Cleared first, so a press that lands outside the button, or on a disabled or hidden one,
    // drops any earlier press.
    f_pressed = false;
    if (Is_Point_In(X, Y) && f_enabled && f_visible) {
        f_pressed = true;
        // Each new press restarts the repeat clock with the longer first delay.
        f_repeat_elapsed = 0;
        f_repeat_interval = First_Repeat_MS;
    }
}

void TDC_Button::Mouse_Up(TMouse_Button Button, TShift_State Shift, int32_t X, int32_t Y,
                          bool Cancelled) {
    // The handler must be set as well, so a button without f_on_click plays no sound.
    const bool click =
        !Cancelled && Is_Point_In(X, Y) && f_pressed && f_enabled && f_visible && f_on_click;
    // Cleared before the handler runs, so On_Timer stops repeating once the mouse is released,
    // whether or not it clicked.
    f_pressed = false;
    if (click) {
        Play_Sound_Effect(Sound_Button_Click, 0);
        f_on_click(f_name, Button, Shift);
    }
}

void TDC_Button::On_Timer(double Elapsed_MS) {
    if (!(f_visible && f_enabled && f_auto_repeat && f_pressed)) return;
    f_repeat_elapsed += Elapsed_MS;
    // The test is strictly greater, and the overshoot is thrown away on reset. With 100 ms ticks,
    // the first repeat comes at 600 ms. After that the counter reaches 100, which is not over 100,
    // and fires at 200, so repeats come every 200 ms.
    if (f_repeat_elapsed > f_repeat_interval) {
        if (f_on_click) f_on_click(f_name, TMouse_Button::Left, 0);
        f_repeat_elapsed = 0;
        f_repeat_interval = Next_Repeat_MS;
    }
}

void TDC_Button::Draw() {
    if (!f_visible) return;
    const auto call_draw = [this] {
        f_on_draw(f_name, f_tag, f_dx, f_x, f_y, f_width, f_height, f_mouse_over, f_mouse_down,
                  !f_enabled);
    };
    if (f_draw_under && f_on_draw) {
        // Enabled and hovered or pressed gives the highlight colour, otherwise grey 71,71,71.
        // Without a Display_Object the fill is 0.
        uint32_t fill = 0;
        if (Display_Object) {
            fill = (f_enabled && (f_mouse_over || f_mouse_down))
                       ? Display_Object->Get_Highlight_Pixel()
                       : Display_Object->Get_Surface_Pixel(71, 71, 71);
        }
        // The fill is inset 2 pixels at the left and top and 3 at the right and bottom. For
        // example, x 10 and width 100 fill x 12..107.
        if (f_dx && f_dx->Canvas)
            f_dx->Canvas->Fill_Rect(Make_Rect(Checked_Add(f_x, 2), Checked_Add(f_y, 2),
                                              Checked_Sub(Checked_Add(f_x, f_width), 3),
                                              Checked_Sub(Checked_Add(f_y, f_height), 3)),
                                    fill);
        call_draw();
    }
    if (!f_no_image && Display_Object) {
        // f_keep_look draws a disabled button with its normal image, not the disabled row.
        if (f_keep_look && !f_enabled)
            Display_Object->Draw_Button_Image(f_x, f_y, f_sprite, f_button_type, false, false,
                                              false);
        else
            Display_Object->Draw_Button_Image(f_x, f_y, f_sprite, f_button_type, f_mouse_over,
                                              f_mouse_down, !f_enabled);
    }
    // Without f_draw_under, the callback paints over the image instead of under it.
    if (!f_draw_under && f_on_draw) call_draw();
}
