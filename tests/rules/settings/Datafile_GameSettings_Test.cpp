/*
 * TGame_Settings maps hex sectors to location codes, positions and a grid. A code packs a sector
 * as (y + 100) * 1000 + x + 100. Sector_To_Position places columns 1.5 sector sizes apart and rows
 * 2 sizes apart, with odd columns shifted one size toward +y. Derive_Sector_Bounds sets the sector
 * range from the grid size, and Build_Sector_Grid, called after it, marks the sectors inside
 * System_Radius. The threshold and pair tables keep their entries from index 1.
 */
#include "rules/settings/Datafile_GameSettings.h"

#include "core/errors/Errors.h"

#include <gtest/gtest.h>

namespace {

TGame_Settings Grid(int32_t Width, int32_t Height, double Size, double Radius, double Origin_X = 0,
                    double Origin_Y = 0) {
    TGame_Settings s;
    s.Sector_Grid_Width = Width;
    s.Sector_Grid_Height = Height;
    s.Sector_Size = Size;
    s.System_Radius = Radius;
    s.Sector_Origin_X = Origin_X;
    s.Sector_Origin_Y = Origin_Y;
    s.Derive_Sector_Bounds();
    s.Build_Sector_Grid();
    return s;
}

TEST(Game_Settings_Location, Codes_Name_Sectors_And_Invert) {
    EXPECT_EQ(TGame_Settings::Make_Location(0, 0), 100100);
    // (3 + 100) * 1000 + (-2 + 100) = 103098.
    EXPECT_EQ(TGame_Settings::Make_Location(-2, 3), 103098);
    EXPECT_EQ(TGame_Settings::Location_X(103098), -2);
    EXPECT_EQ(TGame_Settings::Location_Y(103098), 3);
    // x from -100 to 899 fills the three-digit field from 0 to 999, so each such x survives the
    // round trip for every y tried.
    for (int32_t y : {-100, -1, 0, 7, 250, 2000})
        for (int32_t x = -100; x <= 899; ++x) {
            const int32_t code = TGame_Settings::Make_Location(x, y);
            ASSERT_EQ(TGame_Settings::Location_X(code), x);
            ASSERT_EQ(TGame_Settings::Location_Y(code), y);
        }
    // (3000000 + 100) * 1000 is beyond int32, so it raises EInt_Overflow.
    EXPECT_THROW(TGame_Settings::Make_Location(0, 3000000), EInt_Overflow);
    EXPECT_EQ(TGame_Settings::Get_Location_Coordinates_Text(103098), "(-2, 3)");
}

TEST(Game_Settings_Location, Hex_Distance_Is_Symmetric) {
    struct TCase {
        int32_t x1, y1, x2, y2, distance;
    };
    // From (0, 0), the neighbours include (1, 0) and (1, -1) but not (1, 1), because odd columns
    // sit shifted toward +y.
    const TCase cases[] = {
        {0, 0, 0, 0, 0},   {0, 0, 1, 0, 1},   {0, 0, 1, -1, 1}, {0, 0, 2, 0, 2},
        {0, 0, 0, 1, 1},   {0, 0, 1, 1, 2},   {0, 0, -1, 0, 1}, {0, 0, -1, -1, 1},
        {0, 0, -1, 1, 2},  {-1, 0, 1, 0, 2},  {-1, 0, 0, 0, 1}, {-3, 2, 4, -1, 7},
        {0, 0, 0, -5, 5},  {2, 3, 2, 3, 0},   {-1, 0, -2, 1, 1}, {5, 5, -5, -5, 15},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TGame_Settings::Sector_Distance(c.x1, c.y1, c.x2, c.y2), c.distance)
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
        EXPECT_EQ(TGame_Settings::Sector_Distance(c.x2, c.y2, c.x1, c.y1), c.distance);
        EXPECT_EQ(TGame_Settings::Location_Distance(TGame_Settings::Make_Location(c.x1, c.y1),
                                                    TGame_Settings::Make_Location(c.x2, c.y2)),
                  c.distance);
    }
}

TEST(Game_Settings_Location, Sector_Positions_Offset_Odd_Columns) {
    TGame_Settings s;
    s.Sector_Size = 10;
    struct TCase {
        int32_t x, y;
        float px, py;
    };
    // The position is x * 1.5 * 10 and y = 10 * (2y, plus 1 for an odd x). For example, (-3, -2)
    // gives -45 and -40 + 10 = -30.
    const TCase cases[] = {{0, 0, 0, 0},   {1, 0, 15, 10},   {-1, 0, -15, 10},
                           {0, 1, 0, 20},  {2, -1, 30, -20}, {-3, -2, -45, -30}};
    for (const TCase& c : cases)
        EXPECT_EQ(s.Sector_To_Position(c.x, c.y), (TVector3{c.px, c.py, 0})) << c.x << "," << c.y;
    s.Sector_Origin_X = 2.5;
    s.Sector_Origin_Y = -4;
    // The origin is added to the position: (15, 10) + (2.5, -4) = (17.5, 6).
    EXPECT_EQ(s.Location_To_Position(TGame_Settings::Make_Location(1, 0)), (TVector3{17.5f, 6, 0}));
    EXPECT_EQ(s.Get_Origin_Vector(), (TVector3{2.5f, -4, 0}));
}

TEST(Game_Settings_Grid, Bounds_Index_And_Count) {
    TGame_Settings even = Grid(10, 8, 10, 1000);
    // Bounds run from -size / 2 to size / 2, so a 10 x 8 grid has 11 x 9 = 99 sectors. They are
    // indexed as (x - Min_X) + (y - Min_Y) * 11, so (5, 4) is 10 + 8 * 11 = 98.
    EXPECT_EQ(even.Min_Sector_X, -5);
    EXPECT_EQ(even.Max_Sector_X, 5);
    EXPECT_EQ(even.Min_Sector_Y, -4);
    EXPECT_EQ(even.Max_Sector_Y, 4);
    EXPECT_EQ(even.Sector_Count(), 99);
    EXPECT_EQ(even.Sector_Index(-5, -4), 0);
    EXPECT_EQ(even.Sector_Index(5, 4), 98);

    TGame_Settings odd = Grid(9, 8, 10, 1000);
    EXPECT_EQ(odd.Min_Sector_X, -4);
    EXPECT_EQ(odd.Max_Sector_X, 4);
    // Width 9 spans only -4 to 4, yet (-4, -3) lands at 0 + 1 * 10.
    EXPECT_EQ(odd.Sector_Index(-4, -3), 10); // the stride stays width + 1
    EXPECT_LT(odd.Sector_Index(4, 4), odd.Sector_Count());
    EXPECT_EQ(odd.Get_Grid_Value(4, 4), 1);
    // Sectors outside the bounds answer 0 rather than failing.
    EXPECT_EQ(odd.Get_Grid_Value(5, 0), 0);
    EXPECT_EQ(odd.Get_Grid_Value(0, -5), 0);
    EXPECT_EQ(odd.Get_Grid_Value_At_Location(TGame_Settings::Make_Location(-4, -4)), 1);
}

TEST(Game_Settings_Grid, In_System_Boundary_Is_Inside) {
    // Sector (0, 1) lies exactly 20 from the origin.
    EXPECT_TRUE(Grid(4, 4, 10, 20).Is_Sector_In_System(0, 1));
    EXPECT_FALSE(Grid(4, 4, 10, 19.99).Is_Sector_In_System(0, 1));
    EXPECT_EQ(Grid(4, 4, 10, 20).Get_Grid_Value(0, 1), 1);
    // (1, 1) sits at (15, 30), about 33.5 from the centre.
    EXPECT_EQ(Grid(4, 4, 10, 20).Get_Grid_Value(1, 1), 0);
    // The position moves with the fractional origin, the centre it is measured
    // from does not: (0.9, 20) is just beyond 20 from (0, 0).
    EXPECT_FALSE(Grid(4, 4, 10, 20, 0.9).Is_Sector_In_System(0, 1));
    // x = 3 lies outside the 4-wide grid's range of -2 to 2, whatever the radius.
    EXPECT_FALSE(Grid(4, 4, 10, 1000).Is_Sector_In_System(3, 0));
}

TEST(Game_Settings_Grid, Unusable_Sizes_Raise_Range_Error) {
    // Negative sizes, a width of 2000000000 and a height past Max_Sector_Grid_Size each raise, and
    // each leaves Sector_Grid empty.
    for (auto [w, h] : {std::pair{-2, 4}, std::pair{4, -1}, std::pair{2000000000, 4},
                        std::pair{4, Max_Sector_Grid_Size + 1}}) {
        TGame_Settings s;
        s.Sector_Grid_Width = w;
        s.Sector_Grid_Height = h;
        s.Derive_Sector_Bounds();
        EXPECT_THROW(s.Build_Sector_Grid(), ERange_Error) << w << " x " << h;
        EXPECT_TRUE(s.Sector_Grid.empty());
    }
    EXPECT_NO_THROW(Grid(Max_Sector_Grid_Size, Max_Sector_Grid_Size, 1, 1));
}

TEST(Game_Settings_Tables, Threshold_Lookups_And_Pairs) {
    TGame_Settings s;
    // With no table, both lookups answer 100.
    EXPECT_EQ(s.Lookup_Threshold_Value_1(5), 100);
    EXPECT_EQ(s.Lookup_Threshold_Value_2(5), 100);
    s.Threshold_Count = 2;
    s.Threshold_Table = {{}, {10, 1, 2}, {20, 3, 4}};
    struct TCase {
        int32_t v, v1, v2;
    };
    // Row 0 is unused. A value goes to the first of rows 1 to Threshold_Count whose threshold is
    // at least the value, so 10 stays in row 1, 15 goes to row 2, and 25, past every row, gets
    // 100.
    for (const TCase& c : {TCase{5, 1, 2}, TCase{10, 1, 2}, TCase{15, 3, 4}, TCase{25, 100, 100}}) {
        EXPECT_EQ(s.Lookup_Threshold_Value_1(c.v), c.v1) << c.v;
        EXPECT_EQ(s.Lookup_Threshold_Value_2(c.v), c.v2) << c.v;
    }

    s.Set_Pair_Count(2);
    s.Set_Pair(2, 7, 8);
    s.Set_Pair(0, 1, 1);
    s.Set_Pair(3, 1, 1);
    // Set_Pair_Count(2) sizes the table for entries 1 and 2. Set_Pair with 3 does not grow it, and
    // entry 1, never set, stays 0.
    ASSERT_EQ(s.Pair_Table.size(), 3u);
    EXPECT_EQ(s.Pair_Table[1].First, 0);
    EXPECT_EQ(s.Pair_Table[2].First, 7);
    EXPECT_EQ(s.Pair_Table[2].Second, 8);
}

} // namespace
