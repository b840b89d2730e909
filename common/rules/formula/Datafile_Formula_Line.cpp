/*
 * Parses a formula line into a block, compiles a program from it and notes when the whole line is
 * one constant. Callers set variables and object slots before an evaluation, and every evaluation
 * path consumes both: variables are cleared, and objects are taken, cleared and kept as the spare
 * that Objects_For_Setting reuses. Evaluate_Number tries the typed program, then the general
 * program, then the value path, which walks the block itself when there is no program or debug
 * flag 6 traces. Nesting counts evaluations of this line in progress; nested runs get their own
 * stack.
 */
#include "rules/formula/Datafile_Formula_Line.h"

#include "core/errors/Debug_Log.h"
#include "core/game/Global.h"
#include "rules/formula/Formula_Nesting_Guard.h"

namespace {
// What was set belongs to one evaluation, also one that raises.
struct TVariables_Clearer {
    TFormula_Variable_List& Variables;
    // Runs on return and on an exception alike, so no variable outlives the evaluation.
    ~TVariables_Clearer() { Variables.Clear(); }
};
} // namespace

TFormula_Line::TFormula_Line() = default;
TFormula_Line::~TFormula_Line() = default;

void TFormula_Line::Clear() {
    Block.reset();
    Program.reset();
    Variables.Set_Names({});
    // The spare objects are kept, so a parse after use still reuses them.
    Objects.reset();
    Constant_Kind = Formula_Constant_None;
    Constant_Long = 0;
    Constant_Real = 0.0;
}

bool TFormula_Line::Parse(std::string_view Text, std::string& Error) {
    Clear();
    Error.clear();
    Block = std::make_unique<TFormula_Block>();
    const bool parsed = Block->Parse(Text, Error);
    // Even partly read words are evaluated, and may read variables.
    std::vector<std::string> names;
    // Names are collected before the parse result is checked, because a failed line may still be
    // evaluated through its block.
    Block->Collect_Variable_Names(names);
    Variables.Set_Names(std::move(names));
    if (!parsed) return false;
    // A program exists only for a fully parsed line.
    Program = std::make_unique<TFormula_Program>(*Block, Variables.Names());
    if (Block->Words.empty()) {
        // An empty line counts as a boolean constant.
        Constant_Kind = Formula_Constant_Boolean;
    } else if (Block->Words.size() == 1) {
        const TFormula_Word* w = Block->Words.front().get();
        if (dynamic_cast<const TFormula_Word_Constant_Boolean*>(w)) {
            Constant_Kind = Formula_Constant_Boolean;
        } else if (dynamic_cast<const TFormula_Word_Constant_String*>(w)) {
            Constant_Kind = Formula_Constant_String;
        } else if (const auto* l = dynamic_cast<const TFormula_Word_Constant_Long*>(w)) {
            Constant_Kind = Formula_Constant_Long;
            Constant_Long = l->Value;
        } else if (const auto* r = dynamic_cast<const TFormula_Word_Constant_Real*>(w)) {
            Constant_Kind = Formula_Constant_Real;
            Constant_Real = r->Value;
        }
    }
    return true;
}

std::string TFormula_Line::Get_Text() const { return Block ? Block->Get_Text() : std::string(); }

std::string TFormula_Line::Get_String_Constant() const {
    if (!Block || Block->Words.size() != 1) return {};
    const auto* s = dynamic_cast<const TFormula_Word_Constant_String*>(Block->Words.front().get());
    return s ? s->Value : std::string();
}

void TFormula_Line::Replace_String_Constant_By_Long(int32_t Value) {
    if (!Block) return;
    if (Block->Words.size() == 1 &&
        dynamic_cast<const TFormula_Word_Constant_String*>(Block->Words.front().get())) {
        // After this the line reads as the long constant, e.g. a word naming a type can become its
        // number.
        Block->Words.front() = std::make_unique<TFormula_Word_Constant_Long>(Value);
        // The program is rebuilt so it does not keep running the old string word.
        if (Program) Program = std::make_unique<TFormula_Program>(*Block, Variables.Names());
    }
    // The constant kind and value are set even when the line's single word is not a string.
    Constant_Kind = Formula_Constant_Long;
    Constant_Long = Value;
}

void TFormula_Line::Add_Debug_Lines(TString_List& Lines) const {
    if (Block) Block->Add_Debug_Lines(Lines, "");
}

TFormula_Object_Pointers& TFormula_Line::Objects_For_Setting() {
    // The spare set is reused when present, so repeated evaluations do not allocate new objects.
    if (!Objects)
        Objects = Spare_Objects ? std::move(Spare_Objects)
                                : std::make_unique<TFormula_Object_Pointers>();
    return *Objects;
}

std::unique_ptr<TFormula_Object_Pointers> TFormula_Line::Take_Objects() {
    return std::move(Objects);
}

void TFormula_Line::Return_Objects(std::unique_ptr<TFormula_Object_Pointers> Taken) {
    if (!Taken) return;
    // The set is cleared before it is kept, so the next Objects_For_Setting starts empty.
    Taken->Clear();
    Spare_Objects = std::move(Taken);
}

void TFormula_Line::Set_Variable(std::string_view Name, int32_t Value) {
    Variables.Set(Name, Value);
}

int32_t TFormula_Line::Find_Variable_Slot(std::string_view Name) const {
    return Variables.Slot_Of(Name);
}

void TFormula_Line::Clear_Variables() { Variables.Clear(); }

void TFormula_Line::Clear_Objects() { Objects.reset(); }

template <typename F> auto TFormula_Line::Owned_Evaluation(const F& Evaluate) {
    // Objects are taken before the guard, so an evaluation of this line nested inside the run
    // finds none set.
    std::unique_ptr<TFormula_Object_Pointers> objects = Take_Objects();
    // What was set belongs to this evaluation even when it is refused.
    if (Nesting >= Max_Formula_Nesting) Variables.Clear();
    const TFormula_Nesting_Guard guard(Nesting);
    auto value = Evaluate(objects ? *objects : No_Formula_Objects);
    Return_Objects(std::move(objects));
    return value;
}

template <typename V>
V TFormula_Line::Run_Program(const TFormula_Object_Pointers& Slots, std::vector<V>& Outer_Stack) {
    // The line's stack is in use by the outer evaluation when this one is
    // nested inside it.
    std::vector<V> own_stack;
    // Nesting 1 is the outermost run, which uses the member stack; a nested run uses a fresh local
    // one.
    return Program->Run(Variables, Slots, Nesting == 1 ? Outer_Stack : own_stack);
}

TFormula_Number TFormula_Line::Evaluate_Number() {
    // The usual evaluation first: a closed program with every variable set.
    if (Program && Program->Has_Typed_Form() && !Objects && !Debug_Flags[6]) {
        if (const TFormula_Number value = Program->Run_Typed(Variables);
            value.Value_Kind != Formula_Kind_None) {
            Variables.Clear();
            return value;
        }
    }
    return Evaluate_Number_General();
}

TFormula_Number TFormula_Line::Evaluate_Number_General() {
    // A program that does not give numbers, or tracing, goes through the value path instead.
    if (!Program || !Program->Gives_Numbers() || Debug_Flags[6]) return Evaluate_Traced();
    if (Program->Is_Closed()) {
        // Nothing in the program can evaluate this line again, so it reads
        // what was set in place, and no guard or own stack is needed.
        if (Objects) Return_Objects(std::move(Objects)); // consumed, though unread
        const TVariables_Clearer clear_after{Variables};
        return Program->Run_Closed(Variables, Number_Stack);
    }
    return Owned_Evaluation(
        [this](const TFormula_Object_Pointers& Slots) { return Run_Program(Slots, Number_Stack); });
}

TFormula_Value TFormula_Line::Evaluate_Value() {
    // This cannot loop back: Evaluate_Number_General only calls Evaluate_Traced when the program
    // gives no numbers or tracing is on, both excluded here.
    if (Program && Program->Gives_Numbers() && !Debug_Flags[6])
        return TFormula_Value(Evaluate_Number());
    // An unparsed line still consumes what was set and gives the real 0.
    if (!Block) {
        Variables.Clear();
        Return_Objects(Take_Objects());
        return TFormula_Value::Real(0.0);
    }
    return Owned_Evaluation([this](const TFormula_Object_Pointers& Slots) {
        if (Program && !Debug_Flags[6]) return Run_Program(Slots, Stack);
        // The block reads a copy while the line's own variables are already empty, so a nested
        // evaluation of this line sees none of them.
        const TFormula_Variable_List taken = Variables;
        Variables.Clear();
        TFormula_Value value = TFormula_Value::Real(0.0);
        Block->Evaluate(&taken, Slots, value);
        return value;
    });
}

TFormula_Value TFormula_Line::Evaluate_Traced() {
    // The text is only built when tracing is on.
    if (Debug_Flags[6]) Write_Debug_Log(7, "Evaluating Formula: " + Get_Text());
    return Evaluate_Value();
}

// Out of line, so that the evaluations that do not trace carry no text.
void TFormula_Line::Trace_Result(const std::string& Text) const {
    Write_Debug_Log(7, "  Result = " + Text);
}

void TFormula_Line::Trace_Real_Result(double Result) const {
    Trace_Result(Formula_Value_To_Text(TFormula_Value::Real(Result)));
}

void TFormula_Line::Trace_Boolean_Result(bool Result) const {
    Trace_Result(Get_Boolean_Text(Result));
}

double TFormula_Line::Evaluate_As_Real() {
    const TFormula_Number v = Evaluate_Number();
    const double result =
        v.Value_Kind == Formula_Kind_Long ? static_cast<double>(v.Value_Long) : v.Value_Real;
    if (Debug_Flags[6]) Trace_Real_Result(result);
    return result;
}

std::string TFormula_Line::Evaluate_As_String() {
    TFormula_Value v = Evaluate_Traced();
    if (Debug_Flags[6]) Trace_Result(v.Value_String);
    return std::move(v.Value_String);
}

bool TFormula_Line::Evaluate_As_Boolean() {
    // The number's Value_Long decides: nonzero is true.
    const bool result = Evaluate_Number().Value_Long != 0;
    if (Debug_Flags[6]) Trace_Boolean_Result(result);
    return result;
}
