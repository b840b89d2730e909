#include "core/text/Extended_Float.h"

#include "core/errors/Errors.h"

#include <bit>

namespace {

constexpr int Extended_Bias = 16383;
constexpr uint16_t Extended_Max_Exponent = 0x7FFF;

// M / 2^S rounded to nearest, halves to even.
uint64_t Shift_Rounding(uint64_t M, int S) {
    if (S == 0) return M;
    if (S > 64) return 0;
    if (S == 64) return M > (uint64_t{1} << 63) ? 1 : 0;
    const uint64_t q = M >> S;
    const uint64_t rest = M & ((uint64_t{1} << S) - 1);
    const uint64_t half = uint64_t{1} << (S - 1);
    return (rest > half || (rest == half && (q & 1))) ? q + 1 : q;
}

// The bits of the IEEE binary format with Fraction_Bits and Exponent_Bits
// nearest to the extended value E.
uint64_t Round_To_Binary(const TExtended_Bytes& E, int Fraction_Bits, int Exponent_Bits) {
    uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = (mantissa << 8) | E[static_cast<size_t>(i)];
    const uint16_t top = static_cast<uint16_t>(E[8] | (E[9] << 8));
    const uint16_t exponent = top & Extended_Max_Exponent;
    const uint64_t sign = static_cast<uint64_t>(top >> 15) << (Fraction_Bits + Exponent_Bits);
    const int bias = (1 << (Exponent_Bits - 1)) - 1;
    const uint64_t max_exponent = (uint64_t{1} << Exponent_Bits) - 1;
    const uint64_t fraction_mask = (uint64_t{1} << Fraction_Bits) - 1;

    if (exponent == Extended_Max_Exponent) {
        const uint64_t fraction = mantissa << 1;
        if (fraction == 0) return sign | (max_exponent << Fraction_Bits);
        // A NaN keeps its leading payload bits and is made quiet.
        const uint64_t payload =
            (fraction >> (64 - Fraction_Bits)) | (uint64_t{1} << (Fraction_Bits - 1));
        return sign | (max_exponent << Fraction_Bits) | payload;
    }
    if (mantissa == 0) return sign;

    // value = mantissa * 2^(power - 63); normalised so that bit 63 is set.
    int power = (exponent == 0 ? 1 : exponent) - Extended_Bias;
    const int leading = std::countl_zero(mantissa);
    mantissa <<= leading;
    power -= leading;

    const int min_power = 1 - bias;
    if (power >= min_power) {
        uint64_t q = Shift_Rounding(mantissa, 63 - Fraction_Bits);
        if (q >> (Fraction_Bits + 1)) {
            q >>= 1;
            ++power;
        }
        if (power > bias) throw ERange_Error();
        return sign | (static_cast<uint64_t>(power + bias) << Fraction_Bits) | (q & fraction_mask);
    }
    // Below the normal range: a denormal; rounding up to 2^Fraction_Bits
    // gives exactly the bits of the smallest normal value.
    return sign | Shift_Rounding(mantissa, 63 - Fraction_Bits + (min_power - power));
}

} // namespace

TExtended_Bytes Double_To_Extended(double D) {
    const uint64_t bits = std::bit_cast<uint64_t>(D);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    uint16_t exponent = 0;
    uint64_t mantissa = 0;
    if (biased == 0x7FF) {
        exponent = Extended_Max_Exponent;
        mantissa = (uint64_t{1} << 63) | (fraction << 11);
    } else if (biased != 0) {
        exponent = static_cast<uint16_t>(biased - 1023 + Extended_Bias);
        mantissa = (uint64_t{1} << 63) | (fraction << 11);
    } else if (fraction != 0) {
        // A double denormal is fraction * 2^-1074; in the extended form it is normal.
        const int highest = 63 - std::countl_zero(fraction);
        exponent = static_cast<uint16_t>(highest - 1074 + Extended_Bias);
        mantissa = fraction << (63 - highest);
    }
    const uint16_t top = static_cast<uint16_t>(exponent | (negative ? 0x8000 : 0));
    TExtended_Bytes result{};
    for (size_t i = 0; i < 8; ++i)
        result[i] = static_cast<uint8_t>(mantissa >> (8 * i));
    result[8] = static_cast<uint8_t>(top);
    result[9] = static_cast<uint8_t>(top >> 8);
    return result;
}

double Extended_To_Double(const TExtended_Bytes& E) {
    return std::bit_cast<double>(Round_To_Binary(E, 52, 11));
}

float Extended_To_Single(const TExtended_Bytes& E) {
    return std::bit_cast<float>(static_cast<uint32_t>(Round_To_Binary(E, 23, 8)));
}
