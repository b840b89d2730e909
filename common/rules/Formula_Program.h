#pragma once
// A parsed formula flattened into a list of stack instructions, evaluated
// without walking the word tree: no virtual call and no nested block per
// word. It gives exactly what the words' own evaluation gives (the words
// stay the reference, and the debug trace still walks them).

#include "Formula_Object_Pointers.h"
#include "Formula_Value.h"
#include "Formula_Variable_List.h"

#include <cstdint>
#include <string>
#include <vector>

class TFormula_Block;

class TFormula_Program {
public:
    // The program of Block (which must be fully parsed).
    explicit TFormula_Program(const TFormula_Block& Block);

    // Evaluates into Result. Stack is working room the caller may keep
    // between runs; it must not be in use by another run (a nested
    // evaluation brings its own). Raises what the operators raise.
    void Run(const TFormula_Variable_List* Variables, const TFormula_Object_Pointers& Objects,
             std::vector<TFormula_Value>& Stack, TFormula_Value& Result) const;

private:
    enum class TOp : uint8_t {
        Push_Zero,     // the long 0 a block starts from
        Push_Constant, // Constants[Index]
        Push_Variable, // Variable_Names[Index], the real 0 when not set
        Apply,         // operator Arg to the value below the top and the top
        Replace,       // the top replaces the value below it
        Call,          // built-in Arg with the top Count values as parameters
    };
    struct TInstruction {
        TOp Op;
        uint8_t Count = 0;
        uint16_t Arg = 0;
        int32_t Index = 0;
    };

    void Compile_Block(const TFormula_Block& Block);
    void Emit(TInstruction I, int Stack_Change);

    std::vector<TInstruction> Code;
    std::vector<TFormula_Value> Constants;
    std::vector<std::string> Variable_Names;
    int32_t Depth = 0;
    int32_t Max_Depth = 0;
};
