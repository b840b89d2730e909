/*
 * Answers questions about one race from its own fields and from global tables: the planet physical
 * types, the racial traits and the game settings.
 */
#include "rules/game/Race.h"

#include "core/errors/Checked_Math.h"
#include "core/text/Text_Helpers.h"
#include "rules/game/Datafile_RacialTraits.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_PlanetPhysicalTypes.h"

// Each race owns its abilities object, which is created with a pointer back to this race.
TRace::TRace() : Abilities(std::make_unique<TAbilities_Inherent>(this, Owner_Kind_Race)) {}

std::string TRace::Get_Native_Physical_Type_Name() const {
    return Planet_Physical_Types ? Planet_Physical_Types->Get_Name(Native_Physical_Type)
                                 : std::string();
}

uint8_t TRace::Get_Trait_Level(const std::string& Name) const {
    // Lower-cased once here; each trait's name is lower-cased again at every comparison.
    const std::string wanted = Lower_Case_Text(Name);
    for (int32_t i = 1; i <= Racial_Traits.Count(); ++i) {
        const TRacial_Trait* trait = Racial_Traits.Get(i);
        if (!trait || Lower_Case_Text(trait->Name) != wanted) continue;
        // The trait's table number doubles as its index into Trait_Levels, whose element 0 is
        // never reached because i starts at 1.
        const auto n = static_cast<size_t>(i);
        // a level of 0 reads as not found, so a later trait of that name may answer
        if (n < Trait_Levels.size() && Trait_Levels[n] != 0) return Trait_Levels[n];
    }
    return 0;
}

void TRace::Get_Population_Modifiers(int32_t Amount, TResource_Amounts& Values,
                                     float Percent) const {
    // Without loaded settings the built-in defaults supply the factors: Amount 1000 then gives 0,
    // 100 and 0 before scaling.
    static const TGame_Settings defaults;
    const TGame_Settings& s = Game_Settings ? *Game_Settings : defaults;
    const float factors[3] = {s.Setting_93, s.Setting_94, s.Setting_95};
    Clear_Resource_Amounts(Values);
    for (size_t k = 0; k < 3; ++k)
        Values.Amount[k + 1] = Checked_Trunc<int32_t>(static_cast<double>(Amount) * factors[k]);
    // Percent 0 keeps the amounts, 50 multiplies them by 1.5, and -100 makes them all 0.
    Scale_Resource_Amounts(Values, (100.0 + Percent) / 100.0);
}
