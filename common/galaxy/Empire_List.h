#pragma once
// The empire records of a running game, as far as the galaxy model reads
// them. The map compiler never creates them: Main_Empire_List stays empty and
// every model operation that asks an empire finds none and skips that step.
// The full empire record (designs, event log, politics) comes with the game
// side; only the fields the galaxy model reads are here.

#include "Abilities_Inherent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TRace;

class TEmpire {
public:
    uint16_t Number = 0;
    std::string Full_Name;
    // Set when the empire no longer takes part (it then reports nothing and
    // makes no contacts).
    bool Status_Flag = false;
    bool Full_View = false;
    bool AI_Controlled = false;
    // Option: a colony that changes owner gets its colony flag set.
    bool Colony_Flag_On_Capture = false;
    uint16_t Alliance_Number = 0;
    uint16_t Race_ID = 0;
    // The empire's own abilities and, when it has a race, its race's.
    std::unique_ptr<TAbilities_Inherent> Abilities;
    std::unique_ptr<TAbilities_Inherent> Race_Abilities;

    bool Has_Full_View() const { return Full_View; }
    bool Is_AI_Controlled() const { return AI_Controlled; }
    // The race of Race_ID in Main_Race_List; nullptr without list or race.
    TRace* Get_Race() const;
};

class TEmpire_List {
public:
    // Empire numbers run 1..Count; a number may have no record.
    int32_t Count() const { return static_cast<int32_t>(Empires.size()); }
    // Nil outside 1..Count or where the number has no record.
    TEmpire* Get_Empire(int32_t Number) const;
    // Puts Empire under its Number, growing the list as needed.
    void Set_Empire(std::unique_ptr<TEmpire> Empire);

private:
    std::vector<std::unique_ptr<TEmpire>> Empires;
};

extern std::unique_ptr<TEmpire_List> Main_Empire_List;
