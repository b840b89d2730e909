#pragma once
// The drawing surface that every piece of the game's text and window drawing
// works on. The model and the window logic draw only through this seam; the Qt
// face (common/media/platform/qt) puts it on a real image, and TFixed_Metric_Canvas
// measures with fixed numbers and records what was drawn, for tests.

#include "core/game/Global.h"
#include "media/images/Bitmap.h"

#include <cstdint>
#include <optional>
#include <string>

enum : unsigned { Font_Bold = 1, Font_Italic = 2 };

// Font height as the game's data gives it: negative asks for a character
// height of -Height pixels, positive for a cell height (ascent plus descent).
struct TCanvas_Font {
    std::string Name;
    int32_t Height = 0;
    unsigned Style = 0;
    TColor Color = 0;
    bool operator==(const TCanvas_Font&) const = default;
};

enum class TBrush_Style { Solid, Clear };

struct TCanvas_Brush {
    TBrush_Style Style = TBrush_Style::Solid;
    TColor Color = Color_White;
};

struct TText_Size {
    int32_t Width = 0;
    int32_t Height = 0;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    // The font and brush of the next text drawn or measured.
    TCanvas_Font Font;
    TCanvas_Brush Brush;

    // False when the canvas has nothing to draw on; text routines then do nothing.
    virtual bool Has_Handle() const = 0;
    // Width and height of Text in the current font.
    virtual TText_Size Text_Extent(const std::string& Text) = 0;
    // Draws Text with its top-left corner at (X, Y) in the current font and
    // colour; a solid brush fills the text's box first. Nothing is clipped.
    virtual void Text_Out(int32_t X, int32_t Y, const std::string& Text) = 0;
    // Fills Left..Right-1 by Top..Bottom-1.
    virtual void Fill_Rect(const TRect& Rect, TColor Color) = 0;
    // Copies the Source part of Bitmap to (X, Y); pixels of the Transparent
    // colour, when given, leave the canvas as it was.
    virtual void Draw_Bitmap(int32_t X, int32_t Y, const TBitmap& Bitmap, const TRect& Source,
                             std::optional<TColor> Transparent) = 0;
};
