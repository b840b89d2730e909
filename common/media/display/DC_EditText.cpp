/*
 * Implements a single-line edit box. f_text is the content and f_cursor_pos a byte index into it.
 * Layout_Text derives what is drawn from them: the end of the text that fits, its width and
 * position, and the cursor's pixel offset. Every change of text, cursor, size or graphics calls
 * Layout_Text afterwards. Key_Down edits and moves, Key_Press inserts characters, and Draw queues
 * the text and draws a cursor bar that blinks on the tick count. Masking shows one '*' per byte of
 * the text.
 */
#include "media/display/DC_EditText.h"

#include "core/errors/Checked_Math.h"
#include "media/canvas/Text_Drawing.h"
#include "media/display/Display_Canvas.h"
#include "media/display/Display_Object.h"
#include "media/display/Display_Tick.h"

namespace {
// The cursor toggles once at least 501 ms have passed since the last toggle. The check sits in
// Draw, so the cursor blinks only while the box is drawn.
constexpr uint32_t Blink_MS = 501;
// Room the box keeps beside the text: 3 pixels before it, the rest after.
constexpr int32_t Text_Margin = 11;

std::string Masked(const std::string& Text) {
    return std::string(Text.size(), '*');
}
} // namespace

TDC_EditText::TDC_EditText(TXDirectX* DX, void* Context)
    : TDisplay_Class(DX, Context, Display_Kind_Control),
      f_font_colour(Display_Object ? Display_Object->Get_Text_Color() : 0),
      f_blink_tick(Display_Tick_Count()) {
    // Lays out the empty text at zero size, so the fields are set before any other call.
    Layout_Text();
}

void TDC_EditText::Set_Text(const std::string& Text) {
    f_text = Text;
    // New text puts the cursor after its last byte.
    f_cursor_pos = static_cast<int32_t>(f_text.size());
    Layout_Text();
}

void TDC_EditText::Set_Position(const std::string& Name, int32_t X, int32_t Y, int32_t Width,
                                int32_t Height) {
    Set_Bounds(Name, X, Y, Width, Height, false);
    Layout_Text();
}

bool TDC_EditText::Restore_Graphics() {
    const bool restored = TDisplay_Class::Restore_Graphics();
    Layout_Text();
    return restored;
}

void TDC_EditText::Layout_Text() {
    TDC_Release_Guard release(f_dx);
    TCanvas* canvas = Manager_Canvas(f_dx);
    f_cursor_offset = 0;
    Set_Main_Font(canvas, Edit_Font);
    const auto shown_width = [&] {
        // Refreshing f_masked_text here keeps it matched to f_display_text whenever the width is
        // taken.
        if (f_masked) f_masked_text = Masked(f_display_text);
        return Text_Width(canvas, f_masked ? f_masked_text : f_display_text);
    };
    f_display_text = f_text;
    f_display_width = shown_width();
    // Text_Margin holds 3 pixels before the text and 8 after. A 100-pixel box leaves 89 for text.
    const int32_t available = Checked_Sub(f_width, Text_Margin);
    // The text routines answer 0 when there is no canvas or fonts are off, so a width of 0 leaves
    // the text uncut.
    if (f_display_width >= 1 && f_display_width > available) {
        // Show the end of the text, where typing happens.
        f_display_text.clear();
        // Characters are added from the end until the text is too wide. The one that overflows
        // stays in. With 10-pixel characters and 89 available, 9 characters (90 pixels) are shown.
        for (size_t i = f_text.size(); i > 0; --i) {
            f_display_text.insert(f_display_text.begin(), f_text[i - 1]);
            if (Text_Width(canvas, f_masked ? Masked(f_display_text) : f_display_text) > available)
                break;
        }
        f_display_width = shown_width();
    }
    f_text_x = Checked_Add(f_x, 3);
    // Vertically centred plus 1. For y 0, height 20 and text height 14, the text is drawn at 0 +
    // 10 - 7 + 1 = 4.
    f_text_y = Checked_Add(
        Checked_Sub(Checked_Add(f_y, f_height / 2), Text_Height(canvas, f_display_text) / 2), 1);
    // Centred text sits on the middle of the text area. For x 0, 89 available and width 40, it
    // starts at 3 + 44 - 20 = 27.
    if (f_centred)
        f_text_x =
            Checked_Sub(Checked_Add(Checked_Add(f_x, 3), available / 2), f_display_width / 2);
    // The offset is measured on the full text before the cursor, not on the shown tail, so it can
    // pass the box's right edge. Cursor_Left limits it in the uncentred case.
    if (f_cursor_pos > 0) {
        const std::string before = f_text.substr(0, static_cast<size_t>(f_cursor_pos));
        f_cursor_offset = Text_Width(canvas, f_masked ? Masked(before) : before);
    }
}

// Only clears the derived strings. Each caller runs Layout_Text next to rebuild them.
void TDC_EditText::Text_Changed() {
    f_changed = true;
    f_display_text.clear();
    f_masked_text.clear();
}

bool TDC_EditText::Key_Down(uint16_t& Key) {
    if (!Accepts_Keys()) return false;
    bool handled = false;
    const int32_t length = static_cast<int32_t>(f_text.size());
    switch (Key) {
    // Tab hands focus to the next sibling and counts as taken.
    case Key_Tab:
        Focus_Next_Sibling();
        handled = true;
        break;
    case Key_Back:
        // Backspace at the start, or Delete at the end, returns before any relayout and does not
        // take the key.
        if (f_cursor_pos < 1) return false;
        f_text.erase(static_cast<size_t>(f_cursor_pos - 1), 1);
        --f_cursor_pos;
        Text_Changed();
        handled = true;
        break;
    case Key_Delete:
        if (length <= f_cursor_pos) return false;
        f_text.erase(static_cast<size_t>(f_cursor_pos), 1);
        Text_Changed();
        handled = true;
        break;
    // The cursor keys move the cursor and relayout, but leave handled false, so they are reported
    // as not taken.
    case Key_End:
        f_cursor_pos = length;
        break;
    case Key_Home:
        f_cursor_pos = 0;
        break;
    case Key_Left:
        f_cursor_pos = std::max(f_cursor_pos - 1, 0);
        break;
    case Key_Right:
        f_cursor_pos = std::min(f_cursor_pos + 1, length);
        break;
    default:
        return false;
    }
    Layout_Text();
    return handled;
}

bool TDC_EditText::Key_Press(char& Key) {
    if (!Accepts_Keys()) return false;
    switch (Key) {
    // Control characters are swallowed without inserting. Backspace and the other editing keys act
    // in Key_Down instead.
    case '\b':
    case '\n':
    case '\x1b':
    case '\t':
    case '\r':
        return true;
    default:
        break;
    }
    // In numeric mode, any non-digit is swallowed.
    if (f_numeric_only && (Key < '0' || Key > '9')) return true;
    // A maximum of 0 means no limit. The length counts bytes.
    if (f_max_length != 0 && static_cast<int64_t>(f_text.size()) >= f_max_length) return true;
    // The cursor is clamped into 0..size, so an insert never lands outside the text.
    const size_t at = std::min(static_cast<size_t>(std::max(f_cursor_pos, 0)), f_text.size());
    f_text.insert(at, 1, Key);
    f_cursor_pos = static_cast<int32_t>(at) + 1;
    Text_Changed();
    Layout_Text();
    return true;
}

void TDC_EditText::Mouse_Down(TMouse_Button, TShift_State, int32_t, int32_t) {
    // The click callback runs before the box takes focus.
    if (f_on_click) f_on_click(f_name);
    Set_Focus();
}

void TDC_EditText::Set_Focus() {
    f_has_focus = true;
    Focus_Taken();
}

int32_t TDC_EditText::Cursor_Left() const {
    if (f_centred)
        return Checked_Sub(
            Checked_Add(Checked_Add(Checked_Add(f_x, 3), Checked_Sub(f_width, Text_Margin) / 2),
                        f_cursor_offset / 2),
            1);
    // The bar sits 1 pixel left of the cursor offset and never passes 2 pixels before the right
    // edge. For x 0, width 100 and offset 120, the result is min(122, 98) = 98.
    return std::min(Checked_Sub(Checked_Add(Checked_Add(f_x, 3), f_cursor_offset), 1),
                    Checked_Sub(Checked_Add(f_x, f_width), 2));
}

void TDC_EditText::Draw() {
    Set_Text_Font(Edit_Font);
    Set_Text_Colour(f_font_colour);
    Add_Text(f_text_x, f_text_y, Shown_Text());
    // The bar shows only while the blink is on, and the box is editable, enabled and focused.
    if (f_editable && f_cursor_on && f_enabled && f_has_focus && f_dx && f_dx->Canvas) {
        const uint32_t white =
            Display_Object ? Display_Object->Get_Surface_Pixel(255, 255, 255) : 0;
        const int32_t left = Cursor_Left();
        // A 2-pixel-wide bar runs from 2 pixels below the top to 3 above the bottom.
        f_dx->Canvas->Fill_Rect(Make_Rect(left, Checked_Add(f_y, 2), Checked_Add(left, 2),
                                          Checked_Sub(Checked_Add(f_y, f_height), 3)),
                                white);
    }
    // The tick count wraps after 49 days; the difference is taken modulo 2^32.
    const uint32_t now = Display_Tick_Count();
    if (Tick_Difference(now, f_blink_tick) >= Blink_MS) {
        f_cursor_on = !f_cursor_on;
        f_blink_tick = now;
    }
}
