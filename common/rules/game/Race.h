#pragma once
// A race of the game: its native world, its racial trait levels and its
// abilities. Races live in the race list (RaceList.h); the empire record and
// cargo population refer to them by ID.

#include "core/game/Global.h"
#include "rules/abilities/Abilities_Inherent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TRace {
public:
    TRace();
    TRace(const TRace&) = delete;
    TRace& operator=(const TRace&) = delete;

    uint16_t ID = 0;
    std::string Name;
    uint8_t Native_Atmosphere = 0;    // index of the atmosphere types
    uint8_t Native_Physical_Type = 0; // index of the planet physical types
    // Level per racial trait number (element 0 unused); a trait past the end
    // has level 0.
    std::vector<uint8_t> Trait_Levels;
    // The rating a colony of the race starts from, 0..100.
    int32_t Base_Rating = 0;
    // Owner kind 22.
    std::unique_ptr<TAbilities_Inherent> Abilities;

    // Name of the native physical type; empty when the table or the entry is
    // missing.
    std::string Get_Native_Physical_Type_Name() const;
    // The level of the first trait, in trait order, whose name equals Name
    // ignoring case and whose level is not 0; 0 when none.
    uint8_t Get_Trait_Level(const std::string& Name) const;
    bool Is_Native_Atmosphere(uint8_t Atmosphere) const { return Atmosphere == Native_Atmosphere; }
    // Amount times the three population settings (93..95), each truncated,
    // then scaled by (100 + Percent) / 100 and truncated again. A value
    // outside 32 bits raises ERange_Error.
    void Get_Population_Modifiers(int32_t Amount, TResource_Amounts& Values, float Percent) const;
};
