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
// value can be a string runs on plain numbers (Run on TFormula_Number).

#include "rules/formula/Formula_Instruction.h"
#include "rules/formula/Formula_Object_Pointers.h"
#include "rules/formula/Formula_Typed_Program.h"
#include "rules/formula/Formula_Value.h"
#include "rules/formula/Formula_Variable_List.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TFormula_Block;

class TFormula_Program {
public:
    // The program of Block (which must be fully parsed); a variable word
    // reads the slot of its name in Variable_Names.
    TFormula_Program(const TFormula_Block& Block, const std::vector<std::string>& Variable_Names);

    // True when no value of the program can be a string: Run on plain
    // numbers may then be used.
    bool Gives_Numbers() const { return Numbers_Only; }
    // True when the program gives numbers, reads no object slot and calls
    // only built-ins that compute from their parameters: nothing in it can
    // start another evaluation, so it may read the variables where they
    // were set, and Run_Closed may be used.
    bool Is_Closed() const { return Closed; }
    // True when a closed program also has its typed form (see
    // Formula_Typed_Program.h): Run_Typed may then be tried first.
    bool Has_Typed_Form() const { return Typed != nullptr; }

    // Evaluate with the values set in Variables, which the run takes: the
    // list is cleared before anything is evaluated, so an evaluation started
    // from inside this one sets and takes its own. Room is working room the
    // caller may keep between runs; it must not be in use by another run (a
    // nested evaluation brings its own). Both raise what the operators raise.
    // The run on plain numbers requires Gives_Numbers() and gives what the
    // run on full values gives without the text.
    TFormula_Number Run(TFormula_Variable_List& Variables, const TFormula_Object_Pointers& Objects,
                        std::vector<TFormula_Number>& Room) const;
    TFormula_Value Run(TFormula_Variable_List& Variables, const TFormula_Object_Pointers& Objects,
                       std::vector<TFormula_Value>& Room) const;
    // Requires Has_Typed_Form(): what Run_Closed gives, by the typed form;
    // a value of kind Formula_Kind_None when that form gives up (see
    // Formula_Typed_Program.h).
    TFormula_Number Run_Typed(const TFormula_Variable_List& Variables) const {
        return Typed->Run(Variables);
    }
    // Requires Is_Closed(): what Run on plain numbers gives, read from Variables in
    // place; Variables is left as it is, for the caller to clear.
    TFormula_Number Run_Closed(const TFormula_Variable_List& Variables,
                               std::vector<TFormula_Number>& Room) const;

private:
    using TOp = TFormula_Op;
    using TInstruction = TFormula_Instruction;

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
    template <typename V>
    V Run_On(TFormula_Variable_List& Variables, const TFormula_Object_Pointers& Objects,
              std::vector<V>& Room) const;
    // Runs Code[Begin, End) reading variable slot s as Variables[s], on
    // Stack: room for Max_Depth + 1 values. Returns the value on top.
    template <typename V, typename Vars>
    V Execute(size_t Begin, size_t End, const Vars& Variables, V* Stack,
              const TFormula_Object_Pointers& Objects) const;

    std::vector<TInstruction> Code;
    std::vector<TFormula_Value> Constants;
    int32_t Variable_Count = 0;
    int32_t Depth = 0;
    int32_t Max_Depth = 0;
    bool Numbers_Only = true;
    bool Closed = true;
    std::unique_ptr<TFormula_Typed_Program> Typed;
};
