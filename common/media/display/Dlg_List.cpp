/*
 * Implements the list window's model and drawing. Show_List measures each line into Row_Heights.
 * Top (the first row shown) and Current (the selected row) index into those heights, and
 * Visible_Row_Count, Row_At, Set_Row and Paint_Rows all walk them from Top. Mouse and key handlers
 * change States[1..4], Top and Current, and Update_Scroll_Buttons then recomputes the two scroll
 * buttons. Choosing or cancelling goes through Close_With, which sets the results Closed()
 * reports. Paint draws the skin or the plain look, then the rows, the title and the buttons, all
 * from one layout.
 */
#include "media/display/Dlg_List.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Errors.h"
#include "core/files/Path_Settings.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "media/canvas/Text_Drawing.h"
#include "media/display/Display_Object.h"

#include <algorithm>

namespace {
// The game's own selection colour while its display exists.
TColor Selected_Row_Colour() { return Display_Object ? Display_Object->Get_Selected_Text_Color() : Color_Green; }

// Colours of the plain look, used when the skin bitmaps are missing.
constexpr TColor Plain_Panel = Make_Color(16, 24, 48);
constexpr TColor Plain_Frame = Make_Color(96, 112, 160);
constexpr TColor Plain_Title_Bar = Make_Color(40, 56, 104);
// Indexed by button state: normal, hover, pressed, disabled.
constexpr std::array<TColor, 4> Plain_Button_Face = {
    Make_Color(48, 64, 112), Make_Color(72, 96, 160), Make_Color(24, 32, 64), Make_Color(32, 32, 40)};
constexpr TColor Plain_Disabled_Mark = Make_Color(80, 80, 88);

// Draws a one-pixel outline just inside R as four strips; Right and Bottom are exclusive.
void Frame_Rect(TCanvas& Canvas, const TRect& R, TColor Color) {
    Canvas.Fill_Rect({R.Left, R.Top, R.Right, R.Top + 1}, Color);
    Canvas.Fill_Rect({R.Left, R.Bottom - 1, R.Right, R.Bottom}, Color);
    Canvas.Fill_Rect({R.Left, R.Top, R.Left + 1, R.Bottom}, Color);
    Canvas.Fill_Rect({R.Right - 1, R.Top, R.Right, R.Bottom}, Color);
}

// Splits one paragraph into lines no wider than Width: at blanks where it
// can, inside a word where the word alone is too wide. Blanks where a line
// is broken are dropped.
void Wrap_Paragraph(TCanvas& Canvas, const std::string& Text, int32_t Width, TString_List& Lines) {
    // The current line carries the blanks before each word it takes. When a word does not fit, the
    // line is pushed and the next one starts at word_start, dropping those blanks. If "ab cd" fits
    // but "ab cd ef" does not, the result is "ab cd" then "ef".
    std::string line;
    size_t pos = 0;
    while (pos < Text.size()) {
        size_t word_start = Text.find_first_not_of(' ', pos);
        if (word_start == std::string::npos) word_start = Text.size();
        size_t word_end = Text.find(' ', word_start);
        if (word_end == std::string::npos) word_end = Text.size();
        std::string candidate = line + Text.substr(pos, word_end - pos);
        // An empty line always accepts the next word, even one too wide; the loop below then
        // splits it.
        if (line.empty() || Text_Width(&Canvas, candidate) <= Width) {
            line = std::move(candidate);
        } else {
            Lines.push_back(line);
            line = Text.substr(word_start, word_end - word_start);
        }
        pos = word_end;
        // A word wider than a whole line is broken where it must be.
        while (line.size() > 1 && Text_Width(&Canvas, line) > Width) {
            size_t fit = 1;
            while (fit + 1 < line.size() && Text_Width(&Canvas, line.substr(0, fit + 1)) <= Width)
                ++fit;
            Lines.push_back(line.substr(0, fit));
            line.erase(0, fit);
        }
    }
    // The last line is always pushed, even when empty, so an empty paragraph still gives one line.
    Lines.push_back(line);
}

// Splits on '\n' and strips a trailing '\r'. Each paragraph adds at least one line, so "a\n\nb"
// gives three lines.
TString_List Wrap_Lines(TCanvas& Canvas, const std::string& Text, int32_t Width) {
    TString_List lines;
    size_t start = 0;
    while (true) {
        size_t end = Text.find('\n', start);
        std::string paragraph = Text.substr(start, end == std::string::npos ? end : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        Wrap_Paragraph(Canvas, paragraph, Width, lines);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}
} // namespace

// Every slot starts normal, including the unused slot 0.
TDlg_List::TDlg_List() { States.fill(Button_Normal); }

bool TDlg_List::Load_Skin(const std::string& Background_File, const std::string& Close_Buttons_File,
                          const std::string& Arrow_Buttons_File) {
    // The loads go into locals, so a failure keeps the old bitmaps while Has_Skin turns false.
    // After the first failure, the later files are not read.
    TBitmap background, close_buttons, arrow_buttons;
    Has_Skin = Load_Bitmap_File(Background_File, background) &&
               Load_Bitmap_File(Close_Buttons_File, close_buttons) &&
               Load_Bitmap_File(Arrow_Buttons_File, arrow_buttons);
    if (!Has_Skin) return false;
    // Only the background is changed; the button strips keep magenta, which Draw_Button_Image
    // passes as transparent.
    background.Replace_Color(Color_Magenta, Color_Black);
    Background_Bitmap = std::move(background);
    Close_Buttons_Bitmap = std::move(close_buttons);
    Arrow_Buttons_Bitmap = std::move(arrow_buttons);
    return true;
}

bool TDlg_List::Load_Skin() {
    // The assignment clears Has_Skin and returns false in one step.
    if (!Path_Settings) return Has_Skin = false;
    return Load_Skin(Path_Settings->Get_Dlg_List_Bitmap(), Path_Settings->Get_Buttons_Close_Bitmap(),
                     Path_Settings->Get_Buttons_Arrows_Bitmap());
}

int32_t TDlg_List::Client_Width() const { return Has_Skin ? Background_Bitmap.Width() : Plain_Width; }

int32_t TDlg_List::Client_Height() const {
    return Has_Skin ? Background_Bitmap.Height() : Plain_Height;
}

// Heights are measured with the list font, without drawing, at Grid_Width - 20 pixels. The rect's
// bottom of 200 does not cap the result, because Draw_Wrapped_Text returns the height of every
// line.
void TDlg_List::Show_List(TCanvas& Measure, const TString_List& Lines, const std::string& Title,
                          int32_t Selected_Row) {
    Title_Shown = Title;
    Lines_Shown = Lines;
    Row_Heights.clear();
    Top = 0;
    Current = 0;
    if (!Lines.empty()) {
        Set_Main_Font(&Measure, List_Font);
        Set_Font_Height(&Measure, List_Font_Height);
        for (const std::string& line : Lines)
            Row_Heights.push_back(
                Draw_Wrapped_Text(Measure, line, false, {0, 0, Grid_Width - 20, 200}));
    }
    // Set_Row may move Top to bring the row into view. A Selected_Row beyond the last row falls
    // back to 0.
    if (Selected_Row >= 0) Set_Row(Selected_Row < Row_Count() ? Selected_Row : 0);
    // Must follow any change of Top or the rows, or the scroll buttons show stale states.
    Update_Scroll_Buttons();
}

int32_t TDlg_List::Row_Height(int32_t Row) const {
    if (Row < 0 || Row >= Row_Count()) throw ERange_Error();
    return Row_Heights[static_cast<size_t>(Row)];
}

// Adds row heights from Top and stops once the total exceeds Grid_Height (298). With 18-pixel
// rows, 16 rows use 288 pixels and a 17th would reach 306, so the answer is 16. The 64-bit sum
// keeps very tall rows from overflowing.
int32_t TDlg_List::Visible_Row_Count() const {
    int32_t count = 0;
    int64_t used = 0;
    for (int32_t r = Top; r < Row_Count(); ++r) {
        used += Row_Height(r);
        if (used > Grid_Height) break;
        ++count;
    }
    // A row taller than the grid still counts, so it can be scrolled past.
    return (count == 0 && Top < Row_Count()) ? 1 : count;
}

// Only the 400-pixel text column counts, not the whole grid. The search walks down from Top, so a
// partly shown last row still matches, and a point below the last row gives -1.
int32_t TDlg_List::Row_At(int32_t X, int32_t Y) const {
    if (X < Grid_Left || X >= Grid_Left + Column_Width || Y < Grid_Top ||
        Y >= Grid_Top + Grid_Height)
        return -1;
    int64_t y = Grid_Top;
    for (int32_t r = Top; r < Row_Count(); ++r) {
        y += Row_Height(r);
        if (Y < y) return r;
    }
    return -1;
}

// An empty list is left alone; otherwise the row is clamped into range.
void TDlg_List::Set_Row(int32_t Row) {
    if (Row_Count() == 0) return;
    Current = std::clamp(Row, 0, Row_Count() - 1);
    // The grid keeps its current row in view.
    if (Current < Top) Top = Current;
    while (Current >= Top + Visible_Row_Count()) ++Top;
}

// Any hover or pressed state on the scroll buttons is reset here. With 20 rows, 16 visible and Top
// 0, up is disabled and down enabled; at Top 4, 20 - 16 > 4 fails and down is disabled too.
void TDlg_List::Update_Scroll_Buttons() {
    const int32_t visible = Visible_Row_Count();
    States[Scroll_Up_Button] = Top >= 1 ? Button_Normal : Button_Disabled;
    States[Scroll_Down_Button] = Row_Count() - visible > Top ? Button_Normal : Button_Disabled;
    if (Top == 0 && visible >= Row_Count()) {
        States[Scroll_Up_Button] = Button_Disabled;
        States[Scroll_Down_Button] = Button_Disabled;
    }
}

// Coordinates are in client pixels. The scroll buttons sit 2 pixels right of the grid, and the
// down button's bottom lines up with the grid's bottom.
TDlg_List_Button_Layout TDlg_List::Get_Button_Layout(int32_t Button) const {
    constexpr int32_t scroll_left = Grid_Left + Grid_Width + 2;
    switch (Button) {
    case Choose_Button: return {259, 351, 96, 30, 96, false, Main_Text(188, 1)};
    case Cancel_Button: return {366, 351, 96, 30, 96, false, Main_Text(188, 2)};
    case Scroll_Up_Button: return {scroll_left, Grid_Top, 26, 26, 52, true, {}};
    case Scroll_Down_Button:
        return {scroll_left, Grid_Top + Grid_Height - 26, 26, 26, 78, true, {}};
    default: throw ERange_Error();
    }
}

// Slot 0 of States exists but is rejected here.
int32_t TDlg_List::Button_State(int32_t Button) const {
    if (Button < 1 || Button > 4) throw ERange_Error();
    return States[static_cast<size_t>(Button)];
}

// Both far edges are included, so a 96-wide button answers over 97 columns.
bool TDlg_List::Inside(const TDlg_List_Button_Layout& B, int32_t X, int32_t Y) {
    return B.Left <= X && X <= B.Left + B.Width && B.Top <= Y && Y <= B.Top + B.Height;
}

// The row is selected before the buttons are updated. Each enabled button not under the point
// drops back to normal, which also clears any hover.
bool TDlg_List::Mouse_Down(int32_t X, int32_t Y) {
    bool changed = false;
    const int32_t row = Row_At(X, Y);
    if (row >= 0 && row != Current) {
        Set_Row(row);
        Update_Scroll_Buttons();
        changed = true;
    }
    for (int32_t b = 1; b <= 4; ++b) {
        int32_t& state = States[static_cast<size_t>(b)];
        if (state == Button_Disabled) continue;
        const int32_t next = Inside(Get_Button_Layout(b), X, Y) ? Button_Pressed : Button_Normal;
        if (next != state) changed = true;
        state = next;
    }
    return changed;
}

// A pressed button stays pressed while the mouse moves, so only hover changes here.
bool TDlg_List::Mouse_Move(int32_t X, int32_t Y) {
    bool changed = false;
    for (int32_t b = 1; b <= 4; ++b) {
        int32_t& state = States[static_cast<size_t>(b)];
        if (state == Button_Disabled || state == Button_Pressed) continue;
        const int32_t next = Inside(Get_Button_Layout(b), X, Y) ? Button_Hover : Button_Normal;
        if (next != state) changed = true;
        state = next;
    }
    return changed;
}

// A click needs a button pressed at Mouse_Down and released inside it. The answer is always true
// because every enabled button is reset.
bool TDlg_List::Mouse_Up(int32_t X, int32_t Y) {
    for (int32_t b = 1; b <= 4; ++b) {
        int32_t& state = States[static_cast<size_t>(b)];
        if (state == Button_Disabled) continue;
        const bool was_pressed = state == Button_Pressed;
        state = Button_Normal;
        if (was_pressed && Inside(Get_Button_Layout(b), X, Y)) Button_Clicked(b);
    }
    return true;
}

// Each step is one click, and scrolling stops once the button turns disabled. With Steps 3 at Top
// 2, two clicks reach Top 0 and the third step is dropped.
bool TDlg_List::Mouse_Wheel(int32_t Steps) {
    bool changed = false;
    for (; Steps > 0 && States[Scroll_Up_Button] != Button_Disabled; --Steps, changed = true)
        Button_Clicked(Scroll_Up_Button);
    for (; Steps < 0 && States[Scroll_Down_Button] != Button_Disabled; ++Steps, changed = true)
        Button_Clicked(Scroll_Down_Button);
    return changed;
}

// A page is one row less than the visible count, so one row stays on screen across a page move;
// the page is never less than 1.
bool TDlg_List::Key_Press(TDlg_List_Key Key) {
    const int32_t before_row = Current, before_top = Top;
    const int32_t page = std::max(Visible_Row_Count() - 1, 1);
    switch (Key) {
    // Enter and Escape close the window and answer true at once, without checking the rows.
    case TDlg_List_Key::Enter: Button_Clicked(Choose_Button); return true;
    case TDlg_List_Key::Escape: Button_Clicked(Cancel_Button); return true;
    case TDlg_List_Key::Up: Set_Row(Current - 1); break;
    case TDlg_List_Key::Down: Set_Row(Current + 1); break;
    case TDlg_List_Key::Page_Up: Set_Row(Current - page); break;
    case TDlg_List_Key::Page_Down: Set_Row(Current + page); break;
    case TDlg_List_Key::Home: Set_Row(0); break;
    case TDlg_List_Key::End: Set_Row(Row_Count() - 1); break;
    }
    Update_Scroll_Buttons();
    return Current != before_row || Top != before_top;
}

// Row -1 gives an empty line. Choosing on an empty list passes Row() = -1, so the results match a
// cancel.
void TDlg_List::Close_With(int32_t Row) {
    Chosen_Row_Index = Row;
    Chosen_Line = Row >= 0 ? Lines_Shown[static_cast<size_t>(Row)] : std::string();
    Is_Closed = true;
}

// The scroll cases check the disabled state again, so direct calls from keys or the wheel do
// nothing while a button is disabled. Scrolling down moves Top only while a row remains below it.
void TDlg_List::Button_Clicked(int32_t Button) {
    switch (Button) {
    case Choose_Button: Close_With(Row()); return;
    case Cancel_Button: Close_With(-1); return;
    case Scroll_Up_Button:
        if (States[Scroll_Up_Button] == Button_Disabled) return;
        if (Top > 0) --Top;
        break;
    case Scroll_Down_Button:
        if (States[Scroll_Down_Button] == Button_Disabled) return;
        if (Top + 1 < Row_Count()) ++Top;
        break;
    default: return;
    }
    Update_Scroll_Buttons();
}

// The line height is measured on the whole text (a blank for empty text), so every line uses the
// same step. The answer counts every line, drawn or not; three lines at 16 pixels give 48.
int32_t TDlg_List::Draw_Wrapped_Text(TCanvas& Canvas, const std::string& Text, bool Draw,
                                     const TRect& Rect) {
    const TString_List lines = Wrap_Lines(Canvas, Text, Rect.Right - Rect.Left);
    const int32_t line_height = Text_Height(&Canvas, Text.empty() ? std::string(" ") : Text);
    int32_t y = Rect.Top;
    for (const std::string& line : lines) {
        // A line crossing the bottom is skipped, but y still advances, so the returned height
        // stays complete.
        if (Draw && y + line_height <= Rect.Bottom) Text_Out(&Canvas, Rect.Left, y, line);
        y = Checked_Add(y, line_height);
    }
    return y - Rect.Top;
}

void TDlg_List::Paint_Plain_Background(TCanvas& Canvas) const {
    Canvas.Fill_Rect({0, 0, Plain_Width, Plain_Height}, Plain_Panel);
    // The bar is twice the title centre in each direction (258 by 26), so the title is drawn
    // centred on it.
    Canvas.Fill_Rect({0, 0, 2 * Title_Centre_X, 2 * Title_Centre_Y + 2}, Plain_Title_Bar);
    Frame_Rect(Canvas, {0, 0, Plain_Width, Plain_Height}, Plain_Frame);
    Frame_Rect(Canvas, {Grid_Left - 2, Grid_Top - 2, Grid_Left + Grid_Width + 2,
                        Grid_Top + Grid_Height + 2},
               Plain_Frame);
}

// The grid is cleared first. Each row's rect is cut at the grid's bottom, so a partly shown last
// row draws only the lines that fit.
void TDlg_List::Paint_Rows(TCanvas& Canvas) const {
    Canvas.Fill_Rect({Grid_Left, Grid_Top, Grid_Left + Grid_Width, Grid_Top + Grid_Height},
                     Color_Black);
    constexpr int32_t grid_bottom = Grid_Top + Grid_Height;
    int32_t y = Grid_Top;
    for (int32_t r = Top; r < Row_Count() && y < grid_bottom; ++r) {
        const int32_t bottom = std::min(Checked_Add(y, Row_Height(r)), grid_bottom);
        Set_Main_Font(&Canvas, List_Font);
        Set_Font_Height(&Canvas, List_Font_Height);
        if (r == Current) Set_Font_Color(&Canvas, Selected_Row_Colour());
        Draw_Wrapped_Text(Canvas, Lines_Shown[static_cast<size_t>(r)], true,
                          {Grid_Left, y, Grid_Left + Column_Width, bottom});
        y = bottom;
    }
}

// With the skin, a state's cell starts at state * Height. A pressed scroll down button, for
// example, is taken from (78, 52, 104, 78) of the arrow strip, with magenta drawn as transparent.
void TDlg_List::Draw_Button_Image(TCanvas& Canvas, int32_t Button) const {
    const TDlg_List_Button_Layout b = Get_Button_Layout(Button);
    const int32_t state = Button_State(Button);
    const TRect box{b.Left, b.Top, b.Left + b.Width, b.Top + b.Height};
    if (Has_Skin) {
        const TBitmap& strip = b.Arrow_Strip ? Arrow_Buttons_Bitmap : Close_Buttons_Bitmap;
        const int32_t cell_y = state * b.Height;
        Canvas.Draw_Bitmap(b.Left, b.Top, strip,
                           {b.Strip_X, cell_y, b.Strip_X + b.Width, cell_y + b.Height},
                           Color_Magenta);
        return;
    }
    Canvas.Fill_Rect(box, Plain_Button_Face[static_cast<size_t>(state)]);
    Frame_Rect(Canvas, box, state == Button_Disabled ? Plain_Disabled_Mark : Plain_Frame);
    if (!b.Arrow_Strip) return;
    // A triangle pointing up or down, drawn as a stack of one-pixel rows.
    const TColor mark = state == Button_Disabled ? Plain_Disabled_Mark : Color_White;
    const int32_t centre = b.Left + b.Width / 2;
    for (int32_t i = 0; i < 7; ++i) {
        // half runs 0..6, giving rows 1, 3, ..., 13 pixels wide, widening downward for up and
        // narrowing for down.
        const int32_t half = Button == Scroll_Up_Button ? i : 6 - i;
        const int32_t y = b.Top + 9 + i;
        Canvas.Fill_Rect({centre - half, y, centre + half + 1, y + 1}, mark);
    }
}

// The order matters: background first, then rows, title and buttons, so buttons and captions end
// up on top.
void TDlg_List::Paint(TCanvas& Canvas) const {
    if (Has_Skin)
        Canvas.Draw_Bitmap(0, 0, Background_Bitmap,
                           {0, 0, Background_Bitmap.Width(), Background_Bitmap.Height()},
                           std::nullopt);
    else
        Paint_Plain_Background(Canvas);
    Paint_Rows(Canvas);

    Set_Main_Font(&Canvas, List_Font);
    Set_Font_Height(&Canvas, List_Font_Height);
    Text_Out(&Canvas, Title_Centre_X - Text_Width(&Canvas, Title_Shown) / 2,
             Title_Centre_Y - Text_Height(&Canvas, Title_Shown) / 2, Title_Shown);

    for (int32_t b = 1; b <= 4; ++b) {
        Draw_Button_Image(Canvas, b);
        const TDlg_List_Button_Layout layout = Get_Button_Layout(b);
        if (layout.Caption.empty()) continue;
        Set_Main_Font(&Canvas, Caption_Font);
        // A pressed caption moves 2 pixels right and down to follow the pressed image; the + 1
        // nudges every caption right.
        const int32_t shift = Button_State(b) == Button_Pressed ? 2 : 0;
        Text_Out(&Canvas,
                 layout.Left + layout.Width / 2 - Text_Width(&Canvas, layout.Caption) / 2 + 1 + shift,
                 layout.Top + layout.Height / 2 - Text_Height(&Canvas, layout.Caption) / 2 + shift,
                 layout.Caption);
    }
}
