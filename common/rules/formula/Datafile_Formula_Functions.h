#pragma once
// The built-in functions a formula calls by name: name(parameters). Function
// i (1..50) is named by text (47, i), found ignoring case, and takes a fixed
// number of parameters. Those that only compute (numbers, texts, random
// numbers, the turn) are answered here; those that ask about ability
// holders, designs, empires or the galaxy go through Formula_World.h.

#include "rules/formula/Formula_Object_Pointers.h"
#include "rules/formula/Formula_Value.h"

#include <cstdint>
#include <string_view>

constexpr uint16_t Builtin_Function_Count = 50;

// The id of the function named Name (1..50) with its parameter count; 0 when
// no function has that name (Parameter_Count is then not set).
uint16_t Lookup_Builtin_Function(std::string_view Name, int32_t& Parameter_Count);

// The parameter count of function Id; 0 outside 1..50.
int32_t Builtin_Parameter_Count(uint16_t Id);

// True when function Id gives its result from its parameters alone (no
// slot, world, turn or random number), so that a call with constant
// parameters gives the same at every evaluation.
bool Builtin_Depends_On_Parameters_Only(uint16_t Id);

// True when function Id can give a string although none of its parameters is
// one.
bool Builtin_Makes_Text(uint16_t Id);

// Result of function Id for the parameters P1..P3 (the real 0 where the
// formula gives fewer). An id outside 1..50 gives the long 0. Any failure
// inside a function (a result outside the 32-bit range, a number above
// 65535 where an empire is meant, a floating-point result that is not finite,
// any exception a world raises)
// gives the long 0 without a message; only EFormula_Nesting passes on.
TFormula_Value Execute_Builtin_Function(uint16_t Id, const TFormula_Object_Pointers& Objects,
                                        const TFormula_Value& P1, const TFormula_Value& P2,
                                        const TFormula_Value& P3);
// The same for parameters that are not strings, without the result's text
// (so not for the functions of Builtin_Makes_Text).
TFormula_Number Execute_Builtin_Function(uint16_t Id, const TFormula_Object_Pointers& Objects,
                                         const TFormula_Number& P1, const TFormula_Number& P2,
                                         const TFormula_Number& P3);
