/*
 * Tests the list dialog drawn on a fixed-metric canvas that records each text and bitmap instead
 * of drawing, so positions and wrapping follow from character counts. Show_List fills and measures
 * the rows, Paint records the picture, and the mouse and key calls drive the four buttons, in
 * order choose, cancel, scroll up and scroll down, whose states read 0 normal, 1 hover, 2 pressed
 * and 3 disabled. The fixture's dialog starts fresh for each test, and tests that need another
 * dialog build one locally.
 */
#include "Test_Support.h"
#include "core/errors/Errors.h"
#include "media/canvas/Fixed_Metric_Canvas.h"
#include "media/display/Dlg_List.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// The fixed canvas measures the list font (height -13) as 6 pixels a
// character and 13 a line: 22 one-line rows fit the 298-pixel grid.
struct Dlg_List_Window : ::testing::Test {
    TSample_Game_Data Data;
    TFixed_Metric_Canvas Canvas;
    TDlg_List Dialog;

    static TString_List Numbered(int N) {
        TString_List lines;
        for (int i = 0; i < N; ++i) lines.push_back("Line " + std::to_string(i));
        return lines;
    }
    // Presses and releases 5 pixels inside the button's top-left corner, so both land on the
    // button and count as a click.
    void Click(int32_t Button) {
        const TDlg_List_Button_Layout b = Dialog.Get_Button_Layout(Button);
        Dialog.Mouse_Down(b.Left + 5, b.Top + 5);
        Dialog.Mouse_Up(b.Left + 5, b.Top + 5);
    }
    // The four states in button order, so one comparison checks all of them.
    std::vector<int32_t> States() const {
        return {Dialog.Button_State(1), Dialog.Button_State(2), Dialog.Button_State(3),
                Dialog.Button_State(4)};
    }
    // The first recorded text equal to Text, or null; tests clear the records first when they need
    // only one paint.
    const TFixed_Metric_Canvas::TText_Item* Drawn(const std::string& Text) const {
        for (const auto& t : Canvas.Texts)
            if (t.Text == Text) return &t;
        return nullptr;
    }
};
} // namespace

TEST_F(Dlg_List_Window, Rows_Are_Word_Wrapped_To_The_Grid_And_Measured_In_The_List_Font) {
    const std::string long_words(40, 'w'); // 240 pixels: two fit no line of 396
    const std::string one_word(150, 'x');  // 900 pixels: broken inside the word
    // At 6 pixels a character a grid line holds 66: two 240-pixel words with a space need 486 and
    // wrap to two lines, and 150 characters need three lines.
    Dialog.Show_List(Canvas, {"short", long_words + " " + long_words, one_word, ""}, "Title", 0);
    ASSERT_EQ(Dialog.Row_Count(), 4);
    EXPECT_EQ(Dialog.Row_Height(0), 13);
    EXPECT_EQ(Dialog.Row_Height(1), 26);
    EXPECT_EQ(Dialog.Row_Height(2), 39);
    EXPECT_EQ(Dialog.Row_Height(3), 13); // an empty line keeps its row
    EXPECT_THROW(Dialog.Row_Height(4), ERange_Error);

    // Dropped so that only the texts of this paint are searched.
    Canvas.Clear_Records();
    Dialog.Paint(Canvas);
    const auto* first = Drawn(long_words);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->X, TDlg_List::Grid_Left);
    // The first row is one line high, so the second row starts 13 pixels below the grid top.
    EXPECT_EQ(first->Y, TDlg_List::Grid_Top + 13);
    // The wrapped line's second half starts the next line; the blank between goes.
    EXPECT_EQ(std::count_if(Canvas.Texts.begin(), Canvas.Texts.end(),
                            [&](const auto& t) { return t.Text == long_words; }),
              2);
    // Row 0 is the current row after Show_List with row 0.
    EXPECT_EQ(Drawn("short")->Font.Color, Color_Green); // the current row
    EXPECT_EQ(first->Font.Color, Color_White);
    EXPECT_EQ(first->Font.Height, -13);
}

TEST_F(Dlg_List_Window, Title_And_Captions_Are_Centred_And_Captions_Follow_A_Pressed_Button) {
    ASSERT_TRUE(Dialog.Load_Skin());
    Dialog.Show_List(Canvas, Numbered(3), "Data File Errors", 0);
    Dialog.Paint(Canvas);
    const auto* title = Drawn("Data File Errors"); // 16 characters, 96 wide, 13 high
    ASSERT_NE(title, nullptr);
    // Centred on 129, 12: 16 characters at 6 pixels are 96 wide and 13 high, so half of each is
    // taken off.
    EXPECT_EQ(title->X, 129 - 48);
    EXPECT_EQ(title->Y, 12 - 6);
    EXPECT_EQ(title->Font.Name, "Trebuchet MS");
    EXPECT_EQ(title->Brush, TBrush_Style::Clear);
    // Main font 3 is the default font, height 10: "OK" is 10 wide and 10 high.
    const auto* ok = Drawn("OK");
    ASSERT_NE(ok, nullptr);
    // The choose button's left is 259 and its half width 48; half of "OK"'s 10 pixels is taken off
    // and 1 added.
    EXPECT_EQ(ok->X, 259 + 48 - 5 + 1);
    // Button top 351 plus half its 30-pixel height, less half the caption height.
    EXPECT_EQ(ok->Y, 351 + 15 - 5);
    ASSERT_NE(Drawn("Cancel"), nullptr);

    // Presses choose; a pressed button's caption moves 2 pixels right and down.
    Dialog.Mouse_Down(300, 360);
    Canvas.Clear_Records();
    Dialog.Paint(Canvas);
    EXPECT_EQ(Drawn("OK")->X, 259 + 48 - 5 + 1 + 2);
    EXPECT_EQ(Drawn("OK")->Y, 351 + 15 - 5 + 2);
    // Each button is its state's cell of its strip, magenta see-through.
    ASSERT_EQ(Canvas.Bitmaps.size(), 5u);
    EXPECT_EQ(Canvas.Bitmaps[0].Source, (TRect{0, 0, Dialog.Client_Width(), Dialog.Client_Height()}));
    // Cells are stacked by state: the pressed choose cell starts at 2 × 30 = 60, and the disabled
    // scroll-up cell at 3 × 26 = 78.
    EXPECT_EQ(Canvas.Bitmaps[1].Source, (TRect{96, 60, 192, 90})); // choose, pressed
    EXPECT_EQ(Canvas.Bitmaps[2].Source, (TRect{96, 0, 192, 30}));  // cancel, normal
    EXPECT_EQ(Canvas.Bitmaps[3].Source, (TRect{52, 78, 78, 104})); // up, disabled
    EXPECT_EQ(Canvas.Bitmaps[4].X, 442);
    // The scroll-down button sits at the bottom of the grid: top 45 plus height 298, less its
    // 26-pixel height.
    EXPECT_EQ(Canvas.Bitmaps[4].Y, 45 + 298 - 26);
    EXPECT_EQ(Canvas.Bitmaps[1].Transparent, Color_Magenta);
    EXPECT_EQ(Canvas.Bitmaps[0].Transparent, std::nullopt);
}

TEST_F(Dlg_List_Window, Scroll_Buttons_Follow_The_Top_Row_Through_A_Scroll_To_The_End) {
    Dialog.Show_List(Canvas, Numbered(40), "T", 0);
    EXPECT_EQ(Dialog.Visible_Row_Count(), 22);
    // At the top only scroll up is disabled.
    EXPECT_EQ(States(), (std::vector<int32_t>{0, 0, 3, 0}));
    Click(TDlg_List::Scroll_Down_Button);
    EXPECT_EQ(Dialog.Top_Row(), 1);
    EXPECT_EQ(States(), (std::vector<int32_t>{0, 0, 0, 0}));
    for (int i = 0; i < 30; ++i) Click(TDlg_List::Scroll_Down_Button);
    // Clicks past the end stop at top row 18, where the last 22 rows fill the grid.
    EXPECT_EQ(Dialog.Top_Row(), 40 - 22);
    EXPECT_EQ(States(), (std::vector<int32_t>{0, 0, 0, 3}));
    // The wheel scrolls up by its count, 18 to 16, and reports that it was handled.
    EXPECT_TRUE(Dialog.Mouse_Wheel(2));
    EXPECT_EQ(Dialog.Top_Row(), 16);
    EXPECT_FALSE(Dialog.Closed());

    Dialog.Show_List(Canvas, Numbered(22), "T", 0);
    // Exactly 22 lines fit, so both scroll buttons are disabled; an empty list is the same and has
    // no current row.
    EXPECT_EQ(States(), (std::vector<int32_t>{0, 0, 3, 3}));
    Dialog.Show_List(Canvas, {}, "T", 0);
    EXPECT_EQ(States(), (std::vector<int32_t>{0, 0, 3, 3}));
    EXPECT_EQ(Dialog.Row(), -1);
}

TEST_F(Dlg_List_Window, Mouse_Presses_Hovers_And_Only_A_Release_Inside_Clicks) {
    Dialog.Show_List(Canvas, Numbered(40), "T", 0);
    const TDlg_List_Button_Layout choose = Dialog.Get_Button_Layout(TDlg_List::Choose_Button);
    // The edges belong to the button.
    EXPECT_TRUE(Dialog.Mouse_Move(choose.Left + choose.Width, choose.Top + choose.Height));
    EXPECT_EQ(States(), (std::vector<int32_t>{1, 0, 3, 0}));
    // Moving within the button already hovered changes nothing and returns false.
    EXPECT_FALSE(Dialog.Mouse_Move(choose.Left, choose.Top));
    EXPECT_TRUE(Dialog.Mouse_Down(choose.Left, choose.Top));
    EXPECT_EQ(States(), (std::vector<int32_t>{2, 0, 3, 0}));
    // A pressed button stays pressed while the mouse wanders off...
    EXPECT_FALSE(Dialog.Mouse_Move(5, 5));
    EXPECT_EQ(States(), (std::vector<int32_t>{2, 0, 3, 0}));
    // ...and a release outside only resets it.
    EXPECT_TRUE(Dialog.Mouse_Up(5, 5));
    EXPECT_EQ(States(), (std::vector<int32_t>{0, 0, 3, 0}));
    EXPECT_FALSE(Dialog.Closed());
    // A disabled button ignores the mouse.
    const TDlg_List_Button_Layout up = Dialog.Get_Button_Layout(TDlg_List::Scroll_Up_Button);
    Dialog.Mouse_Down(up.Left + 1, up.Top + 1);
    Dialog.Mouse_Up(up.Left + 1, up.Top + 1);
    EXPECT_EQ(Dialog.Button_State(TDlg_List::Scroll_Up_Button), Button_Disabled);
    EXPECT_EQ(Dialog.Top_Row(), 0);
    // Buttons are numbered 1 to 4; 5 throws.
    EXPECT_THROW(Dialog.Get_Button_Layout(5), ERange_Error);
}

TEST_F(Dlg_List_Window, Choosing_Gives_The_Current_Row_And_Cancelling_Gives_None) {
    Dialog.Show_List(Canvas, Numbered(40), "T", 3);
    Click(TDlg_List::Choose_Button);
    EXPECT_TRUE(Dialog.Closed());
    EXPECT_EQ(Dialog.Chosen_Row(), 3);
    EXPECT_EQ(Dialog.Chosen_Text(), "Line 3");

    TDlg_List cancelled;
    cancelled.Show_List(Canvas, Numbered(40), "T", 3);
    // Cancelling closes with no row and no text.
    cancelled.Button_Clicked(TDlg_List::Cancel_Button);
    EXPECT_TRUE(cancelled.Closed());
    EXPECT_EQ(cancelled.Chosen_Row(), -1);
    EXPECT_EQ(cancelled.Chosen_Text(), "");

    TDlg_List empty;
    empty.Show_List(Canvas, {}, "T", 0);
    // Enter on an empty list closes with no row chosen.
    EXPECT_TRUE(empty.Key_Press(TDlg_List_Key::Enter));
    EXPECT_TRUE(empty.Closed());
    EXPECT_EQ(empty.Chosen_Row(), -1);
}

TEST_F(Dlg_List_Window, The_Current_Row_Moves_By_Click_And_Keys_And_Stays_In_View) {
    Dialog.Show_List(Canvas, Numbered(40), "T", 30); // scrolled so row 30 is the last seen
    EXPECT_EQ(Dialog.Row(), 30);
    // Scrolled so row 30 is the last of the 22 seen: top row 30 - 21 = 9.
    EXPECT_EQ(Dialog.Top_Row(), 30 - 21);
    TDlg_List past_end;
    past_end.Show_List(Canvas, Numbered(5), "T", 5);
    // A starting row past the last, 5 of rows 0..4, falls back to row 0.
    EXPECT_EQ(past_end.Row(), 0);

    EXPECT_TRUE(Dialog.Key_Press(TDlg_List_Key::End));
    EXPECT_EQ(Dialog.Row(), 39);
    EXPECT_EQ(Dialog.Button_State(TDlg_List::Scroll_Down_Button), Button_Disabled);
    // Down on the last row cannot move and returns false.
    EXPECT_FALSE(Dialog.Key_Press(TDlg_List_Key::Down));
    EXPECT_TRUE(Dialog.Key_Press(TDlg_List_Key::Home));
    EXPECT_EQ(Dialog.Top_Row(), 0);
    EXPECT_TRUE(Dialog.Key_Press(TDlg_List_Key::Page_Down));
    // From the top, Page_Down moves to the last visible row, 0 + 21.
    EXPECT_EQ(Dialog.Row(), 21);
    // Row 2 of the grid is 26..38 pixels below its top.
    EXPECT_TRUE(Dialog.Mouse_Down(TDlg_List::Grid_Left + 10, TDlg_List::Grid_Top + 30));
    EXPECT_EQ(Dialog.Row(), 2);
    // Right of the single column there is no row.
    EXPECT_EQ(Dialog.Row_At(TDlg_List::Grid_Left + TDlg_List::Column_Width, 50), -1);
    Dialog.Key_Press(TDlg_List_Key::Escape);
    EXPECT_EQ(Dialog.Chosen_Row(), -1);
}

TEST_F(Dlg_List_Window, A_Missing_Skin_Leaves_A_Plain_Window_That_Still_Shows_The_Lines) {
    ASSERT_TRUE(Dialog.Load_Skin());
    // The default skin files load and give a 480-pixel client width.
    EXPECT_EQ(Dialog.Client_Width(), 480);
    TTemp_Folder folder;
    const std::string background = Path_Settings->Get_Dlg_List_Bitmap();
    // One missing button strip fails the whole skin and leaves the dialog unskinned.
    EXPECT_FALSE(Dialog.Load_Skin(background, folder.Path() + "none.bmp",
                                  Path_Settings->Get_Buttons_Arrows_Bitmap()));
    EXPECT_FALSE(Dialog.Skinned());
    // A file holding only the two-byte "BM" is no bitmap, and the dialog falls back to its plain
    // size.
    EXPECT_FALSE(Dialog.Load_Skin(folder.Write("bad.bmp", "BM"), background, background));
    EXPECT_EQ(Dialog.Client_Width(), TDlg_List::Plain_Width);
    EXPECT_EQ(Dialog.Client_Height(), TDlg_List::Plain_Height);

    Dialog.Show_List(Canvas, {"first error", "second error"}, "Data File Errors", 0);
    Dialog.Paint(Canvas);
    // Unskinned, the dialog draws no bitmaps but still draws every text, the Cancel caption
    // included.
    EXPECT_TRUE(Canvas.Bitmaps.empty());
    EXPECT_NE(Drawn("first error"), nullptr);
    EXPECT_NE(Drawn("second error"), nullptr);
    EXPECT_NE(Drawn("Data File Errors"), nullptr);
    EXPECT_NE(Drawn("Cancel"), nullptr);
}
