// The numbered questions answered by an alliance's rules and a treaty's
// elements.

#include "core/errors/Errors.h"
#include "galaxy/politics/Alliance_Rules.h"
#include "galaxy/politics/Treaty_Elements.h"

#include <gtest/gtest.h>

namespace {

// One row of the alliance table: the single pair switched in, with its enabled flag and setting,
// then the check asked, its P argument, the default handed in and the answer expected. Every other
// pair stays as a fresh TAlliance_Rules leaves it.
struct TRule_Case {
    int Pair;
    bool On;
    uint8_t Setting;
    int32_t Check;
    bool P;
    bool Default;
    bool Expected;
};

TEST(Alliance_Rules, Check_Table) {
    // Check 1 answers True once pair 9 is on, and check 2 reads pair 8. Check 3 on pair 14 answers
    // the opposite of P for setting 1, True for setting 2 with P set and False for setting 3. On
    // pair 5, check 5 with setting 1 also answers the opposite of P. Check 6 with setting 2 and P
    // set answers False, and with setting 3 True. Checks 18 and 19 answer False against a default
    // of True with no pair on.
    const TRule_Case Cases[] = {
        // An unset pair, check 0 and checks above 19 answer the default.
        {9, false, 0, 1, false, false, false},
        {9, true, 0, 1, false, false, true},
        {9, true, 0, 0, false, false, false},
        {9, true, 0, 20, false, true, true},
        {8, true, 0, 2, false, false, true},
        {14, true, 1, 3, true, true, false},
        {14, true, 1, 3, false, false, true},
        {14, true, 2, 3, true, false, true},
        {14, true, 3, 3, true, false, false},
        {27, true, 0, 4, false, false, true},
        // Pair 5 on with setting 7: check 6 answers False, check 5 the default.
        {5, true, 7, 6, false, true, false},
        {5, true, 7, 5, false, true, true},
        {5, true, 1, 5, true, false, false},
        {5, true, 1, 5, false, false, true},
        {5, true, 3, 5, true, false, true},
        {5, true, 2, 6, true, true, false},
        {5, true, 3, 6, true, false, true},
        {5, false, 3, 6, true, true, true},
        // Checks 7..15 deny through pairs 18..26.
        {18, true, 0, 7, false, true, false},
        {26, true, 0, 15, false, true, false},
        {26, true, 0, 14, false, true, true},
        {7, true, 1, 16, false, false, true},
        {7, true, 2, 16, false, false, false},
        {16, true, 1, 17, false, false, true},
        {1, false, 0, 18, false, true, false},
        {1, false, 0, 19, false, true, false},
    };
    for (const TRule_Case& C : Cases) {
        // Built fresh for each row, so a pair set by an earlier row never answers a later check.
        TAlliance_Rules Rules;
        // Pair returns an assignable reference, filled here with {enabled, setting}; the rows use
        // only pair numbers that the bounds test below accepts.
        Rules.Pair(C.Pair) = {C.On, C.Setting};
        EXPECT_EQ(Rules.Check(C.Check, C.P, C.Default), C.Expected)
            << "pair " << C.Pair << " setting " << int(C.Setting) << " check " << C.Check;
    }
}

// Assign copies the name and the pairs. Clear empties the name and puts each pair back to a
// value-initialised TPolitics_Pair. Pair accepts 27 but throws ERange_Error for 0 and for 28.
TEST(Alliance_Rules, Clear_Assign_And_Pair_Bounds) {
    TAlliance_Rules Rules;
    Rules.Name = "Concord";
    Rules.Pair(27) = {true, 3};
    TAlliance_Rules Copy;
    Copy.Assign(Rules);
    EXPECT_EQ(Copy.Name, "Concord");
    EXPECT_EQ(Copy.Pair(27), (TPolitics_Pair{true, 3}));
    Copy.Clear();
    EXPECT_TRUE(Copy.Name.empty());
    EXPECT_EQ(Copy.Pair(27), TPolitics_Pair{});
    EXPECT_THROW(Rules.Pair(0), ERange_Error);
    EXPECT_THROW(Rules.Pair(28), ERange_Error);
}

// The treaty between empire 3 (party A) and alliance 2 (party B).
TTreaty_Elements Treaty(int Pair, uint8_t Setting) {
    TTreaty_Elements T;
    T.Party_A = {Party_Empire, 3};
    T.Party_B = {Party_Alliance, 2};
    // Only the pair under test is enabled; every other element keeps the state a fresh
    // TTreaty_Elements gives it.
    T.Pair(Pair) = {true, Setting};
    return T;
}

// Indexes Parties below. A and B match the treaty's two parties, while Other is empire 2: it
// shares party B's ID but not its kind, so a match needs kind and ID together.
enum TAsker { Asker_A, Asker_B, Asker_Other };

// One treaty row: the pair and setting switched on, the check asked, who asks, the flag and
// default handed to Check, and the answer expected.
struct TTreaty_Case {
    int Pair;
    uint8_t Setting;
    int32_t Check;
    TAsker Asker;
    bool Flag;
    bool Default;
    bool Expected;
};

TEST(Treaty_Elements, Check_Table) {
    // Check 3 on pair 12 shows how the flag joins in. Setting 1 answers True for A without the
    // flag and False with it, setting 2 answers True for A even with the flag, and setting 7 falls
    // back to the default. Check 20 on an enabled pair answers the default False, and check 0 the
    // default True.
    const TTreaty_Case Cases[] = {
        // Directional: setting 1 binds A, 2 binds B, 3 both, others nobody.
        {7, 1, 1, Asker_A, false, false, true},
        {7, 1, 1, Asker_B, false, false, false},
        {7, 2, 1, Asker_B, false, false, true},
        {7, 2, 1, Asker_A, false, false, false},
        {7, 3, 1, Asker_Other, false, false, true},
        {7, 4, 1, Asker_A, false, false, false},
        {6, 1, 2, Asker_A, false, false, true},
        {26, 3, 4, Asker_B, false, false, true},
        // Prohibitions 7..15 read pairs 16..24.
        {16, 1, 7, Asker_A, false, true, false},
        {24, 2, 15, Asker_B, false, true, false},
        {24, 2, 15, Asker_A, false, true, true},
        // Reversed elements: setting 1 binds party B.
        {4, 1, 16, Asker_B, false, false, true},
        {4, 1, 16, Asker_A, false, false, false},
        {14, 2, 17, Asker_A, false, false, true},
        {14, 2, 17, Asker_B, false, false, false},
        // Check 3 on pair 12.
        {12, 1, 3, Asker_A, false, false, true},
        {12, 1, 3, Asker_A, true, false, false},
        {12, 2, 3, Asker_A, true, false, true},
        {12, 2, 3, Asker_B, false, false, false},
        {12, 3, 3, Asker_B, false, false, true},
        {12, 3, 3, Asker_B, true, false, false},
        {12, 4, 3, Asker_B, true, false, true},
        {12, 5, 3, Asker_Other, false, false, true},
        {12, 5, 3, Asker_A, true, true, false},
        {12, 6, 3, Asker_Other, true, false, true},
        {12, 7, 3, Asker_A, false, true, true},
        // Checks 5 and 6 on pair 2, whoever asks.
        {2, 1, 5, Asker_Other, true, false, false},
        {2, 1, 5, Asker_Other, false, false, true},
        {2, 2, 5, Asker_Other, true, false, true},
        {2, 4, 5, Asker_Other, false, true, true},
        {2, 1, 6, Asker_Other, true, true, false},
        {2, 3, 6, Asker_Other, true, false, true},
        {2, 4, 6, Asker_Other, false, true, false},
        // Checks 18 and 19 on pair 5 deny.
        {5, 1, 18, Asker_A, false, true, false},
        {5, 1, 18, Asker_B, false, true, true},
        {5, 4, 18, Asker_B, false, true, false},
        {5, 5, 18, Asker_Other, false, true, false},
        {5, 1, 19, Asker_A, false, true, true},
        {5, 2, 19, Asker_A, false, true, false},
        {5, 4, 19, Asker_B, false, true, false},
        {5, 6, 19, Asker_Other, false, true, false},
        {5, 7, 19, Asker_Other, false, true, true},
        {7, 3, 20, Asker_A, false, false, false},
        {7, 3, 0, Asker_A, false, true, true},
    };
    const TTreaty_Party Parties[] = {{Party_Empire, 3}, {Party_Alliance, 2}, {Party_Empire, 2}};
    for (const TTreaty_Case& C : Cases) {
        const TTreaty_Party& P = Parties[C.Asker];
        // A fresh treaty per row. Check takes the check number, the asker's kind, the default, the
        // flag and, last, the asker's ID.
        EXPECT_EQ(Treaty(C.Pair, C.Setting).Check(C.Check, P.Kind, C.Default, C.Flag, P.ID),
                  C.Expected)
            << "pair " << C.Pair << " setting " << int(C.Setting) << " check " << C.Check
            << " asker " << C.Asker;
    }
    // An element switched off answers the default.
    TTreaty_Elements Off = Treaty(7, 3);
    // Enabled is the member that Pair(...) = {true, Setting} switched on in Treaty.
    Off.Pair(7).Enabled = false;
    EXPECT_TRUE(Off.Check(1, Party_Empire, true, false, 3));
    EXPECT_FALSE(Off.Check(1, Party_Empire, false, false, 3));
}

} // namespace
