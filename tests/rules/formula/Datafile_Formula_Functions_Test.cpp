/*
 * Tests for the built-in functions of data-file formulas. These cover name lookup with argument
 * counts, the result kind and value of computing functions, the turn counter and random draws, and
 * the questions that are put to the game world. Questions go through the global formula world:
 * without one they all answer zero, and a fixture installs a small test world and restores the
 * previous one afterwards. The last tests show that object slots set on a line are used up by one
 * evaluation, and that a world reentering the line it is asked from keeps the outer variables and
 * is stopped at the nesting limit.
 */
#include "rules/formula/Datafile_Formula_Functions.h"

#include "Test_Support.h"
#include "core/game/Global.h"
#include "core/game/Random_Generator.h"
#include "rules/formula/Datafile_Formula_Line.h"
#include "rules/formula/Formula_Nesting_Guard.h"
#include "rules/formula/Formula_World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class Formula_Functions : public ::testing::Test {
protected:
    TSample_Game_Data Data;

    // Parses and evaluates one formula. A parse failure is reported with the formula and the
    // parser's message, and the test still goes on to evaluate.
    static TFormula_Value Value_Of(const std::string& Text) {
        TFormula_Line line;
        std::string error;
        EXPECT_TRUE(line.Parse(Text, error)) << Text << ": " << error;
        return line.Evaluate_Value();
    }
};

constexpr uint8_t S = Formula_Kind_String, R = Formula_Kind_Real, L = Formula_Kind_Long,
                  B = Formula_Kind_Boolean;

TEST_F(Formula_Functions, Lookup_Ignores_Case_And_Knows_The_Counts) {
    int32_t count = -1;
    // Lookup returns the function's number and sets its argument count. An unknown or empty name
    // returns 0 and leaves the count untouched.
    EXPECT_EQ(Lookup_Builtin_Function("MAX", count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Lookup_Builtin_Function("if", count), 13);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Lookup_Builtin_Function("pi", count), 9);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Lookup_Builtin_Function("has_non_native_population", count), 50);
    count = -1;
    EXPECT_EQ(Lookup_Builtin_Function("maximum", count), 0);
    EXPECT_EQ(Lookup_Builtin_Function("", count), 0);
    EXPECT_EQ(count, -1);
}

TEST_F(Formula_Functions, Computing_Functions) {
    const struct {
        const char* Text;
        uint8_t Kind;
        double Number;
        const char* String = "";
    } cases[] = {
        {"Max(3, 5)", L, 5},
        {"Max(3, 5.5)", R, 5.5},
        {"Max(\"x\", -1)", R, 0},
        {"Min(3, 5)", L, 3},
        {"Min(3.5, 5)", R, 3.5},
        {"Int(-2.7)", R, -2},
        {"Int(7)", R, 7},
        {"Frac(-2.75)", R, -0.75},
        {"Trunc(-2.7)", L, -2},
        {"Trunc(9)", L, 9},
        {"Trunc(\"9\")", L, 0},
        {"Trunc(3.0E10)", L, 0}, // does not fit a long
        {"Round(2.5)", L, 2},
        {"Round(3.5)", L, 4},
        {"Round(-2.5)", L, -2},
        {"Round(True)", L, 0},
        {"Exp(0)", R, 1},
        {"Exp(1000)", L, 0},  // not finite
        {"Ln(1)", R, 0},
        {"Ln(0)", L, 0},
        {"Ln(-1)", L, 0},
        {"Pi()", R, std::numbers::pi},
        {"Power(2, 0.5)", R, std::sqrt(2.0)},
        {"Power(0, -1)", L, 0},
        {"Sqr(-3)", R, 9},
        {"Sqrt(16)", R, 4},
        {"Sqrt(-1)", L, 0},
        {"If(2, 1, 0)", L, 0},
        {"If(1, \"a\", 0)", S, 0, "a"},
        {"If(True, 1.5, 0)", R, 1.5},
        {"If(1.0, 1, 0)", L, 0}, // a real's long number is 0
        {"Same_Text(\"Ab\", \"aB\")", B, 1},
        {"Same_Text(\"Ab\", \"aBc\")", B, 0},
        {"Empty_Text()", S, 0, ""},
        {"Random(1, 1)", L, 1},
        {"Random(2.5, 2.5)", R, 2.5},
    };
    for (const auto& c : cases) {
        const TFormula_Value v = Value_Of(c.Text);
        ASSERT_EQ(v.Value_Kind, c.Kind) << c.Text;
        if (c.Kind == S) EXPECT_EQ(v.Value_String, c.String) << c.Text;
        else if (c.Kind == R) EXPECT_NEAR(v.Value_Real, c.Number, 1e-12) << c.Text;
        else EXPECT_EQ(v.Value_Long, c.Number) << c.Text;
    }
}

TEST_F(Formula_Functions, Current_Turn_And_Random_Range) {
    Current_Turn = 42;
    EXPECT_EQ(Value_Of("Current_Turn()").Value_Long, 42);
    // Read at every evaluation, never once for all.
    TFormula_Line line;
    std::string error;
    ASSERT_TRUE(line.Parse("Current_Turn() * 2 + Random(5, 5)", error));
    // 42 * 2 + 5 = 89, and after the turn changes the same parsed line gives 43 * 2 + 5 = 91.
    EXPECT_EQ(line.Evaluate_As_Real(), 89.0);
    Current_Turn = 43;
    EXPECT_EQ(line.Evaluate_As_Real(), 91.0);
    Current_Turn = 0;
    for (int i = 0; i < 200; ++i) {
        // Two long bounds draw a long within both bounds. A real bound draws a real from the lower
        // bound up to but not including the upper one.
        const TFormula_Value whole = Value_Of("Random(-3, 3)");
        ASSERT_EQ(whole.Value_Kind, L);
        EXPECT_TRUE(whole.Value_Long >= -3 && whole.Value_Long <= 3);
        const TFormula_Value real = Value_Of("Random(1, 2.0)");
        ASSERT_EQ(real.Value_Kind, R);
        EXPECT_TRUE(real.Value_Real >= 1.0 && real.Value_Real < 2.0);
    }
    // The full 32-bit span does not fit a draw: the long 0.
    EXPECT_EQ(Value_Of("Random(-2147483647 - 1, 2147483647)").Value_Long, 0);
}

TEST_F(Formula_Functions, Game_Questions_Answer_Zero_Without_A_World) {
    const char* texts[] = {"Level_Name()",          "Vehicle_Size_Value()",
                           "Tech_Level(\"x\")",     "Has_Racial_Trait(\"x\")",
                           "Has_Researched(1)",     "Requirement_Met(1)",
                           "Has_Component(\"x\")",  "Design_Ability_Total(\"x\", 1)",
                           "Design_Ability_Count(\"x\")", "Design_Ability_Percent(\"x\", \"\")",
                           "Count_Components(\"x\")",     "Active_Empires()",
                           "Empire_Score(1)",       "Is_Human_Player(1)",
                           "Score_Lead_Percent(1)", "Research_Percent(1)",
                           "Peace_Turns()",         "Colonised_Systems_Percent(1)",
                           "Own_Colonies(1)",       "Other_Colonies(1)",
                           "Has_Ability(\"x\")",    "Is_Upgraded()",
                           "Facility_Has_Ability(\"x\")", "Native_Planet_Type(\"x\")",
                           "Cargo_Facilities_With_Ability(\"x\")", "System_Queued_Named(\"x\")",
                           "Has_Non_Native_Population()"};
    for (const char* text : texts) {
        const TFormula_Value v = Value_Of(text);
        // Each answer is checked as long, real and string, so none of the three carries a value.
        EXPECT_EQ(v.Value_Long, 0) << text;
        EXPECT_EQ(v.Value_Real, 0.0) << text;
        EXPECT_EQ(v.Value_String, "") << text;
    }
}

// A small galaxy of three empires answering the questions the built-ins ask.
class TTest_World : public TFormula_World {
public:
    // Reads the level from object slot 1, and gives no level when that slot is not set.
    std::optional<int32_t> Level_Object_Level(const TFormula_Object_Pointers& O) const override {
        const int32_t* level = O.Get<int32_t>(1);
        return level ? std::optional<int32_t>(*level) : std::nullopt;
    }
    int32_t Empire_Record_Count() const override { return 3; }
    // Empire scores are 50, 40 and 80, and any other empire number has no score.
    std::optional<double> Empire_Real_Value(int32_t N) const override {
        if (N == 1) return 50.0;
        if (N == 2) return 40.0;
        if (N == 3) return 80.0;
        return std::nullopt;
    }
    std::optional<int32_t> Empire_Research_Levels(int32_t N) const override {
        return N == 1 ? std::optional<int32_t>(53) : std::nullopt;
    }
    int32_t Total_Tech_Area_Levels() const override { return 100; }
    std::optional<int32_t> Lowest_Peace_Counter() const override { return 125; }
    int32_t System_Count() const override { return 3; }
    int32_t Systems_With_Colony_Of(int32_t N) const override { return N == 1 ? 2 : 0; }
    std::optional<TQuantity_Share> Design_Ability_Share(const TFormula_Object_Pointers&,
                                                        const std::string& Type,
                                                        const std::string&) const override {
        if (Type == "empty") return TQuantity_Share{5, 0};
        return TQuantity_Share{3, 12};
    }
    // Encodes the arguments into the answer: place times 10, plus 1 when asked by ability, plus
    // 100 per character of text.
    int32_t Count_Facilities(const TFormula_Object_Pointers&, TFormula_Facility_Place Place,
                             bool By_Ability, const std::string& Text) const override {
        return static_cast<int32_t>(Place) * 10 + (By_Ability ? 1 : 0) +
               static_cast<int32_t>(Text.size()) * 100;
    }
};

class Formula_Functions_World : public Formula_Functions {
protected:
    // Installs the test world and keeps the previous one, so TearDown can put it back for later
    // tests.
    void SetUp() override { Previous = Set_Formula_World(std::make_unique<TTest_World>()); }
    void TearDown() override { Set_Formula_World(std::move(Previous)); }
    std::unique_ptr<TFormula_World> Previous;
};

TEST_F(Formula_Functions_World, Percentages_And_Quotients_Are_Computed_Here) {
    // Score lead is the score over the best lower score, in percent: 3 gives 80 / 50 = 160%.
    // Research is 53 of 100 levels, and the peace counter 125 gives 12. Two of three systems
    // truncate to 66%, and a share of 3 of 12 gives 25%. System_Facilities_Named("ab") gives 210:
    // place 1, not by ability, two characters.
    const std::pair<const char*, int32_t> cases[] = {
        {"Score_Lead_Percent(1)", 125},       // 50 over the best below it, 40
        {"Score_Lead_Percent(2)", 0},         // nobody below
        {"Score_Lead_Percent(3)", 160},
        {"Score_Lead_Percent(9)", 0},         // no such empire
        {"Score_Lead_Percent(65536)", 0},     // not an empire number
        {"Research_Percent(1)", 53},
        {"Research_Percent(2)", 0},
        {"Peace_Turns()", 12},
        {"Colonised_Systems_Percent(1)", 66},
        {"Design_Ability_Percent(\"x\", \"y\")", 25},
        {"Design_Ability_Percent(\"empty\", \"y\")", 0}, // a total of 0
        {"System_Facilities_Named(\"ab\")", 210},
        {"Queued_Facilities_With_Ability(\"\")", 21},
        {"System_Queued_With_Ability(\"a\")", 131},
    };
    for (const auto& [text, expected] : cases) {
        const TFormula_Value v = Value_Of(text);
        EXPECT_EQ(v.Value_Kind, L) << text;
        EXPECT_EQ(v.Value_Long, expected) << text;
    }
    EXPECT_EQ(Value_Of("Empire_Score(3)").Value_Real, 80.0);
}

TEST_F(Formula_Functions_World, Slot_Objects_Reach_The_World) {
    TFormula_Line line;
    std::string error;
    ASSERT_TRUE(line.Parse("Level_Name() + \" \" + If(Is_Upgraded(), \"up\", \"base\")", error));
    const int32_t level = 2;
    // The slot holds the level 2, which Level_Name turns into its text. A set slot also makes
    // Is_Upgraded true.
    line.Set_Object(1, &level, 0);
    EXPECT_EQ(line.Evaluate_As_String(), Get_Text_0_To_5(2) + " up");
    // After the first evaluation the slot is empty, so the level name is empty and the base branch
    // is taken.
    EXPECT_EQ(line.Evaluate_As_String(), " base"); // slots were used up
    // The same for a formula that gives numbers only.
    ASSERT_TRUE(line.Parse("If(Is_Upgraded(), 5, 7) + 1", error));
    line.Set_Object(1, &level, 0);
    // The same happens on the numbers-only path: 5 + 1 first, then 7 + 1.
    EXPECT_EQ(line.Evaluate_As_Real(), 6.0);
    EXPECT_EQ(line.Evaluate_As_Real(), 8.0);
}

// A world whose question evaluates the very line being evaluated, as
// ability gathering does through formula-valued abilities.
class TReentrant_World : public TFormula_World {
public:
    TFormula_Line* Line = nullptr;
    mutable int32_t Calls = 0;
    mutable int32_t Reentries_Left = 0;
    // Counts every call. While reentries remain, it sets [level] to 100 on the very line being
    // evaluated and answers with that line's value.
    int32_t Tech_Area_Level(const TFormula_Object_Pointers&, const std::string&) const override {
        ++Calls;
        if (Reentries_Left == 0) return 0;
        --Reentries_Left;
        Line->Set_Variable("[level]", 100);
        return static_cast<int32_t>(Line->Evaluate_As_Real());
    }
};

TEST_F(Formula_Functions, Reentry_Keeps_The_Outer_State_And_Is_Cut_Off) {
    auto world = std::make_unique<TReentrant_World>();
    TReentrant_World& w = *world;
    // Keeps a reference to the world before handing it over, so the test can still set and read
    // its counters.
    auto previous = Set_Formula_World(std::move(world));
    TFormula_Line line;
    w.Line = &line;
    std::string error;
    // The inner evaluation gives 100 + 0 + 100 (the world answers 0 the
    // second time) and must leave the outer [level] 1 in place: 1 + 200 + 1.
    ASSERT_TRUE(line.Parse("[level] + Tech_Level(\"x\") + [level]", error));
    line.Set_Variable("[level]", 1);
    w.Reentries_Left = 1;
    EXPECT_EQ(line.Evaluate_As_Real(), 202.0);

    w.Calls = 0;
    w.Reentries_Left = 1000;
    // With reentries left, every call nests one level deeper until the limit throws. Exactly one
    // world call is made per allowed nesting level.
    EXPECT_THROW(line.Evaluate_As_Real(), EFormula_Nesting);
    EXPECT_EQ(w.Calls, Max_Formula_Nesting);
    // The line is usable again afterwards.
    ASSERT_TRUE(line.Parse("[level] + 1", error));
    line.Set_Variable("[level]", 1);
    EXPECT_EQ(line.Evaluate_As_Real(), 2.0);
    // Puts back the world that was installed before this test.
    Set_Formula_World(std::move(previous));
}

} // namespace
