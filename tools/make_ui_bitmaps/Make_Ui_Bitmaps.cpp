// Draws the window skins of the sample game: the list window's background and
// the strips of its captioned and arrow buttons, the game display's message
// dialog backgrounds and the sheets of its standard button types, as bitmap
// files with magenta where the window or button shows through. Run it to
// renew game/pictures/ui/ after changing the look:
//     make_ui_bitmaps <game>/pictures/ui/

#include "media/images/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {
TColor Mix(TColor A, TColor B, double T) {
    auto channel = [T](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(a + (b - a) * std::clamp(T, 0.0, 1.0)));
    };
    return Make_Color(channel(Red_Of(A), Red_Of(B)), channel(Green_Of(A), Green_Of(B)),
                      channel(Blue_Of(A), Blue_Of(B)));
}

// Steps of a gradient, so the pictures keep few colours and stay small.
TColor Gradient(TColor Top, TColor Bottom, int32_t Y, int32_t Height) {
    const double t = Height > 1 ? static_cast<double>(Y) / (Height - 1) : 0.0;
    return Mix(Top, Bottom, std::round(t * 15) / 15);
}

bool Outside_Rounded(int32_t X, int32_t Y, int32_t W, int32_t H, int32_t R) {
    const int32_t cx = X < R ? R : (X >= W - R ? W - R - 1 : X);
    const int32_t cy = Y < R ? R : (Y >= H - R ? H - R - 1 : Y);
    const double dx = X - cx, dy = Y - cy;
    return dx * dx + dy * dy > (R - 0.5) * (R - 0.5);
}

// A rounded, bevelled face at (Left, Top): magenta outside the corners.
void Draw_Face(TBitmap& B, int32_t Left, int32_t Top, int32_t W, int32_t H, int32_t Radius,
               TColor Face_Top, TColor Face_Bottom, TColor Light, TColor Shadow) {
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x) {
            TColor c = Gradient(Face_Top, Face_Bottom, y, H);
            if (Outside_Rounded(x, y, W, H, Radius))
                c = Color_Magenta;
            else if (Outside_Rounded(x - 1, y - 1, W - 2, H - 2, std::max(Radius - 1, 1)))
                c = (x + y < (W + H) / 2) ? Light : Shadow;
            B.Set_Pixel(Left + x, Top + y, c);
        }
}

struct TButton_Look {
    TColor Face_Top, Face_Bottom, Light, Shadow;
};

// Normal, hover, pressed and disabled, in the order the window reads the cells.
const TButton_Look Looks[4] = {
    {Make_Color(70, 100, 170), Make_Color(30, 46, 96), Make_Color(150, 180, 235),
     Make_Color(16, 24, 56)},
    {Make_Color(100, 140, 220), Make_Color(46, 70, 140), Make_Color(200, 220, 255),
     Make_Color(24, 36, 80)},
    {Make_Color(24, 36, 80), Make_Color(56, 84, 150), Make_Color(16, 24, 56),
     Make_Color(120, 150, 210)},
    {Make_Color(60, 62, 70), Make_Color(36, 38, 44), Make_Color(90, 92, 100),
     Make_Color(24, 24, 28)},
};

TBitmap Close_Buttons() {
    // Column 0 holds a plain grey variant; the window uses column 96.
    TBitmap b(192, 120, Color_Magenta);
    for (int32_t s = 0; s < 4; ++s) {
        const TColor grey = Mix(Make_Color(90, 90, 96), Make_Color(40, 40, 44), s / 3.0);
        Draw_Face(b, 0, s * 30, 96, 30, 7, grey, Mix(grey, Color_Black, 0.4),
                  Make_Color(160, 160, 170), Make_Color(20, 20, 24));
        const TButton_Look& l = Looks[s];
        Draw_Face(b, 96, s * 30, 96, 30, 7, l.Face_Top, l.Face_Bottom, l.Light, l.Shadow);
    }
    return b;
}

// Arrow d: 0 left, 1 right, 2 up, 3 down.
void Draw_Arrow(TBitmap& B, int32_t Left, int32_t Top, int Direction, TColor Color, int Shift) {
    for (int32_t i = 0; i < 7; ++i)
        for (int32_t j = -i; j <= i; ++j) {
            const int32_t along = Direction == 0 || Direction == 2 ? i : 6 - i;
            int32_t x = 0, y = 0;
            if (Direction >= 2) {
                x = 13 + j;
                y = 9 + along;
            } else {
                x = 9 + along;
                y = 13 + j;
            }
            B.Set_Pixel(Left + x + Shift, Top + y + Shift, Color);
        }
}

TBitmap Arrow_Buttons() {
    TBitmap b(104, 104, Color_Magenta);
    for (int d = 0; d < 4; ++d)
        for (int32_t s = 0; s < 4; ++s) {
            const TButton_Look& l = Looks[s];
            Draw_Face(b, d * 26, s * 26, 26, 26, 6, l.Face_Top, l.Face_Bottom, l.Light, l.Shadow);
            const TColor mark = s == 3 ? Make_Color(96, 98, 106) : Make_Color(235, 240, 255);
            Draw_Arrow(b, d * 26, s * 26, d, mark, s == 2 ? 1 : 0);
        }
    return b;
}

TBitmap Background() {
    constexpr int32_t w = 480, h = 396;
    const TColor frame = Make_Color(90, 120, 190), frame_dark = Make_Color(30, 44, 84);
    TBitmap b(w, h, Color_Magenta);
    Draw_Face(b, 0, 0, w, h, 14, Make_Color(26, 36, 70), Make_Color(8, 12, 28), frame, frame_dark);
    // The title tab in the top left, where the title is centred at (129, 12).
    for (int32_t y = 3; y < 26; ++y)
        for (int32_t x = 3; x < 256; ++x)
            if (!Outside_Rounded(x - 3, y - 3, 253, 30, 10))
                b.Set_Pixel(x, y, Gradient(Make_Color(60, 88, 160), Make_Color(30, 46, 96), y - 3, 23));
    b.Fill(3, 26, 477, 27, frame);
    b.Fill(256, 3, 257, 26, frame_dark);
    // The list's sunken well and the scroll track beside it.
    b.Fill(22, 43, 442, 345, frame_dark);
    b.Fill(23, 44, 441, 344, Make_Color(50, 70, 120));
    b.Fill(24, 45, 440, 343, Color_Black);
    b.Fill(453, 72, 457, 316, Make_Color(14, 20, 42));
    b.Fill(454, 73, 456, 315, Make_Color(40, 56, 100));
    return b;
}
// The message dialog, 522 x 292: title tab, text area, and for the edit-box
// kind a sunken well where the edit box sits (197, 203, 298 x 19).
TBitmap Message_Background(bool Edit_Box) {
    constexpr int32_t w = 522, h = 292;
    const TColor frame = Make_Color(90, 120, 190), frame_dark = Make_Color(30, 44, 84);
    TBitmap b(w, h, Color_Magenta);
    Draw_Face(b, 0, 0, w, h, 14, Make_Color(26, 36, 70), Make_Color(8, 12, 28), frame, frame_dark);
    for (int32_t y = 3; y < 26; ++y)
        for (int32_t x = 3; x < 256; ++x)
            if (!Outside_Rounded(x - 3, y - 3, 253, 30, 10))
                b.Set_Pixel(x, y, Gradient(Make_Color(60, 88, 160), Make_Color(30, 46, 96), y - 3, 23));
    b.Fill(3, 26, w - 3, 27, frame);
    b.Fill(256, 3, 257, 26, frame_dark);
    b.Fill(22, 40, 500, 228, Make_Color(14, 20, 42));
    if (Edit_Box) {
        b.Fill(194, 200, 498, 225, frame_dark);
        b.Fill(196, 202, 496, 223, Color_Black);
    }
    return b;
}

// Images of one standard button type: Columns sprites side by side, the
// four state rows below each other.
TBitmap Button_Sheet(int32_t W, int32_t H, int32_t Columns) {
    TBitmap b(W * Columns, H * 4, Color_Magenta);
    const int32_t radius = std::max(std::min(W, H) / 4, 2);
    for (int32_t c = 0; c < Columns; ++c)
        for (int32_t s = 0; s < 4; ++s) {
            const TButton_Look& l = Looks[s];
            Draw_Face(b, c * W, s * H, W, H, radius, l.Face_Top, l.Face_Bottom, l.Light, l.Shadow);
        }
    return b;
}

// The sheet of type 5, 26 x 26: sprite 2 the up arrow, 3 the down arrow,
// 10 a ridged scroll thumb, the rest plain faces.
TBitmap Scroll_Sheet() {
    TBitmap b = Button_Sheet(26, 26, 11);
    for (int32_t s = 0; s < 4; ++s) {
        const TColor mark = s == 3 ? Make_Color(96, 98, 106) : Make_Color(235, 240, 255);
        Draw_Arrow(b, 2 * 26, s * 26, 2, mark, s == 2 ? 1 : 0);
        Draw_Arrow(b, 3 * 26, s * 26, 3, mark, s == 2 ? 1 : 0);
        for (int32_t ridge = 0; ridge < 3; ++ridge) b.Fill(10 * 26 + 7, s * 26 + 9 + ridge * 4, 10 * 26 + 19, s * 26 + 10 + ridge * 4, mark);
    }
    return b;
}

struct TSheet {
    int32_t Type, Width, Height, Columns;
};
// Every standard type with the columns the game display uses.
constexpr TSheet Sheets[] = {{1, 96, 30, 2},  {2, 22, 11, 4},  {3, 196, 30, 2}, {4, 30, 30, 4},
                             {6, 38, 38, 4},  {7, 34, 48, 20}, {8, 27, 21, 18}, {9, 22, 22, 4},
                             {10, 128, 30, 2}, {11, 160, 30, 2}};
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_ui_bitmaps <output folder>\n";
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.empty() && folder.back() != '/') folder += '/';
    bool ok = Save_Bitmap_File(folder + "Dlg_List.bmp", Background()) &&
              Save_Bitmap_File(folder + "Buttons_Close.bmp", Close_Buttons()) &&
              Save_Bitmap_File(folder + "Buttons_Arrows.bmp", Arrow_Buttons()) &&
              Save_Bitmap_File(folder + "Dlg_MessageBox.bmp", Message_Background(false)) &&
              Save_Bitmap_File(folder + "Dlg_MessageEditBox.bmp", Message_Background(true)) &&
              Save_Bitmap_File(folder + "Buttons_Type_5.bmp", Scroll_Sheet());
    for (const TSheet& s : Sheets)
        ok = ok && Save_Bitmap_File(folder + "Buttons_Type_" + std::to_string(s.Type) + ".bmp",
                                    Button_Sheet(s.Width, s.Height, s.Columns));
    if (!ok) std::cerr << "make_ui_bitmaps: cannot write to " << folder << '\n';
    return ok ? 0 : 1;
}
