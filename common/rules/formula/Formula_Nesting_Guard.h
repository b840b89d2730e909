#pragma once
// A formula line may be evaluated again from inside its own evaluation (a
// built-in that gathers abilities evaluates their formulas). Each evaluation
// holds a guard; past Max_Formula_Nesting nested evaluations of one line the
// guard raises EFormula_Nesting instead of letting the stack run out.

#include "core/errors/Errors.h"

#include <cstdint>

constexpr int32_t Max_Formula_Nesting = 64;

class EFormula_Nesting : public EStarhold_Error {
public:
    EFormula_Nesting() : EStarhold_Error("Formula evaluation nested too deeply") {}
};

class TFormula_Nesting_Guard {
public:
    explicit TFormula_Nesting_Guard(int32_t& Depth) : Depth(Depth) {
        if (Depth >= Max_Formula_Nesting) throw EFormula_Nesting();
        ++Depth;
    }
    ~TFormula_Nesting_Guard() { --Depth; }
    TFormula_Nesting_Guard(const TFormula_Nesting_Guard&) = delete;
    TFormula_Nesting_Guard& operator=(const TFormula_Nesting_Guard&) = delete;

private:
    int32_t& Depth;
};
