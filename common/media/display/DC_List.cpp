/*
 * Keeps a 1-based list of rows, each a first and second text with its own row height, line height
 * and selectable flag, and scrolls it by a top row that every method reads. Adding a row measures
 * it on the manager's canvas unless a height is given; Update_Scroll then enables the up and down
 * buttons and places the thumb from the top row. Visible_Row_Count and Get_Row_Bounds walk the row
 * heights down from the top row, and hit testing, hover, clicks and drawing all go through them.
 * Draw fills the background and hover straight onto the canvas and queues the row texts for the
 * window to paint afterwards.
 */
#include "media/display/DC_List.h"

#include "core/errors/Checked_Math.h"
#include "media/canvas/Text_Drawing.h"
#include "media/display/Display_Canvas.h"
#include "media/display/Display_Object.h"
#include "media/sound/Sound_Main.h"

// Defaults to three rows per wheel step; Mouse_Wheel scrolls by whatever value it holds at the
// time.
int32_t Wheel_Scroll_Lines = 3;

namespace {
// Effect played by each row notification in Mouse_Up.
constexpr int32_t Sound_Row_Selected = 14;
// The up and down buttons take 26 pixels each end of the strip, and the
// thumb's own height, 28 more: what is left is the thumb's track.
constexpr int32_t Track_Spare = 80;
// Distance below the list's top where the thumb's travel begins: a thumb offset of 0 places the
// thumb here.
constexpr int32_t Track_Top = 27;

// Round(Distance / (Track / Range)), halves to the even neighbour, in whole
// numbers: in doubles an exact half lands just off it and rounds the wrong way.
int32_t Rows_Along_Track(int32_t Distance, int32_t Track, int32_t Range) {
    // Track must be above zero; Drag_Thumb returns before calling when it is not. Example:
    // Distance 5, Track 10, Range 3 gives scaled 15, whole 1, twice_rest 10, an exact half on an
    // odd whole, so the result rounds up to 2. With Range 1 these are 5, 0 and 10, and the even 0
    // stays.
    const int64_t scaled = int64_t{Distance} * Range;
    const int64_t whole = scaled / Track;
    const int64_t twice_rest = 2 * (scaled % Track);
    const bool up = twice_rest > Track || (twice_rest == Track && whole % 2 != 0);
    return Range_Cast<int32_t>(up ? whole + 1 : whole);
}
} // namespace

// Takes its colours from the display object when there is one, else leaves them 0. The two scroll
// buttons and the thumb are owned here but also added as children, so the window sends input to
// them and paints them after the list.
TDC_List::TDC_List(TXDirectX* DX, void* Context)
    : TDisplay_Class(DX, Context, Display_Kind_Control) {
    if (Display_Object) {
        f_background = Display_Object->Get_Background_Pixel();
        f_row_colour = Display_Object->Get_Text_Color();
        f_selected_colour = Display_Object->Get_Selected_Text_Color();
        f_highlight = Display_Object->Get_Highlight_Pixel();
    }
    f_is_list = true;
    const auto make = [&](int32_t Sprite) {
        auto b = std::make_unique<TDC_Button>(DX, Context);
        b->Set_Button_Type(5);
        b->Set_Sprite(Sprite);
        return b;
    };
    f_button_up = make(2);
    f_button_down = make(3);
    f_scrollbar_thumb = make(10);
    // Held-down up and down buttons repeat, each repeat scrolling one row.
    f_button_up->f_auto_repeat = true;
    f_button_down->f_auto_repeat = true;
    f_button_up->f_on_click = [this](const std::string&, TMouse_Button, TShift_State) {
        Scroll_Up(1);
    };
    f_button_down->f_on_click = [this](const std::string&, TMouse_Button, TShift_State) {
        Scroll_Down(1);
    };
    // A click on the thumb does nothing by itself; dragging happens in Mouse_Move while the thumb
    // is pressed.
    f_scrollbar_thumb->f_on_click = [](const std::string&, TMouse_Button, TShift_State) {};
    for (TDC_Button* b : {f_button_up.get(), f_button_down.get(), f_scrollbar_thumb.get()}) {
        b->Set_Visible(true);
        Add_Child_Control(b);
    }
    // With no rows yet, both buttons start disabled and the thumb starts disabled at the top of
    // its track.
    Update_Scroll(true);
}

TDC_List::~TDC_List() {
    // The buttons leave the child list as they go.
    f_button_up.reset();
    f_button_down.reset();
    f_scrollbar_thumb.reset();
}

void TDC_List::Set_Position(const std::string& Name, int32_t X, int32_t Y, int32_t Width,
                            int32_t Height) {
    Set_Bounds(Name, X, Y, Width, Height, false);
}

// Slot 0 of the per-row vectors is a placeholder, since they are indexed by 1-based row while the
// text lists are indexed by row - 1. Clear keeps that one slot and drops the spare capacity, so
// the next Append_Row regrows it.
void TDC_List::Clear() {
    f_texts.clear();
    f_second_texts.clear();
    f_top_row = 1;
    f_row_count = 0;
    f_row_capacity = 0;
    f_row_heights.assign(1, 0);
    f_line_heights.assign(1, 0);
    f_row_selectable.assign(1, false);
    Update_Scroll(true);
}

void TDC_List::Append_Row(const std::string& S1, const std::string& S2, int32_t Row_Height,
                          int32_t Line_Height) {
    f_texts.push_back(S1);
    f_second_texts.push_back(S2);
    f_row_count = Row_Count();
    // The per-row vectors grow to 50 rows past the new count, plus the placeholder slot. The first
    // row sets capacity 51 and length 52, so rows 2 to 51 need no resize.
    if (f_row_count > f_row_capacity) {
        f_row_capacity = Checked_Add(f_row_count, 50);
        const size_t length = static_cast<size_t>(f_row_capacity) + 1;
        f_row_heights.resize(length, 0);
        f_line_heights.resize(length, 0);
        f_row_selectable.resize(length, false);
    }
    const size_t row = static_cast<size_t>(f_row_count);
    f_row_heights[row] = Row_Height;
    f_line_heights[row] = Line_Height;
    f_row_selectable[row] = true;
    // Each new row reruns the button and thumb update, since there are now more top rows to scroll
    // through.
    Update_Scroll(true);
}

void TDC_List::Add_Row(const std::string& S1, const std::string& S2, int32_t Height) {
    const int32_t width = Row_Texts_Width();
    // A given height sets both the row height and the line height.
    if (Height >= 1) return Append_Row(S1, S2, Height, Height);
    if (f_fixed_row_height > 0) return Append_Row(S1, S2, f_fixed_row_height, f_fixed_row_height);
    // Otherwise S1 is measured for its plain line height and for the height Draw_Text_In_Rect
    // reports when it lays S1 out in the text width. The layout starts at the list's left plus 4
    // and is limited to 30 lines.
    int32_t row_height = 0, line_height = 0;
    {
        // The guard lives only for this block, around the use of the manager's canvas.
        TDC_Release_Guard release(f_dx);
        TCanvas* canvas = Manager_Canvas(f_dx);
        Set_Main_Font(canvas, f_font_index);
        line_height = Text_Height(canvas, S1);
        row_height = Draw_Text_In_Rect(canvas, Checked_Add(f_x, 4), Checked_Sub(f_y, f_measure_dy),
                                       true, line_height, S1, Checked_Mul(30, line_height), width);
    }
    Append_Row(S1, S2, row_height, line_height);
}

void TDC_List::Add_Row_Wrapped(const std::string& S1, const std::string& S2, int32_t Width,
                               int32_t Line_Height) {
    // A Width below 1 falls back to the fixed text width or the control's. The inset is added to
    // the left and taken off the width, matching how Draw lays out wrapped rows.
    const int32_t width = Width >= 1 ? Width : Row_Texts_Width();
    int32_t row_height = 0;
    {
        TDC_Release_Guard release(f_dx);
        TCanvas* canvas = Manager_Canvas(f_dx);
        Set_Main_Font(canvas, f_font_index);
        // Measured with the caller's line height and a limit of 10 lines.
        row_height = Draw_Text_In_Rect(
            canvas, Checked_Add(f_x, f_text_inset), Checked_Sub(f_y, f_measure_dy), true,
            Line_Height, S1, Checked_Mul(10, Line_Height), Checked_Sub(width, f_text_inset));
    }
    // A fixed row height wins over the measurement, but the given line height is still kept for
    // drawing.
    if (f_fixed_row_height > 0) row_height = f_fixed_row_height;
    Append_Row(S1, S2, row_height, Line_Height);
}

void TDC_List::Add_Row_Unselectable(const std::string& S1, const std::string& S2, int32_t Height) {
    Add_Row(S1, S2, Height);
    // Append_Row has just set f_row_count to the new row, so only that row's flag is cleared. The
    // row still shows and scrolls, but left clicks no longer select it and hover no longer fills
    // it.
    f_row_selectable[static_cast<size_t>(f_row_count)] = false;
}

int32_t TDC_List::Visible_Row_Count() {
    // A fixed count is returned whatever the row heights are.
    if (f_fixed_visible_rows > 0) return f_fixed_visible_rows;
    const int32_t count = Row_Count();
    if (count == 0 || f_top_row > count) return 0;
    // Only rows that fit whole are counted: rows 20 high in a list 50 high give 2, since the third
    // brings the total to 60. The sum is 64-bit so that large heights cannot overflow it.
    int32_t visible = 0;
    int64_t used = 0;
    for (int32_t row = std::max(f_top_row, 1); row <= count; ++row) {
        used += f_row_heights[static_cast<size_t>(row)];
        if (used > f_height) break;
        ++visible;
    }
    return visible;
}

void TDC_List::Scroll_Up(int32_t N) {
    f_top_row = std::max(Checked_Sub(f_top_row, N), 1);
    Update_Scroll(true);
}

void TDC_List::Scroll_Down(int32_t N) {
    const int32_t visible = Visible_Row_Count(), count = Row_Count();
    // Stops where the last row sits at the bottom. With 10 rows, 4 visible, top 5 and N 3, the
    // move would need 12 rows, so the top becomes 7. The visible count used is the one at the
    // current top row.
    if (Checked_Add(Checked_Add(f_top_row, N), visible) <= count)
        f_top_row = Checked_Add(f_top_row, N);
    else
        f_top_row = count - visible + 1;
    // A list shorter than its window keeps its first row on top.
    f_top_row = std::max(f_top_row, 1);
    Update_Scroll(true);
}

int32_t TDC_List::Strip_Left() const {
    // X where the 26-pixel scroll strip begins, at the list's right edge.
    return Checked_Sub(Checked_Add(f_x, f_width), Strip_Width);
}

void TDC_List::Place_Thumb(int32_t Y) {
    f_scrollbar_thumb->Set_Position("TDC_List.f_scrollbar_thumb", Strip_Left(), Y);
}

void TDC_List::Update_Scroll(bool Move_Thumb) {
    const int32_t visible = Visible_Row_Count(), count = Row_Count();
    // Down stays enabled while a later top row could still show more rows; up needs a top row of 2
    // or more.
    f_button_down->Set_Enabled(f_top_row < count - visible + 1);
    f_button_up->Set_Enabled(f_top_row >= 2);
    // Drag_Thumb passes false because it has already put the thumb under the pointer.
    // Thumb_Position also sets the thumb's enabled state, so a false call leaves that state as it
    // was.
    if (Move_Thumb) Place_Thumb(Thumb_Position());
}

int32_t TDC_List::Thumb_Position() {
    // A list too short for a track keeps its thumb at the top.
    const int32_t track = std::max(Checked_Sub(f_height, Track_Spare), 0);
    // Range is the number of top rows after the first; a list that fits has none, and its thumb is
    // disabled.
    const int32_t range = Row_Count() - Visible_Row_Count();
    int32_t offset = 0;
    if (range > 0) {
        f_scrollbar_thumb->Set_Enabled(true);
        // In whole numbers: T / R * (top - 1) in doubles falls just below an
        // exact whole offset (the last top row's thumb would stop a pixel
        // short of the track's end). The 64-bit product cannot overflow.
        offset = Range_Cast<int32_t>(static_cast<int64_t>(track) * (int64_t{f_top_row} - 1) / range);
    } else {
        f_scrollbar_thumb->Set_Enabled(false);
    }
    // Example: a height of 180 gives a track of 100. With 10 rows and 5 visible the range is 5, so
    // top row 6 puts the thumb at f_y + 27 + 100, and top row 1 puts it at f_y + 27.
    return Checked_Add(Checked_Add(f_y, Track_Top), offset);
}

void TDC_List::Drag_Thumb(int32_t Y) {
    const int32_t track = Checked_Sub(f_height, Track_Spare);
    const int32_t range = Row_Count() - Visible_Row_Count();
    const int32_t top = Checked_Add(f_y, Track_Top);
    // The pointer is taken as 13 pixels below the thumb's top. The thumb's top is kept between the
    // track's start and its last pixel, or at the start when there is no track.
    const int32_t thumb_y =
        std::clamp(Checked_Sub(Y, 13), top, std::max(top, Checked_Add(top, track) - 1));
    Place_Thumb(thumb_y);
    // Without a track the thumb cannot tell a row: the list stays where it is.
    if (track <= 0) return;
    // The top row comes from the distance along the track. Track 100, range 5 and distance 50 give
    // 250 / 100, an exact half on an even 2, so the top row is 3; the last pixel, 99, gives 5 and
    // top row 6.
    f_top_row = 1;
    if (range > 0)
        f_top_row = Checked_Add(Rows_Along_Track(thumb_y - top, track, range), 1);
    f_top_row = std::max(f_top_row, 1);
    const int32_t visible = Visible_Row_Count();
    // Then pulled back so that the visible rows do not run past the last row.
    if (visible + f_top_row > Row_Count() + 1) f_top_row = std::max(Row_Count() - visible + 1, 1);
    Update_Scroll(false);
}

void TDC_List::Get_Row_Bounds(int32_t Row, int32_t& Top, int32_t& Bottom, int32_t& Line_Height) {
    // Rows are walked from the top row, adding their heights, until Row is reached or the next row
    // would start below the list's bottom. The bottom of a partly shown row is cut to the list's
    // bottom, and a Row that is not reached leaves all three at 0.
    Top = Bottom = Line_Height = 0;
    const int32_t limit = Checked_Add(f_y, f_height);
    int32_t y = f_y;
    for (int32_t row = std::max(f_top_row, 1); row <= Row_Count() && y <= limit; ++row) {
        const int32_t bottom = Checked_Add(y, f_row_heights[static_cast<size_t>(row)]);
        if (row == Row) {
            Top = y;
            Bottom = std::min(bottom, limit);
            Line_Height = f_line_heights[static_cast<size_t>(row)];
            return;
        }
        y = bottom;
    }
}

int32_t TDC_List::Row_At(int32_t, int32_t Y) {
    // Top 0 marks a row that Get_Row_Bounds did not reach. Where one row's bottom meets the next
    // row's top, the upper row wins because it is tried first. Each call walks again from the top
    // row, so the cost grows with the square of the visible rows.
    for (int32_t row = std::max(f_top_row, 1); row <= Row_Count(); ++row) {
        int32_t top = 0, bottom = 0, line = 0;
        Get_Row_Bounds(row, top, bottom, line);
        if (top >= 1 && top <= Y && Y <= bottom) return row;
    }
    return 0;
}

void TDC_List::On_Reposition() {
    // The up button sits at the top of the strip and the down button one strip width above the
    // bottom; the thumb then follows the new track.
    f_button_up->Set_Position("TDC_List.f_button_up", Strip_Left(), f_y);
    f_button_down->Set_Position("TDC_List.f_button_down", Strip_Left(),
                                Checked_Sub(Checked_Add(f_y, f_height), Strip_Width));
    Place_Thumb(Thumb_Position());
}

bool TDC_List::Mouse_Wheel(TShift_State, int32_t Wheel_Delta, int32_t, int32_t) {
    // Once the list is visible and has rows, it answers true even when neither button can scroll,
    // so the window's search for a wheel target stops at the list.
    if (!f_visible || Row_Count() == 0) return false;
    if (Wheel_Delta > 0 && f_button_up->Enabled() && f_button_up->Visible())
        Scroll_Up(Wheel_Scroll_Lines);
    if (Wheel_Delta < 0 && f_button_down->Enabled() && f_button_down->Visible())
        Scroll_Down(Wheel_Scroll_Lines);
    return true;
}

void TDC_List::Mouse_Move(TShift_State Shift, int32_t X, int32_t Y) {
    // Moves outside the list reach neither the drag nor the handler, so a drag follows the pointer
    // only while it stays over the list.
    if (!Is_Point_In(X, Y)) return;
    const TDC_Button& thumb = *f_scrollbar_thumb;
    if (thumb.Pressed() && thumb.Enabled() && thumb.Visible() && f_visible)
        Drag_Thumb(Y);
    else if (f_on_mouse_move)
        f_on_mouse_move(Shift, X, Y);
}

void TDC_List::Mouse_Down(TMouse_Button Button, TShift_State Shift, int32_t X, int32_t Y) {
    // A press outside the list clears the pressed row. Presses on the strip are left to the child
    // buttons and do not reach the handler.
    if (!Is_Point_In(X, Y)) {
        f_pressed_row = 0;
        return;
    }
    if (X >= Strip_Left()) return;
    // 0 when no visible row holds Y.
    f_pressed_row = Row_At(X, Y);
    if (f_on_mouse_down) f_on_mouse_down(Button, Shift, X, Y);
}

void TDC_List::Mouse_Up(TMouse_Button Button, TShift_State Shift, int32_t X, int32_t Y,
                        bool Cancelled) {
    // Cleared before any test, so every release ends the press, cancelled or outside.
    f_pressed_row = 0;
    if (!Is_Point_In(X, Y) || Cancelled) return;
    // When Has_Control_At reports a control at the point, row handling is skipped, but the
    // mouse-up handler still runs.
    if (!Has_Control_At(X, Y)) {
        const int32_t row = Row_At(X, Y);
        const bool on_strip = X >= Strip_Left();
        // A row clicked either way sounds and tells the detailed handler when
        // there is one, else the plain handler of that button.
        const auto Notify_Row = [&](const TList_Row_Event& Plain) {
            Play_Sound_Effect(Sound_Row_Selected, 0);
            int32_t top = 0, bottom = 0, line = 0;
            Get_Row_Bounds(row, top, bottom, line);
            const std::string& s1 = f_texts[static_cast<size_t>(row - 1)];
            const std::string& s2 = f_second_texts[static_cast<size_t>(row - 1)];
            // The detailed handler gets the row's clipped top and bottom, and it takes both left
            // and right clicks.
            if (f_on_select_ex)
                f_on_select_ex(f_name, row, s1, s2, Button, Shift, X, Y, top, bottom);
            else if (Plain)
                Plain(f_name, row, s1, s2);
        };
        // A left click on the strip above or below the thumb pages by the visible count. For
        // example, top 8, 4 visible and 10 rows page down to min(12, 7) = 7.
        if (Button == TMouse_Button::Left && on_strip) {
            const int32_t page = Visible_Row_Count();
            TDC_Button& thumb = *f_scrollbar_thumb;
            if (thumb.Enabled() && thumb.Visible()) {
                if (Y < thumb.Y()) {
                    f_top_row = std::max(f_top_row - page, 1);
                    Update_Scroll(true);
                } else if (Y > thumb.Y() + thumb.Height()) {
                    f_top_row =
                        std::max(std::min(Checked_Add(f_top_row, page), Row_Count() - page + 1), 1);
                    Update_Scroll(true);
                }
            }
        } else if (Button == TMouse_Button::Left) {
            // A click-any handler takes over left clicks entirely: clicks that hit no row reach it
            // as row 0 with empty texts, and the selection does not change.
            if (f_on_click_any) {
                if (row > 0)
                    f_on_click_any(f_name, row, f_texts[static_cast<size_t>(row - 1)],
                                   f_second_texts[static_cast<size_t>(row - 1)]);
                else
                    f_on_click_any(f_name, 0, "", "");
            } else if (row > 0 && f_row_selectable[static_cast<size_t>(row)]) {
                f_selected_row = row;
                Notify_Row(f_on_select);
            }
        } else if (Button == TMouse_Button::Right && !on_strip && row > 0) {
            // Right clicks on any row notify, selectable or not.
            Notify_Row(f_on_right_click);
        }
    }
    // Runs for every release inside the list that is not cancelled, after the row handling.
    if (f_on_mouse_up) f_on_mouse_up(Button, Shift, X, Y, Cancelled);
}

void TDC_List::Mouse_Double_Click(int32_t X, int32_t Y) {
    // Needs a handler, a point left of the strip and a visible row under it.
    if (!f_on_double_click || X >= Strip_Left()) return;
    if (const int32_t row = Row_At(X, Y); row > 0)
        f_on_double_click(f_name, row, f_texts[static_cast<size_t>(row - 1)],
                          f_second_texts[static_cast<size_t>(row - 1)]);
}

void TDC_List::Draw() {
    // Fills go straight to the surface and are skipped when there is none; texts are queued
    // whether or not there is a surface.
    TXDirectDrawBasicSurface* canvas = f_dx != nullptr ? f_dx->Canvas : nullptr;
    if (!f_transparent && canvas)
        canvas->Fill_Rect(
            Make_Rect(f_x, f_y, Checked_Add(f_x, f_width) - 1, Checked_Add(f_y, f_height) - 1),
            f_background);
    const int32_t text_width = Checked_Sub(f_width, 28);
    f_hover_row = 0;
    // Hover is worked out again every frame from the pointer position the window stores in
    // f_mouse_x and f_mouse_y, and only left of the strip.
    if (f_mouse_over && f_mouse_x < Strip_Left()) f_hover_row = Row_At(f_mouse_x, f_mouse_y);
    f_highlighted_row = 0;
    // The hover fill needs a selectable row, hover shown and the list enabled; f_highlighted_row
    // records which row got the fill.
    if (f_mouse_over && f_hover_row > 0 && f_show_hover && f_enabled &&
        f_row_selectable[static_cast<size_t>(f_hover_row)]) {
        int32_t top = 0, bottom = 0, line = 0;
        Get_Row_Bounds(f_hover_row, top, bottom, line);
        if (canvas)
            canvas->Fill_Rect(Make_Rect(f_x, top, Checked_Add(f_x, text_width), bottom),
                              f_highlight);
        f_highlighted_row = f_hover_row;
    }
    const int32_t limit = Checked_Add(f_y, f_height);
    // The last row drawn is the top row plus the visible count less one, but never past the last
    // row.
    const int32_t last = std::min(Row_Count(), f_top_row + Visible_Row_Count() - 1);
    int32_t y = f_y;
    for (int32_t row = std::max(f_top_row, 1); row <= last && y <= limit; ++row) {
        int32_t top = 0, bottom = 0, line = 0;
        Get_Row_Bounds(row, top, bottom, line);
        y = Checked_Add(y, f_row_heights[static_cast<size_t>(row)]);
        const std::string& s1 = f_texts[static_cast<size_t>(row - 1)];
        // A selected row uses the selected colour only while selection is shown and the row is
        // still selectable.
        const bool selected = row == f_selected_row && f_show_selection &&
                              f_row_selectable[static_cast<size_t>(f_selected_row)];
        const int32_t width = f_fixed_text_width > 0 ? f_fixed_text_width : text_width;
        // A draw-row handler replaces the built-in text for each row that Get_Row_Bounds reaches,
        // given the clipped height and an extra argument of 0.
        if (f_on_draw_row) {
            if (top > 0)
                f_on_draw_row(f_name, row, f_x, top, width, bottom - top, selected, s1,
                              f_second_texts[static_cast<size_t>(row - 1)], 0);
            continue;
        }
        Set_Text_Font(f_font_index);
        const TColor colour = selected ? f_selected_colour : f_row_colour;
        Set_Text_Colour(colour);
        const int32_t x = Checked_Add(f_x, f_text_inset);
        // Wrapped rows are laid out in their clipped rectangle with their own line height. A
        // shadow copy is queued first, one pixel down and right, so the row text lands over it.
        if (f_wrap && top > 0) {
            if (f_shadow) {
                Set_Text_Colour(f_shadow_colour);
                Add_Text_In_Rect(x + 1, top + 1, width - f_text_inset + 1, bottom - top + 1, s1,
                                 line);
                Set_Text_Colour(colour);
            }
            Add_Text_In_Rect(x, top, width - f_text_inset, bottom - top, s1, line);
        } else if (!f_wrap) {
            // Unwrapped rows are a single text at the row's top-left, with the shadow queued
            // first.
            if (f_shadow) {
                Set_Text_Colour(f_shadow_colour);
                Add_Text(x + 1, top + 1, s1);
                Set_Text_Colour(colour);
            }
            Add_Text(x, top, s1);
        }
        if (selected) Set_Text_Colour(f_row_colour);
    }
}
