#pragma once
// A closed formula program (see Formula_Program.h) once more, for the usual
// evaluation in which every variable is set. Every value's kind is then
// known before the run (a set variable is a long), so this form keeps bare
// numbers and chooses the operation for their kinds when it is built,
// instead of asking each value its kind as the general program must.
//
// It is register code: each value has a cell of its own (a variable, a
// constant or the result of one operation), so that reading a constant or a
// variable costs no instruction and every operator is one instruction on
// the cells of its operands.
//
// It answers only what the general program answers: wherever it could
// differ (a variable not set, an overflow, a result that is not finite, a
// built-in giving another kind than expected) it gives up, and the general
// program runs instead and gives the value or raises the error.

#include "rules/formula/Formula_Instruction.h"
#include "rules/formula/Formula_Value.h"
#include "rules/formula/Formula_Variable_List.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

class TFormula_Typed_Program {
public:
    // The typed form of Code (the code of a closed program on Constants,
    // reading Variable_Count variables); nullptr when the kind of some value
    // could differ from run to run, an operator meets kinds this form does
    // not take, or the values need more cells than its fixed room.
    static std::unique_ptr<TFormula_Typed_Program>
    Build(const std::vector<TFormula_Instruction>& Code,
          const std::vector<TFormula_Value>& Constants, int32_t Variable_Count);

    // The value; one of kind Formula_Kind_None when the form gives up and
    // the general program must run instead. Raises nothing. (A value, not a
    // flag and a value written through a reference: the caller reads it
    // from registers instead of waiting for stores to memory.)
    TFormula_Number Run(const TFormula_Variable_List& Variables) const;

    // A value without its kind: a long, or a Boolean as 0 or 1, or a real.
    // Always read and written whole, so that it can stay in a register.
    class TCell {
    public:
        TCell() = default; // room, written before it is read
        static TCell Of_Long(int32_t V) { return TCell(static_cast<uint32_t>(V)); }
        static TCell Of_Real(double V) { return TCell(std::bit_cast<uint64_t>(V)); }
        int32_t Long() const { return static_cast<int32_t>(static_cast<uint32_t>(Bits)); }
        double Real() const { return std::bit_cast<double>(Bits); }

    private:
        explicit TCell(uint64_t B) : Bits(B) {}
        uint64_t Bits;
    };

    // The operation with the kinds it takes: "Long" operations two longs,
    // "Real" ones two reals.
    enum class TOp : uint8_t {
        To_Real,
        Long_Add, Long_Subtract, Long_Multiply, Long_Divide, Long_Power,
        Long_Multiply_Add, // Left * Right + Third: "base + level * step" in one
        Real_Add, Real_Subtract, Real_Multiply, Real_Divide, Real_Power,
        Long_Equal, Long_Not_Equal, Long_Greater, Long_Greater_Equal, Long_Less, Long_Less_Equal,
        Real_Equal, Real_Not_Equal, Real_Greater, Real_Greater_Equal, Real_Less, Real_Less_Equal,
        And, Or, Xor, Not,
        Call,
    };
    // Target := Left op Right, all cells; a call takes its parameters from
    // the cells Left, Right and Third. Operands an operation does not use
    // name some cell, which always holds a value.
    struct TInstruction {
        TOp Op;
        uint8_t Target = 0;
        uint8_t Left = 0;
        uint8_t Right = 0;
        uint8_t Third = 0;
        uint8_t Count = 0;       // a call's parameter count
        uint16_t Function = 0;   // a call's built-in
        uint8_t Kinds[3] = {};   // a call's parameter kinds
        uint8_t Result_Kind = 0; // the kind a call must give
    };

    // The cells one run may use.
    static constexpr int32_t Max_Cells = 64;

private:
    // Built-in I.Function on its parameters; false when it gives another
    // kind than the one expected.
    bool Call(const TInstruction& I, TCell& Result) const;

    std::vector<TInstruction> Code;
    // Cells 0..Variable_Count-1 hold the variables by slot, the results of
    // the instructions follow, and the constants sit at the end, placed
    // once when the form is built. A run writes only the variables' and
    // results' cells: a closed program cannot start another evaluation, and
    // a formula line is evaluated on one thread, so one run at a time uses
    // them.
    int32_t Variable_Count = 0;
    int32_t Constant_Count = 0;
    mutable std::array<TCell, Max_Cells> Cells{};
    uint8_t Result_Cell = 0;
    uint8_t Result_Kind = 0;

    friend class TFormula_Typed_Builder;
};
