/*
 * Implements the fixed-metric canvas. Every measurement comes from the font height alone, and
 * every drawing call only appends a record.
 */
#include "media/canvas/Fixed_Metric_Canvas.h"

#include "core/errors/Checked_Math.h"

#include <cstdlib>

namespace {
// INT32_MIN has no positive int32 counterpart and std::abs would overflow on it, so INT32_MAX is
// answered instead.
int32_t Magnitude(int32_t Height) {
    return Height == INT32_MIN ? INT32_MAX : std::abs(Height);
}
} // namespace

// Examples: height -10 gives 5, and height -1 gives 0, which is raised to 1.
int32_t TFixed_Metric_Canvas::Char_Width() const {
    const int32_t half = Magnitude(Font.Height) / 2;
    return half < 1 ? 1 : half;
}

void TFixed_Metric_Canvas::Clear_Records() {
    Texts.clear();
    Fills.clear();
    Bitmaps.clear();
}

TText_Size TFixed_Metric_Canvas::Text_Extent(const std::string& Text) {
    // Example: "abc" at height -10 measures {15, 10}. Long texts are guarded by Range_Cast and
    // Checked_Mul.
    return {Checked_Mul(Range_Cast<int32_t>(Text.size()), Char_Width()), Magnitude(Font.Height)};
}

void TFixed_Metric_Canvas::Text_Out(int32_t X, int32_t Y, const std::string& Text) {
    Texts.push_back({X, Y, Text, Font, Brush.Style});
}

void TFixed_Metric_Canvas::Fill_Rect(const TRect& Rect, TColor Color) {
    Fills.push_back({Rect, Color});
}

// Only the position, source rectangle and transparent colour are recorded; the bitmap itself is
// not.
void TFixed_Metric_Canvas::Draw_Bitmap(int32_t X, int32_t Y, const TBitmap&, const TRect& Source,
                                       std::optional<TColor> Transparent) {
    Bitmaps.push_back({X, Y, Source, Transparent});
}
