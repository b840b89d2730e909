/*
 * Holds one parsed formula as a word block plus a flattened program, and evaluates it with
 * per-evaluation variables and object slots. Parse rebuilds everything and records whether the
 * formula is a lone constant. Set_Variable and Set_Object fill the pending lists, which
 * Evaluate_Value takes over when it starts and drops when it ends, keeping the cleared variable
 * list for reuse. The typed Evaluate_As_ helpers all go through Evaluate_Traced and convert the
 * raw value, logging when debug flag 6 is set.
 */
#include "Datafile_Formula_Line.h"

#include "Debug_Log.h"
#include "Formula_Nesting_Guard.h"
#include "Global.h"

namespace {
// An empty slot set, used when nothing was set before an evaluation, so the evaluators can always
// take a reference.
const TFormula_Object_Pointers No_Objects;
}

TFormula_Line::TFormula_Line() = default;
TFormula_Line::~TFormula_Line() = default;

void TFormula_Line::Clear() {
    Block.reset();
    Program.reset();
    Variables.reset();
    Objects.reset();
    Constant_Kind = Formula_Constant_None;
    Constant_Long = 0;
    Constant_Real = 0.0;
}

bool TFormula_Line::Parse(std::string_view Text, std::string& Error) {
    // Clearing first means a failed parse leaves no program or constant kind from an earlier text;
    // Program is only built once Block parsed fully.
    Clear();
    Error.clear();
    Block = std::make_unique<TFormula_Block>();
    if (!Block->Parse(Text, Error)) return false;
    Program = std::make_unique<TFormula_Program>(*Block);
    // An empty formula counts as a Boolean constant. With one word, the kind follows that word's
    // type, and any other single word (variable, function, block) leaves Formula_Constant_None.
    if (Block->Words.empty()) {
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
        Block->Words.front() = std::make_unique<TFormula_Word_Constant_Long>(Value);
        // The program is rebuilt only when one exists, so that it reads the new long word instead
        // of the old string constant.
        if (Program) Program = std::make_unique<TFormula_Program>(*Block);
    }
    Constant_Kind = Formula_Constant_Long;
    Constant_Long = Value;
}

void TFormula_Line::Add_Debug_Lines(TString_List& Lines) const {
    if (Block) Block->Add_Debug_Lines(Lines, "");
}

TFormula_Object_Pointers& TFormula_Line::Objects_For_Setting() {
    if (!Objects) Objects = std::make_unique<TFormula_Object_Pointers>();
    return *Objects;
}

void TFormula_Line::Set_Variable(std::string_view Name, int32_t Value) {
    if (!Variables)
        Variables = Spare_Variables ? std::move(Spare_Variables)
                                    : std::make_unique<TFormula_Variable_List>();
    Variables->Add(Name, Value);
}

void TFormula_Line::Clear_Variables() { Variables.reset(); }

void TFormula_Line::Clear_Objects() { Objects.reset(); }

TFormula_Value TFormula_Line::Evaluate_Value() {
    // Variables and slots move into locals before the run. A nested evaluation of this same line
    // that sets its own therefore starts from empty members and cannot overwrite this run's
    // inputs.
    std::unique_ptr<TFormula_Variable_List> variables = std::move(Variables);
    const std::unique_ptr<TFormula_Object_Pointers> objects = std::move(Objects);
    TFormula_Value value = TFormula_Value::Real(0.0);
    if (Block) {
        const TFormula_Nesting_Guard guard(Nesting);
        const TFormula_Object_Pointers& slots = objects ? *objects : No_Objects;
        if (Program && !Debug_Flags[6]) {
            // Only the outermost evaluation (Nesting 1, as counted by the guard) uses the member
            // Stack; a nested run gets a fresh vector so it cannot overwrite the outer run's
            // working values.
            if (Nesting == 1) {
                Program->Run(variables.get(), slots, Stack, value);
            } else {
                std::vector<TFormula_Value> own_stack;
                Program->Run(variables.get(), slots, own_stack, value);
            }
        } else {
            // With debug flag 6 set, or without a program, the word tree is walked instead.
            Block->Evaluate(variables.get(), slots, value);
        }
    }
    // The cleared list becomes the spare. If the evaluation throws, the locals are destroyed
    // instead, and the next Set_Variable allocates a new list.
    if (variables) {
        variables->Clear();
        Spare_Variables = std::move(variables);
    }
    return value;
}

TFormula_Value TFormula_Line::Evaluate_Traced() {
    if (Debug_Flags[6]) Write_Debug_Log(7, "Evaluating Formula: " + Get_Text());
    return Evaluate_Value();
}

void TFormula_Line::Trace_Result(const std::string& Text) const {
    if (Debug_Flags[6]) Write_Debug_Log(7, "  Result = " + Text);
}

double TFormula_Line::Evaluate_As_Real() {
    const TFormula_Value v = Evaluate_Traced();
    // A long converts to double; for any other kind Value_Real is returned as stored.
    const double result =
        v.Value_Kind == Formula_Kind_Long ? static_cast<double>(v.Value_Long) : v.Value_Real;
    if (Debug_Flags[6]) Trace_Result(Formula_Value_To_Text(TFormula_Value::Real(result)));
    return result;
}

std::string TFormula_Line::Evaluate_As_String() {
    TFormula_Value v = Evaluate_Traced();
    if (Debug_Flags[6]) Trace_Result(Formula_Value_To_Text(TFormula_Value::String(v.Value_String)));
    return std::move(v.Value_String);
}

bool TFormula_Line::Evaluate_As_Boolean() {
    const bool result = Evaluate_Traced().Value_Long != 0;
    if (Debug_Flags[6]) Trace_Result(Get_Boolean_Text(result));
    return result;
}
