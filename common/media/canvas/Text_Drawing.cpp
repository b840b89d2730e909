/*
 * Text routines on a TCanvas: choosing a main font, measuring, drawing, shrinking a font to fit a
 * width, and wrapping words within a rectangle. Every routine except Draw_Text_On_Canvas first
 * checks Usable (fonts enabled, a canvas that has a handle) and otherwise does nothing or answers
 * 0. Draw_Text_In_Rect splits text with Next_Word and falls back on Cut_Text_To_Width for a word
 * too wide for the last line. Measure_Text_With_Font sets a font on the manager's canvas, shrinks
 * it to fit, then measures in the result.
 */
#include "media/canvas/Text_Drawing.h"

#include "core/errors/Checked_Math.h"
#include "core/game/Global.h"
#include "core/text/Text_Helpers.h"
#include "media/canvas/Main_Fonts.h"
#include "media/display/Display_Canvas.h"

namespace {
bool Usable(const TCanvas* Canvas) { return Fonts_Enabled && Canvas && Canvas->Has_Handle(); }

// Takes the next word off Rest: up to a line-break marker that comes before
// the first blank (the word then ends its line), else up to and including
// the first blank, else all of Rest.
std::string Next_Word(std::string& Rest, bool& Ends_Line) {
    // Find_Text answers 1-based positions, with 0 for none, which is why p - 1 and q serve as
    // lengths. For example, "ab cd" gives the word "ab " and leaves "cd", while a marker at
    // position 3 in "ab" + marker + "cd ef" gives "ab", leaves "cd ef" and ends the line.
    const int32_t p = Find_Text(Line_Break_Token, Rest);
    const int32_t q = Find_Text(" ", Rest);
    std::string word;
    Ends_Line = false;
    // A marker that comes after the first blank is left for a later word.
    if (p > 0 && (q == 0 || q > p)) {
        const auto before = static_cast<size_t>(p - 1);
        word = Rest.substr(0, before);
        Rest.erase(0, before + Line_Break_Token.size());
        Ends_Line = true;
    } else if (q == 0) {
        word = std::move(Rest);
        Rest.clear();
    } else {
        word = Rest.substr(0, static_cast<size_t>(q));
        Rest.erase(0, static_cast<size_t>(q));
    }
    return word;
}
} // namespace

void Draw_Text_On_Canvas(TCanvas* Canvas, int32_t X, int32_t Y, const std::string& S) {
    if (Canvas) Canvas->Text_Out(X, Y, S);
}

void Set_Main_Font(TCanvas* Canvas, int32_t i) {
    if (!Usable(Canvas)) return;
    // With no list, every number gets the default font. With a list, a number outside its range
    // gets an empty record: an empty face and height 0.
    const TMain_Font_Rec font = Main_Fonts ? Get_Main_Font(*Main_Fonts, i) : Default_Main_Font();
    Canvas->Font.Name = font.Font_Face;
    // Example: the default Font_Size of -10 gives Height 10, a cell height of 10.
    Canvas->Font.Height = Checked_Sub<int32_t>(0, font.Font_Size);
    Canvas->Font.Style = (font.Font_Bold ? Font_Bold : 0u) | (font.Font_Italic ? Font_Italic : 0u);
    Canvas->Font.Color = font.Font_Color;
    // The clear brush keeps Text_Out from filling the text's box.
    Canvas->Brush.Style = TBrush_Style::Clear;
}

int32_t Text_Width(TCanvas* Canvas, const std::string& Text) {
    return Usable(Canvas) ? Canvas->Text_Extent(Text).Width : 0;
}

int32_t Text_Height(TCanvas* Canvas, const std::string& Text) {
    return Usable(Canvas) ? Canvas->Text_Extent(Text).Height : 0;
}

// Always answers 0, whether or not anything was drawn.
int32_t Text_Out(TCanvas* Canvas, int32_t X, int32_t Y, const std::string& Text) {
    if (Usable(Canvas)) Draw_Text_On_Canvas(Canvas, X, Y, Text);
    return 0;
}

void Set_Font_Color(TCanvas* Canvas, TColor Color) {
    if (Usable(Canvas) && Canvas->Font.Color != Color) Canvas->Font.Color = Color;
}

void Set_Font_Height(TCanvas* Canvas, int32_t Height) {
    if (Usable(Canvas) && Canvas->Font.Height != Height) Canvas->Font.Height = Height;
}

// Answers the final font height, which is left on the canvas. Example on the fixed canvas: "abcd"
// at -10 with Max_Width 13 steps to -9 (16 wide), then -8 (16), then -7 (12), and stops at -7.
int32_t Shrink_Font_To_Fit(TCanvas* Canvas, const std::string& Text, int32_t Max_Width) {
    if (!Usable(Canvas)) return 0;
    int32_t height = Canvas->Font.Height;
    if (Max_Width <= 0) return height;
    // Heights of either sign shrink toward 0; 1 and -1 are the smallest fonts
    // there are, so a text that never fits still ends the loop.
    while (Text_Width(Canvas, Text) > Max_Width && (height > 1 || height < -1)) {
        height += height < 0 ? 1 : -1;
        Canvas->Font.Height = height;
    }
    return height;
}

void Cut_Text_To_Width(TCanvas* Canvas, const std::string& Text, int32_t Max_Width,
                       std::string& Rest, std::string& Line) {
    Line.clear();
    Rest = Text;
    if (!Usable(Canvas)) return;
    size_t taken = 0;
    // Width is measured before each character is added, and 8 is kept as a margin, so the last
    // character added can pass Max_Width - 8. Example at 5 per character with Max_Width 30: after
    // five characters, 25 + 8 is not below 30, so the line stops at 5 characters, 25 wide. The
    // 64-bit sum keeps width + 8 from overflowing.
    while (static_cast<int64_t>(Text_Width(Canvas, Line)) + 8 < Max_Width && taken < Text.size())
        Line.push_back(Text[taken++]);
    Rest.erase(0, taken);
}

// Answers the height the text takes from Top. A Line_Height below 1 is replaced by the measured
// height of the whole text.
int32_t Draw_Text_In_Rect(TCanvas* Canvas, int32_t Left, int32_t Top, bool Measure_Only,
                          int32_t Line_Height, const std::string& Text, int32_t Height,
                          int32_t Width) {
    if (!Usable(Canvas)) return 0;
    // 64-bit positions: a rectangle near the edge of the 32-bit range must
    // not wrap while lines are added below it.
    int64_t line_height = Line_Height >= 1 ? Line_Height : Text_Height(Canvas, Text);
    // A font that measures 0 high would never move down a line and never end.
    if (line_height < 1) line_height = 1;
    const int64_t left = Left, top = Top;
    const int64_t right = left + Width, bottom = top + Height;
    int64_t x = left, y = top;
    std::string rest = Text;
    do {
        bool ends_line = false;
        std::string word = Next_Word(rest, ends_line);
        int64_t width = Text_Width(Canvas, word);
        // A word too wide for the space left, coming first on its line or last in the text, and
        // lying on the rectangle's last line, is cut to what fits. The remainder of that word
        // becomes the rest.
        if ((x == left || rest.empty()) && !word.empty() && x + width > right &&
            y >= bottom - line_height) {
            std::string line;
            Cut_Text_To_Width(Canvas, word, Range_Cast<int32_t>(right - x), rest, line);
            word = std::move(line);
            width = Text_Width(Canvas, word);
        }
        // A word that does not fit, or an empty word (as a leading marker gives), moves down a
        // line first. A marker after it then moves down once more.
        if (x + width > right || word.empty()) {
            y += line_height;
            x = left;
        }
        // A word is drawn only when it fits the width and its top is not below the bottom.
        if (x + width <= right && y <= bottom && !Measure_Only && !word.empty())
            Canvas->Text_Out(Range_Cast<int32_t>(x), Range_Cast<int32_t>(y), word);
        if (ends_line) {
            x = left;
            y += line_height;
        } else {
            x += width;
        }
    } while (!rest.empty() && y <= bottom);
    // Example: "a b c" fits on one line, so y stays at top and the answer is one line height. When
    // drawing stops below the bottom, that extra line is not added.
    return Range_Cast<int32_t>((Measure_Only || y <= bottom) ? (y - top) + line_height : y - top);
}

void Measure_Text_With_Font(TXDirectX* Manager, int32_t Font_Index, const std::string& Text, int32_t Max_Width,
                            int32_t& Font_Height, int32_t& Width, int32_t& Height) {
    // The font set here stays on the manager's canvas. Font_Height is the shrunk height, and Width
    // and Height are measured in that font.
    TDC_Release_Guard release(Manager);
    TCanvas* canvas = Manager_Canvas(Manager);
    Set_Main_Font(canvas, Font_Index);
    Font_Height = Shrink_Font_To_Fit(canvas, Text, Max_Width);
    Width = Text_Width(canvas, Text);
    Height = Text_Height(canvas, Text);
}
