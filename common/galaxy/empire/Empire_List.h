#pragma once
// The empire records of a running game, as far as the galaxy model reads and
// changes them. The map compiler never creates them: Main_Empire_List stays
// empty and every model operation that asks an empire finds none and skips
// that step.

#include "core/game/Global.h"
#include "galaxy/colony/Queue_Holder_List.h"
#include "galaxy/empire/Design_Statistics.h"
#include "galaxy/empire/Empire_Research.h"
#include "galaxy/empire/Map_Markers.h"
#include "galaxy/empire/Vehicle_Design_List.h"
#include "galaxy/politics/Event_Log.h"
#include "galaxy/politics/Political_Status.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/galaxy_view/Rules_Empire.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TRace;

// The empire's own choices of play.
struct TEmpire_Options {
    // A colony of the empire shows its colony flag.
    bool Colony_Flag = false;
    // A colony that changes owner to the empire gets its colony flag set.
    bool Colony_Flag_On_Capture = false;
};

class TEmpire : public TRules_Empire {
public:
    uint16_t Number = 0;
    uint16_t Race_ID = 0;
    std::string First_Name;
    std::string Second_Name;
    // Set when the empire no longer takes part (it then reports nothing and
    // makes no contacts).
    bool Status_Flag = false;
    // The second state flag: set, the empire is left out of the peace count
    // and of the active empires.
    bool Status_Flag_2 = false;
    // The empire's standing as a number (its score).
    double Real_Value = 0.0;
    bool Full_View = false;
    bool AI_Controlled = false;
    // Set: the empire's upkeep is scaled by the game settings' factors.
    bool Upkeep_Scaling = false;
    TEmpire_Options Options;
    uint16_t Alliance_Number = 0;
    uint16_t Design_ID_1 = 0;
    uint16_t Design_ID_2 = 0;
    // The empire's own abilities; its race's are the race record's (Get_Race).
    std::unique_ptr<TAbilities_Inherent> Abilities;
    TVehicle_Design_List Designs;
    TEmpire_Research Research;
    TDesign_Statistics Design_Statistics;
    TMap_Markers Map_Markers;
    TQueue_Holder_List Queue_Holders;
    TPolitical_Status Political_Status;
    TEvent_Log Event_Log;

    uint16_t Get_Empire_Number() const override { return Number; }
    std::string Get_Full_Name() const override;
    // The empire's flag, or the game setup's full-view mode.
    bool Has_Full_View() const;
    // The game setup's AI switch (1 or more), else the empire's flag.
    bool Is_AI_Controlled() const;
    // The game settings' base production amounts (1..3), alike for every
    // empire; zero without game settings.
    void Get_Base_Production(TResource_Amounts& Out) const;
    // Upkeep Amounts of kind 1..3 (other kinds: unscaled) scaled by the game
    // settings' factor for the kind and then by Percent more (or less); zero
    // when the empire does not scale its upkeep. A negative factor counts
    // as 0; a result beyond 32 bits raises the range error.
    void Scale_Upkeep(const TResource_Amounts& Amounts, uint8_t Kind, float Percent,
                      TResource_Amounts& Out) const;
    // The race of Race_ID in Main_Race_List; nullptr without list or race.
    TRace* Get_Race() const override;
    bool Has_Treaty_Or_Same_Alliance_With(uint16_t Empire) override;
    // Nothing for a design id below 1 or another kind.
    void Count_Design_Statistics(uint16_t Design, uint8_t Kind, int32_t N) override;
};

class TEmpire_List {
public:
    // Empire numbers run 1..Count; a number may have no record.
    int32_t Count() const { return static_cast<int32_t>(Empires.size()); }
    // Nil outside 1..Count or where the number has no record.
    TEmpire* Get_Empire(int32_t Number) const;
    // Puts Empire under its Number, growing the list as needed; its
    // political status and queue holders become the empire's own.
    void Set_Empire(std::unique_ptr<TEmpire> Empire);

private:
    std::vector<std::unique_ptr<TEmpire>> Empires;
};

extern std::unique_ptr<TEmpire_List> Main_Empire_List;
