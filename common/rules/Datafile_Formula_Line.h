#pragma once
// One parsed formula. It is parsed once, when added to the formula list, and
// evaluated many times: before each evaluation the caller sets the named
// variables and the object slots, and the evaluation consumes them, so they
// must be set again before the next one.
//
// Each evaluation owns what was set for it: the line hands its variables and
// slots to the evaluation when it starts, so a built-in that sets and
// evaluates the same line again (through ability gathering) works on its own
// set and leaves the outer evaluation's untouched. More than
// Max_Formula_Nesting nested evaluations of one line raise EFormula_Nesting.

#include "Formula_Block.h"
#include "Formula_Object_Pointers.h"
#include "Formula_Program.h"
#include "Formula_Value.h"
#include "Formula_Variable_List.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum : uint8_t {
    Formula_Constant_None = 0,    // evaluate
    Formula_Constant_Boolean = 1, // a Boolean constant, or no word at all
    Formula_Constant_Long = 2,
    Formula_Constant_Real = 3,
    Formula_Constant_String = 4,
};

class TFormula_Line {
public:
    TFormula_Line();
    ~TFormula_Line();
    TFormula_Line(const TFormula_Line&) = delete;
    TFormula_Line& operator=(const TFormula_Line&) = delete;

    // Drops the words, variables and slots; the constant fields become 0.
    void Clear();
    // Parses Text (see Formula_Block.h). On failure Error holds the message
    // and the partly read words stay. On success the constant fields tell
    // whether the formula is a single constant.
    bool Parse(std::string_view Text, std::string& Error);

    // The words written back as formula text; '' before parsing.
    std::string Get_Text() const;
    // The text of the one string constant the formula consists of, else ''.
    std::string Get_String_Constant() const;
    // Turns a formula that is one string constant into the long Value (the
    // ability reader names objects this way); the line then reads as the
    // long constant Value in any case.
    void Replace_String_Constant_By_Long(int32_t Value);
    void Add_Debug_Lines(TString_List& Lines) const;
    const TFormula_Block* Get_Block() const { return Block.get(); }

    // Slot outside 1..41 raises ERange_Error (see Formula_Object_Pointers.h
    // for how an object is stored).
    template <typename T> void Set_Object(int Slot, const T* Object, int32_t Param) {
        Objects_For_Setting().Set(Slot, Object, Param);
    }
    template <typename T> void Set_Requirement_Object(const T* Object, int32_t Param) {
        Objects_For_Setting().Set_Requirement(Object, Param);
    }
    // Name is matched ignoring case; the brackets belong to it ("[Level]").
    void Set_Variable(std::string_view Name, int32_t Value);
    void Clear_Variables();
    void Clear_Objects();

    // Evaluate with the variables and slots set since the last evaluation,
    // then drop them (also when the evaluation raises). Long overflow raises
    // EInt_Overflow; a long "^" outside 32 bits or a real result that is not
    // finite raises ERange_Error.
    // A long result as a double; a real's number; 0 for strings and Booleans.
    double Evaluate_As_Real();
    // A string result's text; '' for every other kind.
    std::string Evaluate_As_String();
    // True when the result's long number is not 0 (a real is always False).
    bool Evaluate_As_Boolean();
    // The result as it is; the real 0 without words.
    TFormula_Value Evaluate_Value();

    uint8_t Constant_Kind = Formula_Constant_None;
    int32_t Constant_Long = 0;
    double Constant_Real = 0.0;

private:
    TFormula_Object_Pointers& Objects_For_Setting();
    TFormula_Value Evaluate_Traced();
    void Trace_Result(const std::string& Text) const;

    std::unique_ptr<TFormula_Block> Block;
    // The parsed words flattened for evaluation; empty while Block is not
    // fully parsed. Stack is its working room for the outermost evaluation.
    std::unique_ptr<TFormula_Program> Program;
    std::vector<TFormula_Value> Stack;
    std::unique_ptr<TFormula_Variable_List> Variables;
    std::unique_ptr<TFormula_Object_Pointers> Objects;
    // A consumed variable list kept for the next Set_Variable, so that
    // evaluating in a loop does not allocate every time.
    std::unique_ptr<TFormula_Variable_List> Spare_Variables;
    int32_t Nesting = 0;
};
