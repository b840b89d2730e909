/*
 * Compiles a formula block into a flat stack program and runs it. Compile_Block walks the words
 * left to right: an operator is remembered as pending and applied after its operand is compiled,
 * nested blocks and function parameters compile inline, and constants are evaluated once into
 * Constants. Emit tracks the stack depth, so Run sizes the stack once to Max_Depth and then
 * executes with a raw top pointer.
 */
#include "Formula_Program.h"

#include "Datafile_Formula_Functions.h"
#include "Formula_Block.h"

#include "Checked_Math.h"

#include <algorithm>

namespace {

// "+", "-" and "*" of two longs (overflow raises as in the general rules);
// False for every other operator.
bool Whole_Arithmetic(uint16_t Code, int32_t L, int32_t R, int32_t& Result) {
    switch (Code) {
    case Formula_Op_Add: Result = Checked_Add(L, R); return true;
    case Formula_Op_Subtract: Result = Checked_Sub(L, R); return true;
    case Formula_Op_Multiply: Result = Checked_Mul(L, R); return true;
    default: return false;
    }
}

} // namespace

TFormula_Program::TFormula_Program(const TFormula_Block& Block) { Compile_Block(Block); }

void TFormula_Program::Emit(TInstruction I, int Stack_Change) {
    Code.push_back(I);
    Depth += Stack_Change;
    // Max_Depth is the highest depth any emitted instruction reaches, which is the number of slots
    // Run needs.
    Max_Depth = std::max(Max_Depth, Depth);
}

void TFormula_Program::Compile_Block(const TFormula_Block& Block) {
    uint16_t pending = 0;
    bool started = false;
    for (const TFormula_Word_Ptr& w : Block.Words) {
        if (const uint16_t code = w->Operator_Code()) {
            pending = code;
            continue;
        }
        // A block that begins with an operator gets a long 0 to apply it to, so "-3" compiles to
        // Push_Zero, Push_Constant 3, Apply subtract.
        if (!started && pending) Emit({TOp::Push_Zero}, 1);
        // An operand standing first is the block's value as it is.
        const bool first = !started && !pending;
        started = true;
        const TFormula_Word* word = w.get();
        if (const auto* block = dynamic_cast<const TFormula_Word_Block*>(word)) {
            if (block->Block) {
                Compile_Block(*block->Block);
            } else {
                Constants.push_back(TFormula_Value::Real(0.0));
                Emit({TOp::Push_Constant, 0, 0, static_cast<int32_t>(Constants.size() - 1)}, 1);
            }
        } else if (const auto* v = dynamic_cast<const TFormula_Word_Variable*>(word)) {
            Variable_Names.push_back(v->Name);
            Emit({TOp::Push_Variable, 0, 0, static_cast<int32_t>(Variable_Names.size() - 1)}, 1);
        } else if (const auto* f = dynamic_cast<const TFormula_Word_Function*>(word)) {
            // At most three parameters are compiled, matching the three the built-in receives; any
            // further parameters are neither compiled nor evaluated.
            const size_t used = std::min<size_t>(f->Parameters.size(), 3);
            for (size_t i = 0; i < used; ++i) Compile_Block(*f->Parameters[i]);
            // The call pops its used parameters and pushes one result, a net change of 1 - used
            // (+1 with no parameters, -2 with three).
            Emit({TOp::Call, static_cast<uint8_t>(used), f->Function_Id, 0},
                 1 - static_cast<int>(used));
        } else {
            // Constants give a fixed value; evaluating them once is enough.
            TFormula_Value value;
            // Evaluating with no variables and no slots gives the constant's value.
            word->Evaluate(nullptr, TFormula_Object_Pointers(), value);
            Constants.push_back(std::move(value));
            Emit({TOp::Push_Constant, 0, 0, static_cast<int32_t>(Constants.size() - 1)}, 1);
        }
        if (first) continue;
        // pending keeps the last operator seen. An operand met before any operator has appeared
        // replaces the running value instead, so "a b" gives b.
        if (pending)
            Emit({TOp::Apply, 0, pending, 0}, -1);
        else
            Emit({TOp::Replace}, -1);
    }
    // An empty block still leaves one value, the long 0.
    if (!started) Emit({TOp::Push_Zero}, 1);
}

void TFormula_Program::Run(const TFormula_Variable_List* Variables,
                           const TFormula_Object_Pointers& Objects,
                           std::vector<TFormula_Value>& Stack, TFormula_Value& Result) const {
    if (Stack.size() < static_cast<size_t>(Max_Depth)) Stack.resize(static_cast<size_t>(Max_Depth));
    // top starts one before the first slot, so the first push lands in Stack[0].
    TFormula_Value* top = Stack.data() - 1; // the value on top of the stack
    for (const TInstruction& i : Code) {
        switch (i.Op) {
        case TOp::Push_Zero:
            (++top)->Set_Long(0);
            break;
        case TOp::Push_Constant:
            *++top = Constants[static_cast<size_t>(i.Index)];
            break;
        case TOp::Push_Variable: {
            const TFormula_Value* found =
                Variables ? Variables->Find(Variable_Names[static_cast<size_t>(i.Index)]) : nullptr;
            if (found)
                *++top = *found;
            else
                (++top)->Set_Real(0.0);
            break;
        }
        case TOp::Apply: {
            // The result is written into the left slot, and decrementing top pops the right.
            TFormula_Value& left = top[-1];
            const TFormula_Value& right = top[0];
            // Two longs under "+", "-" or "*" stay a long: the common case,
            // done here without the general kind rules.
            int32_t whole = 0;
            if (left.Value_Kind == Formula_Kind_Long && right.Value_Kind == Formula_Kind_Long &&
                Whole_Arithmetic(i.Arg, left.Value_Long, right.Value_Long, whole))
                left.Value_Long = whole;
            else
                Apply_Formula_Operator(i.Arg, left, right);
            --top;
            break;
        }
        case TOp::Replace:
            std::swap(top[-1], top[0]);
            --top;
            break;
        case TOp::Call: {
            static const TFormula_Value zero = TFormula_Value::Real(0.0);
            // first points at the earliest parameter, and missing parameters read as the real 0.
            // With Count 0, first is one above top, which is the slot the result is pushed into.
            TFormula_Value* first = top - i.Count + 1;
            const TFormula_Value& p1 = i.Count > 0 ? first[0] : zero;
            const TFormula_Value& p2 = i.Count > 1 ? first[1] : zero;
            const TFormula_Value& p3 = i.Count > 2 ? first[2] : zero;
            TFormula_Value result = Execute_Builtin_Function(i.Arg, Objects, p1, p2, p3);
            top = first;
            *top = std::move(result);
            break;
        }
        }
    }
    Result = std::move(*top);
}
