#pragma once
// TField_Name_List: a loader's fixed list of field names in reading order,
// each required or optional, with an index by name (ignoring case). A loader
// whose records are looked up for thousands of names (the text table) finds
// which of them a record holds by looking up the record's few fields in the
// list, instead of the list's every name in the record.

#include "core/text_data/Data_Record.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TField_Name_List {
public:
    static constexpr size_t None = SIZE_MAX;

    void Add(std::string Name, bool Required);
    size_t Size() const { return Names.size(); }
    const TField_Name& operator[](size_t I) const { return Names[I]; }
    // Characters of the names First .. Last - 1 together.
    size_t Chars(size_t First, size_t Last) const { return Chars_Before[Last] - Chars_Before[First]; }
    // The first place of the name (ignoring case), None when it is not in
    // the list; Next_Same gives the later places of the same name.
    size_t Find(std::string_view Name, uint64_t Hash) const;
    size_t Next_Same(size_t I) const { return Same_Next[I]; }
    // Calls Missing(First, Last) for each run of required names within
    // First .. Last - 1, in order.
    template <class TMissing> void For_Required(size_t First, size_t Last, TMissing&& Missing) const;

private:
    struct TRun {
        size_t First, Last;
    };
    void Index_Name(size_t I);

    std::vector<TField_Name> Names;
    std::vector<size_t> Chars_Before{0};
    std::vector<size_t> Same_Next;
    std::vector<TRun> Required_Runs;
    // Place of a name per slot (None when unused); a power of two at least
    // twice the number of names.
    std::vector<size_t> Index;
};

template <class TMissing>
void TField_Name_List::For_Required(size_t First, size_t Last, TMissing&& Missing) const {
    // Runs are in order and apart: skip those that end before First.
    size_t low = 0, high = Required_Runs.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (Required_Runs[middle].Last <= First)
            low = middle + 1;
        else
            high = middle;
    }
    for (size_t r = low; r < Required_Runs.size() && Required_Runs[r].First < Last; ++r) {
        const size_t first = std::max(First, Required_Runs[r].First);
        const size_t last = std::min(Last, Required_Runs[r].Last);
        if (first < last) Missing(first, last);
    }
}
