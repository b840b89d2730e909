#pragma once
// A single-line text box: typing at a blinking cursor, digits-only input, a
// length limit for typing, masked display, and the tail of a text too long
// for the box shown. It takes the keyboard focus when clicked.

#include "media/display/Display_Class.h"

#include <functional>

using TEdit_Click_Event = std::function<void(const std::string& Name)>;

enum : uint16_t {
    Key_Back = 8,
    Key_Tab = 9,
    Key_Return = 13,
    Key_Escape = 27,
    Key_End = 35,
    Key_Home = 36,
    Key_Left = 37,
    Key_Up = 38,
    Key_Right = 39,
    Key_Down = 40,
    Key_Delete = 46,
};

class TDC_EditText : public TDisplay_Class {
public:
    TDC_EditText(TXDirectX* DX, void* Context);

    // The cursor goes to the end.
    void Set_Text(const std::string& Text);
    void Set_Position(const std::string& Name, int32_t X, int32_t Y, int32_t Width, int32_t Height);

    bool Restore_Graphics() override;
    // Any press, anywhere: the box does not test the point.
    void Mouse_Down(TMouse_Button Button, TShift_State Shift, int32_t X, int32_t Y) override;
    // Tab, Backspace, Delete, End, Home, Left, Right; only Tab and the edits answer true.
    bool Key_Down(uint16_t& Key) override;
    // Inserts a character at the cursor; true for every character once the
    // box is enabled, editable, focused and visible.
    bool Key_Press(char& Key) override;
    // Queues the shown text, fills the cursor on the canvas and advances the blink.
    void Draw() override;
    void Set_Focus() override;
    void Lose_Focus() override { f_has_focus = false; }
    bool Can_Focus() override { return f_enabled && f_visible; }

    // Measures the shown part of the text and the cursor on the manager's canvas.
    void Layout_Text();

    const std::string& Text() const { return f_text; }
    int32_t Cursor_Pos() const { return f_cursor_pos; }
    bool Has_Focus() const { return f_has_focus; }
    bool Cursor_On() const { return f_cursor_on; }
    const std::string& Display_Text() const { return f_display_text; }
    const std::string& Shown_Text() const { return f_masked ? f_masked_text : f_display_text; }
    int32_t Display_Width() const { return f_display_width; }
    int32_t Cursor_Offset() const { return f_cursor_offset; }
    int32_t Text_X() const { return f_text_x; }
    int32_t Text_Y() const { return f_text_y; }
    // Left edge of the cursor's fill.
    int32_t Cursor_Left() const;

    static constexpr int32_t Edit_Font = 15;

    TColor f_font_colour = 0;
    bool f_editable = true;
    TEdit_Click_Event f_on_click;
    bool f_changed = false;
    bool f_numeric_only = false;
    bool f_centred = false;
    int32_t f_max_length = 0;
    bool f_masked = false;

private:
    bool Accepts_Keys() const { return f_enabled && f_editable && f_has_focus && f_visible; }
    void Text_Changed();

    std::string f_text;
    bool f_cursor_on = false;
    uint32_t f_blink_tick = 0;
    int32_t f_cursor_pos = 0;
    std::string f_display_text;
    bool f_has_focus = false;
    std::string f_masked_text;
    int32_t f_display_width = 0;
    int32_t f_cursor_offset = 0;
    int32_t f_text_x = 0, f_text_y = 0;
};
