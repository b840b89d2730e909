#pragma once
// The words a parsed formula is made of: operators, constants, variables,
// built-in function calls and parenthesised blocks. Each word can write
// itself back as formula text, describe itself for the debug log and give
// its value for one evaluation.

#include "core/text/Text_Helpers.h"
#include "rules/formula/Formula_Object_Pointers.h"
#include "rules/formula/Formula_Value.h"
#include "rules/formula/Formula_Variable_List.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TFormula_Block;

class TFormula_Word {
public:
    virtual ~TFormula_Word() = default;
    TFormula_Word(const TFormula_Word&) = delete;
    TFormula_Word& operator=(const TFormula_Word&) = delete;

    virtual std::string Get_Text() const = 0;
    virtual void Add_Debug_Lines(TString_List& Lines, const std::string& Indent) const = 0;
    // Variables may be null (no variable set). Raises what the operators and
    // nested evaluations raise (see Apply_Formula_Operator).
    virtual void Evaluate(const TFormula_Variable_List* Variables,
                          const TFormula_Object_Pointers& Objects,
                          TFormula_Value& Value) const = 0;

    // The operator code for an operator word, 0 for every operand word: the
    // block's evaluation asks it for every word.
    uint16_t Operator_Code() const { return Code; }

protected:
    explicit TFormula_Word(uint16_t Code = 0) : Code(Code) {}

private:
    uint16_t Code;
};

using TFormula_Word_Ptr = std::unique_ptr<TFormula_Word>;

class TFormula_Word_Operator final : public TFormula_Word {
public:
    explicit TFormula_Word_Operator(uint16_t Code) : TFormula_Word(Code) {}
    // The operator's symbol or word; text (48, 9) for a code outside 1..15.
    std::string Get_Text() const override;
    void Add_Debug_Lines(TString_List& Lines, const std::string& Indent) const override;
    void Evaluate(const TFormula_Variable_List*, const TFormula_Object_Pointers&,
                  TFormula_Value& Value) const override;
};

// A constant of the formula text: a real, a long, a Boolean or a string.
template <typename T> class TFormula_Word_Constant final : public TFormula_Word {
public:
    explicit TFormula_Word_Constant(T Value) : Value(std::move(Value)) {}
    std::string Get_Text() const override;
    void Add_Debug_Lines(TString_List& Lines, const std::string& Indent) const override;
    void Evaluate(const TFormula_Variable_List*, const TFormula_Object_Pointers&,
                  TFormula_Value& Value) const override;
    T Value;
};

using TFormula_Word_Constant_Real = TFormula_Word_Constant<double>;
using TFormula_Word_Constant_Long = TFormula_Word_Constant<int32_t>;
using TFormula_Word_Constant_Boolean = TFormula_Word_Constant<bool>;
using TFormula_Word_Constant_String = TFormula_Word_Constant<std::string>;

// Each kind writes and evaluates itself its own way (Formula_Word.cpp).
#define STARHOLD_FORMULA_CONSTANT(T)                                                          \
    template <> std::string TFormula_Word_Constant<T>::Get_Text() const;                      \
    template <>                                                                               \
    void TFormula_Word_Constant<T>::Evaluate(const TFormula_Variable_List*,                   \
                                             const TFormula_Object_Pointers&,                 \
                                             TFormula_Value&) const;                          \
    extern template class TFormula_Word_Constant<T>;
STARHOLD_FORMULA_CONSTANT(double)
STARHOLD_FORMULA_CONSTANT(int32_t)
STARHOLD_FORMULA_CONSTANT(bool)
template <>
void TFormula_Word_Constant<std::string>::Add_Debug_Lines(TString_List&, const std::string&) const;
STARHOLD_FORMULA_CONSTANT(std::string)
#undef STARHOLD_FORMULA_CONSTANT

// A bracketed variable; Name is lower case with its brackets ("[level]").
// Unset, it is the real 0.
class TFormula_Word_Variable final : public TFormula_Word {
public:
    explicit TFormula_Word_Variable(std::string Name) : Name(std::move(Name)) {}
    std::string Get_Text() const override;
    void Add_Debug_Lines(TString_List& Lines, const std::string& Indent) const override;
    void Evaluate(const TFormula_Variable_List* Variables, const TFormula_Object_Pointers&,
                  TFormula_Value& Value) const override;
    std::string Name;
};

// A call of built-in function Function_Id; only the first three parameters
// are evaluated (the others count for the parameter check only).
class TFormula_Word_Function final : public TFormula_Word {
public:
    TFormula_Word_Function(std::string Name, uint16_t Function_Id);
    ~TFormula_Word_Function() override;
    std::string Get_Text() const override;
    void Add_Debug_Lines(TString_List& Lines, const std::string& Indent) const override;
    void Evaluate(const TFormula_Variable_List* Variables, const TFormula_Object_Pointers& Objects,
                  TFormula_Value& Value) const override;
    int32_t Parameter_Count() const { return static_cast<int32_t>(Parameters.size()); }

    std::string Name;
    uint16_t Function_Id;
    std::vector<std::unique_ptr<TFormula_Block>> Parameters;
};

// A parenthesised part of a formula, or a group the precedence rules made.
class TFormula_Word_Block final : public TFormula_Word {
public:
    explicit TFormula_Word_Block(std::unique_ptr<TFormula_Block> Block);
    ~TFormula_Word_Block() override;
    std::string Get_Text() const override;
    void Add_Debug_Lines(TString_List& Lines, const std::string& Indent) const override;
    void Evaluate(const TFormula_Variable_List* Variables, const TFormula_Object_Pointers& Objects,
                  TFormula_Value& Value) const override;

    std::unique_ptr<TFormula_Block> Block;
};
