/*
 * Defines the damage-type table and the globals for the attacker's position. It also looks up a
 * damage type's per-kind percentages, falling back to 100 percent (and value 0) when a list has no
 * entry for the kind.
 */
#include "rules/game/Datafile_DamageTypes.h"

TRule_Table<TDamage_Type> Damage_Types;
std::array<float, 3> Effect_Source_Position{};
int32_t Effect_Source_ID = 0;

namespace {
void Find_In_Table(const std::vector<TDamage_Table_Entry>& Table, uint16_t Kind, float& Percent,
                   int32_t& Value) {
    // This is a linear search where the first entry of Kind wins, so a later duplicate of the same
    // kind is never read.
    for (const TDamage_Table_Entry& entry : Table) {
        if (entry.Kind != Kind) continue;
        Percent = entry.Percent;
        Value = entry.Value;
        return;
    }
    Percent = 100.0f;
    Value = 0;
}
} // namespace

float TDamage_Type::Get_Percent_For_Kind(uint8_t Kind) const {
    for (const TDamage_Kind_Percent& entry : Kind_Percents)
        if (entry.Kind == Kind) return entry.Percent;
    return 100.0f;
}

void TDamage_Type::Get_Percent_And_Value_A(uint16_t Kind, float& Percent, int32_t& Value) const {
    Find_In_Table(Table_A, Kind, Percent, Value);
}

void TDamage_Type::Get_Percent_And_Value_B(uint16_t Kind, float& Percent, int32_t& Value) const {
    Find_In_Table(Table_B, Kind, Percent, Value);
}

TDamage_Type* Get_Default_Damage_Type() { return Damage_Types.Get(1); }

TDamage_Type* Get_Damage_Type(uint16_t Number) {
    // 0 maps to type 1 through Get_Default_Damage_Type, so type 1 answers both to 0 and to 1.
    return Number == 0 ? Get_Default_Damage_Type() : Damage_Types.Get(Number);
}
