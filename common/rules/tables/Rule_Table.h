#pragma once
// A rules table of the game: entries numbered from 1, each of which may be
// empty. The game's loaders fill these tables; the map compiler leaves them
// empty.

#include "core/errors/Checked_Math.h"

#include <cstdint>
#include <memory>
#include <vector>

template <typename T> class TRule_Table {
public:
    int32_t Count() const { return static_cast<int32_t>(Items.size()); }
    // Entry I; nullptr outside 1..Count or where the entry is empty.
    T* Get(int32_t I) const {
        if (I < 1 || I > Count()) return nullptr;
        return Items[static_cast<size_t>(I - 1)].get();
    }
    // Appends Entry (which may be empty) and returns its number.
    int32_t Add(std::unique_ptr<T> Entry) {
        const int32_t number = Checked_Add(Count(), int32_t{1});
        Items.push_back(std::move(Entry));
        return number;
    }
    void Clear() { Items.clear(); }

private:
    std::vector<std::unique_ptr<T>> Items;
};
