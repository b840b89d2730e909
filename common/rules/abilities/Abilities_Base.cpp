/*
 * Implements the ability holder queries. Each query builds a query record, opens a
 * TAbility_Query_Scope so a fresh global result list is used, lets the virtual Gather_Abilities
 * append every reachable result to Ability_Results, then walks the list and looks only at results
 * of the wanted type. Value and text indices of 1 or 2 become array slots through Value_Slot. The
 * collectors copy one gathering's results into a system's or the galaxy's stored list, stamping
 * each with a source id.
 */
#include "rules/abilities/Abilities_Base.h"

#include "core/errors/Checked_Math.h"
#include "rules/abilities/Abilities_Const.h"
#include "rules/abilities/Abilities_Global.h"

#include <vector>

// Starts at 0, so the first holder constructed gets id 1; the constructor both reads and advances
// it.
int32_t Ability_Holder_Counter = 0;

namespace {
// The start of the minimum search: 1e11 as the nearest single.
constexpr float Min_Start_Value = 99999997952.0f;

// Maps a 1-based index to its slot: 1 gives 0 and 2 gives 1. Any other index fails Range_Check;
// callers run this inside the visit, so only once a result of the type is met.
size_t Value_Slot(int Index) { return static_cast<size_t>(Range_Check(Index, 1, 2) - 1); }

// Raw descriptions skip filling placeholders, which the value queries never read; Evaluate makes
// range and value formulas run with Level as the level variable.
TAbility_Query_Record Value_Query(uint16_t Empire, int32_t Level) {
    TAbility_Query_Record q;
    q.Raw_Description = true;
    q.Evaluate = true;
    q.Level = Level;
    q.Empire = Empire;
    return q;
}

TAbility_Query_Record Presence_Query(uint16_t Empire) {
    TAbility_Query_Record q;
    q.Raw_Description = true;
    q.Empire = Empire;
    return q;
}

// Gathers Query from Holder into a fresh result list and calls Visit for each
// result of Type, in order. An enclosing query's list is kept whole.
template <typename TVisit>
void For_Each_Result(TAbilities_Base& Holder, TAbility_Query_Record Query, uint16_t Type,
                     TVisit&& Visit) {
    // The scope must stay open through both the gathering and the loop below, which read the list
    // it provides; it closes when the function returns.
    TAbility_Query_Scope scope;
    // Lets a holder leave out stored results of other types; the results of Type come out the
    // same, so the type check below still applies.
    Query.Wanted_Type = Type;
    Holder.Gather_Abilities(Query);
    // Result items are 1-based: entries 1..Count hold this gathering's results, and slot 0 is not
    // read.
    for (int32_t i = 1; i <= Ability_Results.Count; ++i) {
        const auto& r = Ability_Results.Items[static_cast<size_t>(i)];
        if (r.Ability_Type == Type) Visit(r);
    }
}

// Copies the current Ability_Results into Target after its existing 1-based entries. Example:
// Target.Count 5 and 3 results give Count 8 and fill items 6..8; if Capacity was below 8 it
// becomes 108, and Items grows to 9 entries.
void Append_To(TAbilities_Result_List_Rec& Target, int32_t Source_ID) {
    const int32_t n = Ability_Results.Count;
    if (n < 1) return;
    const int32_t old_count = Target.Count;
    Target.Count = Checked_Add(Target.Count, n);
    if (Target.Count > Target.Capacity) Target.Capacity = Checked_Add(Target.Count, 100);
    // Entries are made for the results only, not for the room beyond them:
    // every system of a galaxy keeps two such lists, and making a hundred
    // empty entries per growth cost more than the results.
    if (Target.Items.size() < static_cast<size_t>(Target.Count) + 1)
        Target.Items.resize(static_cast<size_t>(Target.Count) + 1);
    for (int32_t i = 1; i <= n; ++i) {
        auto& item = Target.Items[static_cast<size_t>(old_count + i)];
        item = Ability_Results.Items[static_cast<size_t>(i)];
        // The assignment overwrites the whole entry, so Source_ID must be set after it.
        item.Source_ID = Source_ID;
    }
}
} // namespace

void Clear_Ability_Record(TAbility_Record& Record) {
    Record.Ability_Type = 0;
    Record.Description.clear();
    Record.Scope = 0;
    Record.Value_Formulas = {};
}

void Assign_Ability_Record(TAbility_Record& Destination, const TAbility_Record& Source) {
    Destination.Ability_Type = Source.Ability_Type;
    Destination.Description = Source.Description;
    Destination.Scope = Source.Scope;
    Destination.Value_Formulas = Source.Value_Formulas;
}

void Clear_Ability_Duration(TAbility_Duration_Rec& Duration) { Duration = {}; }

void Assign_Ability_Duration(TAbility_Duration_Rec& Destination, const TAbility_Duration_Rec& Source) {
    Destination = Source;
}

TResult_Value_Texts::TResult_Value_Texts(std::string Text_1, std::string Text_2) {
    Set(0, std::move(Text_1));
    Set(1, std::move(Text_2));
}

// Deep copy: each object owns its own array, so changing one's texts never changes the other's; an
// unset source stays unset.
TResult_Value_Texts::TResult_Value_Texts(const TResult_Value_Texts& Other)
    : Texts(Other.Texts ? std::make_unique<std::array<std::string, 2>>(*Other.Texts) : nullptr) {}

TResult_Value_Texts& TResult_Value_Texts::operator=(const TResult_Value_Texts& Other) {
    if (this == &Other) return *this;
    if (!Other.Texts) Texts.reset();
    else if (Texts) *Texts = *Other.Texts;
    else Texts = std::make_unique<std::array<std::string, 2>>(*Other.Texts);
    return *this;
}

// K outside 0..1 fails Range_Check even when no texts are set; with none set, the shared empty
// string is returned.
const std::string& TResult_Value_Texts::operator[](size_t K) const {
    static const std::string None;
    const size_t At = Range_Check(K, size_t{0}, size_t{1});
    return Texts ? (*Texts)[At] : None;
}

// An empty text is dropped while no storage exists, since reading it back gives the same empty
// string. Once storage exists, empty texts are stored too, so a set text can be cleared.
void TResult_Value_Texts::Set(size_t K, std::string Text) {
    const size_t At = Range_Check(K, size_t{0}, size_t{1});
    if (!Texts) {
        if (Text.empty()) return;
        Texts = std::make_unique<std::array<std::string, 2>>();
    }
    (*Texts)[At] = std::move(Text);
}

void Clear_Ability_Result_Record(TAbility_Result_Record& Result) { Result = {}; }

// Raw_Description stays false, so descriptions come back with their placeholders filled.
TAbility_Query_Record Described_Ability_Query(uint16_t Empire, int32_t System, int32_t Location,
                                              int32_t Level) {
    TAbility_Query_Record q;
    q.With_Description = true;
    q.Evaluate = true;
    q.Level = Level;
    q.Empire = Empire;
    q.System = System;
    q.Location = Location;
    return q;
}

// Holder_ID is set from Checked_Add before the counter is written, so an overflow throws before
// the counter changes.
TAbilities_Base::TAbilities_Base(const void* Owner_, uint8_t Owner_Kind_)
    : Holder_ID(Checked_Add(Ability_Holder_Counter, int32_t{1})), Owner(Owner_),
      Owner_Kind(Owner_Kind_) {
    Ability_Holder_Counter = Holder_ID;
}

void TAbilities_Base::Gather_Own_Abilities(TAbility_Query_Record&) {}

bool TAbilities_Base::Has_Ability(uint16_t Empire, uint16_t Type) {
    return Count_Ability(Empire, Type) > 0;
}

int32_t TAbilities_Base::Count_Ability(uint16_t Empire, uint16_t Type) {
    int32_t n = 0;
    For_Each_Result(*this, Presence_Query(Empire), Type,
                    [&n](const TAbility_Result_Record&) { n = Checked_Add(n, int32_t{1}); });
    return n;
}

float TAbilities_Base::Total_Ability_Value(uint16_t Empire, uint16_t Type, int Value_Index,
                                           int32_t Level) {
    float total = 0.0f;
    For_Each_Result(*this, Value_Query(Empire, Level), Type, [&](const TAbility_Result_Record& r) {
        total += r.Values[Value_Slot(Value_Index)];
    });
    return total;
}

void TAbilities_Base::Total_Five_Ability_Values(uint16_t Empire, const std::array<uint16_t, 5>& Types,
                                                const std::array<int, 5>& Indices,
                                                std::array<float, 5>& Totals, int32_t Level) {
    // Totals start at 0, so a slot whose type never matches stays 0.
    Totals = {};
    TAbility_Query_Scope scope;
    auto query = Value_Query(Empire, Level);
    Gather_Abilities(query);
    for (int32_t i = 1; i <= Ability_Results.Count; ++i) {
        const auto& r = Ability_Results.Items[static_cast<size_t>(i)];
        // Type-0 entries are marked to be dropped; skipping them also keeps a 0 in Types from ever
        // adding anything.
        if (r.Ability_Type == 0) continue;
        // One result adds to several slots when Types repeats a type; Indices[k] is range-checked
        // only when slot k matches.
        for (size_t k = 0; k < 5; ++k)
            if (r.Ability_Type == Types[k]) Totals[k] += r.Values[Value_Slot(Indices[k])];
    }
}

float TAbilities_Base::Total_Ability_Value_Where(uint16_t Empire, uint16_t Type, int Sum_Index,
                                                 int Match_Index, float Match_Value, int32_t Level) {
    float total = 0.0f;
    For_Each_Result(*this, Value_Query(Empire, Level), Type, [&](const TAbility_Result_Record& r) {
        // The match uses exact float equality, so 2.0000001 does not match 2.
        if (r.Values[Value_Slot(Match_Index)] == Match_Value) total += r.Values[Value_Slot(Sum_Index)];
    });
    return total;
}

float TAbilities_Base::Total_Ability_Value_By_Key(uint16_t Empire, uint16_t Type, int Amount_Index,
                                                  int Key_Index, int32_t Level) {
    std::vector<std::pair<uint16_t, float>> keys; // in the order first met
    For_Each_Result(*this, Value_Query(Empire, Level), Type, [&](const TAbility_Result_Record& r) {
        // Key and amount are both read and range-checked before a key of 0 is dropped. Example:
        // results (key 5, amount 10), (5, 12) and (7, 3) keep 12 for key 5 and 3 for key 7, so the
        // total is 15.
        const auto key = Checked_Trunc<uint16_t>(r.Values[Value_Slot(Key_Index)]);
        const float amount = r.Values[Value_Slot(Amount_Index)];
        if (key == 0) return;
        for (auto& [k, stored] : keys)
            if (k == key) {
                if (amount > stored) stored = amount;
                return;
            }
        keys.emplace_back(key, amount);
    });
    float total = 0.0f;
    for (const auto& entry : keys) total += entry.second;
    return total;
}

float TAbilities_Base::Max_Ability_Value(uint16_t Empire, uint16_t Type, int Value_Index,
                                         int32_t Level) {
    // Because the search starts at 0, results that are all below 0 still answer 0.
    float best = 0.0f;
    For_Each_Result(*this, Value_Query(Empire, Level), Type, [&](const TAbility_Result_Record& r) {
        const float v = r.Values[Value_Slot(Value_Index)];
        if (v > best) best = v;
    });
    return best;
}

float TAbilities_Base::Min_Ability_Value(uint16_t Empire, uint16_t Type, int Value_Index,
                                         int32_t Level) {
    float best = Min_Start_Value;
    For_Each_Result(*this, Value_Query(Empire, Level), Type, [&](const TAbility_Result_Record& r) {
        const float v = r.Values[Value_Slot(Value_Index)];
        if (v < best) best = v;
    });
    // If no result is below the start value, best is unchanged and the answer is 0; a result
    // exactly equal to the start value also answers 0.
    return best == Min_Start_Value ? 0.0f : best;
}

bool TAbilities_Base::Has_Ability_Value(uint16_t Empire, uint16_t Type, int Value_Index,
                                        float Value, int32_t Level) {
    bool found = false;
    For_Each_Result(*this, Value_Query(Empire, Level), Type, [&](const TAbility_Result_Record& r) {
        if (r.Values[Value_Slot(Value_Index)] == Value) found = true;
    });
    return found;
}

bool TAbilities_Base::Has_Ability_Text(uint16_t Empire, uint16_t Type, int Text_Index,
                                       const std::string& Text, int32_t Level) {
    auto query = Value_Query(Empire, Level);
    // Both text flags are set so that whichever index is asked for has its texts filled during
    // gathering.
    query.Value_1_As_Text = true;
    query.Value_2_As_Text = true;
    const std::string wanted = Lower_Case_Text(Text);
    bool found = false;
    For_Each_Result(*this, query, Type, [&](const TAbility_Result_Record& r) {
        if (Lower_Case_Text(r.Value_Texts[Value_Slot(Text_Index)]) == wanted) found = true;
    });
    return found;
}

int32_t TAbilities_Base::Get_Ability_List(uint16_t Empire, int32_t System, int32_t Location,
                                          TString_List& Strings, TbyteList& Scopes, int32_t Level) {
    TAbility_Query_Scope scope;
    auto query = Described_Ability_Query(Empire, System, Location, Level);
    Gather_Abilities(query);
    return List_Ability_Results(Strings, Scopes, false);
}

void TAbilities_Base::Collect_System_Results(int32_t Source_ID, uint16_t Empire, int32_t System,
                                             int32_t Location, bool Raw,
                                             TAbilities_Result_List_Rec& Target) {
    // Level 0 is the level variable for stored results; Raw decides whether placeholders are
    // filled.
    auto query = Described_Ability_Query(Empire, System, Location, 0);
    query.Raw_Description = Raw;
    query.Scope_Category = Scope_Category_Stored;
    Collect(query, Source_ID, Target);
}

void TAbilities_Base::Collect_Galaxy_Results(int32_t Source_ID, uint16_t Empire, int32_t System,
                                             int32_t Location, TAbilities_Result_List_Rec& Target) {
    auto query = Described_Ability_Query(Empire, System, Location, 0);
    query.Scope_Category = Scope_Category_Galaxy;
    Collect(query, Source_ID, Target);
}

// Query is taken by value, so the caller's record is not changed by Gather_Abilities. Append_To
// runs while the scope is open and reads the list this gathering filled.
void TAbilities_Base::Collect(TAbility_Query_Record Query, int32_t Source_ID,
                              TAbilities_Result_List_Rec& Target) {
    TAbility_Query_Scope scope;
    Gather_Abilities(Query);
    Append_To(Target, Source_ID);
}

float TAbilities_Base::Get_Ability_18_Total(uint16_t Empire, int32_t Level) {
    return Total_Ability_Value(Empire, 18, 1, Level);
}
uint16_t TAbilities_Base::Get_Ability_16_Max(uint16_t Empire) {
    // Uses Level 0. Max starts at 0, so having no result gives 0.
    return Checked_Trunc<uint16_t>(Max_Ability_Value(Empire, 16, 1, 0));
}
bool TAbilities_Base::Has_Ability_117(uint16_t Empire) { return Has_Ability(Empire, 117); }
bool TAbilities_Base::Has_Ability_116(uint16_t Empire) { return Has_Ability(Empire, 116); }
float TAbilities_Base::Get_Ability_122_Total(uint16_t Empire, int32_t Level) {
    return Total_Ability_Value(Empire, 122, 1, Level);
}
float TAbilities_Base::Get_Ability_118_Total(uint16_t Empire, int32_t Level) {
    return Total_Ability_Value(Empire, 118, 1, Level);
}
int32_t TAbilities_Base::Get_Ability_47_Total(uint16_t Empire, int32_t Level) {
    return Checked_Trunc<int32_t>(Total_Ability_Value(Empire, 47, 1, Level));
}
