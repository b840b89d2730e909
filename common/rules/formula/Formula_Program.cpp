/*
 * Compiles a parsed formula block into a flat list of stack instructions and runs that list with
 * one interpreter. Compile_Block walks the words recursively; Emit_Apply merges an operand with
 * its operator into fewer instructions, and Emit tracks the stack depth so that Max_Depth sizes
 * the room each run needs. Fold_From runs stretches that give the same value at every evaluation
 * once at build time and puts one constant in their place. The constructor then scans the finished
 * code to set Numbers_Only and Closed, and builds the typed form only for a closed program.
 * Execute, templated on value type and variable source, serves both Run (variables copied into
 * Room, list cleared) and Run_Closed (variables read in place).
 */
#include "rules/formula/Formula_Program.h"

#include "rules/formula/Datafile_Formula_Functions.h"
#include "rules/formula/Formula_Block.h"

#include "core/errors/Checked_Math.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace {

// Two longs under "+", "-" or "*" stay a long: the common case, done here
// without the general kind rules.
inline bool Whole_Arithmetic(uint16_t Code, int32_t L, int32_t R, int32_t& Result) {
    // Only add, subtract and multiply are taken here; any other code returns false so the caller
    // goes on to the general operator, and Result is written only after the checked operation
    // returns.
    switch (Code) {
    case Formula_Op_Add: Result = Checked_Add(L, R); return true;
    case Formula_Op_Subtract: Result = Checked_Sub(L, R); return true;
    case Formula_Op_Multiply: Result = Checked_Mul(L, R); return true;
    default: return false;
    }
}

// For full values, two longs under one of the three write the result straight into Left's long and
// keep its kind; every other pair, including any string, goes to Apply_Formula_Operator.
void Apply_Operator(uint16_t Code, TFormula_Value& Left, const TFormula_Value& Right) {
    if (Left.Value_Kind == Formula_Kind_Long && Right.Value_Kind == Formula_Kind_Long &&
        Whole_Arithmetic(Code, Left.Value_Long, Right.Value_Long, Left.Value_Long))
        return;
    Apply_Formula_Operator(Code, Left, Right);
}

// By value, so that a number on top of the stack stays in registers.
inline void Apply_Operator(uint16_t Code, TFormula_Number& Left, const TFormula_Number Right) {
    // The quick result is built as a fresh long; every other pair takes the number
    // Formula_Operator_Result gives, which replaces Left as a whole.
    int32_t whole = 0;
    if (Left.Value_Kind == Formula_Kind_Long && Right.Value_Kind == Formula_Kind_Long &&
        Whole_Arithmetic(Code, Left.Value_Long, Right.Value_Long, whole))
        Left = TFormula_Number::Long(whole);
    else
        Left = Formula_Operator_Result(Code, Left, Right);
}

} // namespace

TFormula_Program::TFormula_Program(const TFormula_Block& Block,
                                   const std::vector<std::string>& Variable_Names)
    : Variable_Count(static_cast<int32_t>(Variable_Names.size())) {
    Compile_Block(Block, Variable_Names);
    // A string constant read by any instruction, or a call to a built-in that makes text, clears
    // Numbers_Only; a call to a built-in that reads more than its parameters clears Closed.
    for (const TInstruction& i : Code) {
        const bool reads_constant =
            i.Op == TOp::Push_Constant || i.Op == TOp::Apply_Constant ||
            i.Op == TOp::Constant_Apply || i.Op == TOp::Push_Variable_Apply_Constant ||
            i.Op == TOp::Push_Constant_Apply_Variable;
        const bool text_constant =
            reads_constant &&
            Constants[static_cast<size_t>(i.Constant)].Value_Kind == Formula_Kind_String;
        if (text_constant || (i.Op == TOp::Call && Builtin_Makes_Text(i.Arg))) Numbers_Only = false;
        if (i.Op == TOp::Call && !Builtin_Depends_On_Parameters_Only(i.Arg)) Closed = false;
    }
    // Build gives null when it cannot express the code, which Has_Typed_Form then reports.
    Closed = Closed && Numbers_Only;
    if (Closed) Typed = TFormula_Typed_Program::Build(Code, Constants, Variable_Count);
}

// Depth is how many values the code emitted so far leaves on the stack; its highest point,
// Max_Depth, sizes the room for Execute. Emit_Apply and Fold_From adjust Depth by hand when they
// rewrite instructions.
void TFormula_Program::Emit(TInstruction I, int Stack_Change) {
    Code.push_back(I);
    Depth += Stack_Change;
    Max_Depth = std::max(Max_Depth, Depth);
}

// Each call appends a new constant, even when the same value is already stored, and pushes it by
// its index.
void TFormula_Program::Emit_Constant(TFormula_Value Value) {
    Constants.push_back(std::move(Value));
    Emit({TOp::Push_Constant, 0, 0, static_cast<int32_t>(Constants.size() - 1), 0}, 1);
}

// True when the instruction gives the same at every evaluation: it reads no variable slot and, for
// a call, the built-in computes from its parameters alone.
bool TFormula_Program::Is_Fixed(const TInstruction& I) const {
    switch (I.Op) {
    case TOp::Push_Variable:
    case TOp::Apply_Variable:
    case TOp::Push_Variable_Apply_Constant:
    case TOp::Push_Constant_Apply_Variable: return false;
    case TOp::Call: return Builtin_Depends_On_Parameters_Only(I.Arg);
    default: return true;
    }
}

void TFormula_Program::Fold_From(size_t Start) {
    // A stretch of one instruction is already a single push, so there is nothing to gain.
    if (Code.size() - Start < 2) return;
    for (size_t i = Start; i < Code.size(); ++i)
        if (!Is_Fixed(Code[i])) return;
    // Fixed code reads no variable.
    std::vector<TFormula_Value> stack(static_cast<size_t>(Max_Depth + 1));
    TFormula_Value value;
    try {
        value = Execute(Start, Code.size(), stack.data(), stack.data(), No_Formula_Objects);
    } catch (const EStarhold_Error&) {
        return; // kept, so that it raises at every evaluation
    }
    // Example: "2 * 3" compiles to Push_Constant 2 and Apply_Constant 3; both are fixed, the run
    // gives 6, and the two become one Push_Constant 6. The stretch left one value, so Depth drops
    // by one before Emit_Constant adds it back.
    Code.resize(Start);
    --Depth; // the value the removed code left
    Emit_Constant(std::move(value));
}

void TFormula_Program::Emit_Apply(uint16_t Operator, size_t Start) {
    // The running value is the top below the operand; when the last
    // instruction before the operand pushed it, that instruction gave it alone.
    TInstruction& left = Code[Start - 1];
    TInstruction& right = Code[Start];
    const bool one_right = Code.size() - Start == 1;
    // Example: "x + 1" gives Push_Variable x and Push_Constant 1, merged here into one
    // Push_Variable_Apply_Constant; the push of 1 is then removed at the end.
    if (one_right && right.Op == TOp::Push_Constant && left.Op == TOp::Push_Variable) {
        left = {TOp::Push_Variable_Apply_Constant, 0, Operator, right.Constant, left.Slot};
    } else if (one_right && right.Op == TOp::Push_Variable && left.Op == TOp::Push_Constant) {
        left = {TOp::Push_Constant_Apply_Variable, 0, Operator, left.Constant, right.Slot};
    } else if (one_right && right.Op == TOp::Push_Constant) {
        right = {TOp::Apply_Constant, 0, Operator, right.Constant, 0};
        --Depth;
        return;
    } else if (one_right && right.Op == TOp::Push_Variable) {
        right = {TOp::Apply_Variable, 0, Operator, 0, right.Slot};
        --Depth;
        return;
    } else if (left.Op == TOp::Push_Constant) {
        // A constant gives the same whenever it is read: the operand first.
        const int32_t constant = left.Constant;
        // The operand's code moves up into the constant's place; the erased push is the one drop
        // in Depth, and Constant_Apply leaves the count as it is.
        Code.erase(Code.begin() + static_cast<std::ptrdiff_t>(Start - 1));
        --Depth;
        Emit({TOp::Constant_Apply, 0, Operator, constant, 0}, 0);
        return;
    } else {
        // General case: the operand stays on the stack and Apply combines it with the value below,
        // leaving one fewer.
        Emit({TOp::Apply, 0, Operator, 0, 0}, -1);
        return;
    }
    // Only the two merged cases reach here.
    Code.pop_back(); // the right operand, now part of the left instruction
    Depth -= 1;
}

void TFormula_Program::Compile_Block(const TFormula_Block& Block,
                                     const std::vector<std::string>& Names) {
    const size_t block_start = Code.size();
    // pending is never reset after use: a later operand with no operator of its own is applied
    // with the last one seen, so "a + b c" adds c too. Only while no operator has appeared does an
    // operand Replace the running value.
    uint16_t pending = 0;
    bool started = false;
    for (const TFormula_Word_Ptr& w : Block.Words) {
        if (const uint16_t code = w->Operator_Code()) {
            pending = code;
            continue;
        }
        // A block opening with an operator starts from the long 0, so "- x" gives 0 - x.
        if (!started && pending) Emit({TOp::Push_Zero}, 1);
        // An operand standing first is the block's value as it is.
        const bool first = !started && !pending;
        started = true;
        const size_t start = Code.size();
        const TFormula_Word* word = w.get();
        if (const auto* block = dynamic_cast<const TFormula_Word_Block*>(word)) {
            if (block->Block)
                Compile_Block(*block->Block, Names);
            else
                Emit_Constant(TFormula_Value::Real(0.0));
        } else if (const auto* v = dynamic_cast<const TFormula_Word_Variable*>(word)) {
            // The first matching name gives the slot, so a duplicated name maps to its earliest
            // position.
            const auto found = std::find(Names.begin(), Names.end(), v->Name);
            if (found == Names.end())
                Emit_Constant(TFormula_Value::Real(0.0)); // never set, so never more than that
            else
                Emit({TOp::Push_Variable, 0, 0, 0, static_cast<int32_t>(found - Names.begin())}, 1);
        } else if (const auto* f = dynamic_cast<const TFormula_Word_Function*>(word)) {
            // Parameters beyond the third are neither compiled nor passed; fewer than three arrive
            // as the real 0 at run time. Each parameter block leaves one value and the call takes
            // used of them and leaves one.
            const size_t used = std::min<size_t>(f->Parameters.size(), 3);
            for (size_t i = 0; i < used; ++i) Compile_Block(*f->Parameters[i], Names);
            Emit({TOp::Call, static_cast<uint8_t>(used), f->Function_Id, 0, 0},
                 1 - static_cast<int>(used));
            // Works out a built-in over constant parameters at build time when the built-in and
            // all its parameters are fixed.
            Fold_From(start);
        } else {
            // Constants give a fixed value; evaluating them once is enough.
            TFormula_Value value;
            word->Evaluate(nullptr, TFormula_Object_Pointers(), value);
            Emit_Constant(std::move(value));
        }
        // The first operand already is the running value; later ones are combined with it.
        if (first) continue;
        if (pending)
            Emit_Apply(pending, start);
        else
            Emit({TOp::Replace}, -1);
    }
    // An empty block gives the long 0.
    if (!started) Emit({TOp::Push_Zero}, 1);
    // Folding the whole block after its parts turns e.g. "(1 + 2) * 3" into one constant.
    Fold_From(block_start);
}

template <typename V, typename Vars>
V TFormula_Program::Execute(size_t Begin, size_t End, const Vars& variables, V* Stack,
                            const TFormula_Object_Pointers& Objects) const {
    const auto constant = [this](const TInstruction& I) -> const V& {
        return Constants[static_cast<size_t>(I.Constant)];
    };
    // The value on top is kept apart from those below it; the first place
    // below holds no value.
    V top{};
    // The first push stores the default top into Stack[0], which is why the stack needs one place
    // more than its deepest count.
    V* below = Stack;
    const auto push = [&](const V& Value) {
        *below++ = std::move(top);
        top = Value;
    };
    for (size_t n = Begin; n < End; ++n) {
        const TInstruction& i = Code[n];
        switch (i.Op) {
        case TOp::Push_Zero:
            push(V::Long(0));
            break;
        case TOp::Push_Constant:
            push(constant(i));
            break;
        case TOp::Push_Variable:
            push(variables[i.Slot]);
            break;
        case TOp::Apply: {
            // The value below is the left operand, the top the right one; the result becomes the
            // new top.
            V left = std::move(*--below);
            Apply_Operator(i.Arg, left, top);
            top = std::move(left);
            break;
        }
        case TOp::Apply_Constant:
            Apply_Operator(i.Arg, top, constant(i));
            break;
        case TOp::Apply_Variable:
            Apply_Operator(i.Arg, top, variables[i.Slot]);
            break;
        case TOp::Constant_Apply: {
            V left = constant(i);
            Apply_Operator(i.Arg, left, top);
            top = std::move(left);
            break;
        }
        case TOp::Push_Variable_Apply_Constant:
            push(variables[i.Slot]);
            Apply_Operator(i.Arg, top, constant(i));
            break;
        case TOp::Push_Constant_Apply_Variable:
            push(constant(i));
            Apply_Operator(i.Arg, top, variables[i.Slot]);
            break;
        case TOp::Replace:
            // The value under the top is dropped and the top kept, so "a b" gives b.
            --below;
            break;
        case TOp::Call: {
            *below++ = std::move(top);
            V* first = below - i.Count;
            // Parameters the formula does not give are the real 0.
            const V zero = V::Real(0.0);
            top = Execute_Builtin_Function(i.Arg, Objects, i.Count > 0 ? first[0] : zero,
                                           i.Count > 1 ? first[1] : zero,
                                           i.Count > 2 ? first[2] : zero);
            below = first;
            break;
        }
        }
    }
    return top;
}

template <typename V>
V TFormula_Program::Run_On(TFormula_Variable_List& Variables,
                            const TFormula_Object_Pointers& Objects, std::vector<V>& Room) const {
    // The variables' values by slot, then one more than the deepest stack:
    // the place that holds no value.
    const size_t size = static_cast<size_t>(Variable_Count + Max_Depth + 1);
    // Room only grows, so a caller that keeps it between runs allocates once.
    if (Room.size() < size) Room.resize(size);
    for (size_t i = 0; i < static_cast<size_t>(Variable_Count); ++i) {
        if constexpr (std::is_same_v<V, TFormula_Value>)
            Room[i].Set_Number(Variables.Value(i));
        else
            Room[i] = Variables.Value(i);
    }
    // The values were copied first, so clearing the list here loses nothing this run reads.
    Variables.Clear();
    // Variables fill Room[0, Variable_Count) and the stack starts right after them.
    return Execute(0, Code.size(), Room.data(), Room.data() + Variable_Count, Objects);
}

TFormula_Number TFormula_Program::Run(TFormula_Variable_List& Variables,
                                      const TFormula_Object_Pointers& Objects,
                                      std::vector<TFormula_Number>& Room) const {
    return Run_On(Variables, Objects, Room);
}

TFormula_Value TFormula_Program::Run(TFormula_Variable_List& Variables,
                                     const TFormula_Object_Pointers& Objects,
                                     std::vector<TFormula_Value>& Room) const {
    return Run_On(Variables, Objects, Room);
}

namespace {
// Reads a variable slot straight from the list that holds what was set.
struct TVariable_Reader {
    const TFormula_Variable_List& Variables;
    TFormula_Number operator[](int32_t Slot) const {
        return Variables.Value(static_cast<size_t>(Slot));
    }
};
} // namespace

TFormula_Number TFormula_Program::Run_Closed(const TFormula_Variable_List& Variables,
                                             std::vector<TFormula_Number>& Room) const {
    // Only the stack needs room: variables are read through TVariable_Reader and the list is not
    // cleared.
    const size_t size = static_cast<size_t>(Max_Depth + 1);
    if (Room.size() < size) Room.resize(size);
    return Execute(0, Code.size(), TVariable_Reader{Variables}, Room.data(),
                   No_Formula_Objects); // a closed program reads no slot
}
