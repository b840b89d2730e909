#pragma once
// Selecting, measuring, fitting, cutting and word-wrapping text on a canvas.
// Every routine takes the canvas by pointer and does nothing (answering 0)
// when it is null, has nothing to draw on, or Fonts_Enabled is off.

#include "media/canvas/Canvas.h"

#include <cstdint>
#include <string>

// Draws S at (X, Y) in the canvas's current font; nothing is clipped.
void Draw_Text_On_Canvas(TCanvas* Canvas, int32_t X, int32_t Y, const std::string& S);

// Main font i (the default font while Main_Fonts is empty): its face, height
// minus its size, bold and italic as flagged, its colour, and a clear brush.
void Set_Main_Font(TCanvas* Canvas, int32_t i);
int32_t Text_Width(TCanvas* Canvas, const std::string& Text);
int32_t Text_Height(TCanvas* Canvas, const std::string& Text);
// Draws Text at (X, Y); returns 0.
int32_t Text_Out(TCanvas* Canvas, int32_t X, int32_t Y, const std::string& Text);
void Set_Font_Color(TCanvas* Canvas, TColor Color);
void Set_Font_Height(TCanvas* Canvas, int32_t Height);

// Makes the font one step smaller (toward height 0, whatever the sign) while
// Text is wider than Max_Width, stopping at height 1 or -1. Returns the last
// height set (the starting one when the text fitted at once). Max_Width <= 0
// leaves the font as it is.
int32_t Shrink_Font_To_Fit(TCanvas* Canvas, const std::string& Text, int32_t Max_Width);

// Line := the longest start of Text that leaves 8 pixels spare in Max_Width,
// measured character by character (the last character taken may pass it);
// Rest := what follows. Max_Width <= 8 leaves Line empty.
void Cut_Text_To_Width(TCanvas* Canvas, const std::string& Text, int32_t Max_Width,
                       std::string& Rest, std::string& Line);

// Draws Text word by word into the rectangle at (Left, Top), Width x Height,
// starting a new line where a word does not fit or after Line_Break_Token;
// a word too wide for the last line that fits is cut to its width. Line
// height Line_Height, or Text's own height when below 1. Measure_Only draws
// nothing. Returns the height used.
int32_t Draw_Text_In_Rect(TCanvas* Canvas, int32_t Left, int32_t Top, bool Measure_Only,
                          int32_t Line_Height, const std::string& Text, int32_t Height,
                          int32_t Width);

class TXDirectX;
// Main font Font_Index on the manager's canvas surface, shrunk until Text
// fits in Max_Width: the font height reached and the text's width and height
// in it. The surface's device context is given back afterwards. All 0
// without a manager or canvas surface.
void Measure_Text_With_Font(TXDirectX* Manager, int32_t Font_Index, const std::string& Text, int32_t Max_Width,
                            int32_t& Font_Height, int32_t& Width, int32_t& Height);
