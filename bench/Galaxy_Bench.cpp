// Building and saving a galaxy the size of a large map: every object handed
// to the space-object list, every system recalculated once, then the whole
// galaxy written in its compiled-map form.

#include "core/files/Path_Settings.h"
#include "core/game/Global.h"
#include "core/stream/Io.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/objects/SpaceObject_Star.h"
#include "galaxy/objects/SpaceObject_WarpPoint.h"
#include "galaxy/politics/Alliance_List.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

namespace {

void Set_Up_Grid() {
    // The sample game's names, so the systems are named as in a real compile.
    Base_Folder = std::string(STARHOLD_GAME_DIR) + "/";
    Path_Settings = std::make_unique<TPath_Settings>();
    Game_Settings = std::make_unique<TGame_Settings>();
    Game_Settings->Sector_Size = 10;
    Game_Settings->Sector_Grid_Width = 20;
    Game_Settings->Sector_Grid_Height = 20;
    Game_Settings->System_Radius = 1000;
    Game_Settings->Derive_Sector_Bounds();
    Game_Settings->Build_Sector_Grid();
}

// Systems with one star, Planets planets and four warp points each.
void Build_Galaxy(int32_t Systems, int32_t Planets) {
    System_List = std::make_unique<TSystem_List>();
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    System_List->Set_Number_Of_Systems(Systems);
    for (int32_t S = 1; S <= Systems; ++S) {
        TStar Star;
        Star.Set_Up_Star_From_Map(0, "Star");
        Star.Set_Location(S, TGame_Settings::Make_Location(0, 0), true);
        Space_Object_List->Add(Star, true, true);
        for (int32_t P = 1; P <= Planets; ++P) {
            TPlanet Planet;
            Planet.Set_Up_Planet_From_Map(0, "Planet", {P, P, P}, 1, 0, 0, 0);
            Planet.Set_Location(S, TGame_Settings::Make_Location(P % 9 - 4, P / 9 - 4), true);
            Space_Object_List->Add(Planet, true, true);
        }
        for (int32_t W = 0; W < 4; ++W) {
            TWarp_Point Warp;
            Warp.Set_Up_Warp_Point_From_Map(0, (S + W * 7) % Systems + 1,
                                            TGame_Settings::Make_Location(8, W));
            Warp.Set_Location(S, TGame_Settings::Make_Location(-8, W), true);
            Space_Object_List->Add(Warp, true, true);
        }
    }
    for (int32_t S = 1; S <= Systems; ++S) System_List->Get_System(S)->Recalc_Full();
}

void Build_And_Recalculate(benchmark::State& State) {
    Set_Up_Grid();
    for (auto _ : State) Build_Galaxy(static_cast<int32_t>(State.range(0)), 15);
    State.SetItemsProcessed(State.iterations() * State.range(0) * 20);
    Space_Object_List.reset();
    System_List.reset();
    Game_Settings.reset();
}
BENCHMARK(Build_And_Recalculate)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// Systems whose own abilities and every second planet's carry galaxy-wide,
// system-wide and sector results: each planet's recalculation asks the
// galaxy query object, so the time per system must not grow with the galaxy.
void Give_Abilities(TAbilities_Inherent& Abilities, int32_t Seed, int32_t Value) {
    struct TKind {
        uint16_t Type;
        uint8_t Scope;
    };
    static const TKind Kinds[] = {{18, 15}, {150, 11}, {8, 3}, {37, 16}, {150, 15}};
    Abilities.Set_Count(2);
    for (int32_t I = 1; I <= 2; ++I) {
        const TKind& Kind = Kinds[static_cast<size_t>(Seed + I) % std::size(Kinds)];
        TAbility_Record& A = Abilities.Ability(I);
        A.Ability_Type = Kind.Type;
        A.Scope = Kind.Scope;
        A.Description = "Effect " + std::to_string((Seed + I) % 7);
        A.Value_Formulas[0] = Value;
    }
}

void Recalculate_With_Abilities(benchmark::State& State) {
    Set_Up_Grid();
    Formula_List = std::make_unique<TFormula_List>();
    int32_t Value = 0;
    std::string Error;
    Formula_List->Add_Formula("", "[level] + 2", Error, Value);
    const auto Systems = static_cast<int32_t>(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        System_List = std::make_unique<TSystem_List>();
        Space_Object_List = std::make_unique<TSpace_Object_List>();
        System_List->Set_Number_Of_Systems(Systems);
        for (int32_t S = 1; S <= Systems; ++S) {
            Give_Abilities(System_List->Get_System(S)->Get_Abilities(), S, Value);
            for (int32_t P = 1; P <= 19; ++P) {
                TPlanet Planet;
                Planet.Set_Up_Planet_From_Map(0, "Planet", {P, P, P}, 1, 0, 0, 0);
                Planet.Set_Location(S, TGame_Settings::Make_Location(P % 9 - 4, P / 9 - 4), true);
                if (P % 2 == 0) Give_Abilities(Planet.Get_Abilities(), S + P, Value);
                Space_Object_List->Add(Planet, true, true);
            }
        }
        State.ResumeTiming();
        for (int32_t S = 1; S <= Systems; ++S) System_List->Get_System(S)->Recalc_Full();
    }
    State.SetComplexityN(Systems);
    State.SetItemsProcessed(State.iterations() * Systems);
    Space_Object_List.reset();
    System_List.reset();
    Formula_List.reset();
    Game_Settings.reset();
}
BENCHMARK(Recalculate_With_Abilities)
    ->RangeMultiplier(2)
    ->Range(250, 2000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void Save_Galaxy(benchmark::State& State) {
    Set_Up_Grid();
    Build_Galaxy(500, 15);
    size_t Bytes = 0;
    for (auto _ : State) {
        TValue_Writer Writer;
        System_List->Save(Writer, true, false);
        Space_Object_List->Save(Writer, true, false);
        Bytes = Writer.Bytes().size();
        benchmark::DoNotOptimize(Bytes);
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Bytes));
    Space_Object_List.reset();
    System_List.reset();
    Game_Settings.reset();
}
BENCHMARK(Save_Galaxy)->Unit(benchmark::kMillisecond);

// A running game's recalculation: colonies of eight empires in every system,
// each system recalculated and its contacts checked. The time per system must
// not grow with the galaxy.
// Eight empires (two alliances, neighbours sharing sight by treaty).
constexpr uint16_t Empires = 8;

void Set_Up_Empires() {
    Empire_Count = Empires;
    Main_Empire_List = std::make_unique<TEmpire_List>();
    Alliance_List = std::make_unique<TAlliance_List>();
    for (uint16_t A = 1; A <= 2; ++A) {
        auto Alliance = std::make_unique<TAlliance>();
        Alliance->Number = A;
        Alliance->Rules.Name = "Alliance " + std::to_string(A);
        Alliance_List->Set_Alliance(std::move(Alliance));
    }
    for (uint16_t E = 1; E <= Empires; ++E) {
        auto Empire = std::make_unique<TEmpire>();
        Empire->Number = E;
        Empire->First_Name = "Empire";
        Empire->Second_Name = std::to_string(E);
        // Empires 1..3 in alliance 1, 4..5 in alliance 2, the rest alone.
        Empire->Alliance_Number = E <= 3 ? 1 : E <= 5 ? 2 : 0;
        Empire->Full_View = E % 4 == 0;
        if (Empire->Alliance_Number != 0)
            Alliance_List->Get_Alliance(Empire->Alliance_Number)->Add_Member(E);
        Main_Empire_List->Set_Empire(std::move(Empire));
    }
    // Neighbours share sight by treaty.
    for (uint16_t E = 1; E < Empires; ++E) {
        TPolitical_Status_Record& R =
            *Main_Empire_List->Get_Empire(E)->Political_Status.Get_Record(Party_Empire, E + 1);
        R.Status = Status_Treaty;
        R.Treaty = std::make_unique<TTreaty_Elements>();
        R.Treaty->Pair(12) = {true, 6};
    }
}

void Recalculate_With_Empires(benchmark::State& State) {
    Set_Up_Grid();
    Set_Up_Empires();
    const auto Systems = static_cast<int32_t>(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        Build_Galaxy(Systems, 15);
        // Colonies of the empires in turn on three planets of every system,
        // which every empire has explored.
        for (int32_t S = 1; S <= Systems; ++S) {
            TSystem& System = *System_List->Get_System(S);
            for (uint16_t E = 1; E <= Empires; ++E) System.Set_Explored(E, true);
            for (int32_t P = 1; P <= 3; ++P)
                System.Get_Object(P + 1)->Transfer_To_Empire(
                    static_cast<uint16_t>((S + P) % Empires + 1));
        }
        for (uint16_t E = 1; E <= Empires; ++E) {
            // Everybody starts as strangers, so contacts are made (and their
            // paths searched) during the timed pass.
            TEmpire& Empire = *Main_Empire_List->Get_Empire(E);
            for (uint8_t Kind : {Party_Empire, Party_Alliance})
                for (uint16_t F = 1; F <= Empires; ++F)
                    if (auto* R = Empire.Political_Status.Get_Record(Kind, F);
                        R && R->Status != Status_Treaty)
                        R->Status = Status_Initial;
        }
        State.ResumeTiming();
        for (int32_t S = 1; S <= Systems; ++S) {
            TSystem& System = *System_List->Get_System(S);
            System.Recalc_Full();
            System.Check_Contacts();
        }
    }
    State.SetComplexityN(Systems);
    State.SetItemsProcessed(State.iterations() * Systems);
    Space_Object_List.reset();
    System_List.reset();
    Main_Empire_List.reset();
    Alliance_List.reset();
    Game_Settings.reset();
    Empire_Count = 0;
}
// Up to 8,000 systems: below that the galaxy still fits the caches, and the
// fit mistakes their running out for growth of the work.
BENCHMARK(Recalculate_With_Empires)
    ->RangeMultiplier(2)
    ->Range(250, 8000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
