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

#include "rules/formula/Formula_Block.h"
#include "rules/formula/Formula_Object_Pointers.h"
#include "rules/formula/Formula_Program.h"
#include "rules/formula/Formula_Value.h"
#include "rules/formula/Formula_Variable_List.h"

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
    void Set_Object(int Slot, const TFormula_Object_Ref& Object, int32_t Param) {
        Objects_For_Setting().Set(Slot, Object, Param);
    }
    template <typename T> void Set_Requirement_Object(const T* Object, int32_t Param) {
        Objects_For_Setting().Set_Requirement(Object, Param);
    }
    // Name is matched ignoring case; the brackets belong to it ("[Level]").
    // A name the formula does not use is ignored: nothing could read it.
    void Set_Variable(std::string_view Name, int32_t Value);
    // For callers that evaluate one line many times: the slot of variable
    // Name (ignoring case), found once, then set by Set_Variable_Slot without
    // a name lookup. -1 when the formula does not use Name (setting slot -1
    // does nothing). A slot stays valid until the next Parse or Clear; any
    // other slot raises ERange_Error.
    int32_t Find_Variable_Slot(std::string_view Name) const;
    void Set_Variable_Slot(int32_t Slot, int32_t Value) {
        if (Slot != -1) Variables.Set(Slot, Value);
    }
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
    // The slots set for this evaluation, taken from the line (nullptr when
    // none was set), and given back for reuse when it is done.
    std::unique_ptr<TFormula_Object_Pointers> Take_Objects();
    void Return_Objects(std::unique_ptr<TFormula_Object_Pointers> Taken);
    // The result without its text, by the program on plain numbers where it
    // can, else as Evaluate_Traced.
    TFormula_Number Evaluate_Number();
    TFormula_Value Evaluate_Traced();
    TFormula_Number Evaluate_Number_General();
    // Evaluate(slots) as one evaluation that owns what was set: the slots
    // are taken from the line, a nesting guard counts it, and past the
    // nesting limit what was set is dropped before the guard raises.
    template <typename F> auto Owned_Evaluation(const F& Evaluate);
    // The program's run within an owned evaluation, on Outer_Stack when it
    // is the outermost evaluation of this line.
    template <typename V>
    V Run_Program(const TFormula_Object_Pointers& Slots, std::vector<V>& Outer_Stack);
    void Trace_Result(const std::string& Text) const;
    void Trace_Real_Result(double Result) const;
    void Trace_Boolean_Result(bool Result) const;

    std::unique_ptr<TFormula_Block> Block;
    // The parsed words flattened for evaluation; empty while Block is not
    // fully parsed. The stacks are its working room for the outermost
    // evaluation, on full values and on plain numbers.
    std::unique_ptr<TFormula_Program> Program;
    std::vector<TFormula_Value> Stack;
    std::vector<TFormula_Number> Number_Stack;
    // The formula's variables with what was set for the next evaluation.
    TFormula_Variable_List Variables;
    std::unique_ptr<TFormula_Object_Pointers> Objects;
    // Consumed slots kept for the next Set_Object, so that evaluating in a
    // loop does not allocate every time.
    std::unique_ptr<TFormula_Object_Pointers> Spare_Objects;
    int32_t Nesting = 0;
};
