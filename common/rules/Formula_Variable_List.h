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
    int32_t Count() const { return Used; }
    // Appends Name, lower-cased, with Value as a long.
    void Add(std::string_view Name, int32_t Value);
    void Clear() { Used = 0; }
    // The value of the last variable named exactly Name (already lower case);
    // nullptr when none has that name.
    const TFormula_Value* Find(std::string_view Name) const;

private:
    struct TEntry {
        std::string Name;
        TFormula_Value Value;
    };
    // Entries past Used are kept for reuse: a list cleared and filled again
    // for every evaluation then allocates nothing.
    std::vector<TEntry> Entries;
    int32_t Used = 0;
};
