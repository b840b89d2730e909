#pragma once
// What a damage type's special effects do to a combat object. The combat
// object of the game implements it; the effects know nothing else of
// combat.

#include <array>
#include <cstdint>

class TDamage_Effect_Target {
public:
    virtual ~TDamage_Effect_Target() = default;

    virtual uint8_t Get_Object_Type() const = 0;
    virtual std::array<double, 3> Get_Position() const = 0;
    // Places the object at X, Y in its plane.
    virtual void Move_To(double X, double Y) = 0;
    virtual void Add_Impulse(const std::array<float, 3>& Impulse) = 0;
    // State 1 or 2; only while no effect state is set.
    virtual void Start_Effect_State(uint8_t State) = 0;
    virtual void Add_Value(float Value) = 0;
    virtual int32_t Get_Stored_Amount() const = 0;
    virtual void Set_Stored_Amount(int32_t Amount) = 0;
    // The capped effects of the combat code, by effect code.
    virtual void Apply_Special_Effect_6(int32_t N) = 0;
    virtual void Apply_Special_Effect_7(int32_t N) = 0;
    virtual void Apply_Special_Effect_8(int32_t N, uint16_t Attacker) = 0;
    virtual void Apply_Special_Effect_10(int32_t N) = 0;
    virtual void Apply_Special_Effect_13(int32_t N) = 0;
    virtual void Apply_Special_Effect_14(int32_t N) = 0;
};
