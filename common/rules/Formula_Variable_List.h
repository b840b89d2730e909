#pragma once
// The named integer variables one evaluation of a formula sees. Names are
// kept in lower case with their brackets ("[level]"); a name set twice is
// found with its later value.

#include "Formula_Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TFormula_Variable_List {
public:
    int32_t Count() const { return static_cast<int32_t>(Entries.size()); }
    // Appends Name, lower-cased, with Value as a long.
    void Add(std::string_view Name, int32_t Value);
    void Clear() { Entries.clear(); }
    // The value of the last variable named exactly Name (already lower case);
    // nullptr when none has that name.
    const TFormula_Value* Find(std::string_view Name) const;

private:
    struct TEntry {
        std::string Name;
        TFormula_Value Value;
    };
    std::vector<TEntry> Entries;
};
