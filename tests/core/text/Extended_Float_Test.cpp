/*
 * Checks conversion between doubles or singles and the ten-byte extended format: exact round
 * trips, rounding to nearest with ties to even, range errors for finite values that do not fit,
 * and infinities and NaNs passing through. The Extended helper builds raw bytes from a 64-bit
 * mantissa and the 16-bit exponent-and-sign word.
 */
#include "core/errors/Errors.h"
#include "core/text/Extended_Float.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// Both parts are stored low byte first: the mantissa in bytes 0 to 7, the exponent and sign in
// bytes 8 and 9.
TExtended_Bytes Extended(uint64_t Mantissa, uint16_t Exponent_And_Sign) {
    TExtended_Bytes e{};
    for (size_t i = 0; i < 8; ++i)
        e[i] = static_cast<uint8_t>(Mantissa >> (8 * i));
    e[8] = static_cast<uint8_t>(Exponent_And_Sign);
    e[9] = static_cast<uint8_t>(Exponent_And_Sign >> 8);
    return e;
}

// Random bit patterns cover normals, denormals and both signs; the hardware's
// own double-to-single conversion is the reference for direct narrowing.
TEST(Extended_Float, Doubles_Go_Through_Exactly_And_Narrow_Like_The_Hardware) {
    std::mt19937_64 random(12345);
    for (int i = 0; i < 200000; ++i) {
        uint64_t bits = random();
        // Clearing the exponent bits keeps the sign and fraction, giving a denormal or zero.
        if (i % 4 == 0) bits &= 0x800FFFFFFFFFFFFFull; // a denormal
        const double d = std::bit_cast<double>(bits);
        if (std::isnan(d)) continue;
        const TExtended_Bytes e = Double_To_Extended(d);
        ASSERT_EQ(std::bit_cast<uint64_t>(Extended_To_Double(e)), bits) << d;
        // Narrowing is compared only below the float maximum, since larger finite values make the
        // conversion raise ERange_Error, as the range test below shows.
        if (std::fabs(d) < static_cast<double>(std::numeric_limits<float>::max())) {
            ASSERT_EQ(std::bit_cast<uint32_t>(Extended_To_Single(e)),
                      std::bit_cast<uint32_t>(static_cast<float>(d)))
                << d;
        }
    }
}

TEST(Extended_Float, Extra_Precision_Rounds_To_Nearest_With_Halves_To_Even) {
    struct TCase {
        uint64_t Mantissa;
        uint16_t Exponent;
        double Expected;
    };
    // A double keeps the top 53 of the 64 mantissa bits, so the low 11 decide the rounding and
    // 0x400 is exactly half. Exponent 0x3BCD is 2^-1074, the smallest denormal, so one less is
    // 2^-1075.
    const std::vector<TCase> cases = {
        {0x8000000000000400ull, 0x3FFF, 1.0},                        // half, even below
        {0x8000000000000C00ull, 0x3FFF, 1.0 + std::ldexp(1.0, -51)}, // half, odd below
        {0x8000000000000401ull, 0x3FFF, 1.0 + std::ldexp(1.0, -52)}, // above half
        {0xFFFFFFFFFFFFFFFFull, 0x3FFF, 2.0},                        // carries into the exponent
        {0x4000000000000000ull, 0x3FFF, 0.5},                        // not normalised
        {0x8000000000000000ull, 0x3BCD - 1, 0.0},                    // half the smallest denormal
        {0xC000000000000000ull, 0x3BCD - 1, std::numeric_limits<double>::denorm_min()},
        {0x8000000000000000ull, 0x0000, 0.0}, // extended denormal
        {0x0000000000000000ull, 0x8000, -0.0},
    };
    for (const TCase& c : cases) {
        const double d = Extended_To_Double(Extended(c.Mantissa, c.Exponent));
        EXPECT_EQ(std::bit_cast<uint64_t>(d), std::bit_cast<uint64_t>(c.Expected))
            << std::hex << c.Mantissa << " " << c.Exponent;
    }
}

TEST(Extended_Float, Values_Beyond_The_Target_Raise_And_Specials_Stay) {
    // The exponent is biased by 0x3FFF, so 0x7FFE is 2^16383, far past any double.
    EXPECT_THROW(Extended_To_Double(Extended(0x8000000000000000ull, 0x7FFE)), ERange_Error);
    // 0x43FE is 2^1023; an all-ones mantissa rounds up to 2^1024, past the double range, while low
    // bits 0x3FF stay below half and give the largest double.
    EXPECT_THROW(Extended_To_Double(Extended(0xFFFFFFFFFFFFFFFFull, 0x43FE)), ERange_Error);
    EXPECT_EQ(Extended_To_Double(Extended(0xFFFFFFFFFFFFFBFFull, 0x43FE)),
              std::numeric_limits<double>::max());
    EXPECT_THROW(Extended_To_Single(Double_To_Extended(-1e39)), ERange_Error);
    EXPECT_EQ(Extended_To_Single(Double_To_Extended(-HUGE_VAL)),
              -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(Extended_To_Single(Double_To_Extended(std::nan("")))));
    // The NaN comes back quiet, with its payload kept.
    const double payload = std::bit_cast<double>(0x7FF0000000000123ull); // signalling
    EXPECT_EQ(std::bit_cast<uint64_t>(Extended_To_Double(Double_To_Extended(payload))),
              0x7FF8000000000123ull);
}

} // namespace
