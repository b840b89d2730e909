#pragma once
// One numbered element of an alliance's rules or of a treaty: switched on or
// off, with a setting whose meaning depends on the element.

#include "core/errors/Checked_Math.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct TPolitics_Pair {
    bool Enabled = false;
    uint8_t Setting = 0;

    bool operator==(const TPolitics_Pair&) const = default;
};

// Element K of a 1-based pair array (element 0 unused); K outside raises the
// range error.
template <size_t N> TPolitics_Pair& Politics_Pair_At(std::array<TPolitics_Pair, N>& Pairs, int K) {
    return Pairs[static_cast<size_t>(Range_Check<int>(K, 1, static_cast<int>(N) - 1))];
}
template <size_t N>
const TPolitics_Pair& Politics_Pair_At(const std::array<TPolitics_Pair, N>& Pairs, int K) {
    return Pairs[static_cast<size_t>(Range_Check<int>(K, 1, static_cast<int>(N) - 1))];
}
