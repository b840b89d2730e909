/*
 * Tests for the scrollable list control TDC_List, placed inside a window so that its drawn text
 * lands in the window's queue. Top_Row is kept between 1 and the row count minus the visible rows
 * plus 1. The up and down buttons and the thumb sit on a 26-pixel strip at the list's right edge.
 * The thumb's position is derived from the top row over a track of the list height minus 80, and
 * dragging the thumb derives the top row back. The tests also cover row bounds and measurement,
 * how mouse releases select, page and call the callbacks, the wheel, and what Draw queues and
 * fills.
 */
#include "Display_Fixture.h"
#include "media/display/DC_List.h"

#include <gtest/gtest.h>

namespace {
// A list at (100, 100), 300 x 200, in a window; rows 40 high unless a case says otherwise.
struct TList_Fixture : TDisplay_Fixture {
    // With the defaults, 200 pixels of 40-pixel rows gives five visible rows; Rows = 0 leaves the
    // list empty.
    explicit TList_Fixture(int32_t Rows = 0, int32_t Height = 200) {
        Window.Set_Bounds("Window", 0, 0, 800, 600, false);
        Window.Set_Visible(true);
        List.Set_Position("List", 100, 100, 300, Height);
        List.Set_Visible(true);
        Window.Add_Child_Control(&List);
        for (int32_t i = 1; i <= Rows; ++i)
            List.Add_Row("Row " + std::to_string(i), "second " + std::to_string(i), 40);
    }
    void Release(TMouse_Button Button, int32_t X, int32_t Y, bool Cancelled = false) {
        // The list acts on the release rather than the press. Cancelled is passed through so a
        // cancelled release can be checked.
        List.Mouse_Up(Button, 0, X, Y, Cancelled);
    }
    TDisplay_Class Window{&DX, nullptr, Display_Kind_Window};
    TDC_List List{&DX, nullptr};
};
} // namespace

// With 10 rows and 5 visible, the last top row is 10 - 5 + 1 = 6. Scroll_Down(3) moves from 1 to
// 4, then single steps give 5, 6 and a clamped 6. Scroll_Up(4) from 6 gives 2, and three more
// steps stop at 1.
TEST(DC_List, Scrolling_Keeps_The_Last_Page_Full_And_The_Top_Row_At_Least_1) {
    TList_Fixture f(10);
    EXPECT_EQ(f.List.Visible_Row_Count(), 5);
    f.List.Scroll_Down(3);
    EXPECT_EQ(f.List.Top_Row(), 4);
    const int32_t expected[] = {5, 6, 6};
    for (int32_t top : expected) {
        f.List.Scroll_Down(1);
        EXPECT_EQ(f.List.Top_Row(), top);
    }
    EXPECT_FALSE(f.List.Button_Down().Enabled());
    EXPECT_TRUE(f.List.Button_Up().Enabled());
    f.List.Scroll_Up(4);
    EXPECT_EQ(f.List.Top_Row(), 2);
    f.List.Scroll_Up(3);
    EXPECT_EQ(f.List.Top_Row(), 1);
    EXPECT_FALSE(f.List.Button_Up().Enabled());

    // A list shorter than its window: scrolling down leaves it at its first row.
    TList_Fixture s(2);
    s.List.Scroll_Down(1);
    EXPECT_EQ(s.List.Top_Row(), 1);
    EXPECT_FALSE(s.List.Button_Down().Enabled());
}

// The strip starts at x 100 + 300 - 26 = 374. The up button is at the list top and the down button
// at 100 + 200 - 26 = 274; the thumb's track starts at 127.
TEST(DC_List, The_Scroll_Controls_Sit_On_The_Right_Strip) {
    TList_Fixture f(15);
    const struct {
        TDC_Button* Button;
        const char* Name;
        int32_t X, Y, Sprite;
    } cases[] = {{&f.List.Button_Up(), "TDC_List.f_button_up", 374, 100, 2},
                 {&f.List.Button_Down(), "TDC_List.f_button_down", 374, 274, 3},
                 {&f.List.Scrollbar_Thumb(), "TDC_List.f_scrollbar_thumb", 374, 127, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.Button->Name(), c.Name);
        EXPECT_EQ(c.Button->X(), c.X) << c.Name;
        EXPECT_EQ(c.Button->Y(), c.Y) << c.Name;
        EXPECT_EQ(c.Button->Sprite(), c.Sprite) << c.Name;
        EXPECT_EQ(c.Button->Width(), 26) << c.Name;
        EXPECT_EQ(c.Button->Button_Type(), 5) << c.Name;
    }
    // The text width is 28 less than the 300-pixel list: the 26-pixel strip and two more pixels.
    EXPECT_EQ(f.List.Get_Text_Width(), 272);
}

TEST(DC_List, The_Thumb_Follows_The_Top_Row) {
    TList_Fixture empty;
    // With no rows the thumb stays at the track's start and is disabled.
    EXPECT_EQ(empty.List.Thumb_Position(), 127);
    EXPECT_FALSE(empty.List.Scrollbar_Thumb().Enabled());

    TList_Fixture f(15);
    f.List.f_fixed_visible_rows = 5;
    f.List.Scroll_Down(5);
    ASSERT_EQ(f.List.Top_Row(), 6);
    // Here T = 200 - 80 = 120 and R = 15 - 5 = 10, so top row 6 gives 120 / 10 * 5 = 60.
    EXPECT_EQ(f.List.Thumb_Position(), 127 + 60); // Trunc(120 / 10 * 5)
    EXPECT_TRUE(f.List.Scrollbar_Thumb().Enabled());
    EXPECT_EQ(f.List.Scrollbar_Thumb().Y(), 187);

    // Dragging: the thumb's middle follows the mouse and picks the top row.
    const struct {
        int32_t Mouse_Y, Thumb_Y, Top_Row;
    } drags[] = {
        {127 + 13 + 60, 187, 6}, {0, 127, 1}, {1000, 127 + 119, 11}, {127 + 13 + 18, 145, 3}};
    for (const auto& d : drags) {
        f.List.Drag_Thumb(d.Mouse_Y);
        EXPECT_EQ(f.List.Scrollbar_Thumb().Y(), d.Thumb_Y) << d.Mouse_Y;
        EXPECT_EQ(f.List.Top_Row(), d.Top_Row) << d.Mouse_Y;
    }
}

TEST(DC_List, The_Thumb_Offset_Is_Exact_Where_Track_Times_Rows_Divides_By_The_Range) {
    // Track T = height - 80, range R = rows - 5 visible; the offset is
    // T * (top - 1) div R. The exact points are where T / R * (top - 1) in
    // doubles falls just below the whole number.
    const struct {
        int32_t Height, Range, Top_Row, Offset;
    } cases[] = {
        {298, 22, 1, 0},    // the list dialog's list: T 218
        {298, 22, 2, 9},    // 9.909...
        {298, 22, 12, 109}, // exact
        {298, 22, 23, 218}, // exact: the last top row reaches the track's end
        {200, 13, 14, 120}, // exact
        {200, 52, 40, 90},  // exact
        {200, 52, 41, 92},  // 92.307...
        {380, 28, 22, 225}, // exact
        {60, 10, 11, 0},    // no track
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Height << " " << c.Range << " " << c.Top_Row);
        // Range + 5 rows with five visible rows makes the range exactly rows minus visible rows.
        TList_Fixture f(c.Range + 5, c.Height);
        f.List.f_fixed_visible_rows = 5;
        // Scrolling starts from top row 1, so Top_Row - 1 steps reach the wanted row.
        f.List.Scroll_Down(c.Top_Row - 1);
        ASSERT_EQ(f.List.Top_Row(), c.Top_Row);
        EXPECT_EQ(f.List.Thumb_Position(), 127 + c.Offset);
        EXPECT_EQ(f.List.Scrollbar_Thumb().Y(), 127 + c.Offset);
    }
}

TEST(DC_List, A_Dragged_Thumb_Rounds_Exact_Halves_To_The_Even_Row) {
    // Top row - 1 = Round(distance / (T / R)), halves to even.
    const struct {
        int32_t Height, Range, Distance, Top_Row;
    } cases[] = {
        {110, 13, 15, 7},   // T 30: exactly 6.5 -> 6 (in doubles just above)
        {110, 13, 16, 8},   // 6.93
        {110, 5, 9, 3},     // exactly 1.5 -> 2
        {110, 5, 3, 1},     // exactly 0.5 -> 0
        {298, 22, 109, 12}, // the list dialog's list: exactly 11
        {298, 22, 217, 23}, // the track's last pixel: the last top row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Height << " " << c.Range << " " << c.Distance);
        TList_Fixture f(c.Range + 5, c.Height);
        f.List.f_fixed_visible_rows = 5;
        // The mouse is placed 13 below the thumb's top, at its middle, so the thumb's top lands
        // Distance below the track start.
        f.List.Drag_Thumb(127 + 13 + c.Distance);
        EXPECT_EQ(f.List.Scrollbar_Thumb().Y(), 127 + c.Distance);
        EXPECT_EQ(f.List.Top_Row(), c.Top_Row);
    }
}

// Heights 80 and 60 leave tracks of 0 and -20 pixels. Dragging must then change neither the top
// row nor the thumb, and the thumb stays at 127.
TEST(DC_List, A_List_Too_Short_For_Its_Thumb_Neither_Divides_By_Zero_Nor_Moves) {
    for (int32_t height : {80, 60}) {
        TList_Fixture f(10, height);
        f.List.Scroll_Down(2);
        const int32_t top = f.List.Top_Row();
        f.List.Drag_Thumb(500);
        EXPECT_EQ(f.List.Top_Row(), top) << height;
        EXPECT_EQ(f.List.Scrollbar_Thumb().Y(), 127) << height;
        EXPECT_EQ(f.List.Thumb_Position(), 127) << height;
    }
}

// After one step, row 2 starts at the list top 100. Row 2 spans 100-150, row 3 spans 150-240 and
// row 4 spans 240-300, ending exactly at the list bottom. Row 5 starts at the bottom and gets zero
// height. Row 1, above the top, and row 6, which does not exist, get 0, 0.
TEST(DC_List, Rows_Have_Bounds_Only_While_Visible) {
    TList_Fixture f;
    for (int32_t h : {30, 50, 90, 60, 20})
        f.List.Add_Row("r", "", h);
    f.List.Scroll_Down(1);
    ASSERT_EQ(f.List.Top_Row(), 2);
    const struct {
        int32_t Row, Top, Bottom;
    } cases[] = {{1, 0, 0}, {2, 100, 150}, {3, 150, 240}, {4, 240, 300}, {5, 300, 300}, {6, 0, 0}};
    for (const auto& c : cases) {
        int32_t top = -1, bottom = -1, line = -1;
        f.List.Get_Row_Bounds(c.Row, top, bottom, line);
        EXPECT_EQ(top, c.Top) << c.Row;
        EXPECT_EQ(bottom, c.Bottom) << c.Row;
    }
    EXPECT_EQ(f.List.Row_At(0, 149), 2);
    EXPECT_EQ(f.List.Row_At(0, 150), 2); // both edges belong to the upper row
    EXPECT_EQ(f.List.Row_At(0, 151), 3);
    // A point above the list belongs to no row and gives 0.
    EXPECT_EQ(f.List.Row_At(0, 99), 0);
    EXPECT_EQ(f.List.Visible_Row_Count(), 3);
}

TEST(DC_List, Rows_Are_Measured_On_The_Canvas) {
    TList_Fixture f;
    // Font 5 is the built-in one: 10 high, 5 pixels a character.
    f.List.Add_Row("one line", "", 0);
    EXPECT_EQ(f.List.Row_Height(1), 10);
    EXPECT_EQ(f.List.Line_Height(1), 10);
    // 268 pixels for words of 50: five words a line, twelve words three lines.
    std::string words;
    for (int i = 0; i < 12; ++i)
        words += "abcdefghi ";
    // Each "abcdefghi " is 10 characters, or 50 pixels. Five words make 250 pixels and fit in 268,
    // but six do not, so twelve words wrap as 5, 5 and 2, giving three lines of 14.
    f.List.Add_Row_Wrapped(words, "", 0, 14);
    EXPECT_EQ(f.List.Row_Height(2), 3 * 14);
    EXPECT_EQ(f.List.Line_Height(2), 14);
    // A fixed row height overrides both the wrapped and the measured height for rows added after
    // it is set.
    f.List.f_fixed_row_height = 25;
    f.List.Add_Row_Wrapped(words, "", 0, 14);
    f.List.Add_Row_Unselectable("fixed", "", 0);
    EXPECT_EQ(f.List.Row_Height(3), 25);
    EXPECT_EQ(f.List.Row_Height(4), 25);
    EXPECT_TRUE(f.List.Row_Selectable(3));
    EXPECT_FALSE(f.List.Row_Selectable(4));
    f.List.Clear();
    EXPECT_EQ(f.List.Row_Count(), 0);
    EXPECT_EQ(f.List.Top_Row(), 1);
}

// 20 rows plus an unselectable 21st. With 40-pixel rows from y 100, y 185 falls in row 3 and y 105
// in row 1.
TEST(DC_List, Releases_Select_Page_And_Call_Back) {
    TList_Fixture f(20);
    f.List.Add_Row_Unselectable("Heading", "", 40);
    std::vector<std::string> calls;
    f.List.f_on_select = [&](const std::string& Name, int32_t Row, const std::string& S1,
                             const std::string& S2) {
        calls.push_back(Name + " select " + std::to_string(Row) + " " + S1 + "/" + S2);
    };
    f.List.f_on_right_click = [&](const std::string&, int32_t Row, const std::string&,
                                  const std::string&) {
        calls.push_back("right " + std::to_string(Row));
    };
    f.List.f_on_mouse_up = [&](TMouse_Button, TShift_State, int32_t, int32_t Y, bool) {
        calls.push_back("up " + std::to_string(Y));
    };
    f.Release(TMouse_Button::Left, 150, 185); // row 3
    EXPECT_EQ(f.List.Selected_Row(), 3);
    f.Release(TMouse_Button::Right, 150, 105);
    EXPECT_EQ(f.List.Selected_Row(), 3); // a right click selects nothing
    f.Release(TMouse_Button::Left, 150, 185, true);
    f.Release(TMouse_Button::Left, 150, 400); // outside
    // Neither the cancelled release nor the release outside the list leaves any call, and a right
    // click reports its row without selecting it.
    EXPECT_EQ(calls, (std::vector<std::string>{"List select 3 Row 3/second 3", "up 185", "right 1",
                                               "up 105"}));

    // The strip pages: below the thumb down, above it up; the buttons are children.
    calls.clear();
    // x 390 is on the strip. With the thumb at the top, a release below it pages down by the five
    // visible rows, giving top row 6.
    f.Release(TMouse_Button::Left, 390, 250);
    EXPECT_EQ(f.List.Top_Row(), 6);
    // With 16 rows of range and a 120-pixel track, top row 6 puts the thumb near 127 + 37, so y
    // 130 is above it and pages back to row 1.
    f.Release(TMouse_Button::Left, 390, 130); // the thumb is lower now
    EXPECT_EQ(f.List.Top_Row(), 1);
    f.Release(TMouse_Button::Left, 390, 110); // on the up button: no paging
    EXPECT_EQ(f.List.Top_Row(), 1);
    EXPECT_EQ(calls.size(), 3u);

    // The unselectable row at the end neither selects nor sounds...
    f.List.Scroll_Down(100);
    // Scrolling clamps the top row at 21 - 5 + 1 = 17, which puts row 21 at y 260-300.
    EXPECT_EQ(f.List.Top_Row(), 17);
    f.Release(TMouse_Button::Left, 150, 285);
    EXPECT_EQ(f.List.Selected_Row(), 3);
    // ...unless any click is taken, empty rows included.
    f.List.f_on_click_any = [&](const std::string&, int32_t Row, const std::string& S1,
                                const std::string&) {
        calls.push_back("any " + std::to_string(Row) + " " + S1);
    };
    f.Release(TMouse_Button::Left, 150, 285);
    f.List.Clear();
    f.Release(TMouse_Button::Left, 150, 120);
    EXPECT_EQ(calls.back(), "up 120");
    // After Clear, the click reaches no row, and the any-click callback gets row 0 with empty
    // strings before the mouse-up call.
    EXPECT_EQ(calls[calls.size() - 2], "any 0 ");
    EXPECT_EQ(calls[calls.size() - 4], "any 21 Heading");
}

TEST(DC_List, The_Wheel_Scrolls_By_The_Desktop_Lines) {
    TList_Fixture f(20);
    // A wheel delta of -120 scrolls down three rows, from 1 to 4. The wheel is taken while the
    // list is visible and has rows, and refused when it is hidden or empty.
    EXPECT_TRUE(f.List.Mouse_Wheel(0, -120, 150, 150));
    EXPECT_EQ(f.List.Top_Row(), 4);
    EXPECT_TRUE(f.List.Mouse_Wheel(0, 120, 150, 150));
    EXPECT_EQ(f.List.Top_Row(), 1);
    EXPECT_TRUE(f.List.Mouse_Wheel(0, 0, 150, 150));
    f.List.Set_Visible(false);
    EXPECT_FALSE(f.List.Mouse_Wheel(0, -120, 150, 150));
    TList_Fixture empty;
    EXPECT_FALSE(empty.List.Mouse_Wheel(0, -120, 150, 150));
}

// The ninth row is unselectable. After one step the visible rows are 2 to 6, and the release at y
// 150 selects row 3.
TEST(DC_List, Drawing_Queues_The_Visible_Rows_And_Fills_The_Hover_Row) {
    TList_Fixture f(8);
    f.List.Add_Row_Unselectable("never lit", "", 40);
    f.List.f_selected_colour = Make_Color(0, 255, 0);
    f.List.f_row_colour = Make_Color(200, 200, 200);
    f.List.f_highlight = Display_Object->Get_Surface_Pixel(10, 20, 30);
    f.List.f_background = Display_Object->Get_Surface_Pixel(1, 2, 3);
    f.List.Scroll_Down(1);
    f.Release(TMouse_Button::Left, 150, 150); // row 3
    f.List.f_mouse_over = true;
    f.List.f_mouse_x = 150;
    f.List.f_mouse_y = 190; // row 4
    f.List.Draw();
    ASSERT_EQ(f.Window.Text_Count(), 5);
    for (int32_t i = 1; i <= 5; ++i) {
        const TText_To_Draw_Rec& t = f.Window.Text_Entry(i);
        EXPECT_EQ(t.Text, "Row " + std::to_string(i + 1));
        EXPECT_EQ(t.X, 104);
        EXPECT_EQ(t.Y, 100 + 40 * (i - 1));
        // Only the selected row 3, which is the second queued entry, gets the selected colour.
        EXPECT_EQ(t.Colour, i == 2 ? Make_Color(0, 255, 0) : Make_Color(200, 200, 200)) << i;
    }
    EXPECT_EQ(f.List.Hover_Row(), 4);
    EXPECT_EQ(f.List.Highlighted_Row(), 4);
    EXPECT_EQ(f.Canvas_Pixel(150, 190), Make_Color(10, 20, 30));
    EXPECT_EQ(f.Canvas_Pixel(150, 160), Make_Color(1, 2, 3));
    // The hover row at y 190, row 4, is filled with the highlight pixel. Other rows are filled
    // with the background pixel, and so is the strip.
    EXPECT_EQ(f.Canvas_Pixel(373, 160), Make_Color(1, 2, 3)); // the strip is filled too

    // Wrapped rows go into their rectangles, with a shadow first when asked.
    f.Window.Clear_Text_Queue();
    f.List.f_wrap = true;
    f.List.f_shadow = true;
    f.List.f_shadow_colour = Make_Color(0, 0, 1);
    f.List.f_mouse_over = false;
    f.List.Draw();
    // Each of the five rows is queued twice, as a shadow and then the row itself. The shadow is
    // shifted one pixel right and down, and is one pixel wider and taller than the 268 x 40 row
    // rectangle.
    ASSERT_EQ(f.Window.Text_Count(), 10);
    const TText_To_Draw_Rec& shadow = f.Window.Text_Entry(1);
    const TText_To_Draw_Rec& row = f.Window.Text_Entry(2);
    EXPECT_EQ(shadow.Kind, Text_In_Rect);
    EXPECT_EQ(shadow.X, 105);
    EXPECT_EQ(shadow.Y, 101);
    EXPECT_EQ(shadow.Width, 272 - 4 + 1);
    EXPECT_EQ(shadow.Height, 41);
    EXPECT_EQ(shadow.Colour, Make_Color(0, 0, 1));
    EXPECT_EQ(row.Width, 268);
    EXPECT_EQ(row.Height, 40);
    EXPECT_EQ(row.Colour, Make_Color(200, 200, 200));
}
