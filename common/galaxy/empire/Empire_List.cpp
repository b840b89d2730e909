/*
 * Gives each empire record its answers to the rules' view of an empire, and stores the records by
 * number. A record sits at index Number−1 of a vector of owned pointers; numbers never set leave
 * empty slots. Answers drawn from Game_Settings or Game_Setup fall back to zero or to the empire's
 * own flags when those are absent.
 */
#include "galaxy/empire/Empire_List.h"

#include "core/text/Text_Helpers.h"
#include "galaxy/abilities/Galaxy_Rules_View.h"
#include "galaxy/empire/Game_Setup.h"
#include "rules/designs/Vehicle_Statistics.h"
#include "rules/game/RaceList.h"
#include "rules/settings/Datafile_GameSettings.h"

std::unique_ptr<TEmpire_List> Main_Empire_List;
// The rules find this list's contents through the galaxy's view of it.
[[maybe_unused]] const bool Rules_View_Installed = Install_Galaxy_Rules_View();

TRace* TEmpire::Get_Race() const {
    return Main_Race_List ? Main_Race_List->Get_Race_By_ID(Race_ID) : nullptr;
}

// Trimming drops the joining space when either name is empty.
std::string TEmpire::Get_Full_Name() const { return Trim_Text(First_Name + ' ' + Second_Name); }

bool TEmpire::Has_Treaty_Or_Same_Alliance_With(uint16_t Empire) {
    return Political_Status.Has_Treaty_Or_Same_Alliance(Party_Empire, Empire);
}

void TEmpire::Count_Design_Statistics(uint16_t Design, uint8_t Kind, int32_t N) {
    // Id 0 names no design; the statistics would ignore it too.
    if (Design < 1) return;
    switch (Kind) {
    case Statistics_Built: Design_Statistics.Add_Built(Design, N); break;
    case Statistics_Destroyed: Design_Statistics.Add_Destroyed(Design, N); break;
    case Statistics_Captured: Design_Statistics.Add_Captured(Design, N); break;
    default: break;
    }
}

bool TEmpire::Has_Full_View() const {
    return Full_View || (Game_Setup && Game_Setup->Visibility_Mode == Visibility_Full);
}

bool TEmpire::Is_AI_Controlled() const {
    // The switch can only force AI control on; below 1 the empire's own flag decides.
    if (Game_Setup && Game_Setup->AI_Control_Switch >= 1) return true;
    return AI_Controlled;
}

void TEmpire::Get_Base_Production(TResource_Amounts& Out) const {
    Clear_Resource_Amounts(Out);
    if (!Game_Settings) return;
    Out.Amount[1] = Game_Settings->Setting_107;
    Out.Amount[2] = Game_Settings->Setting_108;
    Out.Amount[3] = Game_Settings->Setting_109;
}

void TEmpire::Scale_Upkeep(const TResource_Amounts& Amounts, uint8_t Kind, float Percent,
                           TResource_Amounts& Out) const {
    Clear_Resource_Amounts(Out);
    if (!Upkeep_Scaling) return;
    // Kinds other than 1..3 keep 100, which scales by 1 and leaves the amounts as they are.
    double Factor = 100.0;
    if (Game_Settings) {
        if (Kind == 1) Factor = Game_Settings->Setting_90;
        else if (Kind == 2) Factor = Game_Settings->Setting_91;
        else if (Kind == 3) Factor = Game_Settings->Setting_92;
    }
    if (Factor < 0.0) Factor = 0.0;
    TResource_Amounts Scaled = Amounts;
    Scale_Resource_Amounts(Scaled, Factor / 100.0);
    // Example: a factor of 150 with Percent 20 scales by 1.5 and then by 1.2, so by 1.8 in all;
    // Percent −150 gives −0.5, clamped to 0, so every amount becomes 0.
    if (Percent != 0.0f) {
        double More = (static_cast<double>(Percent) + 100.0) / 100.0;
        if (More < 0.0) More = 0.0;
        Scale_Resource_Amounts(Scaled, More);
    }
    Out = Scaled;
}

TEmpire* TEmpire_List::Get_Empire(int32_t Number) const {
    if (Number < 1 || Number > Count()) return nullptr;
    return Empires[static_cast<size_t>(Number - 1)].get();
}

void TEmpire_List::Set_Empire(std::unique_ptr<TEmpire> Empire) {
    const size_t Index = Empire->Number;
    // An empire numbered 0 is not stored and is destroyed on return.
    if (Index == 0) return;
    Empire->Political_Status.Owner_Empire = Empire->Number;
    Empire->Queue_Holders.Empire = Empire->Number;
    // Setting empire 5 into a list of 2 grows it to 5, leaving 3 and 4 empty.
    if (Empires.size() < Index) Empires.resize(Index);
    Empires[Index - 1] = std::move(Empire);
}
