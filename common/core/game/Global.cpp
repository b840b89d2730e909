/*
 * Defines the game-wide values, all starting at zero, false or empty, and the small helpers the
 * game code shares: texts picked from table 215 of the main strings, number formatting, arithmetic
 * on resource and fixed-size arrays, and draws in a range from the shared generator. Integer sums
 * and narrowings use the checked helpers rather than plain operators.
 */
#include "core/game/Global.h"

#include "core/errors/Checked_Math.h"
#include "core/game/Random_Generator.h"
#include "core/text/Text_Helpers.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <cmath>

uint16_t Empire_Count = 0;
int32_t Current_Turn = 0;
bool Suppress_Player_Empire = false;
uint16_t Player_Empire_Number = 0;
int32_t Load_Counter = 0;
std::string Load_Version;
uint16_t Loading_Empire_Number = 0;
std::array<bool, 16> Debug_Flags{};
std::string Line_Break_Token;

TVector3 Make_D3DVector(float X, float Y, float Z) { return TVector3{X, Y, Z}; }

TRect Make_Rect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
    return TRect{Left, Top, Right, Bottom};
}

// Plain text order, so "1.10" sorts below "1.9".
bool Version_At_Least(const std::string& Version) { return Load_Version >= Version; }

std::string Get_Boolean_Text(bool B) { return Main_Text(215, B ? 76 : 75); }

std::string Get_Resource_Name(int N) {
    return (N >= 1 && N <= 5) ? Main_Text(215, 92 + N) : std::string();
}

std::string Get_Text_0_To_5(int N) {
    return (N >= 0 && N <= 5) ? Main_Text(215, 98 + N) : std::string();
}

std::string Get_Text_1_To_5(int N) {
    static const int index[] = {197, 173, 198, 426, 427};
    return (N >= 1 && N <= 5) ? Main_Text(215, index[N - 1]) : std::string();
}

// Below 10000 the number is shown whole; from 10000 on, in thousands rounded up, so 12345 gives 13
// and 12000 gives 12. Negative numbers take the first branch.
std::string Format_Amount_Text(int32_t N) {
    if (N < 10000) return Integer_To_Text(N) + Main_Text(215, 320);
    return Integer_To_Text(Checked_Trunc<int64_t>(N / 1000.0 + 0.999)) + Main_Text(215, 321);
}

std::string Format_Big_Number(double V) {
    std::string suffix;
    if (std::fabs(V) > 999999999999.0) {
        V /= 1000000000.0;
        suffix = Main_Text(215, 321);
    } else if (std::fabs(V) > 999999999.0) {
        V /= 1000000.0;
        suffix = Main_Text(215, 320);
    }
    return Trim_Text(Format_Float_Width(20, 0, 1, V)) + suffix;
}

std::string Format_Big_Number_Phrase(float V) {
    return Replace_Text(Main_Text(215, 322), Main_Text(215, 71), Format_Big_Number(V));
}

void Clear_Resource_Amounts(TResource_Amounts& R) { R.Amount.fill(0); }

void Copy_Resource_Amounts(TResource_Amounts& Dest, const TResource_Amounts& Source) {
    Dest = Source;
}

void Add_Resource_Amounts(TResource_Amounts& Dest, const TResource_Amounts& Source) {
    // Only entries 1..3 are touched; entry 0 keeps its value.
    for (size_t i = 1; i <= 3; ++i) Dest.Amount[i] = Checked_Add(Dest.Amount[i], Source.Amount[i]);
}

void Scale_Resource_Amounts(TResource_Amounts& R, double Factor) {
    // The product is taken in double and truncated, so 7 scaled by 1.5 gives 10.
    for (size_t i = 1; i <= 3; ++i) R.Amount[i] = Checked_Trunc<int32_t>(R.Amount[i] * Factor);
}

void Clamp_Resource_Amounts(TResource_Amounts& R) {
    for (size_t i = 1; i <= 3; ++i)
        if (R.Amount[i] < 0) R.Amount[i] = 0;
}

void Clear_Five_Doubles(TFive_Doubles& D) { D.Value.fill(0.0); }

void Add_Five_Doubles(TFive_Doubles& Dest, const TFive_Doubles& Source) {
    for (size_t i = 0; i < 5; ++i) Dest.Value[i] += Source.Value[i];
}

void Scale_Five_Doubles(TFive_Doubles& D, double Factor) {
    for (double& v : D.Value) v *= Factor;
}

void Clear_Three_Doubles(TFive_Doubles& D) {
    // Only the first three values are cleared; values 3 and 4 keep their contents.
    for (size_t i = 0; i < 3; ++i) D.Value[i] = 0.0;
}

void Add_To_Five_Longints(TFive_Longints& L, int32_t Amount) {
    for (int32_t& v : L.Value) v = Checked_Add(v, Amount);
}

float Distance_2D(float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x1) - x2, dy = static_cast<double>(y1) - y2;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// The span is formed in 64 bits because Hi - Lo + 1 can exceed int32; Lo 3 and Hi 5 give span 3
// and a result of 3, 4 or 5, while Hi below Lo gives Lo.
int32_t Random_Between(int32_t Lo, int32_t Hi) {
    const int64_t span = static_cast<int64_t>(Hi) - Lo + 1;
    return Checked_Add(Lo, Random_Below(Range_Cast<int32_t>(span)));
}

int32_t Random_Integer_In_Range(int32_t Lo, int32_t Hi) { return Random_Between(Lo, Hi); }

double Random_Double_Between(double Lo, double Hi) { return Lo + Random_Fraction() * (Hi - Lo); }

float Random_Single_Between(float Lo, float Hi) {
    return static_cast<float>(Lo + Random_Fraction() * (static_cast<double>(Hi) - Lo));
}
