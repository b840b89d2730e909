/*
 * Tests the text routines on a fixed-metric canvas that records each drawn text. They cover the
 * guards against a missing or unusable canvas, main font selection, shrinking a font to fit,
 * cutting text to a width, and wrapped drawing in a rectangle. The fixture sets the font height to
 * -10. Its destructor resets the globals the tests change (Main_Fonts, Fonts_Enabled and
 * Line_Break_Token), so each test starts from the same state.
 */
#include "core/game/Global.h"
#include "media/canvas/Fixed_Metric_Canvas.h"
#include "media/canvas/Main_Fonts.h"
#include "media/canvas/Text_Drawing.h"

#include <gtest/gtest.h>

namespace {
// A canvas at font height -10: characters 5 wide, text 10 high.
struct Text_Drawing : ::testing::Test {
    TFixed_Metric_Canvas Canvas;
    Text_Drawing() { Canvas.Font.Height = -10; }
    ~Text_Drawing() override {
        Main_Fonts.reset();
        Fonts_Enabled = true;
        Line_Break_Token.clear();
    }
    // Reduces each record to its text and position, so a case can compare them against one list.
    std::vector<std::tuple<std::string, int32_t, int32_t>> Drawn() const {
        std::vector<std::tuple<std::string, int32_t, int32_t>> drawn;
        for (const auto& t : Canvas.Texts) drawn.emplace_back(t.Text, t.X, t.Y);
        return drawn;
    }
};
using Drawn_List = std::vector<std::tuple<std::string, int32_t, int32_t>>;
} // namespace

TEST_F(Text_Drawing, Every_Routine_Does_Nothing_Without_A_Usable_Canvas) {
    TFixed_Metric_Canvas no_handle;
    no_handle.Handle = false;
    no_handle.Font.Height = -10;
    struct Case {
        const char* Name;
        TCanvas* Canvas;
        bool Enabled;
    };
    // Three ways a canvas can be unusable: a null pointer, a canvas whose Handle is false, and a
    // good canvas while fonts are turned off globally.
    for (const Case& c : {Case{"null", nullptr, true}, Case{"no handle", &no_handle, true},
                          Case{"fonts off", &Canvas, false}}) {
        SCOPED_TRACE(c.Name);
        Fonts_Enabled = c.Enabled;
        Set_Main_Font(c.Canvas, 1);
        Set_Font_Height(c.Canvas, -20);
        Set_Font_Color(c.Canvas, Color_Green);
        EXPECT_EQ(Text_Width(c.Canvas, "abc"), 0);
        EXPECT_EQ(Text_Height(c.Canvas, "abc"), 0);
        EXPECT_EQ(Text_Out(c.Canvas, 1, 2, "abc"), 0);
        EXPECT_EQ(Shrink_Font_To_Fit(c.Canvas, "abcdef", 3), 0);
        std::string rest, line;
        // With no usable canvas nothing is cut off: the whole text stays in rest and line is left
        // empty.
        Cut_Text_To_Width(c.Canvas, "abc", 100, rest, line);
        EXPECT_EQ(line, "");
        EXPECT_EQ(rest, "abc");
        EXPECT_EQ(Draw_Text_In_Rect(c.Canvas, 0, 0, false, 0, "a b c", 100, 100), 0);
    }
    // Neither canvas was touched: no text was recorded and the font still has no face and height
    // -10, despite the setter calls above.
    for (const TFixed_Metric_Canvas* c : {&Canvas, &no_handle}) {
        EXPECT_TRUE(c->Texts.empty());
        EXPECT_EQ(c->Font, (TCanvas_Font{"", -10, 0, 0}));
    }
}

TEST_F(Text_Drawing, Main_Fonts_Select_Face_Height_Style_Colour_And_A_Clear_Brush) {
    // Main_Fonts is unset here, so font number 2 comes from the built-in choice.
    Set_Main_Font(&Canvas, 2);
    EXPECT_EQ(Canvas.Font, (TCanvas_Font{"Trebuchet MS", 10, 0, Color_White}));
    EXPECT_EQ(Canvas.Brush.Style, TBrush_Style::Clear);

    Main_Fonts = std::make_unique<TMain_Font_List>();
    Main_Fonts->Fonts = {{"a.ttf", "Face A", 12, false, true, Color_Green},
                         {"b.ttf", "Face B", -9, true, true, Color_Magenta}};
    Set_Main_Font(&Canvas, 1);
    // A list height has its sign flipped: 12 becomes -12 and -9 becomes 9. The record's two flags
    // map to Font_Bold and Font_Italic.
    EXPECT_EQ(Canvas.Font, (TCanvas_Font{"Face A", -12, Font_Italic, Color_Green}));
    Set_Main_Font(&Canvas, 2);
    EXPECT_EQ(Canvas.Font, (TCanvas_Font{"Face B", 9, Font_Bold | Font_Italic, Color_Magenta}));
    // A number the list lacks selects the empty record, not the default font.
    Set_Main_Font(&Canvas, 3);
    EXPECT_EQ(Canvas.Font, (TCanvas_Font{"", 0, 0, 0}));
    // Index 0 also lies outside the 1-based list and yields the default record.
    EXPECT_EQ(Get_Main_Font(*Main_Fonts, 0), TMain_Font_Rec{});
}

TEST_F(Text_Drawing, Shrink_Font_To_Fit_Steps_Smaller_Until_The_Text_Fits_Or_Height_One) {
    struct Case {
        int32_t Start;
        int32_t Max_Width;
        int32_t Expected;
    };
    // "abcdefghij": 10 characters of half the height's size each.
    for (const Case& c : {Case{-13, 40, -9}, Case{10, 40, 9}, Case{-13, 100, -13},
                          Case{-13, 5, -1}, Case{13, 5, 1}, Case{-13, 0, -13}}) {
        SCOPED_TRACE(testing::Message() << c.Start << " in " << c.Max_Width);
        Canvas.Font.Height = c.Start;
        EXPECT_EQ(Shrink_Font_To_Fit(&Canvas, "abcdefghij", c.Max_Width), c.Expected);
        EXPECT_EQ(Canvas.Font.Height, c.Expected);
    }
}

TEST_F(Text_Drawing, Cut_Text_To_Width_Keeps_Eight_Pixels_Spare) {
    struct Case {
        std::string Text;
        int32_t Max_Width;
        std::string Line, Rest;
    };
    // The cases fit a rule where a character is taken while the line so far is narrower than the
    // width less 8. At 8, 0 < 0 takes nothing. At 9, 0 < 1 takes "a". At 30, "abcd" is 20 < 22, so
    // "e" is taken, and 25 then stops the line.
    for (const Case& c : {Case{"abcdefghij", 8, "", "abcdefghij"},
                          Case{"abcdefghij", 9, "a", "bcdefghij"},
                          Case{"abcdefghij", 30, "abcde", "fghij"},
                          Case{"abc", 100, "abc", ""}, Case{"", 100, "", ""}}) {
        SCOPED_TRACE(c.Text + " in " + std::to_string(c.Max_Width));
        // Both outputs start as "old" to show that they are overwritten, also for empty text.
        std::string rest = "old", line = "old";
        Cut_Text_To_Width(&Canvas, c.Text, c.Max_Width, rest, line);
        EXPECT_EQ(line, c.Line);
        EXPECT_EQ(rest, c.Rest);
    }
}

TEST_F(Text_Drawing, Draw_Text_In_Rect_Wraps_Words_Breaks_Lines_And_Cuts_The_Last_Line) {
    struct Case {
        const char* Name;
        std::string Text;
        int32_t Line_Height, Height;
        Drawn_List Drawn;
        int32_t Used;
    };
    // The rectangle is at x 10, y 20 and 30 wide. "aa " and "bb " take 15 pixels each, so "cc"
    // would end at 50, past 40, and wraps to y 30. Two lines of 10 give Used 20, and with line
    // height 15 they give 30.
    const Case cases[] = {
        {"wraps at the word that does not fit", "aa bb cc", 0, 100,
         {{"aa ", 10, 20}, {"bb ", 25, 20}, {"cc", 10, 30}}, 20},
        {"a given line height", "aa bb cc", 15, 100,
         {{"aa ", 10, 20}, {"bb ", 25, 20}, {"cc", 10, 35}}, 30},
        {"break marker ends its line", "ab##cd ef", 0, 100,
         {{"ab", 10, 20}, {"cd ", 10, 30}, {"ef", 25, 30}}, 20},
        {"marker after a blank waits for its word", "ab cd##ef", 0, 100,
         {{"ab ", 10, 20}, {"cd", 25, 20}, {"ef", 10, 30}}, 20},
        {"a word wider than the rectangle is skipped", "abcdefghijkl", 0, 100, {}, 20},
        {"the last line's word is cut to fit", "ab cd ef abcdefghijkl", 0, 20,
         {{"ab ", 10, 20}, {"cd ", 25, 20}, {"ef ", 10, 30}, {"ab", 25, 30}, {"cdefg", 10, 40}},
         30},
    };
    // The break marker is a global; the fixture's destructor clears it.
    Line_Break_Token = "##";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Canvas.Clear_Records();
        EXPECT_EQ(Draw_Text_In_Rect(&Canvas, 10, 20, false, c.Line_Height, c.Text, c.Height, 30),
                  c.Used);
        EXPECT_EQ(Drawn(), c.Drawn);
        // Measuring gives the height the drawing would take, and draws nothing.
        Canvas.Clear_Records();
        // Measuring is checked only where the drawing stayed within Height. The last case used 30
        // of 20.
        if (c.Used <= c.Height) {
            EXPECT_EQ(Draw_Text_In_Rect(&Canvas, 10, 20, true, c.Line_Height, c.Text, c.Height, 30),
                      c.Used);
        }
        EXPECT_TRUE(Canvas.Texts.empty());
    }
}

TEST_F(Text_Drawing, Draw_Text_In_Rect_Ends_On_A_Font_That_Measures_Nothing) {
    // Lines 0 high, and a word that is cut to nothing in a 2-pixel-wide
    // rectangle: without a least line height the routine would never end.
    Canvas.Font.Height = 0;
    EXPECT_EQ(Draw_Text_In_Rect(&Canvas, 0, 0, false, 0, "abc def", 0, 2), 1);
    EXPECT_TRUE(Canvas.Texts.empty());
}
