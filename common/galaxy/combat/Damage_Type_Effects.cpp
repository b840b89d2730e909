/*
 * Applies a damage type's special effects, in list order, to one target: a space object (colony
 * status, planet condition) or a combat object (push, pull, displacement, capped values, drains).
 * Damage is passed by reference. The pull and the drain rewrite it, so later effects in the same
 * list see the changed amount. The result is whether an effect applied after the last drain, since
 * the drain sets it back to false.
 */
#include "galaxy/combat/Damage_Type_Effects.h"

#include "core/errors/Checked_Math.h"
#include "core/game/Global.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/combat/Damage_Effect_Target.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Base.h"
#include "rules/game/Datafile_DamageTypes.h"

#include <algorithm>
#include <cmath>

namespace {
// Combat object types that pushes, pulls, displacement and the effects of
// codes 8 and 14 leave alone.
bool Is_Excluded(const TDamage_Effect_Target& Target) {
    switch (Target.Get_Object_Type()) {
    case 1: case 2: case 3: case 12: case 13: case 20: case 21: case 22: return true;
    default: return false;
    }
}

std::array<double, 3> Source_Position() {
    return {Effect_Source_Position[0], Effect_Source_Position[1], Effect_Source_Position[2]};
}

double Length(const std::array<double, 3>& V) { return std::sqrt(V[0] * V[0] + V[1] * V[1] + V[2] * V[2]); }

// Direction times Damage / 100 in the plane (the third component is 0).
std::array<float, 3> Impulse(std::array<double, 3> Direction, double Length_Of, float Damage) {
    if (Length_Of > 0.0)
        for (double& c : Direction) c /= Length_Of;
    const double scale = Damage / 100.0;
    return {static_cast<float>(Direction[0] * scale), static_cast<float>(Direction[1] * scale), 0.0f};
}

TSpace_Object* Effect_Source() {
    return Space_Object_List ? Space_Object_List->Find_By_ID(Effect_Source_ID) : nullptr;
}

double Displaced(double Coordinate, float Damage) {
    // Each call moves a coordinate by Damage plus a random extra of up to half of it, in a random
    // direction. Example: damage 10 moves it by 10 to 15.
    const float r = Random_Single_Between(0.0f, Damage / 2.0f);
    return Random_Between(1, 2) == 1 ? Coordinate + (Damage + r) : Coordinate - (Damage + r);
}
} // namespace

bool Apply_Special_Effects(const TDamage_Type& Type, uint8_t Target_Kind, const TDamage_Target& Target,
                           float& Damage) {
    TSpace_Object* object = nullptr;
    TDamage_Effect_Target* combat = nullptr;
    // Kinds other than space object, combat object or none return false before any effect runs.
    // For kind none both pointers stay null.
    if (Target_Kind >= Damage_Target_Space_Object_Low && Target_Kind <= Damage_Target_Space_Object_High)
        object = Target.Space_Object;
    else if (Target_Kind == Damage_Target_Combat_Object)
        combat = Target.Combat_Object;
    else if (Target_Kind != Damage_Target_None)
        return false;

    bool applied = false;
    for (const TDamage_Effect& effect : Type.Effects) {
        const bool excluded = combat && Is_Excluded(*combat);
        switch (effect.Code) {
        case 1:
            if (TPlanet_Owner* colony = object ? object->Get_Planet_Owner() : nullptr) {
                // The effect's value is truncated and range-cast to 16 bits as the amount the
                // colony's status level is raised by.
                colony->Raise_Status_Level(Range_Cast<uint16_t>(Checked_Trunc<int32_t>(effect.Value)));
                applied = true;
            }
            break;
        case 2:
            if (object && object->Get_Object_Type() == Object_Type_Planet) {
                // The planet's condition falls by a thousandth of the damage: 250 damage lowers it
                // by 0.25.
                object->Change_Condition(true, -static_cast<double>(Damage) / 1000.0);
                applied = true;
            }
            break;
        case 3: // push away from the attacker
            if (!combat) break;
            if (!excluded) {
                const auto p = combat->Get_Position();
                const auto s = Source_Position();
                const std::array<double, 3> direction = {p[0] - s[0], p[1] - s[1], p[2] - s[2]};
                combat->Add_Impulse(Impulse(direction, Length(direction), Damage));
            }
            applied = true;
            break;
        case 4: // pull toward the attacker, never past it
            if (!combat) break;
            if (!excluded) {
                const auto p = combat->Get_Position();
                const auto s = Source_Position();
                const std::array<double, 3> direction = {s[0] - p[0], s[1] - p[1], s[2] - p[2]};
                const double d = Length(direction);
                // The pull is capped at a fifth of the distance, so at distance 50 it is at most
                // 10. The capped damage stays in Damage for later effects.
                if (Damage > d / 5.0) Damage = static_cast<float>(d / 5.0);
                combat->Add_Impulse(Impulse(direction, d, Damage));
            }
            applied = true;
            break;
        case 5: // displacement
            if (!combat) break;
            if (!excluded) {
                const auto p = combat->Get_Position();
                const double x = Displaced(p[0], Damage);
                const double y = Displaced(p[1], Damage);
                // The effect state is started before the move, and the third coordinate is left as
                // it was.
                combat->Start_Effect_State(2);
                combat->Move_To(x, y);
            }
            applied = true;
            break;
        case 6:
            if (!combat) break;
            combat->Apply_Special_Effect_6(Checked_Trunc<int32_t>(Damage));
            applied = true;
            break;
        case 7:
            if (!combat) break;
            combat->Apply_Special_Effect_7(Checked_Trunc<int32_t>(Damage));
            applied = true;
            break;
        case 8:
            if (!combat) {
                applied = true; // the hit is handled even without a target
                break;
            }
            if (excluded) break;
            if (const TSpace_Object* source = Effect_Source()) {
                // Damage is scaled by 1000 before truncation, so 1.5 becomes 1500. Without a
                // source object nothing is applied.
                combat->Apply_Special_Effect_8(Checked_Trunc<int32_t>(Damage * 1000.0),
                                               source->Get_Owner());
                applied = true;
            }
            break;
        case 9:
            if (!combat) break;
            combat->Add_Value(-Damage);
            applied = true;
            break;
        case 10:
            if (!combat) break;
            combat->Apply_Special_Effect_10(Checked_Trunc<int32_t>(Damage * 1000.0));
            applied = true;
            break;
        case 11: // drains what the target holds into the hit
            if (!combat) {
                applied = true;
                break;
            }
            if (const int32_t n = combat->Get_Stored_Amount(); n >= 1) {
                combat->Set_Stored_Amount(0);
                // The store is emptied and the hit becomes that percent of it: 40 stored with
                // damage 50 gives 20.
                Damage = static_cast<float>(n * static_cast<double>(Damage) / 100.0);
            } else {
                Damage = 0.0f;
            }
            applied = false; // the drained amount still has to be dealt
            break;
        case 12: // moves what the target holds into the attacker's reserve
            if (!combat) break;
            if (TSpace_Object* source = Effect_Source()) {
                // Example: reserve 80 of 100 with 30 stored moves 20, leaving the reserve at 100
                // and 10 stored. Once a source is found the effect counts as applied even when
                // nothing moves.
                const int32_t reserve = source->Get_Reserve();
                const int32_t room = Checked_Sub(source->Get_Reserve_Max(), reserve);
                const int32_t stored = combat->Get_Stored_Amount();
                const int32_t n = std::min(room, stored);
                // a full (or overfull) reserve, or nothing stored, moves nothing
                if (n > 0) {
                    source->Set_Reserve(Checked_Add(reserve, n));
                    combat->Set_Stored_Amount(stored - n);
                }
                applied = true;
            }
            break;
        case 13:
            if (!combat) break;
            combat->Apply_Special_Effect_13(Checked_Trunc<int32_t>(Damage));
            applied = true;
            break;
        case 14:
            // This code never marks the hit as applied.
            if (combat && !excluded) combat->Apply_Special_Effect_14(Checked_Trunc<int32_t>(Damage * 1000.0));
            break;
        default: break;
        }
    }
    return applied;
}
