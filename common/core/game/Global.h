#pragma once
// Game-wide values and small helpers shared by the whole game code. In the map
// compiler they stay zero or empty: it never runs a game.

#include "core/files/Path_Settings.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

extern uint16_t Empire_Count;
extern int32_t Current_Turn;
extern bool Suppress_Player_Empire;
extern uint16_t Player_Empire_Number;
extern int32_t Load_Counter;
// Version text of the stream being loaded; loaders compare it as text.
extern std::string Load_Version;
extern uint16_t Loading_Empire_Number;
// Debug-log switches by module number: [2] sound, [3] display classes,
// [5] display objects, [6] formulas. All off.
extern std::array<bool, 16> Debug_Flags;
// Marker that forces a line break in drawn text; empty.
extern std::string Line_Break_Token;

struct TVector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const TVector3&) const = default;
};
TVector3 Make_D3DVector(float X, float Y, float Z);

struct TRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRect&) const = default;
};
TRect Make_Rect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);

constexpr int Max_Empires = 24;
using TPlayer_String_Array = std::array<std::string, Max_Empires + 1>; // 1..24
using TAbility_Value_Array = std::vector<float>;
using TBoolean_Array = std::vector<bool>;

struct TResource_Amounts {
    std::array<int32_t, 4> Amount{}; // resources 1..3
};
struct TFive_Doubles {
    std::array<double, 5> Value{};
};
struct TFive_Longints {
    std::array<int32_t, 5> Value{};
};

// Load_Version compared with a gate version as plain text, character by
// character ("1.06" >= "0.80").
bool Version_At_Least(const std::string& Version);

std::string Get_Boolean_Text(bool B);
std::string Get_Resource_Name(int N);
std::string Get_Text_0_To_5(int N);
std::string Get_Text_1_To_5(int N);
std::string Format_Amount_Text(int32_t N);
std::string Format_Big_Number(double V);
std::string Format_Big_Number_Phrase(float V);

void Clear_Resource_Amounts(TResource_Amounts& R);
void Copy_Resource_Amounts(TResource_Amounts& Dest, const TResource_Amounts& Source);
void Add_Resource_Amounts(TResource_Amounts& Dest, const TResource_Amounts& Source);
void Scale_Resource_Amounts(TResource_Amounts& R, double Factor);
void Clamp_Resource_Amounts(TResource_Amounts& R);
void Clear_Five_Doubles(TFive_Doubles& D);
void Add_Five_Doubles(TFive_Doubles& Dest, const TFive_Doubles& Source);
void Scale_Five_Doubles(TFive_Doubles& D, double Factor);
void Clear_Three_Doubles(TFive_Doubles& D);
void Add_To_Five_Longints(TFive_Longints& L, int32_t Amount);

float Distance_2D(float x1, float y1, float x2, float y2);
int32_t Random_Between(int32_t Lo, int32_t Hi);
int32_t Random_Integer_In_Range(int32_t Lo, int32_t Hi);
double Random_Double_Between(double Lo, double Hi);
float Random_Single_Between(float Lo, float Hi);
