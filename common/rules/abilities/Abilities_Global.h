#pragma once
// The one global result list of ability queries, the record of what a
// gathering already holds, and the operations on result lists: admission of
// stored results by scope, removal of repeats, merging of equal results and
// the filling of a result's description.

#include "core/text/Text_Helpers.h"
#include "rules/abilities/Abilities_Base.h"

#include <array>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

// A list of results, used from 1. Capacity grows in steps (50 for the global
// list, 100 for stored ones); Items holds at least Count + 1 entries (the
// global list: Capacity + 1) and keeps its storage when the list is emptied.
//
// Version lets indexes of a stored list (Abilities_Stored_Index.h) tell
// growth from change: appending entries keeps it, every other change of
// entries 1..Count takes a new one. The operations here, copying, assigning
// and the writable Item() take care of that; code that rewrites Items in
// place must call Changed() itself.
struct TAbilities_Result_List_Rec {
    int32_t Count = 0;
    int32_t Capacity = 0;
    std::vector<TAbility_Result_Record> Items;

    TAbilities_Result_List_Rec();
    TAbilities_Result_List_Rec(const TAbilities_Result_List_Rec& Other);
    TAbilities_Result_List_Rec(TAbilities_Result_List_Rec&& Other) noexcept;
    TAbilities_Result_List_Rec& operator=(const TAbilities_Result_List_Rec& Other);
    TAbilities_Result_List_Rec& operator=(TAbilities_Result_List_Rec&& Other) noexcept;

    // Entry I (1..Count); outside raises ERange_Error. The writable one counts
    // as a change.
    TAbility_Result_Record& Item(int32_t I);
    const TAbility_Result_Record& Item(int32_t I) const;

    uint64_t Get_Version() const { return Version; }
    void Changed();

private:
    uint64_t Version;
};

// Who gave a result: its source, holder and ability index. A gathering holds
// each at most once.
struct TAbility_Identity {
    int32_t Source = 0;
    int32_t Holder = 0;
    int32_t Index = 0;
    bool operator==(const TAbility_Identity&) const = default;
};
struct TAbility_Identity_Hash {
    size_t operator()(const TAbility_Identity& Id) const noexcept;
};
TAbility_Identity Identity_Of(const TAbility_Result_Record& Result);

// The results of the query that runs now (or ran last).
extern TAbilities_Result_List_Rec Ability_Results;

// Empties Ability_Results (keeping its storage) and forgets the gathered marks.
void Reset_Ability_Results();
// Count grows by N (EInt_Overflow past 32 bits); the caller writes the N new
// entries at the end.
void Reserve_Ability_Results(int32_t N);
// Appends Copies copies of Result and marks its (source, holder, index) as gathered.
void Append_Ability_Result(const TAbility_Result_Record& Result, int32_t Copies = 1);
void Mark_Ability_Gathered(int32_t Source, int32_t Holder, int32_t Index);
// Exact: True only when this gathering holds a result with that source,
// holder and ability index.
bool Is_Ability_Already_Gathered(int32_t Source, int32_t Holder, int32_t Index);

// Whether the scope rules admit Entry for a query of Empire at Location (0 =
// anywhere). Scopes 1, 2, 0 and above 18 are never admitted.
bool Is_Ability_Result_Admitted(const TAbility_Result_Record& Entry, int32_t Location,
                                uint16_t Empire);
// Copies the entries of List that the scope rules admit for a query of
// Empire at Location (0 = anywhere) and that the gathering does not hold yet.
// Scopes 1, 2, 0 and above 18 are never admitted.
void Add_Scoped_Ability_Results(const TAbilities_Result_List_Rec& List, int32_t Location,
                                uint16_t Empire);
// Of several single-instance results with equal empire and scope only the
// first stays; the list is compacted when any was dropped (entries of type 0
// go too).
void Remove_Duplicate_Ability_Results(TAbilities_Result_List_Rec& List);
// Folds results of equal type, empire, scope and description (ignoring case)
// into the first by the type's combine rules, left to right; compacts.
void Combine_Ability_Results(TAbilities_Result_List_Rec& List);

// What combining compares of a result (type other than 0), field by field:
// its group (type, empire, scope, description ignoring case) and, for each
// value under the must-match rule, the value and its text (ignoring case).
// Results fold into the first result of an equal key; two results of one
// group always count as a change of the list, folded or not.
struct TCombine_Group {
    uint16_t Type = 0;
    uint16_t Empire = 0;
    uint8_t Scope = 0;
    std::string Description; // in upper case
    bool operator==(const TCombine_Group&) const = default;
};
struct TCombine_Key {
    TCombine_Group Group;
    std::array<uint32_t, 2> Value_Bits{};   // of must-match values, -0 as 0; else 0
    std::array<std::string, 2> Value_Texts; // of must-match values, in upper case
    // Position of a result whose must-match value is NaN, which equals
    // nothing: its key then equals no other. 0 otherwise.
    int32_t Unmatched = 0;
    bool operator==(const TCombine_Key&) const = default;
};
struct TCombine_Key_Hash {
    size_t operator()(const TCombine_Group& Group) const noexcept;
    size_t operator()(const TCombine_Key& Key) const noexcept;
};
TCombine_Key Combine_Key_Of(const TAbility_Result_Record& Result, int32_t Position);
// Folds Later's values into First's values by the type's combine rules.
void Fold_Ability_Values(std::array<float, 2>& First, const TAbility_Result_Record& Later);
// Template with the value, empire, system and coordinate placeholders of
// text (5, 10..14) filled from Result.
std::string Describe_Ability_Result(const std::string& Template, const TAbility_Result_Record& Result);

// Adds the description (filled from the result when Describe is set) and the
// scope of each entry of Ability_Results with a type other than 0, in order;
// returns the number added.
int32_t List_Ability_Results(TString_List& Strings, TbyteList& Scopes, bool Describe);

// True when empire E counts as an enemy of Q: E differs from Q, Q's record
// exists and the two neither hold a treaty nor share an alliance.
bool Is_Enemy_Empire(uint16_t Q, uint16_t E);

// Brackets one query or collection. Entering resets the global list; when
// another query is running, its list and marks are set aside first and put
// back when the scope ends, also when it ends by an exception. The results
// of an outermost query stay in Ability_Results after it ends.
class TAbility_Query_Scope {
public:
    TAbility_Query_Scope();
    ~TAbility_Query_Scope();
    TAbility_Query_Scope(const TAbility_Query_Scope&) = delete;
    TAbility_Query_Scope& operator=(const TAbility_Query_Scope&) = delete;

private:
    bool Nested;
    TAbilities_Result_List_Rec Outer_Results;
    std::unordered_set<TAbility_Identity, TAbility_Identity_Hash> Outer_Marks;
};
