#pragma once
// The value a formula word, block or built-in function gives, and the
// arithmetic and logic of the infix operators over such values. Only the field
// that belongs to Value_Kind carries meaning; the others stay 0 or empty,
// which the operators rely on (a Boolean's Value_Real is 0, a long's
// Value_String is empty).

#include <cstdint>
#include <string>

enum : uint8_t {
    Formula_Kind_None = 0, // an operator word standing alone
    Formula_Kind_String = 1,
    Formula_Kind_Real = 2,
    Formula_Kind_Long = 3,
    Formula_Kind_Boolean = 4,
};

// Operator codes of TFormula_Word_Operator.
enum : uint16_t {
    Formula_Op_Add = 1,
    Formula_Op_Subtract = 2,
    Formula_Op_Divide = 3,
    Formula_Op_Multiply = 4,
    Formula_Op_Power = 5,
    Formula_Op_And = 6,
    Formula_Op_Or = 7,
    Formula_Op_Xor = 8,
    Formula_Op_Not = 9,
    Formula_Op_Equal = 10,
    Formula_Op_Not_Equal = 11,
    Formula_Op_Greater = 12,
    Formula_Op_Greater_Equal = 13,
    Formula_Op_Less = 14,
    Formula_Op_Less_Equal = 15,
};

// A value without its text: the kind and the two numbers. Programs that can
// never make a string evaluate on these, which copy as plain memory.
struct TFormula_Number {
    uint8_t Value_Kind = Formula_Kind_Real;
    int32_t Value_Long = 0;
    double Value_Real = 0.0;

    static TFormula_Number Real(double V) { return {Formula_Kind_Real, 0, V}; }
    static TFormula_Number Long(int32_t V) { return {Formula_Kind_Long, V, 0.0}; }

    void Set_Real(double V) { *this = Real(V); }
    void Set_Long(int32_t V) { *this = Long(V); }
    void Set_Boolean(bool B) { *this = {Formula_Kind_Boolean, B ? 1 : 0, 0.0}; }

    // The value used where a number is read as a real: a real's own number,
    // a long's number, 0 for every other kind.
    double As_Double() const {
        return Value_Kind == Formula_Kind_Real   ? Value_Real
               : Value_Kind == Formula_Kind_Long ? static_cast<double>(Value_Long)
                                                 : 0.0;
    }
};

struct TFormula_Value : TFormula_Number {
    std::string Value_String;

    TFormula_Value() = default;
    // The same value with the empty text.
    explicit TFormula_Value(const TFormula_Number& N) : TFormula_Number(N) {}

    static TFormula_Value Real(double V) { return TFormula_Value(TFormula_Number::Real(V)); }
    static TFormula_Value Long(int32_t V) { return TFormula_Value(TFormula_Number::Long(V)); }
    static TFormula_Value Boolean(bool B) {
        TFormula_Value v;
        v.Set_Boolean(B);
        return v;
    }
    static TFormula_Value String(std::string S) {
        TFormula_Value v(TFormula_Number{Formula_Kind_String, 0, 0.0});
        v.Value_String = std::move(S);
        return v;
    }

    // In-place setters: the evaluation reuses one value per word instead of
    // building and moving temporaries.
    void Set_Real(double V) { Set_Number(TFormula_Number::Real(V)); }
    void Set_Long(int32_t V) { Set_Number(TFormula_Number::Long(V)); }
    void Set_Boolean(bool B) {
        TFormula_Number::Set_Boolean(B);
        Value_String.clear();
    }
    void Set_Number(const TFormula_Number& N) {
        TFormula_Number::operator=(N);
        Value_String.clear();
    }
};

// The text of a value as the debug trace writes it: strings as they are,
// longs in decimal, Booleans as text (48, 2) or (48, 3), reals (and kind 0)
// in the general float format.
std::string Formula_Value_To_Text(const TFormula_Value& Value);

// The precedence level of an operator code: 1 binds tightest ("^"), then 2
// ("*" "/"), 3 ("+" "-"), 4 (comparisons), 5 (logic); 0 for any other code.
int Formula_Operator_Level(uint16_t Code);

// The long "^": Trunc(Power(Base, Exponent)); a result outside the 32-bit
// range raises ERange_Error.
int32_t Formula_Long_Power(int32_t Base, int32_t Exponent);

// Applies operator Code (1..15) to the running value Left (which receives the
// result) and the operand Right. Long "+", "-", "*" that overflow raise
// EInt_Overflow; a long "^" outside the 32-bit range and a real result that is
// not finite raise ERange_Error (Left is then unchanged). Any other code
// leaves Left as it is.
void Apply_Formula_Operator(uint16_t Code, TFormula_Value& Left, const TFormula_Value& Right);
// The same for values that are not strings, giving the result (taken and
// given by value, so that they can stay in registers).
TFormula_Number Formula_Operator_Result(uint16_t Code, TFormula_Number Left,
                                        TFormula_Number Right);
