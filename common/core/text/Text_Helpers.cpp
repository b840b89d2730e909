/*
 * Text helpers for names and numbers: trimming, case-blind comparison and search, 1-based
 * positions and substrings, replacing, and converting numbers to and from text. Float output goes
 * through To_Decimal and the layout functions of Decimal_Digits, so all rounding rules live there.
 * Number input first drops thousands separators, both the user's locale separator and every ",",
 * and then accepts only a strict digit grammar.
 */
#include "core/text/Text_Helpers.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Errors.h"
#include "core/text/Decimal_Digits.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <langinfo.h>
#include <locale.h>
#include <ostream>

namespace {

// ASCII letters only; every other byte stays as it is.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
// Bytes 0 to 32 count as blank, so tabs, line ends and other control bytes are trimmed; bytes of
// 128 and above are not, being read unsigned.
bool Is_Blank_Or_Control(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string Without_Separators(std::string_view S) {
    std::string t(S);
    const std::string& sep = User_Thousands_Separator();
    // A "." separator is left in place, so the decimal point survives for the float reading;
    // commas are removed in every case, so "1,2,3" reads as 123.
    if (!sep.empty() && sep != "," && sep != ".") t = Remove_Char(t, sep);
    t.erase(std::remove(t.begin(), t.end(), ','), t.end());
    return t;
}

[[noreturn]] void Not_A_Number(std::string_view S, const char* kind) {
    throw EConvert_Error("'" + std::string(S) + "' is not a valid " + kind);
}

} // namespace

int32_t Find_Text(std::string_view Sub, std::string_view S) {
    if (Sub.empty()) return 0;
    const auto p = S.find(Sub);
    // Answers a 1-based position, with 0 for "not found" and for an empty Sub.
    return p == std::string_view::npos ? 0 : Range_Cast<int32_t>(p + 1);
}

std::string_view Trim_View(std::string_view S) {
    size_t b = 0, e = S.size();
    while (b < e && Is_Blank_Or_Control(S[b])) ++b;
    while (e > b && Is_Blank_Or_Control(S[e - 1])) --e;
    return S.substr(b, e - b);
}

std::string Trim_Text(std::string_view S) { return std::string(Trim_View(S)); }

int Compare_Text(std::string_view A, std::string_view B) {
    const size_t n = std::min(A.size(), B.size());
    for (size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(Upper_Case_Char(A[i]));
        const auto b = static_cast<unsigned char>(Upper_Case_Char(B[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    if (A.size() == B.size()) return 0;
    // With one text a prefix of the other, the shorter one sorts first.
    return A.size() < B.size() ? -1 : 1;
}

bool Same_Text(std::string_view A, std::string_view B) {
    // Names are mostly written as the program spells them: equal bytes first.
    if (A.size() != B.size()) return false;
    return A == B || Compare_Text(A, B) == 0;
}

std::string Copy_Text(std::string_view S, int64_t Index, int64_t Count) {
    // Only the start is clamped, not the count: Copy_Text("abc", -5, 2) is "ab". A count past the
    // end is cut at the end by substr.
    if (Index < 1) Index = 1;
    if (Count <= 0 || Index > static_cast<int64_t>(S.size())) return {};
    return std::string(S.substr(static_cast<size_t>(Index - 1), static_cast<size_t>(Count)));
}

int32_t Text_Length(std::string_view S) { return Range_Cast<int32_t>(S.size()); }

std::string Lower_Case_Text(std::string_view S) {
    std::string r(S);
    std::transform(r.begin(), r.end(), r.begin(), Lower);
    return r;
}

std::string Upper_Case_Text(std::string_view S) {
    std::string r(S);
    std::transform(r.begin(), r.end(), r.begin(), Upper_Case_Char);
    return r;
}

std::string Integer_To_Text(int64_t N) { return std::to_string(N); }

std::string Float_To_Text(double V) {
    return Float_To_Text_Formatted(V, TFloat_Format::General, 15, 0);
}

std::string Float_To_Text_Formatted(double V, TFloat_Format Format, int Precision, int Digits) {
    if (std::isnan(V)) return "NAN";
    if (std::isinf(V)) return V < 0 ? "-INF" : "INF";
    Precision = std::clamp(Precision, 1, 18);
    Digits = std::clamp(Digits, 0, 18);
    switch (Format) {
    case TFloat_Format::General: {
        const TDecimal d = To_Decimal(V, Precision, Decimal_No_Limit);
        // In the 0.Digits form, 0.0001 has Exponent -3 and stays fixed, while 0.00001 (Exponent
        // -4) prints "1E-5". 1E14 (Exponent 15) stays fixed at Precision 15, while 1E15 (Exponent
        // 16) goes scientific.
        if (d.Exponent > Precision || d.Exponent < -3) return Scientific_Text(d, 0, false);
        return Fixed_Text(d, 0, false, true);
    }
    case TFloat_Format::Exponent:
        return Scientific_Text(To_Decimal(V, Precision, Decimal_No_Limit), Digits, true,
                               Precision);
    case TFloat_Format::Fixed:
    case TFloat_Format::Number: {
        const TDecimal whole = To_Decimal(V, Precision, Decimal_No_Limit);
        // The magnitude is judged at full precision first; too many integer digits for Precision
        // switches to scientific before rounding to Digits decimals.
        if (whole.Exponent > Precision) return Scientific_Text(whole, 0, false);
        return Fixed_Text(To_Decimal(V, Precision, Digits), Digits,
                          Format == TFloat_Format::Number, false);
    }
    }
    return {};
}

std::string Format_Float_Width(int W, int D, int Style, double V) {
    const std::string s = Float_To_Text_Formatted(
        V, Style == 1 ? TFloat_Format::Number : TFloat_Format::Fixed, 18, D);
    return Pad_Text_Left(s, W);
}

std::string Pad_Text_Left(std::string_view S, int N) {
    // A text already as long as N or longer is returned whole, never cut.
    if (N <= 0 || static_cast<int64_t>(S.size()) >= N) return std::string(S);
    return std::string(static_cast<size_t>(N) - S.size(), ' ') + std::string(S);
}

const std::string& User_Thousands_Separator() {
    // Read once from the user's environment without switching the process
    // locale, so no other conversion in the program changes behaviour.
    static const std::string sep = [] {
        std::string r = ",";
        // The empty locale name takes the user's environment settings. A locale without a
        // separator answers an empty text, which makes Without_Separators remove only commas.
        if (locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
            if (const char* s = nl_langinfo_l(THOUSEP, loc)) r = s;
            freelocale(loc);
        }
        return r;
    }();
    return sep;
}

std::optional<int32_t> Try_Text_To_Integer(std::string_view S) {
    const std::string t = Without_Separators(S);
    std::string_view v = t;
    bool negative = false;
    if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
        negative = v[0] == '-';
        v.remove_prefix(1);
    }
    // No trimming is done, so any blank or sign without digits answers no value.
    if (v.empty() || !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int64_t value = 0;
    for (char c : v) {
        value = value * 10 + (c - '0');
        // Stopping just past 2^31 keeps the int64 from overflowing while still letting
        // "-2147483648" through; in_range then rejects +2147483648.
        if (value > int64_t{1} << 31) return std::nullopt;
    }
    if (negative) value = -value;
    if (!std::in_range<int32_t>(value)) return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t Text_To_Integer(std::string_view S) {
    const std::optional<int32_t> v = Try_Text_To_Integer(S);
    if (!v) Not_A_Number(S, "integer value");
    return *v;
}

namespace {

// The reading of both float widths. The text goes to the wanted width in one
// correctly rounded step: a single read through a double would be rounded
// twice, and a text just beside a point halfway between two singles would go
// the wrong way.
template <typename T> std::optional<T> Try_Text_To_Real(std::string_view S) {
    const std::string t = Without_Separators(S);
    std::string_view v = t;
    bool negative = false;
    if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
        negative = v[0] == '-';
        v.remove_prefix(1);
    }
    // Only sign, digits, one point and an exponent: from_chars alone would
    // also take "inf" and "nan", which are no numbers in a data file.
    size_t i = 0, mantissa_digits = 0;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i, ++mantissa_digits;
    if (i < v.size() && v[i] == '.') {
        ++i;
        while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i, ++mantissa_digits;
    }
    // Accepts "5." and ".5" but not "." alone; an exponent needs at least one digit.
    if (mantissa_digits == 0) return std::nullopt;
    if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
        ++i;
        if (i < v.size() && (v[i] == '+' || v[i] == '-')) ++i;
        const size_t first = i;
        while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
        if (i == first) return std::nullopt;
    }
    if (i != v.size()) return std::nullopt;

    T value = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold is zero, as the floating-point unit flushes it;
        // too large (rounding beyond the largest value) is an error.
        if (!Decimal_Magnitude_Below_One(v)) return std::nullopt;
        // An underflow becomes zero, and a leading "-" still makes it -0.
        value = 0;
    } else if (ec != std::errc() || end != v.data() + v.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace

std::optional<double> Try_Text_To_Float(std::string_view S) { return Try_Text_To_Real<double>(S); }

std::optional<float> Try_Text_To_Single(std::string_view S) { return Try_Text_To_Real<float>(S); }

double Text_To_Float(std::string_view S) {
    const std::optional<double> v = Try_Text_To_Float(S);
    if (!v) Not_A_Number(S, "floating point value");
    return *v;
}

size_t Find_Text_Ignore_Case(std::string_view S, std::string_view Sub, size_t From) {
    if (Sub.empty() || Sub.size() > S.size()) return std::string_view::npos;
    const char first = Upper_Case_Char(Sub[0]);
    // Positions past the last full fit, including a From beyond it, answer npos; the result is
    // 0-based, unlike Find_Text.
    for (size_t p = From; p <= S.size() - Sub.size(); ++p) {
        if (Upper_Case_Char(S[p]) != first) continue;
        size_t k = 1;
        while (k < Sub.size() && Upper_Case_Char(S[p + k]) == Upper_Case_Char(Sub[k])) ++k;
        if (k == Sub.size()) return p;
    }
    return std::string_view::npos;
}

std::string Replace_Substring(std::string_view S, std::string_view Old, std::string_view New,
                              unsigned Flags) {
    std::string result;
    Replace_Substring_Into(result, S, Old, New, Flags);
    return result;
}

void Replace_Substring_Into(std::string& Result, std::string_view S, std::string_view Old,
                            std::string_view New, unsigned Flags) {
    const bool ignore_case = (Flags & Replace_Ignore_Case) != 0;
    const auto find = [&](size_t From) {
        return ignore_case ? Find_Text_Ignore_Case(S, Old, From)
                           : Old.empty() ? std::string_view::npos : S.find(Old, From);
    };
    // Result is cleared before S is read, so S must not view Result's own text.
    Result.clear();
    size_t from = 0;
    while (true) {
        const size_t p = find(from);
        if (p == std::string_view::npos) break;
        // Reserved only once a match is found; with no match the loop is left at once and only the
        // copy below runs.
        if (Result.empty()) Result.reserve(S.size());
        Result.append(S.substr(from, p - from));
        Result.append(New);
        from = p + Old.size();
        // Without Replace_All only the first match is replaced, for example "aXbx" with "x" to "-"
        // gives "a-bx", and with Replace_All and Replace_Ignore_Case gives "a-b-".
        if ((Flags & Replace_All) == 0 || from >= S.size()) break;
    }
    // The min guards the case where the last match ended exactly at the end of S.
    Result.append(S.substr(std::min(from, S.size())));
}

std::string Replace_Text(std::string_view S, std::string_view Old, std::string_view New) {
    return Replace_Substring(S, Old, New, Replace_All | Replace_Ignore_Case);
}

std::string Remove_Char(std::string_view S, std::string_view C) {
    if (C.empty()) return std::string(S);
    // C may be longer than one character; every occurrence is removed, ignoring case.
    return Replace_Substring(S, C, "", Replace_All | Replace_Ignore_Case);
}

void Write_Text_Line(std::ostream& F, std::string_view S) {
    F << S << '\n';
    // The check follows the write but not a flush, so it also raises for a stream that had already
    // failed before this line.
    if (!F) throw EFile_Error("I/O error");
}

int32_t Text_Code_Sum(std::string_view S) {
    int32_t sum = 0;
    // Each byte counts as its unsigned value, 0 to 255.
    for (char c : S) sum = Checked_Add<int32_t>(sum, static_cast<unsigned char>(c));
    return sum;
}
