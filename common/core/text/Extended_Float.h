#pragma once
// The 80-bit extended float of saved-value streams (tag 5): 64-bit mantissa
// with an explicit integer bit, 15-bit exponent biased by 16383 and a sign,
// ten bytes little-endian. Built and taken apart bit by bit, so the result
// never depends on the compiler's own long double.

#include <array>
#include <cstdint>

using TExtended_Bytes = std::array<uint8_t, 10>;

// Exact: every double, including denormals, infinities and NaN payloads, has
// an extended form.
TExtended_Bytes Double_To_Extended(double D);

// Rounded to nearest, halves to even. A finite value beyond the target's
// range raises ERange_Error; infinities stay infinities and NaNs stay NaNs.
double Extended_To_Double(const TExtended_Bytes& E);
float Extended_To_Single(const TExtended_Bytes& E);
