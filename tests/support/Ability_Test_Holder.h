#pragma once
// A holder that answers every gathering with a fixed list of results (each
// stamped with the query's empire, as a stored holder would) and remembers
// the queries it was given. A hook may run in the middle of a gathering, as a
// formula evaluated there would.

#include "rules/abilities/Abilities_Base.h"
#include "rules/abilities/Abilities_Global.h"

#include <functional>
#include <vector>

class TTest_Holder : public TAbilities_Base {
public:
    TTest_Holder() : TAbilities_Base(nullptr, 19) {}

    // Results given back, in order; Ability_Index is set from the position.
    void Add(uint16_t Type, float Value_1, float Value_2 = 0.0f, uint8_t Scope = 11,
             std::string Text_1 = {}) {
        TAbility_Result_Record r;
        r.Ability_Type = Type;
        r.Holder_ID = Get_Holder_ID();
        r.Ability_Index = static_cast<int32_t>(Results.size()) + 1;
        r.Scope = Scope;
        r.Values = {Value_1, Value_2};
        r.Value_Texts.Set(0, std::move(Text_1));
        Results.push_back(r);
    }

    void Gather_Abilities(TAbility_Query_Record& Query) override {
        Queries.push_back(Query);
        for (size_t i = 0; i < Results.size(); ++i) {
            if (i == Hook_After && Hook) Hook();
            auto r = Results[i];
            r.Empire = Query.Empire;
            r.System = Query.System;
            r.Location = Query.Location;
            Append_Ability_Result(r, Query.Copies);
        }
    }

    std::vector<TAbility_Result_Record> Results;
    std::vector<TAbility_Query_Record> Queries;
    std::function<void()> Hook;
    size_t Hook_After = 0;
};
