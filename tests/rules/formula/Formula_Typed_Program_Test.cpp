#include "rules/formula/Formula_Typed_Program.h"

#include "Test_Support.h"
#include "core/errors/Errors.h"
#include "rules/formula/Datafile_Formula_Line.h"
#include "rules/formula/Formula_Block.h"
#include "rules/formula/Formula_Program.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// A parsed formula's program with its variables, so that the typed form and
// the general program can be run on the very same settings.
struct TCompiled {
    TFormula_Block Block;
    TFormula_Variable_List Variables;
    std::optional<TFormula_Program> Program;

    explicit TCompiled(const std::string& Text) {
        std::string error;
        EXPECT_TRUE(Block.Parse(Text, error)) << Text << ": " << error;
        std::vector<std::string> names;
        Block.Collect_Variable_Names(names);
        Variables.Set_Names(std::move(names));
        Program.emplace(Block, Variables.Names());
    }
};

// What a run gave: a value, or the error it raised.
struct TOutcome {
    TFormula_Number Value;
    std::string Error; // the type and text of the error; empty for a value
};

template <typename F> TOutcome Outcome_Of(const F& Run) {
    try {
        return {Run(), {}};
    } catch (const EStarhold_Error& e) {
        return {{}, std::string(typeid(e).name()) + ": " + e.what()};
    }
}

std::string Describe(const TOutcome& O) {
    if (!O.Error.empty()) return O.Error;
    return "kind " + std::to_string(O.Value.Value_Kind) + ", long " +
           std::to_string(O.Value.Value_Long) + ", real " + std::to_string(O.Value.Value_Real);
}

bool Same(const TOutcome& A, const TOutcome& B) {
    if (A.Error != B.Error) return false;
    // Bitwise for reals: the typed form must give the very same number.
    return A.Value.Value_Kind == B.Value.Value_Kind && A.Value.Value_Long == B.Value.Value_Long &&
           std::signbit(A.Value.Value_Real) == std::signbit(B.Value.Value_Real) &&
           A.Value.Value_Real == B.Value.Value_Real;
}

class Formula_Typed_Program : public ::testing::Test {
protected:
    TSample_Game_Data Data; // the built-ins are named in the text table
};

// Every formula here takes the typed form; over values at and around every
// limit, the line (which runs the typed form first) must give exactly what
// the general program gives: the same kind and number, or the same error.
TEST_F(Formula_Typed_Program, Gives_Exactly_What_The_General_Program_Gives) {
    const char* formulas[] = {
        "1,000 + [a] * 250",
        "[a] * [b] + [a]",
        "[b] + [a] * [a]",
        "[a] * [b] - 1",
        "500 * [a] ^ 2",
        "[a] ^ [b]",
        "[a] / [b]",
        "[a] / 2.5",
        "2.5 * [a] + [b]",
        "([a] + 1) * ([b] - 1)",
        "-[a] * 2",
        "[a] [b]",
        "[a] > [b]",
        "[a] <= 2.5",
        "[a] = [b] and [b] <> 0",
        "not ([a] < [b]) or [a] == 3",
        "[a] xor [b]",
        "Min(10 * [a], 50)",
        "Max(5, [a] * 15 - 5) + [b] / 2",
        "Max([a], 2.5)",
        "If([a] > 3, 8, 4 + [b])",
        "If([a] > 3, 8, 2.5)",
        "If([a], [b], 0)",
        "Int([a] / 3) + Trunc([b] / 2)",
        "Round([a] * 0.5)",
        "Sqrt([a]) + Sqr([b])",
        "Exp([a]) * Ln([b])",
        "Power([a], 0.5) + Pi()",
        "Frac([a] / 7)",
        "[a] * 1.0e300 * [b]",
    };
    const int32_t values[] = {0, 1, -1, 3, 7, 46341, std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max()};
    for (const char* text : formulas) {
        TCompiled f(text);
        ASSERT_TRUE(f.Program->Has_Typed_Form()) << text;
        TFormula_Line line;
        std::string error;
        ASSERT_TRUE(line.Parse(text, error)) << text;
        const int32_t a = line.Find_Variable_Slot("[a]"), b = line.Find_Variable_Slot("[b]");
        const int32_t fa = f.Variables.Slot_Of("[a]"), fb = f.Variables.Slot_Of("[b]");
        std::vector<TFormula_Number> room;
        for (const int32_t va : values) {
            for (const int32_t vb : values) {
                if (fa >= 0) f.Variables.Set(fa, va);
                if (fb >= 0) f.Variables.Set(fb, vb);
                const TOutcome general =
                    Outcome_Of([&] { return f.Program->Run_Closed(f.Variables, room); });
                line.Set_Variable_Slot(a, va);
                line.Set_Variable_Slot(b, vb);
                const TOutcome typed = Outcome_Of([&] { return line.Evaluate_Value(); });
                EXPECT_TRUE(Same(typed, general))
                    << text << " with [a] = " << va << ", [b] = " << vb << ": typed "
                    << Describe(typed) << ", general " << Describe(general);
            }
        }
    }
}

TEST_F(Formula_Typed_Program, Gives_Up_Where_It_Could_Differ) {
    // A variable not set is the real 0, not a long: the general program runs.
    TCompiled f("[a] * 2 + [b]");
    ASSERT_TRUE(f.Program->Has_Typed_Form());
    f.Variables.Set(f.Variables.Slot_Of("[a]"), 3);
    EXPECT_EQ(f.Program->Run_Typed(f.Variables).Value_Kind, Formula_Kind_None);
    f.Variables.Set(f.Variables.Slot_Of("[b]"), 1);
    const TFormula_Number both = f.Program->Run_Typed(f.Variables);
    EXPECT_EQ(both.Value_Kind, Formula_Kind_Long);
    EXPECT_EQ(both.Value_Long, 7);

    TFormula_Line line;
    std::string error;
    ASSERT_TRUE(line.Parse("[a] * 2 + [b]", error));
    line.Set_Variable("[a]", 3);
    const TFormula_Value value = line.Evaluate_Value();
    EXPECT_EQ(value.Value_Kind, Formula_Kind_Real);
    EXPECT_EQ(value.Value_Real, 6.0);
    // What was set was used up by the typed run as by the general one.
    line.Set_Variable("[a]", 3);
    line.Set_Variable("[b]", 1);
    EXPECT_EQ(line.Evaluate_As_Real(), 7.0);
    EXPECT_EQ(line.Evaluate_As_Real(), 0.0);

    // An overflow gives up, and the general program raises it.
    f.Variables.Set(f.Variables.Slot_Of("[a]"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(f.Program->Run_Typed(f.Variables).Value_Kind, Formula_Kind_None);
    line.Set_Variable("[a]", std::numeric_limits<int32_t>::max());
    line.Set_Variable("[b]", 0);
    EXPECT_THROW(line.Evaluate_As_Real(), EInt_Overflow);
}

TEST_F(Formula_Typed_Program, Is_Built_Only_Where_Every_Kind_Is_Known) {
    struct TCase {
        const char* Text;
        bool Typed;
    };
    const TCase cases[] = {
        {"[a]", true},
        {"7", true},
        {"[a] + True", false},         // a Boolean in arithmetic
        {"([a] > 1) = ([b] > 1)", false}, // Booleans compared
        {"[a] + \"x\"", false},        // a string: not a program on numbers
        {"[a] + Current_Turn()", false}, // a built-in outside the closed ones
        {"Same_Text([a], [b])", true},
    };
    for (const TCase& c : cases) {
        TCompiled f(c.Text);
        EXPECT_EQ(f.Program->Has_Typed_Form(), c.Typed) << c.Text;
    }
    // More values than the typed form has room for: the general program
    // alone, with the same value.
    std::string text = "[a]";
    for (int i = 0; i < 80; ++i) text += " + [a] * " + std::to_string(i);
    TCompiled f(text);
    EXPECT_FALSE(f.Program->Has_Typed_Form());
    TFormula_Line line;
    std::string error;
    ASSERT_TRUE(line.Parse(text, error));
    line.Set_Variable("[a]", 2);
    EXPECT_EQ(line.Evaluate_As_Real(), 2.0 + 2.0 * (79.0 * 80.0 / 2.0));
}

} // namespace
