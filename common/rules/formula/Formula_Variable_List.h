#pragma once
// The named integer variables of one formula and the values set for its next
// evaluation. The names are the formula's own distinct variable names, lower
// case with their brackets ("[level]"), each with a fixed slot, so a caller
// may find a slot once and then set the variable by it. A variable not set
// reads as the real 0.

#include "core/errors/Checked_Math.h"
#include "rules/formula/Formula_Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TFormula_Variable_List {
public:
    // Takes the formula's names (distinct, lower case); every variable unset.
    void Set_Names(std::vector<std::string> Names);
    const std::vector<std::string>& Names() const { return Variable_Names; }
    int32_t Count() const { return static_cast<int32_t>(Variable_Names.size()); }

    // The slot of the variable named Name ignoring case; -1 when the formula
    // has no such variable.
    int32_t Slot_Of(std::string_view Name) const;
    // Slot outside 0..Count-1 raises ERange_Error.
    void Set(int32_t Slot, int32_t Value) {
        Entries[static_cast<size_t>(Range_Check(Slot, int32_t{0}, Count() - 1))] = {Value, true};
        Any_Set = true;
    }
    // Sets the variable named Name ignoring case as a long; nothing when the
    // formula has no such variable (it could not be read).
    void Set(std::string_view Name, int32_t Value);
    // Every variable unset again.
    void Clear() {
        if (!Any_Set) return;
        for (TEntry& entry : Entries) entry.Is_Set = false;
        Any_Set = false;
    }

    // The value of slot Slot (0..Count-1): a set variable as a long, an
    // unset one the real 0.
    TFormula_Number Value(size_t Slot) const {
        const TEntry& entry = Entries[Slot];
        return entry.Is_Set ? TFormula_Number::Long(entry.Value) : TFormula_Number::Real(0.0);
    }
    // Whether slot Slot (0..Count-1) is set; Value receives what was set.
    bool Get_Set(size_t Slot, int32_t& Value) const {
        const TEntry& entry = Entries[Slot];
        Value = entry.Value;
        return entry.Is_Set;
    }
    // The value of the variable named exactly Name (lower case); the real 0
    // when it is not set or not a variable of the formula.
    TFormula_Number Find(std::string_view Name) const;

private:
    // A whole value is built when it is read: copying the fields just set
    // as one block would wait for the separate writes to finish.
    struct TEntry {
        int32_t Value = 0;
        bool Is_Set = false;
    };
    std::vector<std::string> Variable_Names;
    std::vector<TEntry> Entries;
    bool Any_Set = false;
};
