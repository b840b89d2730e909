#pragma once
// The galaxy preview of the main window, free of any toolkit: the arrays a
// compile fills system by system, and what painting them onto a box of a
// given size draws (a black field, a blue line per warp link between the
// top-left corners of two cells, then a white cell per system).

#include "core/game/Global.h"

#include <cstdint>
#include <vector>

struct TMap_Preview {
    int32_t Count = 0;
    // 1-based, element 0 unused.
    std::vector<int32_t> X;
    std::vector<int32_t> Y;
    std::vector<int32_t> Link_Count;
    // Row i holds entries 0..Link_Count[i]: entry j is the system at the far
    // end of warp link j of system i; entry 0 is unused. A row holds every
    // link of its system, however many.
    std::vector<std::vector<int32_t>> Links;

    void Clear();
};

struct TPreview_Line {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const TPreview_Line&) const = default;
};

struct TPreview_Drawing {
    TRect Field;
    int32_t Cell_Width = 0;
    int32_t Cell_Height = 0;
    // Drawn in this order: lines first, so the cells cover their ends.
    std::vector<TPreview_Line> Lines;
    std::vector<TRect> Cells;
};

constexpr uint32_t Preview_Field_Colour = 0x000000;
// Colour values with red in the low byte.
constexpr uint32_t Preview_Link_Colour = 0xFF0000;
constexpr uint32_t Preview_Cell_Colour = 0xFFFFFF;

// What painting Preview on a Width x Height box draws: cells are Width div 68
// by Height div 50, the cell of (x, y) has its top-left corner at
// (x * cell width, y * cell height). A link to a system outside 1..Count is
// not drawn.
TPreview_Drawing Draw_Preview(const TMap_Preview& Preview, int32_t Width, int32_t Height);
