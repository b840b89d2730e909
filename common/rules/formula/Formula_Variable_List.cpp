/*
 * Keeps a formula's variable names beside one entry per slot and finds slots by name.
 */
#include "rules/formula/Formula_Variable_List.h"

#include "core/text/Text_Helpers.h"

#include <algorithm>

void TFormula_Variable_List::Set_Names(std::vector<std::string> Names) {
    Variable_Names = std::move(Names);
    // Entries is sized to the names with every entry unset, so slot i of one matches slot i of the
    // other.
    Entries.assign(Variable_Names.size(), TEntry());
    Any_Set = false;
}

int32_t TFormula_Variable_List::Slot_Of(std::string_view Name) const {
    for (size_t i = 0; i < Variable_Names.size(); ++i)
        if (Same_Text(Variable_Names[i], Name)) return static_cast<int32_t>(i);
    return -1;
}

void TFormula_Variable_List::Set(std::string_view Name, int32_t Value) {
    // A name that is not a variable of the formula is ignored.
    if (const int32_t slot = Slot_Of(Name); slot >= 0) Set(slot, Value);
}

TFormula_Number TFormula_Variable_List::Find(std::string_view Name) const {
    // Unlike Slot_Of, this matches case exactly, so Name must already be lower case.
    const auto found = std::find(Variable_Names.begin(), Variable_Names.end(), Name);
    if (found == Variable_Names.end()) return TFormula_Number::Real(0.0);
    return Value(static_cast<size_t>(found - Variable_Names.begin()));
}
