/*
 * Gives each kind of formula word its text, its debug lines and its evaluation: operators,
 * constants, variables, function calls and bracketed blocks. Every Evaluate writes into a value
 * the caller supplies. An operator word evaluates to kind 0, which marks it as standing alone,
 * while function and block words first evaluate their children into values of their own. Debug
 * lines nest by passing a wider indent down to the children.
 */
#include "rules/formula/Formula_Word.h"

#include "core/errors/Debug_Log.h"
#include "core/game/Global.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/formula/Datafile_Formula_Functions.h"
#include "rules/formula/Formula_Block.h"

#include <algorithm>
#include <array>

namespace {

// Symbols are written literally; the word operators and unknown codes take their text from the
// main text table.
std::string Operator_Text(uint16_t Code) {
    switch (Code) {
    case Formula_Op_Add: return "+";
    case Formula_Op_Subtract: return "-";
    case Formula_Op_Divide: return "/";
    case Formula_Op_Multiply: return "*";
    case Formula_Op_Power: return "^";
    case Formula_Op_And: return Main_Text(48, 4);
    case Formula_Op_Or: return Main_Text(48, 5);
    case Formula_Op_Xor: return Main_Text(48, 6);
    case Formula_Op_Not: return Main_Text(48, 7);
    case Formula_Op_Equal: return "=";
    case Formula_Op_Not_Equal: return "<>";
    case Formula_Op_Greater: return ">";
    case Formula_Op_Greater_Equal: return ">=";
    case Formula_Op_Less: return "<";
    case Formula_Op_Less_Equal: return "<=";
    default: return Main_Text(48, 9);
    }
}

} // namespace

std::string TFormula_Word_Operator::Get_Text() const { return Operator_Text(Operator_Code()); }

void TFormula_Word_Operator::Add_Debug_Lines(TString_List& Lines,
                                             const std::string& Indent) const {
    Lines.push_back(Indent + Main_Text(48, 10) + " " + Get_Text());
}

void TFormula_Word_Operator::Evaluate(const TFormula_Variable_List*,
                                      const TFormula_Object_Pointers&,
                                      TFormula_Value& Value) const {
    // An operator word has no value of its own, so it sets kind 0 with both numbers zero, and
    // Set_Number also clears the text.
    Value.Set_Number({Formula_Kind_None, 0, 0.0});
}

template <> std::string TFormula_Word_Constant<double>::Get_Text() const {
    return Float_To_Text(Value);
}
template <> std::string TFormula_Word_Constant<int32_t>::Get_Text() const {
    return Integer_To_Text(Value);
}
template <> std::string TFormula_Word_Constant<bool>::Get_Text() const {
    return Get_Boolean_Text(Value);
}
template <> std::string TFormula_Word_Constant<std::string>::Get_Text() const {
    // String constants print inside double quotes, so a function call's Get_Text shows its string
    // parameters quoted.
    return '"' + Value + '"';
}

template <typename T>
void TFormula_Word_Constant<T>::Add_Debug_Lines(TString_List& Lines,
                                                const std::string& Indent) const {
    Lines.push_back(Indent + Main_Text(48, 11) + " " + Get_Text());
}
template <>
void TFormula_Word_Constant<std::string>::Add_Debug_Lines(TString_List& Lines,
                                                          const std::string& Indent) const {
    // Unlike the other constants, no space is inserted after the label, and only a closing quote
    // is appended.
    Lines.push_back(Indent + Main_Text(48, 12) + Value + '"');
}

template <>
void TFormula_Word_Constant<double>::Evaluate(const TFormula_Variable_List*,
                                              const TFormula_Object_Pointers&,
                                              TFormula_Value& Result) const {
    Result.Set_Real(Value);
}
template <>
void TFormula_Word_Constant<int32_t>::Evaluate(const TFormula_Variable_List*,
                                               const TFormula_Object_Pointers&,
                                               TFormula_Value& Result) const {
    Result.Set_Long(Value);
}
template <>
void TFormula_Word_Constant<bool>::Evaluate(const TFormula_Variable_List*,
                                            const TFormula_Object_Pointers&,
                                            TFormula_Value& Result) const {
    Result.Set_Boolean(Value);
}
template <>
void TFormula_Word_Constant<std::string>::Evaluate(const TFormula_Variable_List*,
                                                   const TFormula_Object_Pointers&,
                                                   TFormula_Value& Result) const {
    // A fresh value holding a copy of the text is built and assigned whole.
    Result = TFormula_Value::String(Value);
}

// Explicit instantiation for the four constant types also compiles the generic Add_Debug_Lines
// here for double, int32_t and bool.
template class TFormula_Word_Constant<double>;
template class TFormula_Word_Constant<int32_t>;
template class TFormula_Word_Constant<bool>;
template class TFormula_Word_Constant<std::string>;

std::string TFormula_Word_Variable::Get_Text() const { return Name; }

void TFormula_Word_Variable::Add_Debug_Lines(TString_List& Lines,
                                             const std::string& Indent) const {
    Lines.push_back(Indent + Main_Text(48, 13) + " " + Name);
}

void TFormula_Word_Variable::Evaluate(const TFormula_Variable_List* Variables,
                                      const TFormula_Object_Pointers&,
                                      TFormula_Value& Result) const {
    // Without a variable list every variable reads as the real 0, the same value Find gives for an
    // unset or unknown name.
    Result.Set_Number(Variables ? Variables->Find(Name) : TFormula_Number::Real(0.0));
}

TFormula_Word_Function::TFormula_Word_Function(std::string Name, uint16_t Function_Id)
    : Name(std::move(Name)), Function_Id(Function_Id) {}

TFormula_Word_Function::~TFormula_Word_Function() = default;

std::string TFormula_Word_Function::Get_Text() const {
    std::string text = Name + "(";
    // Parameters are joined by commas with no spaces, for example Name(1,"a").
    for (size_t i = 0; i < Parameters.size(); ++i) {
        if (i > 0) text += ",";
        text += Parameters[i]->Get_Text();
    }
    return text + ")";
}

void TFormula_Word_Function::Add_Debug_Lines(TString_List& Lines,
                                             const std::string& Indent) const {
    Lines.push_back(Indent + Main_Text(48, 19) + " " + Name + "(" +
                    Integer_To_Text(Parameter_Count()) + ")");
    for (size_t i = 0; i < Parameters.size(); ++i) {
        // Parameters are numbered from 1, and their own lines are indented two spaces deeper than
        // this label.
        Lines.push_back(Indent + "  " + Main_Text(48, 20) + Integer_To_Text(i + 1) + "] - ");
        Parameters[i]->Add_Debug_Lines(Lines, Indent + "    ");
    }
}

void TFormula_Word_Function::Evaluate(const TFormula_Variable_List* Variables,
                                      const TFormula_Object_Pointers& Objects,
                                      TFormula_Value& Result) const {
    // Only the first three parameters are evaluated. Missing ones stay default values (kind real,
    // 0), so the built-in always receives three.
    std::array<TFormula_Value, 3> p{};
    const size_t used = std::min<size_t>(Parameters.size(), p.size());
    for (size_t i = 0; i < used; ++i) Parameters[i]->Evaluate(Variables, Objects, p[i]);
    // The trace line lists the evaluated parameters, so it is written only when there is at least
    // one and the debug flag is on.
    if (used > 0 && Debug_Flags[6]) {
        std::string line = Name + "(";
        for (size_t i = 0; i < used; ++i)
            line += (i > 0 ? ", " : "") + Formula_Value_To_Text(p[i]);
        Write_Debug_Log(7, line + ")");
    }
    // Result is assigned whole from the built-in's value, which replaces any text it held.
    Result = Execute_Builtin_Function(Function_Id, Objects, p[0], p[1], p[2]);
}

TFormula_Word_Block::TFormula_Word_Block(std::unique_ptr<TFormula_Block> Block)
    : Block(std::move(Block)) {}

TFormula_Word_Block::~TFormula_Word_Block() = default;

std::string TFormula_Word_Block::Get_Text() const {
    // A missing block prints as empty brackets.
    return "( " + (Block ? Block->Get_Text() : std::string()) + " )";
}

void TFormula_Word_Block::Add_Debug_Lines(TString_List& Lines, const std::string& Indent) const {
    if (Block) Block->Add_Debug_Lines(Lines, Indent);
}

void TFormula_Word_Block::Evaluate(const TFormula_Variable_List* Variables,
                                   const TFormula_Object_Pointers& Objects,
                                   TFormula_Value& Result) const {
    // A missing block evaluates to the real 0.
    if (Block)
        Block->Evaluate(Variables, Objects, Result);
    else
        Result.Set_Real(0.0);
}
