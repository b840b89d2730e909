/*
 * Checks how Draw_Preview turns a preview's grid positions and link lists into a drawing field, a
 * cell size, link lines and cell rectangles; Make_Preview builds each preview from plain position
 * and link lists.
 */
#include "Map_Preview.h"

#include <gtest/gtest.h>

namespace {
TMap_Preview Make_Preview(std::vector<std::pair<int32_t, int32_t>> Positions,
                          std::vector<std::vector<int32_t>> Links) {
    TMap_Preview p;
    p.Count = static_cast<int32_t>(Positions.size());
    // Slot 0 of every array is a filler so that system i sits at index i, and each link row
    // likewise starts with a filler 0 before its target numbers.
    p.X.assign(1, 0);
    p.Y.assign(1, 0);
    p.Link_Count.assign(1, 0);
    p.Links.assign(1, {});
    for (size_t i = 0; i < Positions.size(); ++i) {
        p.X.push_back(Positions[i].first);
        p.Y.push_back(Positions[i].second);
        p.Link_Count.push_back(static_cast<int32_t>(Links[i].size()));
        std::vector<int32_t> row{0};
        row.insert(row.end(), Links[i].begin(), Links[i].end());
        p.Links.push_back(row);
    }
    return p;
}
} // namespace

TEST(Map_Preview, Draws_Links_Between_Cell_Corners_Then_The_Cells) {
    // Three systems: 1 and 2 link both ways, 3 links to 1, and to a system
    // number outside the preview (not drawn). The corner cell (67, 49) ends at
    // the box's edge.
    const TMap_Preview p = Make_Preview({{1, 1}, {67, 49}, {10, 5}}, {{2}, {1}, {1, 9}});
    // The cell size is the box divided by 68 and 50: 600/68 gives 8 and 600/50 gives 12, so system
    // 2 at (67, 49) starts at (536, 588) and its cell ends at (544, 600).
    const TPreview_Drawing d = Draw_Preview(p, 600, 600);
    EXPECT_EQ(d.Field, Make_Rect(0, 0, 600, 600));
    EXPECT_EQ(d.Cell_Width, 8);
    EXPECT_EQ(d.Cell_Height, 12);
    const std::vector<TPreview_Line> lines{
        {8, 12, 536, 588}, {536, 588, 8, 12}, {80, 60, 8, 12}};
    EXPECT_EQ(d.Lines, lines);
    const std::vector<TRect> cells{Make_Rect(8, 12, 16, 24), Make_Rect(536, 588, 544, 600),
                                   Make_Rect(80, 60, 88, 72)};
    EXPECT_EQ(d.Cells, cells);
}

TEST(Map_Preview, Holds_More_Than_Twenty_Links_And_Draws_Nothing_When_Empty) {
    std::vector<int32_t> many(25, 2);
    const TPreview_Drawing d = Draw_Preview(Make_Preview({{1, 1}, {2, 2}}, {many, {}}), 680, 500);
    EXPECT_EQ(d.Lines.size(), 25u);
    EXPECT_EQ(d.Cells.size(), 2u);

    TMap_Preview empty;
    const TPreview_Drawing none = Draw_Preview(empty, 600, 600);
    EXPECT_TRUE(none.Lines.empty());
    EXPECT_TRUE(none.Cells.empty());
}
