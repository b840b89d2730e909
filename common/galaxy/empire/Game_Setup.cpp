/*
 * Maps the set-up's multiplier mode to a production factor. Mode 1 answers 1.0 even without game
 * settings, because it is tested before Game_Settings is read.
 */
#include "galaxy/empire/Game_Setup.h"

#include "rules/settings/Datafile_GameSettings.h"

std::unique_ptr<TGame_Setup> Game_Setup;

double Get_Options_Multiplier(const TGame_Setup& Setup) {
    if (Setup.Multiplier_Mode == 1) return 1.0;
    if (!Game_Settings) return 0.0;
    switch (Setup.Multiplier_Mode) {
    case 2: return Game_Settings->Setting_384;
    case 3: return Game_Settings->Setting_385;
    case 4: return Game_Settings->Setting_386;
    default: return 0.0;
    }
}
