/*
 * Turns a double into rounded decimal digits and lays them out in scientific or fixed notation.
 * To_Decimal makes the TDecimal that Scientific_Text and Fixed_Text only lay out, so all rounding
 * happens there. Decimal_Magnitude_Below_One stands alone and judges a number still in text form.
 */
#include "core/text/Decimal_Digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

TDecimal To_Decimal(double V, int Precision, int Decimals) {
    TDecimal d;
    d.Negative = std::signbit(V);
    // Zero, infinity and NaN answer empty digits; the sign of -0 is kept, but neither text
    // function prints it for empty digits.
    if (V == 0 || !std::isfinite(V)) return d;

    char buf[64];
    // Scientific form with 17 digits after the point gives the 18 significant digits, for example
    // "2.50000000000000000e-01" for 0.25.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(V),
                                   std::chars_format::scientific, 17);
    const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    // Plus one because TDecimal reads 0.Digits, not d.ddd, so 0.25 gets exponent 0.
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;

    // For 0.25 with Decimals 1, keep is min(Precision, 0 + 1) = 1; digits[1] is '5', so "2" rounds
    // up to "3", giving 0.3.
    const long keep = std::min<long>(Precision, static_cast<long>(exponent) + Decimals);
    if (keep < 0) return TDecimal{d.Negative, "", 0};
    const bool round_up = static_cast<size_t>(keep) < digits.size() && digits[keep] >= '5';
    digits.resize(static_cast<size_t>(std::min<long>(keep, static_cast<long>(digits.size()))));
    if (round_up) {
        long i = static_cast<long>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        // Every kept digit was 9, or keep was 0. For 0.96 to one decimal, "9" becomes "0", then
        // "10" with exponent 1, which the strip below leaves as 1.
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) return TDecimal{d.Negative, "", 0};
    d.Digits = digits;
    d.Exponent = exponent;
    return d;
}

std::string Scientific_Text(const TDecimal& D, int Exponent_Digits, bool Force_Precision,
                            int Precision) {
    std::string digits = D.Digits.empty() ? "0" : D.Digits;
    if (Force_Precision && static_cast<int>(digits.size()) < Precision)
        digits.append(static_cast<size_t>(Precision) - digits.size(), '0');
    std::string r = D.Negative && !D.Digits.empty() ? "-" : "";
    r += digits[0];
    if (digits.size() > 1) r += "." + digits.substr(1);
    // Converts from 0.Digits to d.ddd: Digits "125" with Exponent 3 gives 1.25E2, or 1.250E+002
    // with Force_Precision, Precision 4 and Exponent_Digits 3.
    const int exponent = D.Digits.empty() ? 0 : D.Exponent - 1;
    r += 'E';
    if (exponent < 0) r += '-';
    else if (Force_Precision) r += '+';
    std::string e = std::to_string(std::abs(exponent));
    if (static_cast<int>(e.size()) < Exponent_Digits)
        e.insert(0, static_cast<size_t>(Exponent_Digits) - e.size(), '0');
    return r + e;
}

std::string Fixed_Text(const TDecimal& D, int Decimals, bool Thousands, bool Trim) {
    std::string whole, fraction;
    const int n = static_cast<int>(D.Digits.size());
    if (D.Exponent <= 0) {
        whole = "0";
        fraction = std::string(static_cast<size_t>(-D.Exponent), '0') + D.Digits;
    } else if (D.Exponent >= n) {
        whole = D.Digits + std::string(static_cast<size_t>(D.Exponent - n), '0');
    } else {
        whole = D.Digits.substr(0, static_cast<size_t>(D.Exponent));
        fraction = D.Digits.substr(static_cast<size_t>(D.Exponent));
    }
    if (D.Digits.empty()) whole = "0", fraction.clear();
    if (!Trim && static_cast<int>(fraction.size()) < Decimals)
        fraction.append(static_cast<size_t>(Decimals) - fraction.size(), '0');
    if (Thousands) {
        // Inserting from the right keeps earlier places valid: "1234567" gets a comma at 4, then
        // at 1, giving "1,234,567".
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(static_cast<size_t>(i), ",");
    }
    std::string r = D.Negative && !D.Digits.empty() ? "-" : "";
    r += whole;
    if (!fraction.empty()) r += "." + fraction;
    return r;
}

bool Decimal_Magnitude_Below_One(std::string_view V) {
    long exponent = 0;
    const size_t e = V.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view x = V.substr(e + 1);
        const bool neg = !x.empty() && x[0] == '-';
        if (!x.empty() && (x[0] == '-' || x[0] == '+')) x.remove_prefix(1);
        for (char c : x) {
            exponent = exponent * 10 + (c - '0');
            if (exponent > 100000) break;
        }
        if (neg) exponent = -exponent;
    }
    const std::string_view mantissa = V.substr(0, e);
    const size_t point = mantissa.find('.');
    const std::string_view int_part = mantissa.substr(0, point);
    const size_t first = int_part.find_first_not_of('0');
    const long int_digits =
        first == std::string_view::npos ? 0 : static_cast<long>(int_part.size() - first);
    // Integer digits without leading zeros plus the exponent: "12e-2" gives 2 - 2 = 0, below one;
    // "1.0" gives 1, not below.
    return int_digits + exponent <= 0;
}
