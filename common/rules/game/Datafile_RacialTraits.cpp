/*
 * Defines the global table of racial traits.
 */
#include "rules/game/Datafile_RacialTraits.h"

TRule_Table<TRacial_Trait> Racial_Traits;
