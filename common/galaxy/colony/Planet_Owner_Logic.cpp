// The colony's game logic: its refresh after a change, moods, ratings,
// resource rates, production, terraforming and its texts.

#include "galaxy/colony/Planet_Owner.h"

#include "core/errors/Checked_Math.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/abilities/Abilities_Galactic.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/empire/Empire_Bonus.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/empire/Game_Setup.h"
#include "galaxy/objects/SpaceObject_Base.h"
#include "galaxy/objects/Stellar_Type_Lookup.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/game/Race.h"
#include "rules/game/RaceList.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

#include <algorithm>
#include <cmath>

namespace {

// Log message and event code of a finished terraforming.
constexpr int Log_Terraformed = 5;
constexpr uint8_t Event_Code_Terraformed = 4;
constexpr uint8_t Terraform_Counter_Max = 200;

// Raw values count as off while no game setup exists.
bool Raw_Mode() { return Game_Setup && Game_Setup->Raw_Values; }

TRace* Find_Race(uint16_t Race_ID) {
    return Main_Race_List ? Main_Race_List->Get_Race_By_ID(Race_ID) : nullptr;
}

// The text of a template with the placeholder entry replaced by Value.
std::string Replaced(const std::string& Template, int Group, int Placeholder,
                     const std::string& Value) {
    // When the placeholder's key text is empty, the template comes back unchanged.
    const std::string& Key = Main_Text(Group, Placeholder);
    return Key.empty() ? Template : Replace_Text(Template, Key, Value);
}

} // namespace

// Each level is the larger of its game-setting minimum and the highest matching ability for the
// empire and concealment state, range-cast to the field's width. Without a query only the minimums
// remain, which are 0 without settings.
void TPlanet_Owner::Update_Levels() {
    const uint8_t Min_Sight = Game_Settings ? Game_Settings->Setting_214 : 0;
    const uint8_t Min_Rating = Game_Settings ? Game_Settings->Setting_216 : 0;
    const uint16_t Min_Range = Game_Settings ? Game_Settings->Setting_215 : 0;
    TGalaxy_Abilities* Q = Query();
    if (!Q) {
        Sight_Level = Min_Sight;
        Concealment_Rating = Min_Rating;
        Sight_Range = Min_Range;
        return;
    }
    Sight_Level = Range_Cast<uint8_t>(std::max<int32_t>(Min_Sight, Q->Get_Ability_142_Max(Empire, Concealed, 0)));
    Concealment_Rating =
        Range_Cast<uint8_t>(std::max<int32_t>(Min_Rating, Q->Get_Ability_9_Max(Empire, Concealed, 0)));
    Sight_Range =
        Range_Cast<uint16_t>(std::max<int32_t>(Min_Range, Q->Get_Ability_143_Max(Empire, Concealed, 0)));
}

// Order matters: the levels come first, then the reserve maximum (ability 145 plus the empire
// bonus when the switch is on). A stored reserve above a lowered maximum is then cut down to it,
// and concealment ends once the colony can no longer conceal.
void TPlanet_Owner::Update() {
    Update_Levels();
    TGalaxy_Abilities* Q = Query();
    Reserve_Max = Q ? Q->Get_Ability_145_Total_2(Empire, 0) : 0;
    if (Empire_Bonus_Switch > 0) Reserve_Max = Checked_Add(Reserve_Max, Get_Empire_Bonus(Empire));
    if (Reserve > static_cast<float>(Reserve_Max)) Reserve = static_cast<float>(Reserve_Max);
    Reserve_Regeneration = Get_Ability_148_Value();
    Updated = true;
    if (Concealed && !Can_Conceal()) Stop_Concealment();
}

// The cargo regenerates first in both cases. Kind 1 refills the reserve, and kind 2 adds
// Reserve_Regeneration thousandths per unit of Amount, capped at the maximum: regeneration 500
// with Amount 4 adds 2.0. Any other kind leaves the reserve alone.
void TPlanet_Owner::Update_Abilities(uint8_t Kind, int32_t Amount) {
    Cargo->Regenerate(Kind, Amount);
    if (Kind == 1) {
        Reserve = static_cast<float>(Reserve_Max);
    } else if (Kind == 2 && Reserve_Regeneration > 0) {
        Reserve = std::min(Reserve + Reserve_Regeneration / 1000.0f * static_cast<float>(Amount),
                           static_cast<float>(Reserve_Max));
    }
}

int32_t TPlanet_Owner::Population_Total() const { return Cargo->Get_Population_Total(); }

// The thresholds are tried from Setting_330 down, and the first one met gives level 1 to 4. A
// value below Setting_334 is 6, anything else 5, and without settings the level is 0.
uint8_t TPlanet_Owner::Mood_Level_Of(int32_t Value) const {
    if (!Game_Settings) return 0;
    const TGame_Settings& S = *Game_Settings;
    if (Value >= S.Setting_330) return 1;
    if (Value >= S.Setting_331) return 2;
    if (Value >= S.Setting_332) return 3;
    if (Value >= S.Setting_333) return 4;
    if (Value < S.Setting_334) return 6;
    return 5;
}

// An empty colony's mood value is 0, which the thresholds place like any
// other value; what it changes is zero for want of people.
uint8_t TPlanet_Owner::Get_Mood_Level() const {
    return Mood_Level_Of(Cargo->Get_Average_Value_1());
}

uint8_t TPlanet_Owner::Get_Race_Mood(uint16_t Race_ID) const {
    return Mood_Level_Of(Cargo->Get_Race_Value_1(Race_ID));
}

// Levels 1 to 6 pick Setting_130 to Setting_135 as a percent, range-cast to 0..255. Level 0, which
// only a missing settings table gives, yields the neutral 100.
int32_t TPlanet_Owner::Get_Mood_Modifier() const {
    const uint8_t Level = Get_Mood_Level();
    if (Level < 1 || Level > 6 || !Game_Settings) return 100;
    const int32_t Modifiers[6] = {Game_Settings->Setting_130, Game_Settings->Setting_131,
                                  Game_Settings->Setting_132, Game_Settings->Setting_133,
                                  Game_Settings->Setting_134, Game_Settings->Setting_135};
    return Range_Cast<uint8_t>(Modifiers[Level - 1]);
}

// Starts from the race's base rating, moved by its mood unless the race has ability 116. It then
// adds the planet's condition modifier and the race's ability 122, then the query's ability 98 and
// 101 maxima and the race's ability 118. Example: base 50 at mood 2 gives 45 before the other
// terms.
int32_t TPlanet_Owner::Get_Race_Rating(int32_t Race_ID) const {
    const uint16_t Race_Number = Range_Cast<uint16_t>(Race_ID);
    TRace* Race = Find_Race(Race_Number);
    TAbilities_Inherent* Race_Abilities = Race ? Race->Abilities.get() : nullptr;
    int32_t R = 0;
    uint8_t Mood = 0;
    if (Race) {
        R = Race->Base_Rating;
        if (!Race_Abilities || !Race_Abilities->Has_Ability_116(Empire)) {
            Mood = Get_Race_Mood(Race_Number);
            // Indexed by mood 0 to 6, the full range Mood_Level_Of returns.
            static constexpr int32_t Mood_Adjustment[7] = {0, 0, -5, -2, 0, 2, 5};
            R = Checked_Add(R, Mood_Adjustment[Mood]);
        }
    }
    if (Planet) {
        R = Checked_Add(R, Planet->Get_Condition_Modifier_A());
        if (Race_Abilities)
            R = Checked_Add(R, Checked_Trunc<int32_t>(Race_Abilities->Get_Ability_122_Total(Empire, 0)));
    }
    if (TGalaxy_Abilities* Q = Query()) {
        R = Checked_Add(R, Checked_Add(Q->Get_Ability_98_Max(Empire, 0), Q->Get_Ability_101_Max(Empire, 0)));
        if (Race_Abilities)
            R = Checked_Add(R, Checked_Trunc<int32_t>(Race_Abilities->Get_Ability_118_Total(Empire, 0)));
    }
    // Mood stays 0 for races with ability 116, so only a measured mood of 1 gives 0 here. An empty
    // colony or a status level above 0 also yields 0, and anything else is clamped to 0..100.
    if (Mood == 1) return 0;
    if (Population_Total() == 0 || Status_Level > 0) R = 0;
    return std::clamp(R, 0, 100);
}

// Three columns of five values are summed: A from group 128, B from group 68 and C from group 151.
// Each column is scaled by the percent from group 131, moved by the mood modifier and the
// population threshold.
void TPlanet_Owner::Get_Resource_Rates(uint8_t Mode, TFive_Doubles& Rates) const {
    Clear_Five_Doubles(Rates);
    TGalaxy_Abilities* Q = Query(Planet ? Planet->Get_Owner() : Empire);
    if (!Q) return;
    const uint16_t Owner = Q->Get_Empire();
    std::array<double, 5> A{}, B{}, C{};
    Q->Get_Ability_Group_128(Owner, 0, A);
    Q->Get_Ability_Group_68(Owner, 0, B);
    // C is filled only in mode 0, multiplied by the star count of the colony's system; in other
    // modes it stays zero.
    if (Mode == 0) {
        Q->Get_Ability_Group_151(Owner, 0, C);
        if (TSystem* System = Planet_System())
            for (double& V : C) V *= System->Count_Stars();
    }
    const bool Raw = Raw_Mode();
    // Outside raw mode the first three B values are taken as a percent of the planet's values 1 to
    // 3, before the percent scaling below.
    if (!Raw && Planet)
        for (int K = 0; K < 3; ++K) B[K] = std::nearbyint(Planet->Get_Value(K + 1) / 100.0 * B[K]);
    std::array<int32_t, 5> P{};
    Q->Get_Ability_Group_131(Owner, 0, P);
    const int32_t Threshold = Game_Settings ? Game_Settings->Lookup_Threshold_Value_1(Population_Total()) : 100;
    // Example: a group percent of 10, mood modifier 120 and threshold 100 give 10 + 20 + 0 = 30,
    // so F below is 130 and every column of that resource is scaled by 1.3.
    for (int32_t& Percent : P) {
        Percent = Checked_Add(Percent, Checked_Sub(Get_Mood_Modifier(), 100));
        Percent = Checked_Add(Percent, Checked_Sub(Threshold, 100));
    }
    for (size_t I = 0; I < 5; ++I) {
        // A percent of exactly 0 leaves the resource unscaled. At -100 or below F falls under 1
        // and the resource is zeroed.
        if (P[I] == 0) continue;
        const int32_t F = Checked_Add(P[I], 100);
        for (auto* Column : {&A, &B, &C})
            (*Column)[I] = F < 1 ? 0.0 : std::nearbyint(F / 100.0 * (*Column)[I]);
    }
    // In raw mode the B values are instead capped at the planet's values, after the percent
    // scaling.
    if (Raw && Planet)
        for (int K = 0; K < 3; ++K) B[K] = std::min(B[K], static_cast<double>(Planet->Get_Value(K + 1)));
    // Any of these cases leaves the rates at the zeros set at the start, although the columns were
    // computed.
    if (Get_Mood_Level() == 1 || Population_Total() == 0 || Is_Blockaded()) return;
    for (size_t I = 0; I < 5; ++I) Rates.Value[I] = A[I] + B[I] + C[I];
}

// Nothing is produced at mood level 1 or without people. With ability 156 the per-resource amounts
// come from the query at the ability 157 percent; otherwise the owner's base production is used at
// percent 0.
void TPlanet_Owner::Get_Production(TResource_Amounts& Amounts) const {
    Clear_Resource_Amounts(Amounts);
    if (Get_Mood_Level() == 1 || Population_Total() == 0) return;
    const uint16_t Owner_Number = Planet ? Planet->Get_Owner() : Empire;
    TGalaxy_Abilities* Q = Query(Owner_Number);
    std::array<int32_t, 4> Percent{};
    if (Q && Q->Has_Ability_156(Owner_Number)) {
        std::array<int32_t, 3> Per_Resource{};
        Q->Get_Ability_156_Per_Resource(Owner_Number, 0, Per_Resource);
        const int32_t M = Checked_Trunc<int32_t>(Q->Get_Ability_157_Total(Owner_Number, 0));
        // Only slots 1 to 3 carry resources, and slot 0 of Percent is never used.
        for (size_t K = 1; K <= 3; ++K) {
            Amounts.Amount[K] = Per_Resource[K - 1];
            Percent[K] = M;
        }
    } else if (const TEmpire* Owner = Get_Owner_Empire()) {
        Owner->Get_Base_Production(Amounts);
    }
    const int32_t T = Game_Settings ? Game_Settings->Lookup_Threshold_Value_2(Population_Total()) : 100;
    // Example: 1000 at percent 20 gives 1200. A threshold of 90 moves percent 0 to -10 and gives
    // 900. A percent of -100 or less gives 0 through the max.
    for (size_t K = 1; K <= 3; ++K) {
        if (T != 100) Percent[K] = Checked_Add(Percent[K], Checked_Sub(T, 100));
        // Multiplied before dividing: a share such as 0.29 has no exact
        // double, and 100 x 0.29 truncates to 28.
        if (Percent[K] != 0)
            Amounts.Amount[K] = Checked_Trunc<int32_t>(static_cast<double>(Amounts.Amount[K]) *
                                                       std::max(0, Checked_Add(Percent[K], 100)) /
                                                       100.0);
    }
    const TEmpire* Owner = Get_Owner_Empire();
    // The AI option multiplier is applied after the percent scaling, and clamping comes last.
    if (Owner && Owner->Is_AI_Controlled() && Game_Setup)
        Scale_Resource_Amounts(Amounts, Get_Options_Multiplier(*Game_Setup));
    Clamp_Resource_Amounts(Amounts);
}

// Changes the planet's stellar type to one with the same size and physical type but the atmosphere
// of the colony's people. This happens once the call counter exceeds N.
void TPlanet_Owner::Terraform_Step(int32_t N, uint16_t Stellar_Type) {
    const TStellar_Object_Type* Type = Find_Stellar_Type(Stellar_Type);
    if (!Type || !Type->Planet_Details) return;
    const auto& Details = *Type->Planet_Details;
    // The atmosphere of the colony's people: the largest population's race,
    // else the owner's race. Without either the planet stays as it is.
    const TRace* Race = nullptr;
    if (Population_Total() > 0)
        Race = Find_Race(Cargo->Get_Largest_Race());
    else if (const TEmpire* Owner = Get_Owner_Empire())
        Race = Owner->Get_Race();
    if (!Race || Race->Native_Atmosphere == Details.Atmosphere) return;
    const uint8_t Wanted = Race->Native_Atmosphere;
    // The counter only advances while the atmospheres differ, and it stops at 200, so an N of 200
    // or more never triggers. Example with N = 3: calls 1 to 3 return here and the fourth goes on.
    Terraform_Counter = static_cast<uint8_t>(std::min<int32_t>(Terraform_Counter + 1, Terraform_Counter_Max));
    if (N >= Terraform_Counter) return;
    // Reset before the search, so a search with no match still starts a new count.
    Terraform_Counter = 0;
    std::vector<uint16_t> Matches;
    // Planet types are those of kind 1 with details; the loop walks type ids 1 up to the type
    // count, at most 65535.
    for (int32_t I = 1; I <= std::min(Stellar_Object_Type_Count, 65535); ++I) {
        const TStellar_Object_Type* Candidate = Find_Stellar_Type(static_cast<uint16_t>(I));
        if (!Candidate || Candidate->Kind != 1 || !Candidate->Planet_Details) continue;
        const auto& D = *Candidate->Planet_Details;
        if (D.Planet_Size == Details.Planet_Size && D.Physical_Type == Details.Physical_Type &&
            D.Atmosphere == Wanted)
            Matches.push_back(static_cast<uint16_t>(I));
    }
    if (Matches.empty() || !Planet) return;
    // One match is drawn with equal chance for each.
    const int32_t Drawn = Random_Between(1, static_cast<int32_t>(Matches.size()));
    Planet->Set_Stellar_Type(Matches[static_cast<size_t>(Drawn - 1)]);
    TEmpire* Owner = Get_Owner_Empire();
    if (!Owner) return;
    // A log event with the planet's place, title and text is added to the owner's log only when
    // the owner empire exists.
    TEvent_Values Event;
    Event.Empire = Empire;
    Event.System = Planet->System_Number;
    Event.Sector = Planet->Sector;
    Event.Category = 5;
    Event.Kind = 2;
    Event.Code = Event_Code_Terraformed;
    Event.Icon = 6;
    if (Main_Strings) {
        Event.Title = Main_Strings->Get_Log_Message_Title(Log_Terraformed);
        Event.Text = Replaced(Main_Strings->Get_Log_Message_Text(Log_Terraformed), 224, 14,
                              Planet->Get_Name());
    }
    Event.Text_2 = Planet->Get_Picture_Name(4);
    Event.Text_3 = Planet->Get_Picture_Name_2(4);
    Owner->Event_Log.Add_Event(Event);
}

std::string TPlanet_Owner::Get_Status_Level_Text() const {
    // Status levels 1 to 5 map to texts 9 to 13 of group 224; other levels give no text.
    return Status_Level >= 1 && Status_Level <= 5 ? Main_Text(224, 8 + Status_Level) : std::string();
}

std::string TPlanet_Owner::Get_Race_Mood_Text(uint16_t Race_ID, bool Bracketed) const {
    if (Population_Total() == 0) return std::string();
    const TRace* Race = Find_Race(Race_ID);
    if (!Race) return std::string();
    std::string Text;
    // Races with ability 116 show text 2 whatever their mood, and moods 1 to 6 show texts 3 to 8.
    // Bracketed output wraps even an empty text.
    if (Race->Abilities && Race->Abilities->Has_Ability_116(Empire)) {
        Text = Main_Text(224, 2);
    } else {
        const uint8_t Mood = Get_Race_Mood(Race_ID);
        if (Mood >= 1 && Mood <= 6) Text = Main_Text(224, 2 + Mood);
    }
    return Bracketed ? "(" + Text + ")" : Text;
}

std::string TPlanet_Owner::Get_Race_Rating_Text(uint16_t Race_ID) const {
    return Integer_To_Text(Get_Race_Rating(Race_ID)) + Main_Text(224, 1);
}

std::string TPlanet_Owner::Get_Population_Text() const {
    const int32_t Max = Planet ? Planet->Get_Max_Population() : 0;
    return Format_Amount_Text(Population_Total()) + " / " + Format_Amount_Text(Max);
}

std::string TPlanet_Owner::Get_Facility_Storage_Text() const {
    return Format_Big_Number_Phrase(static_cast<float>(Cargo->Get_Structure_Left_Of_Kind(Cargo_Kind_Facility))) +
           " / " + Format_Big_Number_Phrase(static_cast<float>(Cargo->Get_Storage_Of_Kind(Cargo_Kind_Facility)));
}

std::string TPlanet_Owner::Get_Unit_Storage_Text() const {
    return Format_Big_Number_Phrase(static_cast<float>(Cargo->Get_Structure_Left_Of_Kind(Cargo_Kind_Unit))) +
           " / " + Format_Big_Number_Phrase(static_cast<float>(Cargo->Get_Storage_Of_Kind(Cargo_Kind_Unit)));
}

void TPlanet_Owner::Describe_Races(TString_List& Lines, bool Ratings) const {
    if (Population_Total() <= 0) return;
    // One line per population cargo item in cargo order, so a race held in several items gets
    // several lines.
    for (int32_t K = 1; K <= Cargo->Count(); ++K) {
        const TCargo_Item* Item = Cargo->Get_Item(K);
        if (!Item || Item->Kind != Cargo_Kind_Population) continue;
        uint16_t Race_ID = 0, Empire_ID = 0;
        int32_t Amount = 0;
        Item->Get_Population_Values(Race_ID, Empire_ID, Amount);
        Lines.push_back(Ratings ? Get_Race_Rating_Text(Race_ID) : Get_Race_Mood_Text(Race_ID, false));
    }
}

void TPlanet_Owner::Describe_Race_Moods(TString_List& Lines) const { Describe_Races(Lines, false); }
void TPlanet_Owner::Describe_Race_Ratings(TString_List& Lines) const { Describe_Races(Lines, true); }

void TPlanet_Owner::Describe(TString_List& Lines) const {
    // A change in percent, with its sign word ("more" or "less").
    const auto Change_Line = [](int Template, int Amount_Key, int32_t Percent) {
        std::string Line = Replaced(Main_Text(224, Template), 224, Amount_Key, Integer_To_Text(Percent - 100));
        return Replaced(Line, 224, 24, Main_Text(224, Percent > 100 ? 25 : 26));
    };
    const int32_t M = Get_Mood_Modifier();
    // A line appears for each of the mood modifier and the two population thresholds only when it
    // differs from 100, then one for a blockade.
    if (M != 100) Lines.push_back(Change_Line(16, 15, M));
    const int32_t Population = Population_Total();
    const int32_t T1 = Game_Settings ? Game_Settings->Lookup_Threshold_Value_1(Population) : 100;
    if (T1 != 100) Lines.push_back(Change_Line(17, 18, T1));
    const int32_t T2 = Game_Settings ? Game_Settings->Lookup_Threshold_Value_2(Population) : 100;
    if (T2 != 100) Lines.push_back(Change_Line(27, 18, T2));
    if (Is_Blockaded()) Lines.push_back(Main_Text(224, 19));
}
