#pragma once
// One instruction of a flattened formula (see Formula_Program.h): the
// program keeps a running value on top of a stack of earlier ones.

#include <cstdint>

enum class TFormula_Op : uint8_t {
    Push_Zero,                    // the long 0 a block starts from
    Push_Constant,                // the constant
    Push_Variable,                // the variable, the real 0 when not set
    Apply,                        // the operator to the value below the top and the top
    Apply_Constant,               // top := top op constant
    Apply_Variable,               // top := top op variable
    Constant_Apply,               // top := constant op top
    Push_Variable_Apply_Constant, // variable op constant
    Push_Constant_Apply_Variable, // constant op variable
    Replace,                      // the top replaces the value below it
    Call,                         // built-in Arg with the top Count values as parameters
};

// Operator Arg (an operator code of Formula_Value.h, or a built-in's id),
// constant Constants[Constant], variable of slot Slot.
struct TFormula_Instruction {
    TFormula_Op Op;
    uint8_t Count = 0;
    uint16_t Arg = 0;
    int32_t Constant = 0;
    int32_t Slot = 0;
};
