#pragma once
// Checked integer arithmetic and narrowing. Where the game's rules raise
// "Integer overflow" or "Range check error", code goes through these helpers
// instead of letting a value wrap or an index run out of its array.

#include "core/errors/Errors.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

template <std::integral T> T Checked_Add(T a, T b) {
    T r;
    if (__builtin_add_overflow(a, b, &r)) throw EInt_Overflow();
    return r;
}

template <std::integral T> T Checked_Sub(T a, T b) {
    T r;
    if (__builtin_sub_overflow(a, b, &r)) throw EInt_Overflow();
    return r;
}

template <std::integral T> T Checked_Mul(T a, T b) {
    T r;
    if (__builtin_mul_overflow(a, b, &r)) throw EInt_Overflow();
    return r;
}

// V itself when it is finite; infinity or NaN raises the range error.
inline double Checked_Finite(double v) {
    if (!std::isfinite(v)) throw ERange_Error();
    return v;
}

// Narrows V to T; a value outside T's range raises the range error.
template <std::integral T, std::integral U> T Range_Cast(U v) {
    if (!std::in_range<T>(v)) throw ERange_Error();
    return static_cast<T>(v);
}

// Raises the range error unless Lo <= V <= Hi.
template <std::integral T> T Range_Check(T v, T lo, T hi) {
    if (v < lo || v > hi) throw ERange_Error();
    return v;
}

// Drops the fraction toward zero; NaN or a result outside T raises the range error.
template <std::integral T> T Checked_Trunc(double v) {
    if (std::isnan(v)) throw ERange_Error();
    const double t = std::trunc(v);
    // 2^digits is exact in a double for every integer type, and so is its
    // negation; worked out at compile time, as a call to ldexp costs more
    // than the whole check in loops over grids and lists.
    constexpr double upper = [] {
        double p = 1;
        for (int i = 0; i < std::numeric_limits<T>::digits; ++i)
            p *= 2;
        return p;
    }();
    const double lower = std::is_signed_v<T> ? -upper : 0.0;
    if (t < lower || t >= upper) throw ERange_Error();
    return static_cast<T>(t);
}

// Nearest integer with halves to the even neighbour; NaN or out of range raises.
template <std::integral T> T Checked_Round(double v) {
    if (std::isnan(v)) throw ERange_Error();
    return Checked_Trunc<T>(std::nearbyint(v));
}
