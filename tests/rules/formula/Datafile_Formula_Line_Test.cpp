/*
 * Tests the parser and evaluator for a single formula. Each text is parsed into a TFormula_Line,
 * then its result kind and value are compared against a table of expected cases. Value_Of
 * evaluates every text twice, the second time with debug flag 6 on over a buffering log, and
 * expects both runs to agree field by field. Every table case therefore also checks the traced
 * evaluation. Variables are set through a Setup callback, and the tests expect them to be used up
 * by one evaluation, so Setup runs before each of the two runs.
 */
#include "rules/formula/Datafile_Formula_Line.h"

#include "Test_Support.h"
#include "core/errors/Checked_Math.h"
#include "core/errors/Debug_Log.h"
#include "core/errors/Errors.h"
#include "core/game/Global.h"
#include "rules/formula/Formula_Nesting_Guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Fixture giving each test its own TSample_Game_Data, which is built before the test body and
// destroyed after it.
class Formula_Line : public ::testing::Test {
protected:
    TSample_Game_Data Data;

    // The value by the flattened program; the walk over the words (which
    // the debug switch uses) must give the very same.
    TFormula_Value Value_Of(const std::string& Text,
                            const std::function<void(TFormula_Line&)>& Setup = {}) {
        TFormula_Line line;
        std::string error;
        EXPECT_TRUE(line.Parse(Text, error)) << Text << ": " << error;
        // Runs Setup here and again below, because the evaluation in between uses up whatever
        // variables it set.
        if (Setup) Setup(line);
        const TFormula_Value value = line.Evaluate_Value();
        // A buffering log must exist before flag 6 is switched on, so the traced run has somewhere
        // to collect its lines.
        Debug_Log_Buffer = std::make_unique<TDebug_Log_Buffer>();
        Debug_Log_Buffer->Log_Buffering = true;
        Debug_Flags[6] = true;
        // Without this second Setup the traced run would see its variables unset, which gives the
        // real 0, and would differ from the first run.
        if (Setup) Setup(line);
        const TFormula_Value walked = line.Evaluate_Value();
        // The flag and the buffer are put back so later evaluations in the same test run untraced.
        Debug_Flags[6] = false;
        Debug_Log_Buffer.reset();
        EXPECT_EQ(walked.Value_Kind, value.Value_Kind) << Text;
        EXPECT_EQ(walked.Value_Long, value.Value_Long) << Text;
        // Reals are compared exactly, not within a tolerance: both runs must give the identical
        // number.
        EXPECT_EQ(walked.Value_Real, value.Value_Real) << Text;
        EXPECT_EQ(walked.Value_String, value.Value_String) << Text;
        return value;
    }

    std::string Error_Of(const std::string& Text) {
        TFormula_Line line;
        // The preset text shows that Parse wrote the message, which matters for a case like "-x"
        // that expects an empty one.
        std::string error = "not set";
        EXPECT_FALSE(line.Parse(Text, error)) << Text;
        return error;
    }
};

// One expected result: Number carries the long or real value, or 0/1 for a Boolean, and String is
// only read for the string kind.
struct TValue_Case {
    const char* Text;
    uint8_t Kind;
    double Number; // Value_Real or Value_Long
    const char* String = "";
};

// One-letter names for the result kinds so the case tables stay on one line each.
constexpr uint8_t S = Formula_Kind_String, R = Formula_Kind_Real, L = Formula_Kind_Long,
                  B = Formula_Kind_Boolean;

void Expect_Value(const TValue_Case& C, const TFormula_Value& V) {
    // ASSERT stops this helper on a kind mismatch, so the wrong field of the value is never
    // compared.
    ASSERT_EQ(V.Value_Kind, C.Kind) << C.Text;
    switch (C.Kind) {
    case S: EXPECT_EQ(V.Value_String, C.String) << C.Text; break;
    case R: EXPECT_NEAR(V.Value_Real, C.Number, 1e-9) << C.Text; break;
    // Longs and Booleans are both read from Value_Long, so a Boolean case's Number is 0 or 1.
    default: EXPECT_EQ(V.Value_Long, static_cast<int32_t>(C.Number)) << C.Text; break;
    }
}

// Worked cases: "7 / 2" is the real 3.5 even from two longs, and division by zero gives 0 with no
// error. "2 ^ -1" truncates 0.5 to the long 0. The left operand decides a mixed result: "\"ab\" +
// 5" stays "ab" and "5 + \"ab\"" stays 5. The table expects a word with no operator before it to
// repeat the last operator, or to replace the value if none came yet: "1 2" is 2 and "1 + 2 3" is
// 6. Text that does not convert, like "12x", still parses and gives 0.
TEST_F(Formula_Line, Operators_Follow_The_Kinds_Of_Their_Operands) {
    const TValue_Case cases[] = {
        // arithmetic of longs stays long, "/" is always real
        {"7 / 2", R, 3.5},
        {"7 / 0", R, 0},
        {"7.0 / 0", R, 0},
        {"2 ^ 10", L, 1024},
        {"2 ^ -1", L, 0},
        {"2.0 ^ 0.5", R, std::sqrt(2.0)},
        {"5 + 2.5", R, 7.5},
        {"5 - 7", L, -2},
        {"6 * 7", L, 42},
        {"2147483647 + 0", L, 2147483647},
        // strings and Booleans as operands
        {"\"ab\" + \"cd\"", S, 0, "abcd"},
        {"\"ab\" + 5", S, 0, "ab"},
        {"5 + \"ab\"", L, 5},
        {"\"ab\" - \"a\"", S, 0, ""},
        {"True + True", B, 0},
        {"5 + True", L, 6},
        {"2.5 + True", R, 2.5},
        {"True / 2", R, 0},
        // logic and comparisons
        {"True and False", B, 0},
        {"True or False", B, 1},
        {"True xor True", B, 0},
        {"not False", B, 1},
        {"True = True", B, 0},
        {"3 = 3.0", B, 1},
        {"3 <> 4", B, 1},
        {"3 == 3", B, 1},
        {"\"a\" < \"b\"", B, 1},
        {"\"a\" >= \"b\"", B, 0},
        {"\"a\" = 0", B, 0},
        {"\"\" = 0", B, 1},
        {"3.5 > 3", B, 1},
        {"3 <= \"x\"", B, 0},
        {"2 > True", B, 1},
        // an empty formula, and words with no operator between them
        {"", L, 0},
        {"   ", L, 0},
        {"1 2", L, 2},
        {"1 + 2 3", L, 6},
        {"- 5", L, -5},
        {"-5", L, -5},
        {"1 + - 2", L, -1},
        {"5 +", L, 5},
        // thousands separators and numbers that do not convert
        {"1,000", L, 1000},
        {"1,000.5", R, 1000.5},
        {"12x", L, 0},
        {"-12x", L, 0},
        {"1.2.3", R, 0},
    };
    for (const TValue_Case& c : cases) Expect_Value(c, Value_Of(c.Text));
}

// [x] is set to 4 and [y] never is, so [y] is the real 0 and makes "[x] + [y]" real. Power groups
// left to right: "2 ^ 3 ^ 2" is (2 ^ 3) ^ 2 = 64, not 512. "- 2 ^ 2" is 4 because the minus takes
// only the 2.
TEST_F(Formula_Line, Groups_By_Standard_Precedence) {
    const TValue_Case cases[] = {
        {"2 + 3 * 4", L, 14},
        {"2 * 3 + 4", L, 10},
        {"2 * 3 + 4 * 5", L, 26},
        {"10 - 2 * 3 + 1", L, 5},       // (10 - (2 * 3)) + 1
        {"1 + 2 * 3 * 4", L, 25},       // 1 + ((2 * 3) * 4)
        {"2 ^ 2 * 3 + 1", L, 13},       // ((2 ^ 2) * 3) + 1
        {"10 - 4 - 3", L, 3},           // equal levels left to right
        {"2 ^ 3 ^ 2", L, 64},
        {"12 / 2 * 3", R, 18},
        {"1 + 2 = 3", B, 1},
        {"1 < 2 and 3 > 4", B, 0},
        {"1 < 2 or 3 > 4", B, 1},
        {"( 1 + 2 ) * 3", L, 9},
        {"((1 + 2) * (3 + 4))", L, 21},
        // a unary minus or not-word takes the one word after it
        {"3 * -[x]", L, -12},
        {"3 * - [x]", L, -12},
        {"2 + - 3 * 4", L, -10},
        {"- 2 ^ 2", L, 4},
        {"-[x] * 2", L, -8},
        {"True and not False", B, 1},
        {"False or not False and True", B, 1},
        {"not True or True", B, 1},
        // constants and variables on either side, with and without strings
        {"2 - [x] * 3", L, -10},
        {"10 - [x] - 3", L, 3},
        {"[x] ^ 2 - 1", L, 15},
        {"(2 * [x]) / [x]", R, 2},
        {"1 + [x] [x]", L, 9},
        {"[x] 5", L, 5},
        {"[x] + [y]", R, 4},
        {"[y] + [x]", R, 4},
        {"\"ab\" + [x]", S, 0, "ab"},
        {"[x] + \"ab\"", L, 4},
        {"\"n\" + If([x] > 3, \"y\", \"z\")", S, 0, "ny"},
        {"\"a\" < \"b\" and [x] > 3", B, 1},
    };
    for (const TValue_Case& c : cases)
        Expect_Value(c, Value_Of(c.Text, [](TFormula_Line& l) { l.Set_Variable("[x]", 4); }));
}

// Get_Text joins the parsed words with a space after each, lowercases function names and writes
// the grouping that precedence chose as explicit parentheses. String contents keep their case.
TEST_F(Formula_Line, Flat_Formulas_Keep_Their_Words_As_Written) {
    TFormula_Line line;
    std::string error;
    ASSERT_TRUE(line.Parse("- 5", error));
    EXPECT_EQ(line.Get_Text(), "- 5 ");
    EXPECT_EQ(line.Constant_Kind, Formula_Constant_None);
    ASSERT_TRUE(line.Parse("1 + 2 * 3", error));
    EXPECT_EQ(line.Get_Text(), "1 + ( 2 * 3  ) ");
    ASSERT_TRUE(line.Parse("Max(1,2) + \"a b\"", error));
    EXPECT_EQ(line.Get_Text(), "max(1 ,2 ) + \"a b\" ");
}

// Long +, - and * past 32 bits raise EInt_Overflow. A long power out of range, 0 to a negative
// power, a real result too large, or a real power with no real result raise ERange_Error, even
// through Evaluate_As_Real.
TEST_F(Formula_Line, Long_Overflow_And_Range_Are_Raised) {
    const std::pair<const char*, bool> cases[] = {
        // text, true for the overflow error, false for the range error
        {"2147483647 + 1", true},
        {"-2147483647 - 2", true},
        {"65536 * 65536", true},
        {"0 - -2147483647 + 1", true},
        {"2 ^ 31", false},
        {"0 ^ -1", false},
        {"1.0E300 * 1.0E300", false},
        {"0.0 ^ -1", false},
        {"-8.0 ^ 0.5", false},
    };
    for (const auto& [text, overflow] : cases) {
        TFormula_Line line;
        std::string error;
        ASSERT_TRUE(line.Parse(text, error)) << text;
        if (overflow)
            EXPECT_THROW(line.Evaluate_As_Real(), EInt_Overflow) << text;
        else
            EXPECT_THROW(line.Evaluate_As_Real(), ERange_Error) << text;
    }
}

TEST_F(Formula_Line, Long_Power_Gives_What_The_Floating_Power_Gives) {
    // The truncated floating-point power, or the range error where it does
    // not fit 32 bits.
    const auto expected = [](int32_t Base, int32_t Exponent) -> std::optional<int32_t> {
        try {
            return Checked_Trunc<int32_t>(std::pow(static_cast<double>(Base), Exponent));
        } catch (const ERange_Error&) {
            return std::nullopt;
        }
    };
    // A full grid of 81 bases by 43 exponents, plus bases at the square-root edge. 46340 squared
    // is 2147395600 and fits; 46341 squared is 2147488281 and does not.
    std::vector<std::pair<int32_t, int32_t>> cases;
    for (int32_t base = -40; base <= 40; ++base)
        for (int32_t exponent = -2; exponent <= 40; ++exponent) cases.emplace_back(base, exponent);
    for (int32_t base : {-2147483647, -65536, -46341, -46340, -1, 0, 1, 2, 46340, 46341, 65536})
        for (int32_t exponent : {0, 1, 2, 3, 31, 2147483647}) cases.emplace_back(base, exponent);
    for (const auto& [base, exponent] : cases) {
        // A negative base gives text such as "-40 ^ 2". Since the minus takes only the word after
        // it, this means (-40) ^ 2, matching std::pow(base, exponent).
        const std::string text = Integer_To_Text(base) + " ^ " + Integer_To_Text(exponent);
        TFormula_Line line;
        std::string error;
        ASSERT_TRUE(line.Parse(text, error)) << text;
        if (const std::optional<int32_t> power = expected(base, exponent)) {
            const TFormula_Value v = line.Evaluate_Value();
            EXPECT_EQ(v.Value_Kind, L) << text;
            EXPECT_EQ(v.Value_Long, *power) << text;
        } else {
            EXPECT_THROW(line.Evaluate_Value(), ERange_Error) << text;
        }
    }
}

TEST_F(Formula_Line, Constant_Parts_Raise_At_Every_Evaluation) {
    // Parts without a variable may be worked out when the formula is read,
    // but one that raises must raise whenever the formula is evaluated.
    const char* texts[] = {"[x] + 65536 * 65536", "Max([x], (2 ^ 40))", "[x] * (1.0E300 * 1.0E300)"};
    for (const char* text : texts) {
        TFormula_Line line;
        std::string error;
        ASSERT_TRUE(line.Parse(text, error)) << text;
        // Evaluating twice shows the error is raised again, not only the first time. Both
        // EInt_Overflow and ERange_Error texts are caught as EStarhold_Error.
        for (int i = 0; i < 2; ++i) {
            line.Set_Variable("[x]", 1);
            EXPECT_THROW(line.Evaluate_As_Real(), EStarhold_Error) << text;
        }
    }
    // A built-in's failure is its own long 0, no error.
    const TFormula_Value v =
        Value_Of("[x] + Sqrt(-1) + (2 * 3)", [](TFormula_Line& l) { l.Set_Variable("[x]", 1); });
    EXPECT_EQ(v.Value_Kind, L);
    EXPECT_EQ(v.Value_Long, 7);
}

// The messages must match exactly. An unknown function is named in lowercase, "Pi( )" counts the
// blank as a parameter, and "-x" fails with an empty message.
TEST_F(Formula_Line, Parse_Errors_Give_The_Exact_Texts) {
    const std::pair<const char*, const char*> cases[] = {
        {"a+b", "Unknown word \"a+b\""},
        {"1 + abc", "Unknown word \"abc\""},
        {"(1 + 2", "Unbalanced parentheses in the formula \"(1 + 2\""},
        {"1 + 2)", "Unbalanced parentheses in the formula \"1 + 2)\""},
        {"1 + 2) + (3", "Unbalanced parentheses in the formula \"1 + 2) + (3\""},
        {"\"open", "Unknown word \"\"open\""},
        {"-x", ""},
        {"Nope(1)", "Unknown function nope in \"Nope(1)\""},
        {"Max(1)", "Wrong number of parameters in \"Max(1)\""},
        {"Max(1,2,3)", "Wrong number of parameters in \"Max(1,2,3)\""},
        {"Pi( )", "Wrong number of parameters in \"Pi( )\""},
        {"Max(1, abc)", "Unknown word \"abc\""},
        {"Max(1, (2)", "Unbalanced parentheses in the formula \"Max(1, (2)\""},
        {"2 * (1 + x)", "Unknown word \"x\""},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(Error_Of(text), message) << text;
}

// The words parsed before the failure keep their grouping: "2 * (1 + 2 * 3 abc)" closes the open
// group and gives 2 * 7 = 14. "1 - Max(1, 2) * 3 abc" gives 1 - 6 = -5.
TEST_F(Formula_Line, A_Failed_Formula_Keeps_Its_Words_Grouped_By_Precedence) {
    // The words read before the failure stay in the line and are evaluated.
    const TValue_Case cases[] = {
        {"1 + 2 * 3 abc", L, 7},
        {"1 + 2 * 3 abc + 100", L, 7}, // nothing after the failure is read
        {"2 * 3 + 4 abc", L, 10},
        {"1 + 2 * 3 )", L, 7},
        {"2 * (1 + 2 * 3 abc)", L, 14},
        {"1 - Max(1, 2) * 3 abc", L, -5},
    };
    for (const TValue_Case& c : cases) {
        TFormula_Line line;
        std::string error;
        ASSERT_FALSE(line.Parse(c.Text, error)) << c.Text;
        Expect_Value(c, line.Evaluate_Value());
    }
}

TEST_F(Formula_Line, Strings_Calls_And_Groups) {
    // "Max(1,,2)" skips the empty parameter and gives 2. Pi() is compared within the 1e-9
    // tolerance of Expect_Value.
    const TValue_Case cases[] = {
        {"\"a (b) c\"", S, 0, "a (b) c"},
        {"\"x\" + \" y \"", S, 0, "x y "},
        {"MAX(1, 2)", L, 2},
        {"Max(1,,2)", L, 2},
        {"Max( Min(3, 4) , (1 + 1) * 2 )", L, 4},
        {"Pi()", R, 3.14159265358979},
        {"If(Same_Text(\"Ab\", \"aB\"), \"yes\", \"no\")", S, 0, "yes"},
        {"(((((7)))))", L, 7},
    };
    for (const TValue_Case& c : cases) Expect_Value(c, Value_Of(c.Text));
}

TEST_F(Formula_Line, Deep_Nesting_Fails_Instead_Of_Exhausting_The_Stack) {
    const std::string deep = std::string(2000, '(') + "1" + std::string(2000, ')');
    // rfind from position 0 only matches at the start, so this checks that the message begins with
    // the unbalanced-parentheses text.
    EXPECT_EQ(Error_Of(deep).rfind("Unbalanced parentheses in the formula \"", 0), 0u);
}

// Only a lone word is a constant: "-5" is a long constant, while "(5)" and "5 + 1" are not. An
// empty text counts as the Boolean constant false.
TEST_F(Formula_Line, Constant_Kind_Tells_Single_Constants) {
    const std::tuple<const char*, uint8_t, int32_t, double> cases[] = {
        {"", Formula_Constant_Boolean, 0, 0},
        {"True", Formula_Constant_Boolean, 0, 0},
        {"5", Formula_Constant_Long, 5, 0},
        {"-5", Formula_Constant_Long, -5, 0},
        {"2.5", Formula_Constant_Real, 0, 2.5},
        {"\"text\"", Formula_Constant_String, 0, 0},
        {"5 + 1", Formula_Constant_None, 0, 0},
        {"[x]", Formula_Constant_None, 0, 0},
        {"(5)", Formula_Constant_None, 0, 0},
    };
    for (const auto& [text, kind, long_value, real_value] : cases) {
        TFormula_Line line;
        std::string error;
        ASSERT_TRUE(line.Parse(text, error)) << text;
        EXPECT_EQ(line.Constant_Kind, kind) << text;
        EXPECT_EQ(line.Constant_Long, long_value) << text;
        EXPECT_EQ(line.Constant_Real, real_value) << text;
    }
}

TEST_F(Formula_Line, String_Constant_Can_Become_A_Number) {
    TFormula_Line line;
    std::string error;
    ASSERT_TRUE(line.Parse("\"Colony Ship\"", error));
    EXPECT_EQ(line.Get_String_Constant(), "Colony Ship");
    // Turning the string constant into a long constant also empties Get_String_Constant, and
    // evaluation then gives 17.
    line.Replace_String_Constant_By_Long(17);
    EXPECT_EQ(line.Constant_Kind, Formula_Constant_Long);
    EXPECT_EQ(line.Evaluate_As_Real(), 17.0);
    EXPECT_EQ(line.Get_String_Constant(), "");
}

// Long 2 reads as true, 0.5 reads as false, and a long read as a string is empty. A string read as
// a real is 0, and a line never parsed gives 0 and false.
TEST_F(Formula_Line, Results_Convert_To_The_Kind_Asked_For) {
    TFormula_Line line;
    std::string error;
    ASSERT_TRUE(line.Parse("2", error));
    EXPECT_TRUE(line.Evaluate_As_Boolean());
    EXPECT_EQ(line.Evaluate_As_Real(), 2.0);
    EXPECT_EQ(line.Evaluate_As_String(), "");
    ASSERT_TRUE(line.Parse("0.5", error));
    EXPECT_FALSE(line.Evaluate_As_Boolean());
    ASSERT_TRUE(line.Parse("\"ab\" + \"c\"", error));
    EXPECT_EQ(line.Evaluate_As_String(), "abc");
    EXPECT_EQ(line.Evaluate_As_Real(), 0.0);
    TFormula_Line unparsed;
    EXPECT_EQ(unparsed.Evaluate_As_Real(), 0.0);
    EXPECT_FALSE(unparsed.Evaluate_As_Boolean());
}

// Names match regardless of case, so the later setting 3 wins: 3 * 10 = 30, made real by the unset
// [missing]. The second evaluation finds nothing set and gives 0, and Clear_Variables drops the
// pending 4.
TEST_F(Formula_Line, Variables_Hold_For_One_Evaluation) {
    TFormula_Line line;
    std::string error;
    ASSERT_TRUE(line.Parse("[Level] * 10 + [missing]", error));
    line.Set_Variable("[LEVEL]", 2);
    line.Set_Variable("[level]", 3);
    EXPECT_EQ(line.Evaluate_Value().Value_Real, 30.0); // [missing] is the real 0
    EXPECT_EQ(line.Evaluate_As_Real(), 0.0);            // set again before every evaluation
    line.Set_Variable("[level]", 4);
    line.Clear_Variables();
    EXPECT_EQ(line.Evaluate_As_Real(), 0.0);
}

// Slot lookup ignores case and gives -1 for names the formula lacks, or names without brackets.
// Slot -1 is accepted and ignored. With a = 3 and b = 2 the result is 200 + 3 + 3 = 206. Then a =
// 4 and b = 1 give 100 + 4 + 4 = 108. Slots past the formula's two variables raise, and after
// reparsing as "5" so does the old slot.
TEST_F(Formula_Line, Variables_Can_Be_Set_By_Slot) {
    TFormula_Line line;
    std::string error;
    ASSERT_TRUE(line.Parse("[b] * 100 + Max([a], [b]) + [a]", error));
    const int32_t a = line.Find_Variable_Slot("[A]");
    const int32_t b = line.Find_Variable_Slot("[b]");
    ASSERT_NE(a, -1);
    ASSERT_NE(b, -1);
    EXPECT_NE(a, b);
    EXPECT_EQ(line.Find_Variable_Slot("[c]"), -1);
    EXPECT_EQ(line.Find_Variable_Slot("a"), -1);

    line.Set_Variable_Slot(a, 3);
    line.Set_Variable_Slot(b, 2);
    line.Set_Variable_Slot(-1, 9); // a variable the formula does not use
    EXPECT_EQ(line.Evaluate_As_Real(), 206.0);
    EXPECT_EQ(line.Evaluate_As_Real(), 0.0); // used up like names
    // By slot and by name set the same variable; the later setting counts.
    line.Set_Variable_Slot(a, 3);
    line.Set_Variable("[A]", 4);
    line.Set_Variable_Slot(b, 1);
    EXPECT_EQ(line.Evaluate_As_Real(), 108.0);
    EXPECT_THROW(line.Set_Variable_Slot(2, 1), ERange_Error);
    EXPECT_THROW(line.Set_Variable_Slot(-2, 1), ERange_Error);

    ASSERT_TRUE(line.Parse("5", error));
    EXPECT_EQ(line.Find_Variable_Slot("[a]"), -1);
    EXPECT_THROW(line.Set_Variable_Slot(a, 1), ERange_Error);
}

// Set_Object rejects slots 0 and 42. Get<T> returns the pointer only when asked for the type it
// was stored as, and Param returns the integer stored beside it.
TEST_F(Formula_Line, Object_Slots_Are_Checked_And_Typed) {
    TFormula_Line line;
    EXPECT_THROW(line.Set_Object(0, &line, 0), ERange_Error);
    EXPECT_THROW(line.Set_Object(42, &line, 0), ERange_Error);
    TFormula_Object_Pointers slots;
    const int planet = 7;
    slots.Set(19, &planet, 3);
    EXPECT_EQ(slots.Get<int>(19), &planet);
    EXPECT_EQ(slots.Get<double>(19), nullptr);
    EXPECT_EQ(slots.Param(19), 3);
    slots.Clear();
    EXPECT_EQ(slots.Get<int>(19), nullptr);
}

TEST_F(Formula_Line, Debug_Switch_Writes_The_Evaluation_To_The_Log) {
    Debug_Log_Buffer = std::make_unique<TDebug_Log_Buffer>();
    Debug_Log_Buffer->Log_Buffering = true;
    Debug_Flags[6] = true;
    TFormula_Line line;
    std::string error;
    ASSERT_TRUE(line.Parse("Max(1, 2) + 3 * [x]", error));
    line.Set_Variable("[x]", 2);
    EXPECT_EQ(line.Evaluate_As_Real(), 8.0);
    Debug_Flags[6] = false;
    // Log_Lines is read from index 1 up to Log_Line_Count. ends_with is used because each line
    // starts with a time stamp.
    const std::vector<std::string> texts(
        Debug_Log_Buffer->Log_Lines.begin() + 1,
        Debug_Log_Buffer->Log_Lines.begin() + 1 + Debug_Log_Buffer->Log_Line_Count);
    Debug_Log_Buffer.reset();
    // Each line follows a time stamp; every block evaluated writes its own.
    const std::vector<std::string> expected = {
        " Evaluating Formula: max(1 ,2 ) + ( 3 * [x]  ) ",
        "   1 ", "   2 ", " max(1, 2)", "   3 * 2 = 6", "   2 + 6 = 8", "   Result = 8"};
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_TRUE(texts[i].ends_with(expected[i])) << texts[i];
}

// Add_Debug_Lines lists the parsed words with indentation showing nesting: each function parameter
// is numbered, and its words sit deeper under it.
TEST_F(Formula_Line, Debug_Lines_Describe_The_Words) {
    TFormula_Line line;
    std::string error;
    ASSERT_TRUE(line.Parse("Max([x], 2) - \"s\"", error));
    TString_List lines;
    line.Add_Debug_Lines(lines);
    const TString_List expected = {
        "  Function max(2)",  "    Parameter [1] - ", "        Variable [x]",
        "    Parameter [2] - ", "        Constant 2", "  Operator -",
        "  String constant \"s\"",
    };
    EXPECT_EQ(lines, expected);
}

} // namespace
