#pragma once
// What the special effects of a damage type do to the object a hit lands on:
// a space object of the galaxy or an object of a combat.

#include <cstdint>

class TDamage_Effect_Target;
class TDamage_Type;
class TSpace_Object;

// Target kinds of Apply_Special_Effects.
enum : uint8_t {
    Damage_Target_Space_Object_Low = 17,  // 17..19: a space object
    Damage_Target_Space_Object_High = 19,
    Damage_Target_Combat_Object = 33,
    Damage_Target_None = 34, // a cargo unit: no object the effects act on
};

// What a hit lands on: the object its target kind names.
struct TDamage_Target {
    TSpace_Object* Space_Object = nullptr;
    TDamage_Effect_Target* Combat_Object = nullptr;
};

// Applies Type's effects, in order, to the object Target_Kind names in
// Target (17..19 a space object, 33 a combat object, 34 none); any other
// kind, or no effects, does nothing. Effects may change Damage. True when
// an effect counts as having handled the hit.
bool Apply_Special_Effects(const TDamage_Type& Type, uint8_t Target_Kind, const TDamage_Target& Target,
                           float& Damage);
