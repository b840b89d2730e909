// Ability queries: every system recalculation and every colony value asks
// them, so the galaxy query over stored results and the merging of equal
// results are the paths that matter.

#include "galaxy/abilities/Abilities_Galactic.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Global.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/formula/Datafile_Formula_List.h"

#include <benchmark/benchmark.h>

namespace {
// A holder of N abilities of type 18 (or of N different types) with
// constant values, in the given scope.
void Fill(TAbilities_Inherent& Holder, int32_t N, uint8_t Scope, bool Distinct_Types) {
    Holder.Set_Count(N);
    for (int32_t i = 1; i <= N; ++i) {
        auto& a = Holder.Ability(i);
        a.Ability_Type = static_cast<uint16_t>(Distinct_Types ? 1 + i % 239 : 18);
        a.Scope = Scope;
        a.Description = "Ability " + std::to_string(i % 7);
        std::string error;
        Formula_List->Add_Formula("", std::to_string(i), error, a.Value_Formulas[0]);
    }
}
} // namespace

// A source with 20 own abilities and N galaxy-wide stored results.
static void Galaxy_Query(benchmark::State& state) {
    Formula_List = std::make_unique<TFormula_List>();
    System_List = std::make_unique<TSystem_List>();
    TAbilities_Inherent own(nullptr, Owner_Kind_Space_Object), galaxy(nullptr, Owner_Kind_Star_System);
    Fill(own, 20, 1, false);
    Fill(galaxy, static_cast<int32_t>(state.range(0)), 15, true);
    System_List->Collect_Galaxy_Results_Of(galaxy, 0, 0);
    auto& g = System_List->Get_Galaxy_Abilities();
    g.Set_Source(1, 0, 0, Owner_Kind_Vehicle_Design, &own);
    for (auto _ : state) benchmark::DoNotOptimize(g.Get_Ability_18_Total(1, 0));
    state.SetItemsProcessed(state.iterations() * (20 + state.range(0)));
    System_List.reset();
    Formula_List.reset();
}
BENCHMARK(Galaxy_Query)->Arg(10)->Arg(100)->Arg(1000);

// Merging N results of few types and descriptions.
static void Combine_Results(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    TAbilities_Result_List_Rec source;
    source.Count = source.Capacity = n;
    source.Items.resize(static_cast<size_t>(n) + 1);
    for (int32_t i = 1; i <= n; ++i) {
        auto& r = source.Items[static_cast<size_t>(i)];
        r.Ability_Type = static_cast<uint16_t>(18 + i % 5);
        r.Scope = static_cast<uint8_t>(3 + i % 3);
        r.Description = "Ability " + std::to_string(i % 7);
        r.Values = {static_cast<float>(i), 0.0f};
    }
    for (auto _ : state) {
        auto list = source;
        Combine_Ability_Results(list);
        benchmark::DoNotOptimize(list.Count);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(Combine_Results)->Arg(10)->Arg(100)->Arg(1000);

BENCHMARK_MAIN();
