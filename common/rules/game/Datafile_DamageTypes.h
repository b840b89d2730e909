#pragma once
// The damage types of the game's rules: how much of a hit each kind of target
// takes, how shields and armour treat it, and the special effects it has on
// what it hits. Damage number 0 means the default type (the first).

#include "rules/game/Datafile_Requirements.h"
#include "rules/tables/Rule_Table.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TDamage_Kind_Percent {
    uint8_t Kind = 0;
    float Percent = 0.0f;
};

struct TDamage_Table_Entry {
    uint16_t Kind = 0;
    int32_t Value = 0;
    float Percent = 0.0f;
};

struct TDamage_Effect {
    int32_t Code = 0; // 1..14; any other code does nothing
    float Value = 0.0f;
};

class TDamage_Type {
public:
    std::string Name;
    // Per target kind, the percentage of a hit that counts (first entry wins).
    std::vector<TDamage_Kind_Percent> Kind_Percents;
    // Per shield type (A) and armour key (B): effectiveness percentage and
    // the percentage that passes through.
    std::vector<TDamage_Table_Entry> Table_A;
    std::vector<TDamage_Table_Entry> Table_B;
    float Factor_A = 0.0f; // on units, a percentage
    float Factor_B = 0.0f; // on facilities, a percentage
    // Applied to what a hit lands on by Apply_Special_Effects
    // (Damage_Type_Effects.h, with the galaxy's objects).
    std::vector<TDamage_Effect> Effects;
    // Population units killed per damage point (not a percentage).
    float Population_Factor = 0.0f;
    bool Stops_At_Shields = false;
    bool Stops_At_Armor = false;
    // A colony's protective reserve takes the whole hit.
    bool Blocked_By_Reserve = false;
    // What cargo items must meet to be hit; no entries: every item.
    TRequirements Requirements;

    float Get_Factor_A() const { return Factor_A; }
    float Get_Factor_B() const { return Factor_B; }
    // 100.0 when no entry has Kind.
    float Get_Percent_For_Kind(uint8_t Kind) const;
    // 100.0 and 0 when no entry has Kind.
    void Get_Percent_And_Value_A(uint16_t Kind, float& Percent, int32_t& Value) const;
    void Get_Percent_And_Value_B(uint16_t Kind, float& Percent, int32_t& Value) const;
};

extern TRule_Table<TDamage_Type> Damage_Types;

// Damage type 1; nullptr without one.
TDamage_Type* Get_Default_Damage_Type();
// Damage type Number, or the default type for 0; nullptr for a number
// outside the table or an empty entry, which callers skip like a hit
// without a damage type.
TDamage_Type* Get_Damage_Type(uint16_t Number);

// Set by combat to the attacker's position and space-object id before it
// applies a damage type's effects.
extern std::array<float, 3> Effect_Source_Position;
extern int32_t Effect_Source_ID;
