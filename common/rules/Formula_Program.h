#pragma once
// A parsed formula flattened into a list of stack instructions, evaluated
// without walking the word tree: no virtual call and no nested block per
// word. It gives exactly what the words' own evaluation gives (the words
// stay the reference, and the debug trace still walks them).
//
// Parts that give the same value at every evaluation (constants under
// operators, built-ins that read only their constant parameters) are worked
// out once when the program is built; a part that raises an error is left
// in, so that it raises at every evaluation as before. A program in which no
// value can be a string runs on plain numbers (Run_Number).

#include "Formula_Object_Pointers.h"
#include "Formula_Value.h"
#include "Formula_Variable_List.h"

#include <cstdint>
#include <string>
#include <vector>

class TFormula_Block;

class TFormula_Program {
public:
    // The program of Block (which must be fully parsed); a variable word
    // reads the slot of its name in Variable_Names.
    TFormula_Program(const TFormula_Block& Block, const std::vector<std::string>& Variable_Names);

    // True when no value of the program can be a string: Run_Number may
    // then be used.
    bool Gives_Numbers() const { return Numbers_Only; }

    // Evaluate with the values set in Variables, which the run takes: the
    // list is cleared before anything is evaluated, so an evaluation started
    // from inside this one sets and takes its own. Room is working room the
    // caller may keep between runs; it must not be in use by another run (a
    // nested evaluation brings its own). Both raise what the operators raise.
    // Run_Number requires Gives_Numbers() and gives what Run_Value gives
    // without the text.
    TFormula_Number Run_Number(TFormula_Variable_List& Variables,
                               const TFormula_Object_Pointers& Objects,
                               std::vector<TFormula_Number>& Room) const;
    TFormula_Value Run_Value(TFormula_Variable_List& Variables,
                             const TFormula_Object_Pointers& Objects,
                             std::vector<TFormula_Value>& Room) const;

private:
    // Operator Arg, constant Constants[Constant], variable of slot Slot.
    enum class TOp : uint8_t {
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
    struct TInstruction {
        TOp Op;
        uint8_t Count = 0;
        uint16_t Arg = 0;
        int32_t Constant = 0;
        int32_t Slot = 0;
    };

    void Compile_Block(const TFormula_Block& Block, const std::vector<std::string>& Names);
    void Emit(TInstruction I, int Stack_Change);
    // Applies operator Code to the running value and the operand whose code
    // starts at Start, in as few instructions as the two allow.
    void Emit_Apply(uint16_t Code, size_t Start);
    void Emit_Constant(TFormula_Value Value);
    // Replaces the code from Start on, which leaves one value, by that value
    // when it is the same at every evaluation and raises no error.
    void Fold_From(size_t Start);
    bool Is_Fixed(const TInstruction& I) const;
    // Runs Code[Begin, End) on Frame: the variables' values by slot, then
    // room for Max_Depth + 1 values. Returns the value on top.
    template <typename V>
    V Run_On(TFormula_Variable_List& Variables, const TFormula_Object_Pointers& Objects,
              std::vector<V>& Room) const;
    template <typename V>
    V Execute(size_t Begin, size_t End, V* Frame, const TFormula_Object_Pointers& Objects) const;

    std::vector<TInstruction> Code;
    std::vector<TFormula_Value> Constants;
    int32_t Variable_Count = 0;
    int32_t Depth = 0;
    int32_t Max_Depth = 0;
    bool Numbers_Only = true;
};
