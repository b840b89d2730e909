/*
 * Turns the 1-based preview arrays into link lines and cell rectangles scaled to the box, with no
 * toolkit involved. Clear empties the arrays so the next compile can refill them.
 */
#include "Map_Preview.h"

#include "core/errors/Checked_Math.h"

void TMap_Preview::Clear() {
    Count = 0;
    X.clear();
    Y.clear();
    Link_Count.clear();
    Links.clear();
}

TPreview_Drawing Draw_Preview(const TMap_Preview& Preview, int32_t Width, int32_t Height) {
    TPreview_Drawing d;
    d.Field = Make_Rect(0, 0, Width, Height);
    // Integer division: a 600 x 600 box gives 8 x 12 cells, so a system at (67, 49) starts at
    // (536, 588).
    d.Cell_Width = Width / 68;
    d.Cell_Height = Height / 50;
    const auto corner_x = [&](int32_t i) { return Checked_Mul(Preview.X.at(static_cast<size_t>(i)), d.Cell_Width); };
    const auto corner_y = [&](int32_t i) { return Checked_Mul(Preview.Y.at(static_cast<size_t>(i)), d.Cell_Height); };
    for (int32_t i = 1; i <= Preview.Count; ++i) {
        const std::vector<int32_t>& row = Preview.Links.at(static_cast<size_t>(i));
        const int32_t links = Preview.Link_Count.at(static_cast<size_t>(i));
        for (int32_t j = 1; j <= links; ++j) {
            const int32_t c = row.at(static_cast<size_t>(j));
            // Skipping link ends outside 1..Count keeps a bad link from reading a coordinate that
            // belongs to no current system.
            if (c < 1 || c > Preview.Count) continue;
            d.Lines.push_back({corner_x(i), corner_y(i), corner_x(c), corner_y(c)});
        }
    }
    // Cells are built after all the lines, so drawing in list order puts each cell over its line
    // ends.
    for (int32_t i = 1; i <= Preview.Count; ++i) {
        const int32_t x = corner_x(i), y = corner_y(i);
        d.Cells.push_back(Make_Rect(x, y, Checked_Add(x, d.Cell_Width), Checked_Add(y, d.Cell_Height)));
    }
    return d;
}
