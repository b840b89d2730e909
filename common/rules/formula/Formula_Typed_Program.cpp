/*
 * Translates a closed program into a form that gives every stack place a fixed cell in one array
 * and a known kind, so a run is a straight pass over three-address instructions with no kind
 * checks. TFormula_Typed_Builder replays the general program's stack with TPlace entries, taking
 * result cells upward from the variables and constant cells downward from the end of the array.
 * Build returns null at the first step whose kind cannot be fixed, when the cells run out, or when
 * the code does not leave one value. Run loads the variables as longs, executes the instructions,
 * and returns a number of kind Formula_Kind_None whenever it cannot match the general program: a
 * variable not set, a built-in result of another kind, or an EStarhold_Error raised on the way.
 */
#include "rules/formula/Formula_Typed_Program.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Errors.h"
#include "rules/formula/Datafile_Formula_Functions.h"
#include "rules/formula/Formula_Object_Pointers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using TCell = TFormula_Typed_Program::TCell;
using TOp = TFormula_Typed_Program::TOp;

// Arithmetic and comparisons accept only these two kinds; logic, through Is_Whole, accepts longs
// and booleans.
bool Is_Number(uint8_t Kind) { return Kind == Formula_Kind_Long || Kind == Formula_Kind_Real; }
bool Is_Whole(uint8_t Kind) { return Kind == Formula_Kind_Long || Kind == Formula_Kind_Boolean; }

// A boolean is stored in the long view; the kind that tells it from a long is kept by the builder,
// not by the cell.
TCell Cell_Of(const TFormula_Number& Value) {
    return Value.Value_Kind == Formula_Kind_Real ? TCell::Of_Real(Value.Value_Real)
                                                 : TCell::Of_Long(Value.Value_Long);
}

// The kind recorded at build time decides how the cell is read; a boolean comes back as its long 0
// or 1 with kind boolean.
TFormula_Number Number_Of(TCell Cell, uint8_t Kind) {
    if (Kind == Formula_Kind_Real) return TFormula_Number::Real(Cell.Real());
    return {Kind, Cell.Long(), 0.0};
}

// The operations of the operator codes 1..15 on two longs and on two reals.
struct TOperations {
    TOp Long;
    TOp Real;
};
// Indexed by operator code; entry 0 is never chosen, since Apply rejects operator 0. The four
// logic entries use one operation for both kinds.
constexpr std::array<TOperations, Formula_Op_Less_Equal + 1> Operations = {{
    {TOp::Call, TOp::Call}, // no operator 0
    {TOp::Long_Add, TOp::Real_Add},
    {TOp::Long_Subtract, TOp::Real_Subtract},
    {TOp::Long_Divide, TOp::Real_Divide},
    {TOp::Long_Multiply, TOp::Real_Multiply},
    {TOp::Long_Power, TOp::Real_Power},
    {TOp::And, TOp::And},
    {TOp::Or, TOp::Or},
    {TOp::Xor, TOp::Xor},
    {TOp::Not, TOp::Not},
    {TOp::Long_Equal, TOp::Real_Equal},
    {TOp::Long_Not_Equal, TOp::Real_Not_Equal},
    {TOp::Long_Greater, TOp::Real_Greater},
    {TOp::Long_Greater_Equal, TOp::Real_Greater_Equal},
    {TOp::Long_Less, TOp::Real_Less},
    {TOp::Long_Less_Equal, TOp::Real_Less_Equal},
}};

// The kind built-in Id gives for parameters of these kinds, where this form
// takes the call; Formula_Kind_None where it does not.
uint8_t Call_Result_Kind(uint16_t Id, const uint8_t* Kinds) {
    // Ids 1 and 2 give a long only when their first two parameters are longs, a real otherwise; 3,
    // 4 and 7 to 12 give a real, 5 and 6 a long, 14 a boolean, and 13 the kind of its second
    // parameter. Any other id stops the build.
    switch (Id) {
    case 1:
    case 2:
        return Kinds[0] == Formula_Kind_Long && Kinds[1] == Formula_Kind_Long ? Formula_Kind_Long
                                                                              : Formula_Kind_Real;
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: return Formula_Kind_Real;
    case 5:
    case 6: return Formula_Kind_Long;
    case 13: return Kinds[1]; // the run gives up when the other one is chosen
    case 14: return Formula_Kind_Boolean;
    default: return Formula_Kind_None;
    }
}

} // namespace

// Follows the stack of the general program, knowing for each place the cell
// that holds its value and that value's kind.
class TFormula_Typed_Builder {
public:
    TFormula_Typed_Builder(TFormula_Typed_Program& Typed,
                           const std::vector<TFormula_Value>& Constants, int32_t Variable_Count)
        : Typed(Typed), Constants(Constants) {
        Typed.Variable_Count = Variable_Count;
        // Variables hold cells 0 to Variable_Count - 1, so the first result takes the cell just
        // after them.
        Next_Cell = Variable_Count;
    }

    // Mirrors one general instruction on Places; returns false once any step has failed, which
    // ends Build.
    bool Add(const TFormula_Instruction& I) {
        using Op = TFormula_Op;
        switch (I.Op) {
        // Push_Zero takes a constant cell holding the long 0, as any other constant does.
        case Op::Push_Zero: return Push(Constant(TFormula_Number::Long(0)));
        case Op::Push_Constant: return Push(Constant(I.Constant));
        case Op::Push_Variable: return Push(Variable(I.Slot));
        case Op::Apply: {
            const TPlace right = Pop(), left = Pop();
            return Push(Apply(I.Arg, left, right));
        }
        case Op::Apply_Constant: {
            const TPlace left = Pop();
            return Push(Apply(I.Arg, left, Constant(I.Constant)));
        }
        case Op::Apply_Variable: {
            const TPlace left = Pop();
            return Push(Apply(I.Arg, left, Variable(I.Slot)));
        }
        case Op::Constant_Apply: {
            const TPlace right = Pop();
            return Push(Apply(I.Arg, Constant(I.Constant), right));
        }
        case Op::Push_Variable_Apply_Constant:
            return Push(Apply(I.Arg, Variable(I.Slot), Constant(I.Constant)));
        case Op::Push_Constant_Apply_Variable:
            return Push(Apply(I.Arg, Constant(I.Constant), Variable(I.Slot)));
        case Op::Replace: {
            // No instruction is emitted for Replace: the top place is kept and the one below it is
            // dropped.
            const TPlace top = Pop();
            Pop();
            return Push(top);
        }
        case Op::Call: return Push(Call(I));
        }
        // Reached only for an op outside the enumeration.
        return false;
    }

    // Ends the form; false when the code leaves no single value.
    bool Finish() {
        // A block that compiled correctly leaves exactly one place; anything else, or any failed
        // step, gives no typed form.
        if (Failed || Places.size() != 1) return false;
        Typed.Result_Cell = Places.back().Cell;
        Typed.Result_Kind = Places.back().Kind;
        return true;
    }

private:
    using TInstruction = TFormula_Typed_Program::TInstruction;
    static constexpr int32_t Max_Cells = TFormula_Typed_Program::Max_Cells;

    struct TPlace {
        uint8_t Cell = 0;
        uint8_t Kind = Formula_Kind_None; // None: a step that could not be built
    };

    bool Push(TPlace Place) {
        // Once Failed is set, every later Push returns false, even for a good place.
        if (Place.Kind == Formula_Kind_None) Failed = true;
        Places.push_back(Place);
        return !Failed;
    }

    TPlace Pop() {
        // Popping an empty stack marks the build failed instead of reading past Places.
        if (Places.empty()) {
            Failed = true;
            return {};
        }
        const TPlace top = Places.back();
        Places.pop_back();
        return top;
    }

    TPlace Variable(int32_t Slot) {
        // Variables are always taken as longs; Run gives up unless each was set, reading its long
        // value.
        if (Slot < 0 || Slot >= Typed.Variable_Count) return {};
        return {static_cast<uint8_t>(Slot), Formula_Kind_Long};
    }

    TPlace Constant(int32_t Index) { return Constant(Constants[static_cast<size_t>(Index)]); }

    // Constants fill the cells from the last one down, results from the
    // variables' up.
    TPlace Constant(const TFormula_Number& Value) {
        const uint8_t kind = Value.Value_Kind;
        if (kind != Formula_Kind_Long && kind != Formula_Kind_Real && kind != Formula_Kind_Boolean)
            return {};
        // Next_Cell plus Constant_Count counts the cells taken from both ends; when that reaches
        // Max_Cells the two ranges would meet and the step fails. Every read of a constant takes a
        // new cell, even for the same index.
        if (Next_Cell + Typed.Constant_Count >= Max_Cells) return {};
        // The first constant takes cell Max_Cells - 1, the next Max_Cells - 2. No instruction ever
        // targets these cells, so the values written here survive every run.
        const int32_t cell = Max_Cells - 1 - Typed.Constant_Count++;
        Typed.Cells[static_cast<size_t>(cell)] = Cell_Of(Value);
        return {static_cast<uint8_t>(cell), kind};
    }

    // A new cell for a result; None when the room is used up.
    TPlace Result(uint8_t Kind) {
        if (Next_Cell + Typed.Constant_Count >= Max_Cells) return {};
        return {static_cast<uint8_t>(Next_Cell++), Kind};
    }

    // The place as a real: a long is converted into a cell of its own.
    TPlace As_Real(TPlace Place) {
        // Only longs and reals reach here, since Apply checks Is_Number first.
        if (Place.Kind != Formula_Kind_Long) return Place;
        const TPlace real = Result(Formula_Kind_Real);
        if (real.Kind != Formula_Kind_None)
            Typed.Code.push_back({TOp::To_Real, real.Cell, Place.Cell});
        return real;
    }

    TPlace Apply(uint16_t Operator, TPlace Left, TPlace Right) {
        if (Left.Kind == Formula_Kind_None || Right.Kind == Formula_Kind_None) return {};
        // Codes above the last comparison have no table entry and stop the build.
        if (Operator == 0 || Operator >= Operations.size()) return {};
        const int level = Formula_Operator_Level(Operator);
        TOp op;
        uint8_t kind;
        if (level == 5) {
            // Logic reads the long number; "not" reads its right operand only.
            if (!Is_Whole(Right.Kind) || (Operator != Formula_Op_Not && !Is_Whole(Left.Kind)))
                return {};
            op = Operations[Operator].Long;
            kind = Formula_Kind_Boolean;
        } else {
            // A boolean under arithmetic or comparison stops the build.
            if (!Is_Number(Left.Kind) || !Is_Number(Right.Kind)) return {};
            const bool whole = Left.Kind == Formula_Kind_Long && Right.Kind == Formula_Kind_Long;
            if (whole) {
                op = Operations[Operator].Long;
            } else {
                // Mixed kinds run as reals: "x / 2.5" first converts x by To_Real into a new cell,
                // then emits Real_Divide.
                op = Operations[Operator].Real;
                Left = As_Real(Left);
                Right = As_Real(Right);
                if (Left.Kind == Formula_Kind_None || Right.Kind == Formula_Kind_None) return {};
            }
            // Level 4 gives a boolean; two longs give a long except under division, which the run
            // computes as a real, so 7 / 2 gives 3.5.
            kind = level == 4                               ? Formula_Kind_Boolean
                   : whole && Operator != Formula_Op_Divide ? Formula_Kind_Long
                                                            : Formula_Kind_Real;
        }
        if (op == TOp::Long_Add) {
            const TPlace fused = Fuse_Multiply_Add(Left, Right);
            if (fused.Kind != Formula_Kind_None) return fused;
        }
        const TPlace result = Result(kind);
        if (result.Kind != Formula_Kind_None)
            Typed.Code.push_back({op, result.Cell, Left.Cell, Right.Cell});
        return result;
    }

    // The long sum of two places, one of them the product the last
    // instruction made, as that instruction with the sum added; None when
    // neither is. (A result's cell is read once: the stack place holding it
    // is taken once.)
    TPlace Fuse_Multiply_Add(TPlace Left, TPlace Right) {
        if (Typed.Code.empty()) return {};
        TInstruction& last = Typed.Code.back();
        // Example: "a * b + c" first emits Long_Multiply t = a * b; the Long_Add that reads t
        // turns it into Long_Multiply_Add t = a * b + c, with no new cell and no new instruction.
        if (last.Op != TOp::Long_Multiply) return {};
        if (Left.Cell != last.Target && Right.Cell != last.Target) return {};
        last.Op = TOp::Long_Multiply_Add;
        // Third takes the operand that is not the product; at run time the product is checked
        // first, then the sum.
        last.Third = Left.Cell == last.Target ? Right.Cell : Left.Cell;
        return {last.Target, Formula_Kind_Long};
    }

    TPlace Call(const TFormula_Instruction& I) {
        // The call must pass exactly as many parameters as the built-in takes, unlike the general
        // run, which fills missing ones with the real 0.
        if (I.Count != Builtin_Parameter_Count(I.Arg) || Places.size() < I.Count) return {};
        TInstruction call{TOp::Call};
        call.Count = I.Count;
        call.Function = I.Arg;
        std::array<uint8_t, 3> cells{};
        for (size_t k = 0; k < I.Count; ++k) {
            // The last Count places are the parameters, the deepest one first.
            const TPlace p = Places[Places.size() - I.Count + k];
            cells[k] = p.Cell;
            call.Kinds[k] = p.Kind;
        }
        Places.resize(Places.size() - I.Count);
        call.Left = cells[0];
        call.Right = cells[1];
        call.Third = cells[2];
        call.Result_Kind = Call_Result_Kind(I.Arg, call.Kinds);
        if (call.Result_Kind == Formula_Kind_None) return {};
        const TPlace result = Result(call.Result_Kind);
        // On a failed Result the instruction is not emitted, and the returned place fails the
        // build through Push.
        call.Target = result.Cell;
        if (result.Kind != Formula_Kind_None) Typed.Code.push_back(call);
        return result;
    }

    TFormula_Typed_Program& Typed;
    const std::vector<TFormula_Value>& Constants;
    std::vector<TPlace> Places; // the general program's stack, the top last
    int32_t Next_Cell = 0;
    bool Failed = false;
};

std::unique_ptr<TFormula_Typed_Program>
TFormula_Typed_Program::Build(const std::vector<TFormula_Instruction>& Code,
                              const std::vector<TFormula_Value>& Constants,
                              int32_t Variable_Count) {
    // Variables take the first cells, so a count that reaches Max_Cells leaves no room for
    // anything else.
    if (Variable_Count < 0 || Variable_Count >= Max_Cells) return nullptr;
    auto typed = std::make_unique<TFormula_Typed_Program>();
    TFormula_Typed_Builder builder(*typed, Constants, Variable_Count);
    for (const TFormula_Instruction& i : Code)
        if (!builder.Add(i)) return nullptr;
    if (!builder.Finish()) return nullptr;
    return typed;
}

bool TFormula_Typed_Program::Call(const TInstruction& I, TCell& Result) const {
    const uint8_t cells[3] = {I.Left, I.Right, I.Third};
    std::array<TFormula_Number, 3> p{};
    // Parameters beyond Count stay default numbers; the built-in sees no object slots, as a closed
    // program reads none.
    for (size_t k = 0; k < I.Count; ++k) p[k] = Number_Of(Cells[cells[k]], I.Kinds[k]);
    const TFormula_Number value = Execute_Builtin_Function(I.Function, No_Formula_Objects, p[0], p[1], p[2]);
    // A failing built-in gives the long 0; If may choose a value of the
    // other kind.
    if (value.Value_Kind != I.Result_Kind) return false;
    // The result goes to the target cell only when its kind is the one fixed at build time.
    Result = Cell_Of(value);
    return true;
}

TFormula_Number TFormula_Typed_Program::Run(const TFormula_Variable_List& Variables) const {
    constexpr TFormula_Number Give_Up{Formula_Kind_None, 0, 0.0};
    // Cells keeps the constants written at build time; each run overwrites only the variable and
    // result cells.
    std::array<TCell, Max_Cells>& c = Cells;
    for (int32_t slot = 0; slot < Variable_Count; ++slot) {
        int32_t value = 0;
        // Every variable must have been set for this form to run.
        if (!Variables.Get_Set(static_cast<size_t>(slot), value)) return Give_Up;
        c[static_cast<size_t>(slot)] = TCell::Of_Long(value);
    }
    const auto as_long = [](bool B) { return TCell::Of_Long(B ? 1 : 0); };
    try {
        for (const TInstruction& i : Code) {
            // Both views of both operands are read up front; each operation uses the view its
            // kinds fixed at build time.
            const TCell left = c[i.Left], right = c[i.Right];
            const int32_t l = left.Long(), r = right.Long();
            const double lr = left.Real(), rr = right.Real();
            TCell& target = c[i.Target];
            switch (i.Op) {
            case TOp::To_Real: target = TCell::Of_Real(l); break;
            case TOp::Long_Add: target = TCell::Of_Long(Checked_Add(l, r)); break;
            case TOp::Long_Subtract: target = TCell::Of_Long(Checked_Sub(l, r)); break;
            case TOp::Long_Multiply: target = TCell::Of_Long(Checked_Mul(l, r)); break;
            case TOp::Long_Divide:
                // A zero divisor gives the real 0 rather than dividing, for longs here and for
                // reals below.
                target = TCell::Of_Real(r != 0 ? static_cast<double>(l) / r : 0.0);
                break;
            case TOp::Long_Power: target = TCell::Of_Long(Formula_Long_Power(l, r)); break;
            case TOp::Long_Multiply_Add:
                // Third holds the added operand; the product is checked before the sum.
                target = TCell::Of_Long(Checked_Add(Checked_Mul(l, r), c[i.Third].Long()));
                break;
            case TOp::Real_Add: target = TCell::Of_Real(Checked_Finite(lr + rr)); break;
            case TOp::Real_Subtract: target = TCell::Of_Real(Checked_Finite(lr - rr)); break;
            case TOp::Real_Multiply: target = TCell::Of_Real(Checked_Finite(lr * rr)); break;
            case TOp::Real_Divide:
                target = TCell::Of_Real(rr == 0.0 ? 0.0 : Checked_Finite(lr / rr));
                break;
            case TOp::Real_Power: target = TCell::Of_Real(Checked_Finite(std::pow(lr, rr))); break;
            // Comparisons store 1 or 0 as a long, read back as a boolean through the kind recorded
            // at build time.
            case TOp::Long_Equal: target = as_long(l == r); break;
            case TOp::Long_Not_Equal: target = as_long(l != r); break;
            case TOp::Long_Greater: target = as_long(l > r); break;
            case TOp::Long_Greater_Equal: target = as_long(l >= r); break;
            case TOp::Long_Less: target = as_long(l < r); break;
            case TOp::Long_Less_Equal: target = as_long(l <= r); break;
            case TOp::Real_Equal: target = as_long(lr == rr); break;
            case TOp::Real_Not_Equal: target = as_long(lr != rr); break;
            case TOp::Real_Greater: target = as_long(lr > rr); break;
            case TOp::Real_Greater_Equal: target = as_long(lr >= rr); break;
            case TOp::Real_Less: target = as_long(lr < rr); break;
            case TOp::Real_Less_Equal: target = as_long(lr <= rr); break;
            // Logic treats any nonzero long as true; Not reads only the right operand.
            case TOp::And: target = as_long(l != 0 && r != 0); break;
            case TOp::Or: target = as_long(l != 0 || r != 0); break;
            case TOp::Xor: target = as_long((l != 0) != (r != 0)); break;
            case TOp::Not: target = as_long(r == 0); break;
            case TOp::Call:
                if (!Call(i, target)) return Give_Up;
                break;
            }
        }
    } catch (const EStarhold_Error&) {
        return Give_Up; // the general program raises it
    }
    // The result cell is read with the kind the builder recorded for it.
    return Number_Of(c[Result_Cell], Result_Kind);
}
