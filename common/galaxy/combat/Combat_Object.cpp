/*
 * Holds the global list of combat draw objects, looked up 1-based by index or by name, and the
 * global sound player hook. It also carries TCombat_Object's effect operations: starting an effect
 * state shown by a draw object and a sound, adding impulses, raising capped effect values, and
 * accumulating hits per attacker. Start_Effect_State relies on the draw-object list to find the
 * object it shows.
 */
#include "galaxy/combat/Combat_Object.h"

#include "core/errors/Checked_Math.h"
#include "core/text/Text_Helpers.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <algorithm>

std::unique_ptr<TCombat_Draw_Objects> Combat_Draw_Objects;
TCombat_Sound_Player Combat_Sound_Player;

namespace {
constexpr int32_t Effect_Sound_Still = 21;
constexpr int32_t Effect_Sound_Spreading = 22;
} // namespace

TCombat_Draw_Object* TCombat_Draw_Objects::Get(int32_t K) const {
    if (K < 1 || K > Count()) return nullptr;
    return Objects[static_cast<size_t>(K - 1)].get();
}

uint16_t Find_Combat_Draw_Object(const std::string& Name) {
    if (!Combat_Draw_Objects) return 0;
    // Searches from the last object down, so among objects with the same name the highest index
    // wins.
    for (int32_t K = Combat_Draw_Objects->Count(); K >= 1; --K)
        if (Same_Text(Combat_Draw_Objects->Get(K)->Name, Name)) return Range_Cast<uint16_t>(K);
    return 0;
}

TCombat_Draw_Object* Get_Combat_Draw_Object(int32_t K) {
    return Combat_Draw_Objects ? Combat_Draw_Objects->Get(K) : nullptr;
}

namespace {
TVector3 Sound_Position(const std::array<double, 3>& P) {
    return Make_D3DVector(static_cast<float>(P[0]), static_cast<float>(P[1]),
                          static_cast<float>(P[2]));
}
} // namespace

// The draw object is looked up before the state is kept. If the name is not found the state
// returns to 0 while the radius keeps its new value.
void TCombat_Object::Start_Effect_State(uint8_t State) {
    if (Effect_State != 0) return;
    Effect_State = State;
    Draw_Object_Index = 0;
    Effect_Radius = 0.0f;
    Draw_Object_Index = Find_Combat_Draw_Object(Main_Text(24, 21));
    if (State == 1) {
        Effect_Radius = 0.0f;
        if (Combat_Sound_Player) Combat_Sound_Player(Effect_Sound_Still, Sound_Position(Position));
    } else if (State == 2) {
        Effect_Radius = static_cast<float>(Size * 5.0);
        if (Combat_Sound_Player) Combat_Sound_Player(Effect_Sound_Spreading, Sound_Position(Position));
    }
    if (Draw_Object_Index == 0) Effect_State = 0;
}

void TCombat_Object::Add_Impulse(const std::array<float, 3>& Impulse) {
    for (size_t K = 0; K < 3; ++K) Motion[K] += Impulse[K];
}

void TCombat_Object::Apply_Special_Effect_6(int32_t N) {
    Effect_A = std::min(Checked_Add(Effect_A, N), Effect_A_Cap);
}

void TCombat_Object::Apply_Special_Effect_7(int32_t N) {
    for (int32_t K = 1; K <= Entry_Count(); ++K) {
        // Entry_Values keeps slot 0 unused, so entries 1 to Entry_Count each gain N and are capped
        // separately.
        float& V = Entry_Values[static_cast<size_t>(K)];
        V += static_cast<float>(N);
        if (V > Entry_Value_Cap) V = Entry_Value_Cap;
    }
}

void TCombat_Object::Apply_Special_Effect_13(int32_t N) {
    Effect_B = std::min(Checked_Add(Effect_B, N), Effect_B_Cap);
}

void TCombat_Object::Apply_Special_Effect_10(int32_t N) {
    Effect_C = std::min(Effect_C + static_cast<float>(N), Effect_C_Cap);
}

void TCombat_Object::Apply_Special_Effect_14(int32_t N) {
    Effect_D = std::min(Effect_D + static_cast<float>(N), Effect_D_Cap);
}

// Hits from the same nonzero attacker add up; any other attacker restarts the sum at N. The start
// value is taken only when no attacker was recorded. Example: attacker 5 hits 3000 then 4000,
// giving 7000, and attacker 6 then hits 1000, giving 1000.
void TCombat_Object::Apply_Special_Effect_8(int32_t N, uint16_t Attacker) {
    if (Last_Attacker == Attacker && Last_Attacker != 0) {
        Attack_Accumulated += static_cast<float>(N);
    } else {
        if (Last_Attacker == 0) Attack_Start_Value = Get_Attack_Start_Value();
        Last_Attacker = Attacker;
        Attack_Accumulated = static_cast<float>(N);
    }
    Notify_Attacker(Last_Attacker);
    if (Attack_Accumulated > Attack_Cap) Attack_Accumulated = Attack_Cap;
}

void TCombat_Object::Move_To(double X, double Y) {
    Position[0] = X;
    Position[1] = Y;
}
