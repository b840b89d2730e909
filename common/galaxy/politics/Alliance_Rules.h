#pragma once
// What an alliance grants or denies its members, as numbered rule pairs that
// the game's diplomacy fills; Check turns a numbered question into an answer.

#include "galaxy/politics/Politics_Pair.h"

#include <array>
#include <cstdint>
#include <string>

class TAlliance_Rules {
public:
    static constexpr int Pair_Count = 27;

    // The first text is the alliance's name.
    std::string Name;
    std::string Text_2;
    std::array<TPolitics_Pair, Pair_Count + 1> Pairs{}; // 1..27

    // Both texts empty, every pair off with setting 0.
    void Clear();
    void Assign(const TAlliance_Rules& Source) { *this = Source; }
    // Pair K (1..27); a number outside raises the range error.
    TPolitics_Pair& Pair(int K);
    const TPolitics_Pair& Pair(int K) const;

    // Answers question Check for a member, P being the question's own flag;
    // questions the rules do not decide answer Default. Numbers 1..17 ask
    // the rule pairs, 18 and 19 are always denied, others answer Default.
    bool Check(int32_t Check, bool P, bool Default) const;
};
