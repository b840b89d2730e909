/*
 * Lays out and queues a button's caption. Layout_Caption measures the caption on the manager's
 * canvas, shrinks the font to fit the button's width less a margin, and stores where the caption
 * goes. Queue_Caption later queues the caption from those stored values. Layout runs at
 * construction, on a caption change, on a graphics restore and on a reposition, so the stored
 * place follows the button's rectangle.
 */
#include "media/display/DC_Text_Button.h"

#include "core/errors/Checked_Math.h"
#include "core/text/Text_Helpers.h"
#include "media/canvas/Text_Drawing.h"
#include "media/display/Display_Canvas.h"
#include "media/display/Display_Object.h"

TDC_Text_Button::TDC_Text_Button(TXDirectX* DX, void* Context) : TDC_Button(DX, Context) {
    Layout_Caption();
}

void TDC_Text_Button::Set_Caption(const std::string& Text) {
    if (Compare_Text(Text, f_caption) == 0) return;
    f_caption = Text;
    Layout_Caption();
}

bool TDC_Text_Button::Restore_Graphics() {
    const bool restored = TDC_Button::Restore_Graphics();
    Layout_Caption();
    return restored;
}

void TDC_Text_Button::Layout_Caption() {
    // The guard gives the canvas surface's device context back when layout returns, even if a
    // checked sum raises.
    TDC_Release_Guard release(f_dx);
    TCanvas* canvas = Manager_Canvas(f_dx);
    Set_Main_Font(canvas, Caption_Font_Index());
    int32_t offset = TDisplay_Object::Get_Text_Offset(f_button_type, f_sprite);
    // With an offset of 6 and a margin of 10, the offset becomes 10 + 3 = 13, so the caption is
    // fitted to the width less 13.
    if (offset < f_caption_margin) offset = Checked_Add(f_caption_margin, offset / 2);
    f_caption_height = Shrink_Font_To_Fit(canvas, f_caption, Checked_Sub(f_width, offset));
    const int32_t w = Text_Width(canvas, f_caption), h = Text_Height(canvas, f_caption);
    // The caption is centred on the button's height: with y 100, height 40, dy 0 and text height
    // 14, its top is 100 + 20 - 7 = 113.
    f_caption_y = Checked_Sub(Checked_Add(Checked_Add(f_y, f_height / 2), f_caption_dy), h / 2);
    if (f_align_left)
        f_caption_x = Checked_Add(f_x, f_caption_margin);
    else if (f_align_right)
        f_caption_x = Checked_Sub(Checked_Sub(Checked_Add(f_x, f_width), f_caption_margin), w);
    else
        f_caption_x = Checked_Add(
            Checked_Sub(Checked_Add(Checked_Add(f_x, f_width / 2), f_caption_margin), w / 2), 1);
}

void TDC_Text_Button::Queue_Caption() {
    Set_Text_Font(Caption_Font_Index());
    if (!f_enabled && !f_keep_look) Set_Text_Colour(Make_Color(128, 128, 128));
    Set_Text_Height(f_caption_height);
    int32_t x = f_caption_x, y = f_caption_y;
    if (f_mouse_down && f_press_shift) {
        x = Checked_Add(x, 1);
        y = Checked_Add(y, 1);
    }
    const bool narrow_first_sprite =
        (f_button_type == 1 || f_button_type == 5 || f_button_type == 10 || f_button_type == 11) &&
        f_sprite == 0;
    if (narrow_first_sprite) x = Checked_Sub(x, 4);
    Add_Text(x, y, f_caption);
}

void TDC_Text_Button::Draw() {
    TDC_Button::Draw();
    Queue_Caption();
}
