/*
 * Implements the settings' sector geometry and two small tables. Location codes pack a sector into
 * one integer and are unpacked for every position, distance, grid and text query.
 * Derive_Sector_Bounds must run before Build_Sector_Grid, which reads the bounds, and the grid
 * must be built before Get_Grid_Value is asked about a sector inside the bounds. The threshold and
 * pair tables are 1-based, with their counts checked against the vectors.
 */
#include "rules/settings/Datafile_GameSettings.h"

#include "core/errors/Checked_Math.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <algorithm>
#include <utility>

std::unique_ptr<TGame_Settings> Game_Settings;

int32_t TGame_Settings::Make_Location(int32_t X, int32_t Y) {
    // Example: X = -3, Y = 5 gives 105 * 1000 + 97 = 105097.
    return Checked_Add(Checked_Mul(Checked_Add(Y, 100), 1000), Checked_Add(X, 100));
}

int32_t TGame_Settings::Location_X(int32_t Code) {
    // This is Code % 1000 with truncating division; for 105097 it gives 97 - 100 = -3.
    return Checked_Sub(Code - (Code / 1000) * 1000, 100);
}

int32_t TGame_Settings::Location_Y(int32_t Code) { return Checked_Sub(Code / 1000, 100); }

TVector3 TGame_Settings::Sector_To_Position(int32_t X, int32_t Y) const {
    const double s = Sector_Size;
    // Columns are 1.5 sizes apart; with S = 10, sector (1, 2) lies at 15 across and 40 + 10 = 50
    // along, before the origin is added.
    const double px = (s / 2 + s) * X;
    double py = (2 * s) * Y;
    // X % 2 is -1 for a negative odd column, so the test is != 0 rather than == 1.
    if (X % 2 != 0) py += s;
    const TVector3 origin = Get_Origin_Vector();
    return Make_D3DVector(static_cast<float>(px) + origin.x, static_cast<float>(py) + origin.y,
                          0.0f);
}

TVector3 TGame_Settings::Location_To_Position(int32_t Code) const {
    return Sector_To_Position(Location_X(Code), Location_Y(Code));
}

TVector3 TGame_Settings::Get_Origin_Vector() const {
    return Make_D3DVector(static_cast<float>(Sector_Origin_X), static_cast<float>(Sector_Origin_Y),
                          0.0f);
}

namespace {
// Floor and ceiling of X / 2, taken the way the distance rule has always
// taken them: through a Single half and a truncation nudged by 0.9999.
void Half_Column(int32_t X, int32_t& Floor_Half, int32_t& Ceil_Half) {
    // Example: X = 3 gives h = 1.5, floor 1, ceiling 2; X = -3 gives floor trunc(-2.4999) = -2,
    // ceiling -1; X = 0 takes the else branch and gives 0 for both.
    const float h = static_cast<float>(X) / 2.0f;
    if (h > 0) {
        Floor_Half = Checked_Trunc<int32_t>(h);
        Ceil_Half = Checked_Trunc<int32_t>(static_cast<double>(h) + 0.9999);
    } else {
        Floor_Half = Checked_Trunc<int32_t>(static_cast<double>(h) - 0.9999);
        Ceil_Half = Checked_Trunc<int32_t>(h);
    }
}
} // namespace

int32_t TGame_Settings::Sector_Distance(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    int32_t a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    Half_Column(X1, a1, b1);
    Half_Column(X2, a2, b2);
    // The differences along the two skewed axes y - floor(x/2) and y + ceil(x/2), widened to 64
    // bits so extreme inputs reach the range check. Example (0, 0) to (2, 0): d1 = -1, d2 = 1,
    // opposite signs, distance 2.
    const int64_t d1 = (int64_t{Y2} - a2) - (int64_t{Y1} - a1);
    const int64_t d2 = (int64_t{Y2} + b2) - (int64_t{Y1} + b1);
    const int64_t ad1 = d1 < 0 ? -d1 : d1;
    const int64_t ad2 = d2 < 0 ? -d2 : d2;
    const bool opposite = (d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0);
    // With equal signs one diagonal step covers both axes, so the larger difference is the
    // distance: (0, 0) to (0, 3) gives 3.
    const int64_t distance = opposite ? ad1 + ad2 : std::max(ad1, ad2);
    if (!std::in_range<int32_t>(distance)) throw EInt_Overflow();
    return static_cast<int32_t>(distance);
}

int32_t TGame_Settings::Location_Distance(int32_t Code_1, int32_t Code_2) {
    return Sector_Distance(Location_X(Code_1), Location_Y(Code_1), Location_X(Code_2),
                           Location_Y(Code_2));
}

// Example: width 4 and bounds -2..2 give stride 5, so (-2, -2) is 0 and (2, 2) is 4 * 5 + 4 = 24.
int32_t TGame_Settings::Sector_Index(int32_t X, int32_t Y) const {
    return Checked_Add(Checked_Mul(Checked_Sub(Y, Min_Sector_Y), Checked_Add(Sector_Grid_Width, 1)),
                       Checked_Sub(X, Min_Sector_X));
}

int32_t TGame_Settings::Sector_Count() const {
    return Checked_Mul(Checked_Add(Sector_Grid_Height, 1), Checked_Add(Sector_Grid_Width, 1));
}

namespace {
// The truncated origin that the in-system test measures from.
struct TTruncated_Origin {
    float x, y;
};

// Checked_Trunc raises for an origin outside 32 bits, so every in-system test can raise.
TTruncated_Origin Truncated_Origin(const TGame_Settings& s) {
    return {static_cast<float>(Checked_Trunc<int32_t>(s.Sector_Origin_X)),
            static_cast<float>(Checked_Trunc<int32_t>(s.Sector_Origin_Y))};
}

bool Centre_Within_Radius(const TGame_Settings& s, int32_t X, int32_t Y, TTruncated_Origin O) {
    const TVector3 p = s.Sector_To_Position(X, Y);
    // Sector_To_Position adds the untruncated origin, so an origin x of 2.5 puts sector (0, 0) 0.5
    // from the measuring point; a centre exactly System_Radius away counts as inside.
    return Distance_2D(O.x, O.y, p.x, p.y) <= s.System_Radius;
}
} // namespace

bool TGame_Settings::Is_Sector_In_System(int32_t X, int32_t Y) const {
    // Outside the bounds the answer is false before the origin is truncated, so nothing raises
    // there.
    if (X < Min_Sector_X || X > Max_Sector_X || Y < Min_Sector_Y || Y > Max_Sector_Y) return false;
    return Centre_Within_Radius(*this, X, Y, Truncated_Origin(*this));
}

void TGame_Settings::Derive_Sector_Bounds() {
    // Negating half of the smallest Longint still fits, so this cannot overflow.
    Min_Sector_X = -(Sector_Grid_Width / 2);
    // Width 4 and width 5 both give -2..2, so the bounds always span an odd number of columns.
    Max_Sector_X = Sector_Grid_Width / 2;
    Min_Sector_Y = -(Sector_Grid_Height / 2);
    Max_Sector_Y = Sector_Grid_Height / 2;
}

void TGame_Settings::Build_Sector_Grid() {
    // Cleared first, so if a check below raises, Get_Grid_Value raises too rather than reading a
    // stale grid.
    Sector_Grid.clear();
    Grid_Rows = 0;
    // A negative or huge size would otherwise mean an empty grid with bounds
    // that disagree with it, or an allocation of billions of sectors.
    const auto span = [](int32_t Lo, int32_t Hi) {
        const int64_t n = int64_t{Hi} - Lo + 1;
        // Bounds not derived from the checked width and height may be reversed or too wide, so
        // each span is checked again.
        if (n < 1 || n > Max_Sector_Grid_Size + 1) throw ERange_Error();
        return static_cast<int32_t>(n);
    };
    if (Sector_Grid_Width < 0 || Sector_Grid_Width > Max_Sector_Grid_Size ||
        Sector_Grid_Height < 0 || Sector_Grid_Height > Max_Sector_Grid_Size)
        throw ERange_Error();
    const int32_t columns = span(Min_Sector_X, Max_Sector_X);
    const int32_t rows = span(Min_Sector_Y, Max_Sector_Y);
    // At most 202 by 202 cells, filled aside and moved in only once every sector is set.
    std::vector<uint8_t> grid(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);
    // Every sector lies within the bounds, and the origin is truncated once
    // (or raises) rather than per sector: the grid has up to 40,000 of them.
    const TTruncated_Origin origin = Truncated_Origin(*this);
    for (int32_t y = Min_Sector_Y; y <= Max_Sector_Y; ++y)
        for (int32_t x = Min_Sector_X; x <= Max_Sector_X; ++x)
            grid[static_cast<size_t>(x - Min_Sector_X) * static_cast<size_t>(rows) +
                 static_cast<size_t>(y - Min_Sector_Y)] = Centre_Within_Radius(*this, x, y, origin) ? 1 : 0;
    Sector_Grid = std::move(grid);
    Grid_Rows = rows;
}

uint8_t TGame_Settings::Get_Grid_Value(int32_t X, int32_t Y) const {
    if (X < Min_Sector_X || X > Max_Sector_X || Y < Min_Sector_Y || Y > Max_Sector_Y) return 0;
    // Widened before subtracting, so the offsets are exact and not negative inside the bounds.
    const size_t at = static_cast<size_t>(int64_t{X} - Min_Sector_X) * static_cast<size_t>(Grid_Rows) +
                      static_cast<size_t>(int64_t{Y} - Min_Sector_Y);
    // A grid never built raises here, as does an offset past the stored cells.
    if (Grid_Rows == 0 || at >= Sector_Grid.size()) throw ERange_Error();
    return Sector_Grid[at];
}

uint8_t TGame_Settings::Get_Grid_Value_At_Location(int32_t Code) const {
    return Get_Grid_Value(Location_X(Code), Location_Y(Code));
}

std::string TGame_Settings::Get_Location_Text(int32_t Code) const {
    return Main_Text(50, 6) + Integer_To_Text(Location_X(Code)) + ", " +
           Integer_To_Text(Location_Y(Code)) + ")";
}

std::string TGame_Settings::Get_Location_Coordinates_Text(int32_t Code) {
    return "(" + Integer_To_Text(Location_X(Code)) + ", " + Integer_To_Text(Location_Y(Code)) +
           ")";
}

const TThreshold_Row* TGame_Settings::Find_Threshold_Row(int32_t V) const {
    // Capped at the table's last index, so a Threshold_Count larger than the table, or an empty
    // table (giving -1), never reads past the end.
    const int64_t rows = std::min<int64_t>(Threshold_Count, int64_t(Threshold_Table.size()) - 1);
    // Rows are scanned in order and the first Limit reaching V wins: Limits 10 and 50 with V 20
    // pick row 2, and V 60 finds none.
    for (int64_t i = 1; i <= rows; ++i)
        if (Threshold_Table[static_cast<size_t>(i)].Limit >= V)
            return &Threshold_Table[static_cast<size_t>(i)];
    return nullptr;
}

int32_t TGame_Settings::Lookup_Threshold_Value_1(int32_t V) const {
    const TThreshold_Row* row = Find_Threshold_Row(V);
    return row ? row->Value_1 : 100;
}

int32_t TGame_Settings::Lookup_Threshold_Value_2(int32_t V) const {
    const TThreshold_Row* row = Find_Threshold_Row(V);
    return row ? row->Value_2 : 100;
}

void TGame_Settings::Set_Pair_Count(int32_t N) {
    if (N < 0) throw ERange_Error();
    // Element 0 is the unused slot, so N pairs take N + 1 elements, all replacing the old pairs.
    Pair_Table.assign(static_cast<size_t>(N) + 1, TSetting_Pair{});
    Pair_Count = N;
}

void TGame_Settings::Set_Pair(int32_t I, int32_t First, int32_t Second) {
    if (I < 1 || I > Pair_Count) return;
    Pair_Table[static_cast<size_t>(I)] = {First, Second};
}
