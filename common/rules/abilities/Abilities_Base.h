#pragma once
// The ability holder base class and the records that abilities, queries and
// results travel in. Abilities are never evaluated in place: a query makes a
// holder append the results reachable from it to the one global result list
// (Abilities_Global.h), and the query function then counts, totals or tests
// the results of one type.
//
// Nested queries are safe: a formula evaluated while a holder gathers may run
// a query of its own; the inner query works on a list of its own and the
// outer query's results are kept whole (see TAbility_Query_Scope).

#include "core/text/Text_Helpers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class TbyteList;
struct TAbilities_Result_List_Rec;

// Owner kinds of holders; the same codes name the source kinds of the galaxy
// query object and the object slots of formulas.
enum TAbility_Owner_Kind : uint8_t {
    Owner_Kind_Level_Object = 1,
    Owner_Kind_Facility = 3,
    Owner_Kind_Vehicle_Size = 11,
    Owner_Kind_Vehicle_Design = 12,
    Owner_Kind_Star_System = 14,
    Owner_Kind_Map_System = 15,
    Owner_Kind_Map_Object = 16,
    Owner_Kind_Space_Object = 19, // also planet and cargo list
    Owner_Kind_Colony = 20,
    Owner_Kind_Empire = 21,
    Owner_Kind_Race = 22,
    Owner_Kind_Cargo_Unit = 34,
    Owner_Kind_Galaxy = 37,
    Owner_Kind_Last = 40,
};

// One stored ability. Value_Formulas[0] is value 1, [1] value 2; formula
// numbers index the global formula list, 0 = none.
struct TAbility_Record {
    uint16_t Ability_Type = 0; // 0 = no valid type
    std::string Description;   // may hold the placeholders of text (5, 10..14)
    uint8_t Scope = 0;         // 0 = no valid scope
    int32_t Range_Formula = 0;
    std::array<int32_t, 2> Value_Formulas{};
};

struct TAbility_Duration_Rec {
    uint8_t Kind = 0; // 0 = lasts for ever
    int32_t Amount_Left = 0;
};

// Type, description, scope and value formulas become empty; the range formula
// is left as it is.
void Clear_Ability_Record(TAbility_Record& Record);
// Copies everything but the range formula, which the destination keeps.
void Assign_Ability_Record(TAbility_Record& Destination, const TAbility_Record& Source);
void Clear_Ability_Duration(TAbility_Duration_Rec& Duration);
void Assign_Ability_Duration(TAbility_Duration_Rec& Destination, const TAbility_Duration_Rec& Source);

// What a gathering is asked for. Values index 0 is value 1.
struct TAbility_Query_Record {
    int32_t Copies = 1;           // copies of each result appended
    bool With_Description = false;
    bool Raw_Description = false; // leave the placeholders unfilled
    bool Evaluate = false;        // evaluate range and value formulas
    bool Value_1_As_Text = false;
    bool Value_2_As_Text = false;
    int32_t Level = 0;            // the level variable; 0..65535 when a formula runs
    uint16_t Empire = 0;
    int32_t System = 0;
    int32_t Location = 0;         // sector location code, 0 = none
    uint8_t Scope_Category = 0;
    uint8_t Scope_Override = 0;   // not 0: the scope given to every result
    bool Unit_Mount_Check = false;
    bool No_Combine = false;
    // Not -1: the caller looks only at results of this type, so a holder may
    // leave out results of other types that it would only have copied from
    // stored lists (the galaxy query object does). The results of this type
    // are the same, in the same order, either way.
    int32_t Wanted_Type = -1;
};

// The two value texts of a result, index 0 for value 1, empty until set.
// A result gets texts only from a query for texts, yet every system keeps its
// results for the whole game: the texts take room only once one is set.
class TResult_Value_Texts {
public:
    TResult_Value_Texts() = default;
    TResult_Value_Texts(std::string Text_1, std::string Text_2);
    TResult_Value_Texts(const TResult_Value_Texts& Other);
    TResult_Value_Texts& operator=(const TResult_Value_Texts& Other);
    TResult_Value_Texts(TResult_Value_Texts&&) noexcept = default;
    TResult_Value_Texts& operator=(TResult_Value_Texts&&) noexcept = default;

    // K is 0 or 1; another raises ERange_Error.
    const std::string& operator[](size_t K) const;
    void Set(size_t K, std::string Text);

private:
    std::unique_ptr<std::array<std::string, 2>> Texts;
};

// One gathered result. Values and Value_Texts index 0 is value 1.
// The small fields come first, so that no padding lies between them.
struct TAbility_Result_Record {
    uint16_t Ability_Type = 0; // 0 marks an entry to be dropped
    uint16_t Empire = 0;
    uint8_t Scope = 0;
    int32_t Source_ID = 0; // the space object whose holder gave it, when a system stored it
    int32_t Holder_ID = 0;
    int32_t Ability_Index = 0; // 1-based within the holder
    int32_t System = 0;
    int32_t Location = 0;
    int32_t Range = 0;
    std::array<float, 2> Values{};
    std::string Description;
    TResult_Value_Texts Value_Texts;
};

void Clear_Ability_Result_Record(TAbility_Result_Record& Result);
// A query that evaluates and describes, for Empire at System and Location.
TAbility_Query_Record Described_Ability_Query(uint16_t Empire, int32_t System, int32_t Location,
                                              int32_t Level);

// Ids given to holders; never reset, never reused.
extern int32_t Ability_Holder_Counter;

class TAbilities_Base {
public:
    // Takes the next holder id (an overflow of the counter raises EInt_Overflow).
    // Owner is the object the holder belongs to; it is not owned.
    TAbilities_Base(const void* Owner, uint8_t Owner_Kind);
    virtual ~TAbilities_Base() = default;
    TAbilities_Base(const TAbilities_Base&) = delete;
    TAbilities_Base& operator=(const TAbilities_Base&) = delete;

    int32_t Get_Holder_ID() const { return Holder_ID; }
    const void* Get_Owner() const { return Owner; }
    uint8_t Get_Owner_Kind() const { return Owner_Kind; }

    // Appends the holder's own results; the base has none.
    virtual void Gather_Own_Abilities(TAbility_Query_Record& Query);
    // Appends every result reachable from the holder to Ability_Results;
    // never resets the list.
    virtual void Gather_Abilities(TAbility_Query_Record& Query) = 0;

    // --- queries: each gathers afresh into the global result list and
    // looks at the results of one type. Value and text indices are 1 or 2;
    // another index raises ERange_Error as soon as a result of the type is met.
    bool Has_Ability(uint16_t Empire, uint16_t Type);
    int32_t Count_Ability(uint16_t Empire, uint16_t Type);
    float Total_Ability_Value(uint16_t Empire, uint16_t Type, int Value_Index, int32_t Level);
    // Five totals from one gathering; a type of 0 gives 0.
    void Total_Five_Ability_Values(uint16_t Empire, const std::array<uint16_t, 5>& Types,
                                   const std::array<int, 5>& Indices,
                                   std::array<float, 5>& Totals, int32_t Level);
    float Total_Ability_Value_Where(uint16_t Empire, uint16_t Type, int Sum_Index,
                                    int Match_Index, float Match_Value, int32_t Level);
    // Per key (value Key_Index truncated to 16 bits, 0 skipped) the largest
    // amount (value Amount_Index); the sum over the keys.
    float Total_Ability_Value_By_Key(uint16_t Empire, uint16_t Type, int Amount_Index,
                                     int Key_Index, int32_t Level);
    // The largest value, starting from 0.0.
    float Max_Ability_Value(uint16_t Empire, uint16_t Type, int Value_Index, int32_t Level);
    // The smallest value below 1e11 (as a single); 0.0 when none is below it.
    float Min_Ability_Value(uint16_t Empire, uint16_t Type, int Value_Index, int32_t Level);
    bool Has_Ability_Value(uint16_t Empire, uint16_t Type, int Value_Index, float Value,
                           int32_t Level);
    // Value texts compared after lower-casing both, exactly.
    bool Has_Ability_Text(uint16_t Empire, uint16_t Type, int Text_Index, const std::string& Text,
                          int32_t Level);
    bool Has_Ability_Type(uint16_t Empire, uint16_t Type) { return Has_Ability(Empire, Type); }
    int32_t Count_Ability_Type(uint16_t Empire, uint16_t Type) { return Count_Ability(Empire, Type); }
    float Total_Ability_Value_Single(uint16_t Empire, uint16_t Type, int Value_Index,
                                     int32_t Level) {
        return Total_Ability_Value(Empire, Type, Value_Index, Level);
    }
    bool Has_Ability_Text_1(uint16_t Empire, uint16_t Type, const std::string& Text,
                            int32_t Level) {
        return Has_Ability_Text(Empire, Type, 1, Text, Level);
    }
    bool Has_Ability_Integer_Value(uint16_t Empire, uint16_t Type, int32_t Value, int32_t Level) {
        return Has_Ability_Value(Empire, Type, 1, static_cast<float>(Value), Level);
    }
    // Adds each result's description to Strings and its scope to Scopes (both
    // in result order, results of type 0 left out); returns the number added.
    int32_t Get_Ability_List(uint16_t Empire, int32_t System, int32_t Location,
                             TString_List& Strings, TbyteList& Scopes, int32_t Level);

    // --- collectors of what systems and the galaxy store: append every
    // result of the stored (3..14) or galaxy (15..18) scopes to Target with
    // Source_ID set.
    void Collect_System_Results(int32_t Source_ID, uint16_t Empire, int32_t System,
                                int32_t Location, bool Raw, TAbilities_Result_List_Rec& Target);
    void Collect_Galaxy_Results(int32_t Source_ID, uint16_t Empire, int32_t System,
                                int32_t Location, TAbilities_Result_List_Rec& Target);

    // --- getters for one type each (value 1)
    float Get_Ability_18_Total(uint16_t Empire, int32_t Level);
    // Truncated to 16 bits; outside 0..65535 (or NaN) raises ERange_Error.
    uint16_t Get_Ability_16_Max(uint16_t Empire);
    bool Has_Ability_117(uint16_t Empire);
    bool Has_Ability_116(uint16_t Empire);
    float Get_Ability_122_Total(uint16_t Empire, int32_t Level);
    float Get_Ability_118_Total(uint16_t Empire, int32_t Level);
    // Truncated to 32 bits; out of range (or NaN) raises ERange_Error.
    int32_t Get_Ability_47_Total(uint16_t Empire, int32_t Level);

private:
    // Gathers Query afresh and appends the results to Target with Source_ID.
    void Collect(TAbility_Query_Record Query, int32_t Source_ID, TAbilities_Result_List_Rec& Target);

    int32_t Holder_ID;
    const void* Owner;
    uint8_t Owner_Kind;
};
