#pragma once
// The terms of a treaty between two parties (empires or alliances), as
// numbered element pairs that the game's diplomacy fills. Most elements are
// directional: a setting says whether they bind party A, party B or both.
// Check turns a numbered question of one asking party into an answer.

#include "galaxy/politics/Politics_Pair.h"

#include <array>
#include <cstdint>
#include <string>

// Party kinds.
constexpr uint8_t Party_Empire = 1;
constexpr uint8_t Party_Alliance = 2;

struct TTreaty_Party {
    uint8_t Kind = 0; // Party_Empire or Party_Alliance; 0 for none
    int32_t ID = 0;

    bool operator==(const TTreaty_Party&) const = default;
};

class TTreaty_Elements {
public:
    static constexpr int Pair_Count = 26;

    std::string Text;
    std::array<TPolitics_Pair, Pair_Count + 1> Pairs{}; // 1..26
    TTreaty_Party Party_A;
    TTreaty_Party Party_B;

    // Text empty, every pair off with setting 0, both parties none.
    void Clear();
    void Assign(const TTreaty_Elements& Source) { *this = Source; }
    // Pair K (1..26); a number outside raises the range error.
    TPolitics_Pair& Pair(int K);
    const TPolitics_Pair& Pair(int K) const;

    // Answers question Check (1..19) asked by the party (Kind, Id), Flag
    // being the question's own flag; an element that is off or does not bind
    // the asker, and any other question, answers Default.
    bool Check(int32_t Check, uint8_t Kind, bool Default, bool Flag, int32_t Id) const;
};
