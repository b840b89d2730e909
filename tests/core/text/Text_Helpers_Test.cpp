/*
 * Checks the text helpers on small fixed inputs: searching, comparing, trimming and copying,
 * substring replacement with its flags, number parsing in throwing and optional-returning forms,
 * number formatting, padding, code sums and line writing. Case folding throughout covers only
 * ASCII letters.
 */
#include "core/errors/Errors.h"
#include "core/text/Text_Helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

TEST(Text_Helpers, Searching_And_Comparing) {
    // Find_Text returns a position counted from 1, and 0 for no match.
    EXPECT_EQ(Find_Text("b", "abcb"), 2);
    EXPECT_EQ(Find_Text("B", "abcb"), 0) << "case matters";
    EXPECT_EQ(Find_Text("", "abc"), 0) << "an empty pattern is never found";
    EXPECT_EQ(Find_Text("abcd", "abc"), 0);

    EXPECT_EQ(Compare_Text("Sol", "SOL"), 0);
    EXPECT_LT(Compare_Text("Alpha", "beta"), 0);
    // Once case is folded, a longer text sorts after its own prefix.
    EXPECT_GT(Compare_Text("alphas", "ALPHA"), 0);
    // Only ASCII letters fold: 8-bit characters compare as they are.
    EXPECT_NE(Compare_Text("\xE9", "\xC9"), 0);

    EXPECT_EQ(Trim_Text(" \t x y \r\n"), "x y");
    // The start counts from 1 and the length is cut at the end of the text; a start past the end
    // gives an empty result.
    EXPECT_EQ(Copy_Text("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Copy_Text("abc", 4, 2), "");
    EXPECT_EQ(Copy_Text("abc", 2, 100), "bc");
    EXPECT_EQ(Lower_Case_Text("AbC1"), "abc1");
}

TEST(Text_Helpers, Replacing) {
    EXPECT_EQ(Replace_Text("Planet [n] of [N]", "[n]", "4"), "Planet 4 of 4");
    EXPECT_EQ(Replace_Substring("aXa", "a", "b", 0), "bXa") << "first only, with case";
    EXPECT_EQ(Replace_Substring("AxA", "a", "b", 0), "AxA");
    EXPECT_EQ(Replace_Text("aa", "a", "aa"), "aaaa") << "the scan never looks into the new text";
    EXPECT_EQ(Replace_Text("abc", "", "x"), "abc");
    EXPECT_EQ(Replace_Text("abab", "ab", ""), "");
    EXPECT_EQ(Remove_Char("1 000 000", " "), "1000000");
    EXPECT_EQ(Remove_Char("aAb", "a"), "b");
    EXPECT_EQ(Replace_Text("x[%A%]y[%a%]", "[%a%]", "1"), "x1y1");
    EXPECT_EQ(Replace_Text("\xE9\xC9", "\xE9", "e"), "e\xC9") << "only ASCII letters fold";
    // Matches are taken left to right without overlap, so of three z's only the first two are
    // replaced.
    EXPECT_EQ(Replace_Substring("zzz", "zz", "y", Replace_All | Replace_Ignore_Case), "yz");
    // A buffer used again holds only the latest name, with or without a match.
    std::string kept = "a much longer name made before";
    Replace_Substring_Into(kept, "Ability [#] Type", "[#]", "12",
                           Replace_All | Replace_Ignore_Case);
    EXPECT_EQ(kept, "Ability 12 Type");
    Replace_Substring_Into(kept, "Count", "[#]", "3", Replace_All | Replace_Ignore_Case);
    EXPECT_EQ(kept, "Count");
}

TEST(Text_Helpers, Finding_Text_Ignoring_Case) {
    constexpr size_t none = std::string_view::npos;
    struct TCase {
        std::string_view S, Sub;
        size_t From, Found;
    };
    // Here positions count from 0 and no match is npos; an empty pattern or a From past the end
    // finds nothing. '{' and '[' differ by 0x20 as letter cases do, but they are not letters, so
    // they do not fold.
    for (const TCase c : {TCase{"Ability [%Amount1%]", "[%amount1%]", 0, 8}, TCase{"aBab", "AB", 0, 0},
                          TCase{"aBab", "AB", 1, 2}, TCase{"aBab", "AB", 3, none},
                          TCase{"ab", "abc", 0, none}, TCase{"abc", "", 0, none},
                          TCase{"abc", "C", 2, 2}, TCase{"abc", "c", 9, none},
                          TCase{"x{y", "[Y", 0, none}})
        EXPECT_EQ(Find_Text_Ignore_Case(c.S, c.Sub, c.From), c.Found) << c.S << " " << c.Sub << " " << c.From;
}

TEST(Text_Helpers, Reading_Numbers) {
    struct Case {
        const char* text;
        double value;
        bool integer_ok;
    };
    // Commas are dropped wherever they stand; any fraction or exponent makes the text a float
    // only, which Text_To_Integer refuses.
    const Case cases[] = {
        {"0", 0, true},          {"-17", -17, true},      {"+5", 5, true},
        {"1,234", 1234, true},   {"1,2,3,4", 1234, true}, {"2147483647", 2147483647.0, true},
        {"-2147483648", -2147483648.0, true},
        {"1.5", 1.5, false},     {".5", 0.5, false},      {"2.", 2, false},
        {"1e3", 1000, false},    {"-2.5E-2", -0.025, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Text_To_Float(c.text), c.value);
        // The optional forms must agree with the throwing ones on every valid text.
        EXPECT_EQ(Try_Text_To_Float(c.text), Text_To_Float(c.text));
        if (c.integer_ok) EXPECT_EQ(Text_To_Integer(c.text), static_cast<int32_t>(c.value));
        else EXPECT_THROW(Text_To_Integer(c.text), EConvert_Error);
        EXPECT_EQ(Try_Text_To_Integer(c.text),
                  c.integer_ok ? std::optional<int32_t>(Text_To_Integer(c.text)) : std::nullopt);
    }
    // The integer range is that of int32_t, so 2147483648 and -2147483649 fail; spaces, hex and
    // words such as inf are refused.
    for (const char* bad : {"", "-", "12abc", "abc", "1 000", "inf", "nan", "0x10", "1e", "..5",
                            "2147483648", "-2147483649", "99999999999999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Text_To_Integer(bad), EConvert_Error);
        EXPECT_FALSE(Try_Text_To_Integer(bad));
    }
    // 1e999 overflows a double and raises.
    for (const char* bad : {"", "-", "12abc", "inf", "nan", "1e", "e5", "1e999"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Text_To_Float(bad), EConvert_Error);
        EXPECT_FALSE(Try_Text_To_Float(bad));
    }
    EXPECT_EQ(Text_To_Float("1e-999"), 0.0) << "too small to hold is zero";
    EXPECT_EQ(Try_Text_To_Float("1e-999"), 0.0);
}

TEST(Text_Helpers, Writing_Numbers) {
    struct Case {
        double value;
        const char* general;
    };
    // At most 15 significant digits are shown, so 1/3 ends in 3 and 2/3 rounds to 7; exponent form
    // starts at 1E15 and below 0.0001.
    const Case cases[] = {
        {0, "0"},
        {1.5, "1.5"},
        {-2, "-2"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1.5e-10, "1.5E-10"},
        {std::numeric_limits<double>::infinity(), "INF"},
    };
    for (const Case& c : cases) EXPECT_EQ(Float_To_Text(c.value), c.general) << c.value;

    // Halves go away from zero in decimal, unlike printf's exact-binary rounding.
    EXPECT_EQ(Format_Float_Width(0, 1, 0, 0.25), "0.3");
    EXPECT_EQ(Format_Float_Width(0, 1, 0, -0.25), "-0.3");
    EXPECT_EQ(Format_Float_Width(0, 0, 0, 2.5), "3");
    // The arguments are width, decimals, a thousands-separator switch and the value; the text is
    // right-aligned within the width.
    EXPECT_EQ(Format_Float_Width(0, 2, 0, 1), "1.00");
    EXPECT_EQ(Format_Float_Width(8, 2, 0, 3.14159), "    3.14");
    EXPECT_EQ(Format_Float_Width(0, 0, 1, 1234567.0), "1,234,567");
    EXPECT_EQ(Format_Float_Width(0, 2, 1, -1234.5), "-1,234.50");
    EXPECT_EQ(Format_Float_Width(0, 0, 1, 999.0), "999");
    // Four significant digits and a two-digit signed exponent: 12345.678 becomes 1.235E+04.
    EXPECT_EQ(Float_To_Text_Formatted(12345.678, TFloat_Format::Exponent, 4, 2), "1.235E+04");

    EXPECT_EQ(Integer_To_Text(-42), "-42");
    EXPECT_EQ(Pad_Text_Left("ab", 4), "  ab");
    // Padding never cuts a longer text.
    EXPECT_EQ(Pad_Text_Left("abcdef", 4), "abcdef");
    EXPECT_EQ(Pad_Text_Left("ab", 0), "ab");
}

TEST(Text_Helpers, Code_Sum_And_Lines) {
    EXPECT_EQ(Text_Code_Sum("AB"), 65 + 66);
    EXPECT_EQ(Text_Code_Sum("\xFF"), 255) << "8-bit characters count unsigned";
    std::ostringstream out;
    // The line is ended with a single newline.
    Write_Text_Line(out, "line");
    EXPECT_EQ(out.str(), "line\n");
    std::ostringstream failed;
    // A stream already in a failed state makes the write raise EFile_Error.
    failed.setstate(std::ios::badbit);
    EXPECT_THROW(Write_Text_Line(failed, "x"), EFile_Error);
}
