/*
 * Tests the display controls on the display fixture: TDC_Button sizes, click rules, auto-repeat
 * and sheet image rectangles; TDC_Text_Button caption fitting, placement and colour; and
 * TDC_EditText keys, focus, scrolling, masking and cursor blinking. The fixtures put one button or
 * edit box inside an 800 by 600 window. Drawn captions are read back from the window's queued text
 * entries, and the cursor from screen pixels. Text widths follow the fixed-metric canvas, where a
 * character is half the font height wide.
 */
#include "Display_Fixture.h"
#include "core/errors/Errors.h"
#include "media/display/DC_EditText.h"
#include "media/display/DC_Text_Button.h"
#include "media/display/Display_Tick.h"

#include <gtest/gtest.h>

namespace {
struct TClick_Record {
    std::string Name;
    // Middle is never pressed in these tests, so a record still holding it was not filled by a
    // click.
    TMouse_Button Button = TMouse_Button::Middle;
};

// A window holding one button, clicks recorded.
struct TButton_Fixture : TDisplay_Fixture {
    TButton_Fixture() {
        Window.Set_Bounds("Window", 0, 0, 800, 600, false);
        Window.Set_Visible(true);
        Button.Set_Button_Type(1);
        Button.Set_Position("Window.Button", 100, 200);
        Button.Set_Visible(true);
        // The handler receives the full dotted name given to Set_Position, plus the button that
        // was used.
        Button.f_on_click = [this](const std::string& Name, TMouse_Button B, TShift_State) {
            Clicks.push_back({Name, B});
        };
        // As a child of the window, the button is driven by the window's TimerFired, as the
        // auto-repeat test relies on.
        Window.Add_Child_Control(&Button);
    }
    TDisplay_Class Window{&DX, nullptr, Display_Kind_Window};
    TDC_Button Button{&DX, nullptr};
    std::vector<TClick_Record> Clicks;
};
} // namespace

TEST(DC_Button, Types_Give_Image_Sizes_And_Out_Of_Range_Types_Raise) {
    TDisplay_Fixture f;
    const struct {
        int32_t Type, Width, Height;
    } cases[] = {{1, 96, 30}, {2, 22, 11}, {3, 196, 30}, {4, 30, 30},   {5, 26, 26},  {6, 38, 38},
                 {7, 34, 48}, {8, 27, 21}, {9, 22, 22},  {10, 128, 30}, {11, 160, 30}};
    // Standard types 1 to 11 each set a fixed image size. Set_Position with only x and y keeps
    // that size.
    for (const auto& c : cases) {
        TDC_Button b(&f.DX, nullptr);
        b.Set_Button_Type(c.Type);
        b.Set_Position("B", 5, 6);
        EXPECT_EQ(b.Width(), c.Width) << c.Type;
        EXPECT_EQ(b.Height(), c.Height) << c.Type;
    }
    TDC_Button b(&f.DX, nullptr);
    b.Set_Button_Type(5);
    b.Set_Button_Type(12); // not standard: the size stays
    EXPECT_EQ(b.Get_Width(), 26);
    // 256 raises ERange_Error, while 12 is accepted quietly.
    EXPECT_THROW(b.Set_Button_Type(256), ERange_Error);
}

TEST(DC_Button, Only_A_Press_And_Release_On_The_Live_Button_Clicks) {
    // The type-1 button at x 100 is 96 wide, so its columns run from 100 to 195. Then x 99 is just
    // left of it and 197 just right of it, and y 210 lies within its 30 rows from 200.
    const struct {
        const char* Case;
        int32_t Down_X, Up_X;
        bool Enabled, Visible, Cancelled, Clicks;
    } cases[] = {
        {"press and release inside", 110, 190, true, true, false, true},
        {"press starts outside", 99, 110, true, true, false, false},
        {"release outside", 110, 197, true, true, false, false},
        {"disabled", 110, 110, false, true, false, false},
        {"invisible", 110, 110, true, false, false, false},
        {"cancelled", 110, 110, true, true, true, false},
    };
    for (const auto& c : cases) {
        TButton_Fixture f;
        f.Button.Set_Enabled(c.Enabled);
        f.Button.Set_Visible(c.Visible);
        // Both the press and the release use Right, and the recorded click must carry it.
        f.Button.Mouse_Down(TMouse_Button::Right, 0, c.Down_X, 210);
        f.Button.Mouse_Up(TMouse_Button::Right, 0, c.Up_X, 210, c.Cancelled);
        EXPECT_EQ(f.Clicks.size(), c.Clicks ? 1u : 0u) << c.Case;
        if (c.Clicks) {
            EXPECT_EQ(f.Clicks[0].Name, "Window.Button");
            EXPECT_EQ(f.Clicks[0].Button, TMouse_Button::Right);
        }
        // Whatever the case, the release leaves the button unpressed.
        EXPECT_FALSE(f.Button.Pressed()) << c.Case;
    }
}

// Each TimerFired(50) counts as one tick of 50 ms. The clicks at 11, 14, 17 and 20 show a long
// first wait: tick 10 reaches exactly 500 ms without a click, and tick 11 at 550 ms clicks. After
// that a click comes every third tick.
TEST(DC_Button, A_Held_Auto_Repeat_Button_Clicks_At_Tick_11_Then_Every_Third) {
    TButton_Fixture f;
    f.Button.f_auto_repeat = true;
    f.Button.Mouse_Down(TMouse_Button::Left, 0, 110, 210);
    std::vector<int> clicked_at;
    for (int tick = 1; tick <= 20; ++tick) {
        const size_t before = f.Clicks.size();
        f.Window.TimerFired(50);
        if (f.Clicks.size() > before) clicked_at.push_back(tick);
    }
    EXPECT_EQ(clicked_at, (std::vector<int>{11, 14, 17, 20}));
    // A new press starts the long wait again.
    f.Button.Mouse_Up(TMouse_Button::Left, 0, 110, 210, false);
    // The release over the button adds its own click, the fifth after the four repeats.
    EXPECT_EQ(f.Clicks.size(), 5u);
    f.Button.Mouse_Down(TMouse_Button::Left, 0, 110, 210);
    // Repeat_Interval is back to 500 right after a new press.
    EXPECT_EQ(f.Button.Repeat_Interval(), 500);
    // Without auto-repeat a held button never clicks by itself.
    f.Button.f_auto_repeat = false;
    for (int tick = 0; tick < 20; ++tick)
        f.Window.TimerFired(50);
    EXPECT_EQ(f.Clicks.size(), 5u);
}

// The sheet rectangles follow the button's size. For type 1 (96 by 30), sprite 2 starts at x 192,
// and the state picks the row: over y 30, pressed y 60, disabled y 90. Type 12 has no standard
// size and gives an empty rectangle.
TEST(DC_Button, Button_Images_Come_From_The_State_Row_Of_The_Sheet) {
    TDisplay_Fixture f;
    TDisplay_Object& d = *Display_Object;
    const struct {
        int32_t Type, Sprite;
        bool Over, Down, Disabled, Layout_A;
        TRect Rect;
    } cases[] = {
        {1, 0, false, false, false, false, {0, 0, 96, 30}},
        {1, 2, true, false, false, false, {192, 30, 288, 60}},
        {1, 1, true, true, false, false, {96, 60, 192, 90}},
        {1, 1, true, true, true, false, {96, 90, 192, 120}}, // disabled wins over pressed
        {7, 30, false, false, false, true, {170, 192, 204, 240}},
        {7, 30, false, true, false, false, {340, 288, 374, 336}},
        {8, 20, true, false, false, false, {54, 105, 81, 126}},
        {12, 0, false, false, false, false, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Sheet_Layout_A is set before each call because the rectangle for the same type and
        // sprite depends on it, as the two type-7 cases show.
        d.Sheet_Layout_A = c.Layout_A;
        EXPECT_EQ(d.Button_Image_Rect(c.Type, c.Sprite, c.Over, c.Down, c.Disabled), c.Rect)
            << c.Type << "/" << c.Sprite;
    }
    const struct {
        int32_t Type, Sprite, Offset;
    } offsets[] = {{1, 0, 28},  {1, 1, 22},  {1, 2, 0}, {3, 5, 38},
                   {10, 1, 22}, {11, 0, 28}, {5, 0, 0}, {99, 0, 0}};
    // Types and sprites not listed, such as type 5 or 99, give a text offset of 0.
    for (const auto& o : offsets)
        EXPECT_EQ(TDisplay_Object::Get_Text_Offset(o.Type, o.Sprite), o.Offset) << o.Type;
}

TEST(DC_Text_Button, Captions_Are_Fitted_Placed_And_Queued_On_The_Window) {
    // Font 3 is the built-in one (height +10): 5 pixels a character, 10 high.
    const struct {
        const char* Case;
        int32_t Sprite, Margin;
        bool Left, Right, Mouse_Down;
        int32_t Queued_X, Queued_Y;
    } cases[] = {
        {"centred, first sprite", 0, 0, false, false, false, 100 + 48 - 5 + 1 - 4, 200 + 15 - 5},
        {"centred, second sprite", 1, 0, false, false, false, 100 + 48 - 5 + 1, 200 + 15 - 5},
        {"pressed", 1, 0, false, false, true, 100 + 48 - 5 + 1 + 1, 200 + 15 - 5 + 1},
        {"left", 1, 6, true, false, false, 106, 210},
        {"right", 1, 6, false, true, false, 100 + 96 - 6 - 10, 210},
    };
    // "OK" is 10 wide and 10 high in the built-in font. Centred, x is 100 + 48 - 5 + 1 and y is
    // 200 + 15 - 5. The first sprite moves x 4 left, and pressing moves both x and y 1 further.
    // Left alignment starts at the margin (106), and right alignment ends the text the margin
    // before the right edge: 196 - 6 - 10.
    for (const auto& c : cases) {
        TDisplay_Fixture f;
        TDisplay_Class window(&f.DX, nullptr, Display_Kind_Window);
        TDC_Text_Button b(&f.DX, nullptr);
        b.Set_Button_Type(1);
        b.Set_Sprite(c.Sprite);
        b.f_caption_margin = c.Margin;
        b.f_align_left = c.Left;
        b.f_align_right = c.Right;
        b.Set_Caption("OK");
        b.Set_Position("B", 100, 200);
        b.Set_Visible(true);
        b.f_mouse_down = c.Mouse_Down;
        window.Add_Child_Control(&b);
        // Draw queues the caption on the parent window, and Text_Entry reads that queue back from
        // 1.
        b.Draw();
        ASSERT_EQ(window.Text_Count(), 1) << c.Case;
        EXPECT_EQ(window.Text_Entry(1).X, c.Queued_X) << c.Case;
        EXPECT_EQ(window.Text_Entry(1).Y, c.Queued_Y) << c.Case;
        EXPECT_EQ(window.Text_Entry(1).Text, "OK");
        EXPECT_EQ(window.Text_Entry(1).Colour, Color_White) << c.Case;
    }
}

TEST(DC_Text_Button, A_Long_Caption_Shrinks_And_A_Disabled_One_Turns_Grey) {
    TDisplay_Fixture f;
    TDisplay_Class window(&f.DX, nullptr, Display_Kind_Window);
    TDC_Text_Button b(&f.DX, nullptr);
    b.Set_Button_Type(1);
    b.Set_Position("B", 0, 0);
    b.Set_Caption("Twenty letters here.");
    // 96 - 28 = 68 pixels: 20 letters fit at height 7 (3 pixels each).
    EXPECT_EQ(b.Caption_Height(), 7);
    b.Set_Caption("TWENTY LETTERS HERE."); // case alone is no change
    EXPECT_EQ(b.Caption(), "Twenty letters here.");
    window.Add_Child_Control(&b);
    // A disabled caption is queued in grey 128, 128, 128 at the shrunk height of 7. With
    // f_keep_look set, the next draw queues white again, as the second entry.
    b.Set_Enabled(false);
    b.Draw();
    EXPECT_EQ(window.Text_Entry(1).Colour, Make_Color(128, 128, 128));
    EXPECT_EQ(window.Text_Entry(1).Font_Height, 7);
    b.f_keep_look = true;
    b.Draw();
    EXPECT_EQ(window.Text_Entry(2).Colour, Color_White);
}

namespace {
struct TEdit_Fixture : TDisplay_Fixture {
    TEdit_Fixture() {
        Window.Set_Bounds("Window", 0, 0, 800, 600, false);
        Edit.Set_Position("Edit", 10, 20, 100, 19);
        Edit.Set_Visible(true);
        Window.Add_Child_Control(&Edit);
        Edit.Give_Focus();
    }
    // Each key's answer is ANDed into the result, so one refused key makes the whole result false.
    bool Type(const std::string& Keys) {
        bool all = true;
        for (char k : Keys)
            all = Edit.Key_Press(k) && all;
        return all;
    }
    bool Press(uint16_t Key) { return Edit.Key_Down(Key); }
    TDisplay_Class Window{&DX, nullptr, Display_Kind_Window};
    TDC_EditText Edit{&DX, nullptr};
};
} // namespace

TEST(DC_EditText, Typing_Edits_At_The_Cursor) {
    TEdit_Fixture f;
    EXPECT_TRUE(f.Type("12"));
    // Cursor keys answer false even though they move the cursor. Back and Delete answer true only
    // when they remove a character.
    EXPECT_TRUE(f.Press(Key_Home) == false);
    EXPECT_TRUE(f.Type("7"));
    EXPECT_EQ(f.Edit.Text(), "712");
    EXPECT_EQ(f.Edit.Cursor_Pos(), 1);
    EXPECT_TRUE(f.Edit.f_changed);
    f.Press(Key_Right);
    EXPECT_TRUE(f.Type("x"));
    EXPECT_EQ(f.Edit.Text(), "71x2");
    EXPECT_TRUE(f.Press(Key_Back));
    EXPECT_EQ(f.Edit.Text(), "712");
    EXPECT_EQ(f.Edit.Cursor_Pos(), 2);
    EXPECT_TRUE(f.Press(Key_Delete));
    EXPECT_EQ(f.Edit.Text(), "71");
    EXPECT_FALSE(f.Press(Key_Delete)); // nothing after the cursor
    EXPECT_FALSE(f.Press(Key_End));
    EXPECT_EQ(f.Edit.Cursor_Pos(), 2);
    f.Press(Key_Home);
    EXPECT_FALSE(f.Press(Key_Left));
    EXPECT_EQ(f.Edit.Cursor_Pos(), 0);
    EXPECT_FALSE(f.Press(Key_Back)); // nothing before the cursor
    f.Press(Key_End);
    f.Press(Key_Right);
    EXPECT_EQ(f.Edit.Cursor_Pos(), 2);
    // Code 65 sent through Key_Down is not handled; the tests type characters through Key_Press.
    uint16_t other = 65;
    EXPECT_FALSE(f.Edit.Key_Down(other));
    // Control characters are taken and ignored.
    EXPECT_TRUE(f.Type("\b\n\x1b\t\r"));
    EXPECT_EQ(f.Edit.Text(), "71");
}

TEST(DC_EditText, Digits_Only_And_The_Length_Limit_Drop_Characters_But_Answer_True) {
    TEdit_Fixture f;
    f.Edit.f_numeric_only = true;
    f.Edit.Set_Text("12");
    // Digits-only drops the letter but still answers true, and the text stays "12".
    EXPECT_TRUE(f.Type("a"));
    EXPECT_EQ(f.Edit.Text(), "12");
    f.Edit.f_numeric_only = false;
    f.Edit.f_max_length = 3;
    f.Edit.Set_Text("abc");
    // At the limit of 3 the "d" is dropped, and Back still deletes as usual.
    EXPECT_TRUE(f.Type("d"));
    EXPECT_EQ(f.Edit.Text(), "abc");
    EXPECT_TRUE(f.Press(Key_Back));
    EXPECT_EQ(f.Edit.Text(), "ab");
}

TEST(DC_EditText, Keys_Need_Focus_Enabled_Editable_And_Visible) {
    const struct {
        const char* Case;
        bool Focus, Enabled, Editable, Visible;
    } cases[] = {{"no focus", false, true, true, true},
                 {"disabled", true, false, true, true},
                 {"read only", true, true, false, true},
                 {"hidden", true, true, true, false}};
    for (const auto& c : cases) {
        TEdit_Fixture f;
        if (!c.Focus) f.Edit.Lose_Focus();
        f.Edit.Set_Enabled(c.Enabled);
        f.Edit.f_editable = c.Editable;
        f.Edit.Set_Visible(c.Visible);
        // Each case removes one condition. Both the typed character and Tab are refused, and the
        // text stays empty.
        EXPECT_FALSE(f.Type("a")) << c.Case;
        EXPECT_FALSE(f.Press(Key_Tab)) << c.Case;
        EXPECT_EQ(f.Edit.Text(), "") << c.Case;
    }
}

TEST(DC_EditText, Tab_And_Clicks_Move_The_Focus_Between_Boxes) {
    TEdit_Fixture f;
    TDC_EditText second(&f.DX, nullptr);
    second.Set_Position("Second", 10, 50, 100, 19);
    second.Set_Visible(true);
    f.Window.Add_Child_Control(&second);
    std::string clicked;
    second.f_on_click = [&](const std::string& Name) { clicked = Name; };
    // Tab moves the focus from the first box to the second one, the next child of the window.
    EXPECT_TRUE(f.Press(Key_Tab));
    EXPECT_TRUE(second.Has_Focus());
    EXPECT_FALSE(f.Edit.Has_Focus());
    f.Edit.Mouse_Down(TMouse_Button::Left, 0, 500, 500); // the box does not test the point
    EXPECT_TRUE(f.Edit.Has_Focus());
    EXPECT_FALSE(second.Has_Focus());
    // The point 15, 55 lies inside the second box (10 to 110 across, 50 to 69 down). The click
    // calls its f_on_click with its name and takes the focus.
    second.Mouse_Down(TMouse_Button::Left, 0, 15, 55);
    EXPECT_EQ(clicked, "Second");
    EXPECT_TRUE(second.Has_Focus());
}

TEST(DC_EditText, A_Long_Text_Shows_Its_End_And_A_Masked_One_Asterisks) {
    TEdit_Fixture f;
    // Font 15 is the built-in one: 5 pixels a character; 100 - 11 = 89 available.
    f.Edit.Set_Text(std::string(20, 'a') + "XYZ");
    EXPECT_EQ(f.Edit.Display_Text().size(), 18u); // one character past the room, as the game does
    EXPECT_EQ(f.Edit.Display_Text().substr(15), "XYZ");
    EXPECT_EQ(f.Edit.Display_Width(), 90);
    // Text_X is the box's left edge plus 3. Text_Y is the top plus half the box height (9), less
    // half the text height (5), plus 1.
    EXPECT_EQ(f.Edit.Text_X(), 13);
    EXPECT_EQ(f.Edit.Text_Y(), 20 + 9 - 5 + 1);

    TEdit_Fixture m;
    m.Edit.f_masked = true;
    m.Edit.Set_Text("secret");
    EXPECT_EQ(m.Edit.Shown_Text(), "******");
    m.Press(Key_Left);
    m.Press(Key_Left);
    // After two presses of Left the cursor sits before character 4 of 6, so it is 4 * 5 = 20
    // pixels in.
    EXPECT_EQ(m.Edit.Cursor_Offset(), 4 * 5);
    m.Edit.Draw();
    EXPECT_EQ(m.Window.Text_Entry(m.Window.Text_Count()).Text, "******");
}

TEST(DC_EditText, The_Cursor_Blinks_Every_501_Ms_Also_Across_The_Tick_Wrap) {
    // The tick source starts 256 ms before the 32-bit counter wraps, so the 501 ms step crosses
    // zero and must still count as 501.
    uint32_t now = 0xFFFFFF00u;
    Set_Display_Tick_Source([&] { return now; });
    {
        TEdit_Fixture f;
        f.Edit.Set_Text("ab");
        EXPECT_FALSE(f.Edit.Cursor_On());
        now += 500;
        f.Edit.Draw();
        EXPECT_FALSE(f.Edit.Cursor_On());
        now += 1; // 501 ms, across the wrap of the counter
        f.Edit.Draw();
        EXPECT_TRUE(f.Edit.Cursor_On());
        // The next draw fills the cursor in white just after the text.
        const uint32_t white = Display_Object->Get_Surface_Pixel(255, 255, 255);
        EXPECT_NE(f.Canvas_Pixel(f.Edit.Cursor_Left(), 25), Color_White);
        f.Edit.Draw();
        // The box's left edge (10), plus the text inset (3), plus the width of "ab" (10), less 1
        // gives column 22.
        EXPECT_EQ(f.Edit.Cursor_Left(), 10 + 3 + 10 - 1);
        EXPECT_EQ(f.Canvas_Pixel(f.Edit.Cursor_Left(), 25), Color_White) << white;
        // Columns 22 and 23 are white and column 24 is not, so the cursor is two pixels wide.
        EXPECT_EQ(f.Canvas_Pixel(f.Edit.Cursor_Left() + 1, 22), Color_White);
        EXPECT_NE(f.Canvas_Pixel(f.Edit.Cursor_Left() + 2, 25), Color_White);
    }
    // The default tick source is restored after the fixture is gone, so later tests do not read
    // this counter.
    Set_Display_Tick_Source(nullptr);
}
