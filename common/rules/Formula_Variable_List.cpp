/*
 * Keeps named long variables in a reusable array whose first Used entries are live. Names are
 * lower-cased on Add, and Find searches newest first, so a repeated name shadows the earlier
 * entry.
 */
#include "Formula_Variable_List.h"

void TFormula_Variable_List::Add(std::string_view Name, int32_t Value) {
    if (static_cast<size_t>(Used) == Entries.size()) Entries.emplace_back();
    TEntry& entry = Entries[static_cast<size_t>(Used++)];
    entry.Name.assign(Name);
    for (char& c : entry.Name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    entry.Value.Value_Kind = Formula_Kind_Long;
    entry.Value.Value_Long = Value;
}

const TFormula_Value* TFormula_Variable_List::Find(std::string_view Name) const {
    for (int32_t i = Used - 1; i >= 0; --i)
        if (Entries[static_cast<size_t>(i)].Name == Name) return &Entries[static_cast<size_t>(i)].Value;
    return nullptr;
}
