#pragma once
// Decimal digits of a double, rounded the way the class library's float
// formatting rounds: the value is first taken to 18 significant digits, then
// rounded half away from zero at the requested place. printf's rounding of the
// exact binary value differs (0.25 to one decimal is "0.3" here, "0.2" there).

#include <string>
#include <string_view>

constexpr int Decimal_No_Limit = 9999;

struct TDecimal {
    bool Negative = false;
    std::string Digits; // significant digits without trailing zeros; empty for zero
    int Exponent = 0;   // value = 0.Digits x 10^Exponent
};

// At most Precision significant digits and at most Decimals digits after the point.
TDecimal To_Decimal(double V, int Precision, int Decimals);
// "d.dddE+xx" style: with Force_Precision the mantissa keeps Precision digits
// and the exponent at least Exponent_Digits digits with its sign; otherwise
// the shortest mantissa and an exponent without "+".
std::string Scientific_Text(const TDecimal& D, int Exponent_Digits, bool Force_Precision,
                            int Precision = 0);
// Fixed notation with Decimals digits after the point (or as many as needed
// when Trim is set), with "," between thousands when Thousands is set.
std::string Fixed_Text(const TDecimal& D, int Decimals, bool Thousands, bool Trim);
// True when the plain decimal text (digits, point, exponent; no sign) is below 1.
bool Decimal_Magnitude_Below_One(std::string_view V);
