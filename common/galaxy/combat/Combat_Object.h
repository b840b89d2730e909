#pragma once
// An object on the combat field (a ship, a base, a missile, ...) as far as
// damage special effects change it: its motion, its effect state with the
// draw object that shows it, and a few capped effect values. The game's
// combat derives its objects from this class and answers the operations
// that belong to the combat itself (moving, values, stored amounts, the
// attacker notification).

#include "core/game/Global.h"
#include "galaxy/combat/Damage_Effect_Target.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCombat_Draw_Object {
public:
    std::string Name;
};

// The combat's draw objects, 1..Count.
class TCombat_Draw_Objects {
public:
    int32_t Count() const { return static_cast<int32_t>(Objects.size()); }
    void Add(std::unique_ptr<TCombat_Draw_Object> Object) { Objects.push_back(std::move(Object)); }
    // Object K; nil outside 1..Count.
    TCombat_Draw_Object* Get(int32_t K) const;

private:
    std::vector<std::unique_ptr<TCombat_Draw_Object>> Objects;
};

extern std::unique_ptr<TCombat_Draw_Objects> Combat_Draw_Objects;

// The last draw object named Name (without regard to case); 0 when none or
// there are no draw objects (16-bit: a match past 65535 raises the range
// error).
uint16_t Find_Combat_Draw_Object(const std::string& Name);
// Draw object K; nil outside 1..count.
TCombat_Draw_Object* Get_Combat_Draw_Object(int32_t K);

// Plays a positioned sound effect; the game installs its sound player here.
// Empty (silent) until then, as in the map compiler.
using TCombat_Sound_Player = std::function<void(int32_t Effect, const TVector3& Position)>;
extern TCombat_Sound_Player Combat_Sound_Player;

class TCombat_Object : public TDamage_Effect_Target {
public:
    // Caps of the effect values.
    static constexpr int32_t Effect_A_Cap = 2500;
    static constexpr float Entry_Value_Cap = 2500.0f;
    static constexpr int32_t Effect_B_Cap = 70;
    static constexpr float Effect_C_Cap = 20000.0f;
    static constexpr float Effect_D_Cap = 20000.0f;
    static constexpr float Attack_Cap = 20000.0f;

    // What the object is (a ship, a base, ...); some effects spare some types.
    uint8_t Object_Type = 0;
    uint8_t Effect_State = 0;
    uint16_t Draw_Object_Index = 0;
    float Effect_Radius = 0.0f;
    double Size = 0.0;
    std::array<double, 3> Position{};
    std::array<float, 3> Motion{};
    // One changeable value per entry (1..count).
    std::vector<float> Entry_Values{0.0f};
    int32_t Effect_A = 0;
    int32_t Effect_B = 0;
    float Effect_C = 0.0f;
    float Effect_D = 0.0f;
    uint16_t Last_Attacker = 0;
    float Attack_Accumulated = 0.0f;
    float Attack_Start_Value = 0.0f;
    // The value Add_Value changes and the amount the object holds; the
    // game's combat gives them their meaning.
    float Value = 0.0f;
    int32_t Stored_Amount = 0;

    int32_t Entry_Count() const { return static_cast<int32_t>(Entry_Values.size()) - 1; }
    uint8_t Get_Object_Type() const override { return Object_Type; }
    std::array<double, 3> Get_Position() const override { return Position; }

    // Only from state 0: state 1 (no radius) or 2 (radius five times the
    // size), shown by the draw object of text (24, 21) with its sound; with
    // no such draw object the state falls back to 0.
    void Start_Effect_State(uint8_t State) override;
    void Add_Impulse(const std::array<float, 3>& Impulse) override;
    // Effect values, each added to and capped (A, the entries' values, B,
    // C, D); an overflow of A or B raises the integer overflow.
    void Apply_Special_Effect_6(int32_t N) override;
    void Apply_Special_Effect_7(int32_t N) override;
    void Apply_Special_Effect_13(int32_t N) override;
    void Apply_Special_Effect_10(int32_t N) override;
    void Apply_Special_Effect_14(int32_t N) override;
    // Accumulates attacks of one attacker (another attacker starts anew),
    // tells the object who attacked, and caps the accumulation.
    void Apply_Special_Effect_8(int32_t N, uint16_t Attacker) override;

    // The combat's own operations.
    virtual void Notify_Attacker(uint16_t Attacker) { (void)Attacker; }
    void Move_To(double X, double Y) override;
    void Add_Value(float V) override { Value += V; }
    int32_t Get_Stored_Amount() const override { return Stored_Amount; }
    void Set_Stored_Amount(int32_t N) override { Stored_Amount = N; }
    // The value remembered when an attacker's accumulation starts.
    virtual float Get_Attack_Start_Value() const { return Value; }
};
