#pragma once
// The ability holder that stores abilities with an object: a star system, a
// space object or planet, a map-file system or map-file object. It reads the
// abilities of a data-file record, copies them from another holder, saves and
// loads them as the ability block of a saved stream, counts durations down
// and answers a gathering with one result per stored ability.

#include "rules/abilities/Abilities_Base.h"

#include <cstdint>
#include <vector>

class TData_File_Callbacks;
class TFormula_Line;
class TValue_Reader;
class TValue_Writer;

// The ability block keeps a holder's count in one byte.
constexpr int32_t Max_Saved_Abilities = 255;

class TAbilities_Inherent : public TAbilities_Base {
public:
    TAbilities_Inherent(const void* Owner, uint8_t Owner_Kind);

    int32_t Get_Count() const { return Count; }
    // Resizes to N abilities, keeping the first ones; new ones are empty
    // (range formula 0). N below 0 raises ERange_Error.
    void Set_Count(int32_t N);
    // Copies of ability I / its duration (1..Count; outside raises ERange_Error).
    TAbility_Record Get_Ability(int32_t I) const;
    TAbility_Duration_Rec Get_Duration(int32_t I) const;
    // Ability I itself, for the code that fills a holder (1..Count).
    TAbility_Record& Ability(int32_t I);
    TAbility_Duration_Rec& Duration(int32_t I);

    // Makes the abilities a copy of Source's. The range formulas are not
    // copied: each ability keeps its own (0 in one that this call creates).
    void Assign(const TAbilities_Inherent& Source);
    // Writes the ability block; more than 255 abilities raise ERange_Error.
    bool Save(TValue_Writer& Writer) const;
    // Reads the ability block (streams before "0.82" hold no reference count;
    // a count other than 2 raises ERange_Error). Value formulas are added to
    // the formula list again, so their numbers may differ from the saved ones.
    bool Load(TValue_Reader& Reader);

    // Reads the abilities of the current record of the loader behind
    // Callbacks. Mode 0: a system's fields; 1: the fields of item Number;
    // 2: the fields of object Number. Missing count and type fields are
    // reported when Report_Missing is set; the formula fields always. More
    // than 255 abilities get an error line (the block could not save them).
    void Read_From_Data_File(int Mode, int32_t Number, const TData_File_Callbacks& Callbacks,
                             bool Report_Missing);

    // Abilities whose duration is of Kind lose Amount; those that reach
    // exactly 0 are removed (EInt_Overflow when the subtraction overflows).
    void Count_Down_Durations(uint8_t Kind, int32_t Amount);

    void Gather_Abilities(TAbility_Query_Record& Query) override;

    // Clears the formula's object slots and puts in the empire's record
    // (slot 21) and its race (slot 22) when the empire exists. Every rule
    // whose formula sees the empire and its race starts from this.
    static void Set_Formula_Objects(TFormula_Line& Formula, uint16_t Empire, int32_t Level);

private:
    int32_t Count = 0;
    // One vector for both: every space object and system holds a holder,
    // most with no ability or one.
    struct TEntry {
        TAbility_Record Ability;
        TAbility_Duration_Rec Duration;
    };
    std::vector<TEntry> Entries;
};
