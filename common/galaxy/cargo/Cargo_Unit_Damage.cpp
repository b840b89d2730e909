// A unit under fire, and its shields and components coming back: shields
// first, then armour, then the components by their mount position on the
// side the hit comes from.

#include "galaxy/cargo/Cargo_Item_Details.h"

#include "core/errors/Checked_Math.h"
#include "core/game/Global.h"
#include "galaxy/combat/Damage_Type_Effects.h"
#include "galaxy/empire/Empire_List.h"
#include "rules/abilities/Abilities_Base.h"
#include "rules/designs/Datafile_ShipComponent.h"
#include "rules/designs/VehicleDesigns.h"
#include "rules/game/Datafile_DamageTypes.h"

#include <algorithm>
#include <vector>

namespace {

// The percentage Percent of D; how much of a hit a table lets through.
double Share(float Percent, double D) { return Percent / 100.0 * D; }

// D with the part that passes the table's effectiveness Percent turned back
// into the damage type's own points; nothing to turn back at 0 %.
double Unshare(float Percent, double D) { return Percent != 0 ? D / (Percent / 100.0) : D; }

// Answers the ship component record behind a design component, or nullptr when its Component_Type
// is 0 or below; every caller skips components without one.
TShip_Component* Component_Type_Of(const TVehicle_Design_Component& Component) {
    return Component.Component_Type > 0 ? Ship_Components.Get(Component.Component_Type) : nullptr;
}

} // namespace

// Max is the total structure of all armour components and Damage the total of their Condition,
// which is the damage they carry (Add_Component_Damage raises it), so Max minus Damage is the
// armour left.
void TCargo_Item_Unit::Sum_Armor(int32_t& Max, int32_t& Damage) {
    Max = 0;
    Damage = 0;
    for (int32_t k = 1; k <= Get_Design_Component_Count(); ++k) {
        const TVehicle_Design_Component* component = Get_Component_At(k);
        if (!component || component->Kind != Component_Kind_Armor) continue;
        Max = Checked_Add(Max, component->Max_Structure);
        Damage = Checked_Add(Damage, component->Condition);
    }
}

// On return Damage holds the part of the hit the unit did not absorb, cut to whole points; without
// a design, or with Damage at 0 or below, the empty hit comes back and Damage is untouched.
TCargo_Hit TCargo_Item_Unit::Apply_Damage(uint16_t Damage_Type, int32_t Direction, bool Refresh_After,
                                               float& Damage) {
    TCargo_Hit hit;
    const TVehicle_Design* design = Get_Design();
    if (!design || Damage <= 0) return hit;
    // Without a damage type nothing is hit and the damage passes on.
    TDamage_Type* type = Get_Damage_Type(Damage_Type);
    if (!type) return hit;
    hit.Dealt = true;
    double d = Damage;
    const uint8_t vehicle_type = design->Get_Vehicle_Type();
    const int32_t n = design->Components.Count();

    float effect_damage = static_cast<float>(d);
    // When the special effects handle the hit, shields, armour and components are skipped, but the
    // destroyed test below still runs.
    const bool handled = Apply_Special_Effects(*type, Damage_Target_None, TDamage_Target{}, effect_damage);
    d = effect_damage;
    if (!handled) {
        // Scales by the type's percent for this vehicle type: at 50 %, 40 points become 20.
        if (d > 0) d = Share(type->Get_Percent_For_Kind(vehicle_type), d);
        Hit_Shields(*type, d);
        // Shields grow by up to Shield_Gain from the damage left after the shield hit, never above
        // Max_Shields, and only for a type whose Factor_A is above 0.
        if (Shield_Gain > 0 && Max_Shields > 0 && type->Get_Factor_A() > 0)
            Shields = std::min(static_cast<float>(Max_Shields),
                               Shields + static_cast<float>(std::min<double>(d, Shield_Gain)));
        if (type->Stops_At_Armor) {
            int32_t armor = 0, armor_damage = 0;
            Sum_Armor(armor, armor_damage);
            // Any armour still standing swallows the whole hit, so Hit_Armor and the components
            // get nothing.
            if (Checked_Sub(armor, armor_damage) > 0) d = 0;
        }
        Hit_Armor(*type, d);
        // What gets through the armour is scaled by Factor_A before it reaches the components.
        if (d > 0) d = Share(type->Get_Factor_A(), d);
        if (d > 0 && n > 0) {
            // Position A components are hit first; Position B ones only get what A leaves over.
            d = Damage_Components_By_Position(Direction, Component_Kind_Position_A, type, *design, d);
            if (d > 0) d = Damage_Components_By_Position(Direction, Component_Kind_Position_B, type, *design, d);
        }
    }
    // Destroyed holds unless some Position A or B component still has Condition below
    // Max_Structure; with no such component it stays True.
    hit.Destroyed = true;
    for (int32_t k = 1; k <= n && hit.Destroyed; ++k) {
        const TVehicle_Design_Component* component = Get_Component_At(k);
        if (component &&
            (component->Kind == Component_Kind_Position_A || component->Kind == Component_Kind_Position_B) &&
            component->Condition < component->Max_Structure)
            hit.Destroyed = false;
    }
    if (Refresh_After) Refresh();
    Sum_Damage();
    Damage = static_cast<float>(Checked_Trunc<int32_t>(d));
    return hit;
}

// A type that stops at shields loses everything while any shield is up. Otherwise the bypass share
// passes untouched and the rest is scaled by the table's percent before shields take it. For
// example, D 100, bypass 20, effect 50, Shields 30: pass 20, D becomes 40, shields take 30, and D
// ends as 10 / 0.5 + 20 = 40.
void TCargo_Item_Unit::Hit_Shields(const TDamage_Type& Type, double& D) {
    if (Shields > 0 && Type.Stops_At_Shields) {
        D = 0;
        return;
    }
    if (!(D > 0 && Shields > 0)) return;
    float effect = 100;
    int32_t bypass = 0;
    Type.Get_Percent_And_Value_A(Shield_Type, effect, bypass);
    const double pass = Share(static_cast<float>(bypass), D);
    D = Share(effect, D - pass);
    if (Shields > D) {
        // Shields that outlast the hit lose only its whole points: 12.6 takes 12.
        Shields -= static_cast<float>(Checked_Trunc<int32_t>(D));
        D = 0;
    } else {
        D -= Shields;
        Shields = 0;
    }
    D = Unshare(effect, D) + pass;
}

// Goes through the armour components in order until D is spent. Each one with structure left first
// takes off its Damage_Reduction, then takes the hit with the same bypass and percent rule as the
// shields, keyed by its ability value for the unit's empire (0 without abilities).
void TCargo_Item_Unit::Hit_Armor(const TDamage_Type& Type, double& D) {
    for (int32_t k = 1; k <= Get_Design_Component_Count() && D > 0; ++k) {
        const TVehicle_Design_Component* component = Get_Component_At(k);
        if (!component || component->Kind != Component_Kind_Armor) continue;
        const TShip_Component* component_type = Component_Type_Of(*component);
        if (!component_type) continue;
        const int32_t left = Checked_Sub(component->Max_Structure, component->Condition);
        if (left > 0 && component->Damage_Reduction > 0)
            D = component->Damage_Reduction > D ? 0 : D - component->Damage_Reduction;
        if (left <= 0 || D <= 0) continue;
        const uint16_t key =
            component_type->Abilities ? component_type->Abilities->Get_Ability_16_Max(Empire_ID) : 0;
        float effect = 100;
        int32_t bypass = 0;
        Type.Get_Percent_And_Value_B(key, effect, bypass);
        const double pass = Share(static_cast<float>(bypass), D);
        D = Share(effect, D - pass);
        int32_t taken = 0;
        if (left > D) {
            taken = Checked_Trunc<int32_t>(D);
            D = 0;
        } else {
            taken = left;
            D -= left;
        }
        Add_Component_Damage(k, taken, false);
        // The leftover goes back to the type's own points, so the next armour piece uses its own
        // percent on it.
        D = Unshare(effect, D) + pass;
    }
}

// Answers the damage left over. The candidates are components of Component_Kind that have a type
// and that meet the damage type's requirements for the unit's empire. They are struck one row or
// column at a time, starting at the side Direction names.
double TCargo_Item_Unit::Damage_Components_By_Position(int32_t Direction, uint8_t Component_Kind,
                                                       TDamage_Type* Type, const TVehicle_Design& Design,
                                                       double D) {
    struct TCandidate {
        int32_t Index = 0;
        int32_t Row = 0;
        int32_t Column = 0;
        bool Used = false;
    };
    std::vector<TCandidate> candidates;
    int32_t max_row = 0, max_col = 0;
    const TEmpire* empire = Main_Empire_List ? Main_Empire_List->Get_Empire(Empire_ID) : nullptr;
    for (int32_t k = 1; k <= Design.Components.Count(); ++k) {
        const TVehicle_Design_Component* component = Get_Component_At(k);
        if (!component || component->Component_Type <= 0 || component->Kind != Component_Kind) continue;
        if (Type && Type->Requirements.Count() > 0) {
            const TShip_Component* component_type = Component_Type_Of(*component);
            // The component's type and level go into requirement slot 1 before each check.
            Type->Requirements.Add_Object_Pointer(
                1, static_cast<const TAbility_Holder_Object*>(component_type), component->Level);
            if (!Type->Requirements.Evaluate(empire, nullptr, 0, nullptr)) continue;
        }
        candidates.push_back({k, component->Row, component->Column, false});
        max_row = std::max<int32_t>(max_row, component->Row);
        max_col = std::max<int32_t>(max_col, component->Column);
    }
    if (candidates.empty()) return D;

    // The side the hit comes from; a side the game does not know is the front.
    if (Direction < 0 || Direction > 4) Direction = 0;
    int32_t row = 0, col = 0;
    // The start lies one line outside the grid, so the first step lands on the edge: 2 starts past
    // the last row and moves up, 3 past the last column and moves left, 4 above row 0 and moves
    // down, the others left of column 0 and move right.
    switch (Direction) {
    case 2: row = max_row + 1; break;
    case 3: col = max_col + 1; break;
    case 4: row = -1; break;
    default: col = -1; break;
    }
    std::vector<int32_t> hits; // candidate positions, in the order they are hit
    size_t used = 0;
    int32_t passes = 0;
    do {
        switch (Direction) {
        case 2:
            // Stepping past the grid wraps to the far edge and counts one pass; after four passes
            // the loop gives up even if candidates are left.
            if (--row < 0) { row = max_row; ++passes; }
            break;
        case 3:
            if (--col < 0) { col = max_col; ++passes; }
            break;
        case 4:
            if (++row > max_row) { row = 0; ++passes; }
            break;
        default:
            if (++col > max_col) { col = 0; ++passes; }
            break;
        }
        const bool by_row = Direction == 2 || Direction == 4;
        for (size_t c = 0; c < candidates.size(); ++c) {
            TCandidate& candidate = candidates[c];
            if (candidate.Used || (by_row ? candidate.Row != row : candidate.Column != col)) continue;
            hits.push_back(static_cast<int32_t>(c));
            candidate.Used = true;
            ++used;
            // From the third hit on, two entries drawn at random from all hits so far (possibly
            // the same one) swap places, so the order within and across lines varies.
            if (hits.size() > 2) {
                const int32_t count = static_cast<int32_t>(hits.size());
                const int32_t a = Random_Between(1, count);
                const int32_t b = Random_Between(1, count);
                std::swap(hits[static_cast<size_t>(a - 1)], hits[static_cast<size_t>(b - 1)]);
            }
        }
        // Every hit so far is walked again on each step; components already used up have no
        // structure left and are skipped.
        for (size_t h = 0; h < hits.size() && D > 0; ++h) {
            const int32_t k = candidates[static_cast<size_t>(hits[h])].Index;
            const TVehicle_Design_Component* component = Get_Component_At(k);
            if (!component) continue;
            const int32_t left = Checked_Sub(component->Max_Structure, component->Condition);
            if (left >= 1 && component->Damage_Reduction >= 1)
                D = component->Damage_Reduction > D ? 0 : D - component->Damage_Reduction;
            if (left <= 0 || D <= 0) continue;
            int32_t taken = 0;
            if (left <= D) {
                taken = left;
                D -= left;
            } else {
                taken = Checked_Trunc<int32_t>(D);
                D = 0;
            }
            Add_Component_Damage(k, taken, false);
        }
    } while (D > 0 && used < candidates.size() && passes < 4);
    return D;
}

// Mode 1 restores full shields and repairs as if with unlimited points, then drops what is left.
// Mode 2 adds rate / 1000 per unit of Elapsed: a Shield_Regeneration of 50 over 200 gives 10,
// capped at Max_Shields. Other modes do nothing.
void TCargo_Item_Unit::Regenerate(uint8_t Mode, double Elapsed) {
    if (Mode == 1) {
        Shields = static_cast<float>(Max_Shields);
        if (Repair_Rate > 0) {
            Repair_Points += 1000000.0f;
            Repair_Components(Repair_Points);
            Repair_Points = 0;
        }
    } else if (Mode == 2) {
        if (Shield_Regeneration > 0 && Shields < static_cast<float>(Max_Shields))
            Shields = std::min(static_cast<float>(Max_Shields),
                               static_cast<float>(Shields + Shield_Regeneration / 1000.0 * Elapsed));
        if (Repair_Rate > 0) {
            Repair_Points = static_cast<float>(Repair_Points + Repair_Rate / 1000.0 * Elapsed);
            // Repair points build up across calls and are spent only once they pass 1.
            if (Repair_Points > 1.0f) Repair_Components(Repair_Points);
        }
    }
}

// Repairs damaged components whose type gives the unit's empire a positive ability 18 total at the
// component's level, in component order. A component whose damage fits in Points is fully
// repaired. Otherwise only whole points go in: with 7.5 points and 10 damage, 7 are repaired and
// 0.5 kept.
void TCargo_Item_Unit::Repair_Components(float& Points) {
    if (Points <= 0) return;
    bool any = false;
    for (int32_t k = 1; k <= Get_Design_Component_Count() && Points > 0; ++k) {
        const TVehicle_Design_Component* component = Get_Component_At(k);
        if (!component || component->Condition <= 0) continue;
        const TShip_Component* component_type = Component_Type_Of(*component);
        if (!component_type || !component_type->Abilities ||
            !(component_type->Abilities->Get_Ability_18_Total(Empire_ID, component->Level) > 0))
            continue;
        any = true;
        const int32_t condition = component->Condition;
        if (condition <= Points) {
            Points -= static_cast<float>(condition);
            Remove_Component_Damage(k, condition, false);
        } else if (Points > 1.0f) {
            const int32_t whole = Checked_Trunc<int32_t>(Points);
            Remove_Component_Damage(k, whole, false);
            Points -= static_cast<float>(whole);
        }
    }
    // With nothing repairable, the points are cleared rather than saved up.
    if (!any) Points = 0;
    // The total is what the list and the carrier read as the unit's damage.
    Sum_Damage();
}
