#pragma once
// A canvas with fixed, predictable metrics that records what is drawn on it:
// for tests of text layout and window painting, and for measuring where no
// display exists. Every character is Char_Width wide and a text is as high as
// the font's height without its sign; both follow the font height, so fitting
// a font by height can be observed.

#include "media/canvas/Canvas.h"

#include <vector>

class TFixed_Metric_Canvas : public TCanvas {
public:
    struct TText_Item {
        int32_t X = 0;
        int32_t Y = 0;
        std::string Text;
        TCanvas_Font Font;
        TBrush_Style Brush = TBrush_Style::Solid;
    };
    struct TFill_Item {
        TRect Rect;
        TColor Color = 0;
    };
    struct TBitmap_Item {
        int32_t X = 0;
        int32_t Y = 0;
        TRect Source;
        std::optional<TColor> Transparent;
    };

    // False makes the canvas one without a device: text routines ignore it.
    bool Handle = true;
    std::vector<TText_Item> Texts;
    std::vector<TFill_Item> Fills;
    std::vector<TBitmap_Item> Bitmaps;

    // Width of one character for the current font: half its height without
    // the sign, at least 1.
    int32_t Char_Width() const;
    void Clear_Records();

    bool Has_Handle() const override { return Handle; }
    TText_Size Text_Extent(const std::string& Text) override;
    void Text_Out(int32_t X, int32_t Y, const std::string& Text) override;
    void Fill_Rect(const TRect& Rect, TColor Color) override;
    void Draw_Bitmap(int32_t X, int32_t Y, const TBitmap& Bitmap, const TRect& Source,
                     std::optional<TColor> Transparent) override;
};
