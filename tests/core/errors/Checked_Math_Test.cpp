/*
 * Checks the overflow-checked integer helpers, the narrowing casts and the float-to-integer
 * conversions. Each call must either return the exact value or throw EInt_Overflow or
 * ERange_Error, and never wrap.
 */
#include "core/errors/Checked_Math.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Checked_Math, Overflow_Raises_Instead_Of_Wrapping) {
    EXPECT_EQ(Checked_Add<int32_t>(2147483646, 1), 2147483647);
    EXPECT_THROW(Checked_Add<int32_t>(2147483647, 1), EInt_Overflow);
    EXPECT_THROW(Checked_Sub<int32_t>(-2147483647 - 1, 1), EInt_Overflow);
    // 65536 × 65536 is 4,294,967,296, far past 2,147,483,647.
    EXPECT_THROW(Checked_Mul<int32_t>(65536, 65536), EInt_Overflow);
    // Unsigned types raise too: 0 - 1 does not wrap to 65535.
    EXPECT_THROW(Checked_Sub<uint16_t>(0, 1), EInt_Overflow);
    EXPECT_STREQ(EInt_Overflow().what(), "Integer overflow");
    EXPECT_STREQ(ERange_Error().what(), "Range check error");
}

TEST(Checked_Math, Narrowing_And_Truncation) {
    EXPECT_EQ(Range_Cast<uint8_t>(255), 255);
    EXPECT_THROW(Range_Cast<uint8_t>(256), ERange_Error);
    EXPECT_THROW(Range_Cast<uint16_t>(-1), ERange_Error);
    EXPECT_THROW(Range_Check(11, 1, 10), ERange_Error);

    // Truncation goes toward zero, so -2.9 gives -2, and 2147483647.9 and -2147483648.5 both still
    // fit once their fractions are dropped.
    EXPECT_EQ(Checked_Trunc<int32_t>(-2.9), -2);
    EXPECT_EQ(Checked_Trunc<int32_t>(2147483647.9), 2147483647);
    EXPECT_EQ(Checked_Trunc<int32_t>(-2147483648.5), -2147483647 - 1);
    // 2147483648.0 is one past the int32 maximum; NaN and infinity have no integer value and raise
    // the same error.
    EXPECT_THROW(Checked_Trunc<int32_t>(2147483648.0), ERange_Error);
    EXPECT_THROW(Checked_Trunc<uint32_t>(-1.0), ERange_Error);
    EXPECT_THROW(Checked_Trunc<int32_t>(std::numeric_limits<double>::quiet_NaN()), ERange_Error);
    EXPECT_THROW(Checked_Trunc<int64_t>(std::numeric_limits<double>::infinity()), ERange_Error);

    EXPECT_EQ(Checked_Round<int32_t>(2.5), 2) << "halves go to the even neighbour";
    EXPECT_EQ(Checked_Round<int32_t>(3.5), 4);
    EXPECT_EQ(Checked_Round<int32_t>(-2.5), -2);
}
