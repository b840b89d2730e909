/*
 * Implements the infix operators once, as templates shared by the full value with text and the
 * text-free number, and adds the trace text and precedence of operators. Apply sorts a code into
 * arithmetic or logic. Arithmetic takes the real path when either operand is real and the
 * whole-number path otherwise, while logic and comparisons turn the left operand into a Boolean.
 * Every path writes into the left operand, which is the caller's running value.
 */
#include "rules/formula/Formula_Value.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Errors.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <cmath>
#include <type_traits>
#include <utility>

std::string Formula_Value_To_Text(const TFormula_Value& Value) {
    switch (Value.Value_Kind) {
    case Formula_Kind_String:
        return Value.Value_String;
    case Formula_Kind_Long:
        return Integer_To_Text(Value.Value_Long);
    case Formula_Kind_Boolean:
        // Only a Value_Long of exactly 1 takes the first text; any other number takes the second.
        return Main_Text(48, Value.Value_Long == 1 ? 2 : 3);
    default:
        return Float_To_Text(Value.Value_Real);
    }
}

// The ranges follow the enum's order: codes 1-2 give 3, 3-4 give 2, 5 gives 1, 6-9 give 5 and
// 10-15 give 4.
int Formula_Operator_Level(uint16_t Code) {
    if (Code >= Formula_Op_Add && Code <= Formula_Op_Subtract) return 3;
    if (Code >= Formula_Op_Divide && Code <= Formula_Op_Multiply) return 2;
    if (Code == Formula_Op_Power) return 1;
    if (Code >= Formula_Op_And && Code <= Formula_Op_Not) return 5;
    if (Code >= Formula_Op_Equal && Code <= Formula_Op_Less_Equal) return 4;
    return 0;
}

namespace {

template <typename V> constexpr bool Has_Text = std::is_same_v<V, TFormula_Value>;

// The result keeps the left operand's kind, whatever it is.
template <typename V> void Set_Long(V& Value, int32_t N) {
    Value.Value_Real = 0.0;
    if constexpr (Has_Text<V>) Value.Value_String.clear();
    Value.Value_Long = N;
}

// Trunc(Power(Base, Exponent)) for a whole exponent that is not negative,
// without going through floating point: the power of two whole numbers is
// exact in a double whenever it fits 32 bits, so the product gives the same.
int32_t Whole_Power(int32_t Base, int32_t Exponent) {
    // These bases are settled before the loop so that a huge exponent never runs it: 0^0 is 1 and
    // (-1)^3 is -1.
    if (Base == 0) return Exponent == 0 ? 1 : 0;
    if (Base == 1) return 1;
    if (Base == -1) return Exponent % 2 == 0 ? 1 : -1;
    // |Base| >= 2 leaves the 32-bit range after at most 31 factors.
    int64_t result = 1;
    for (int32_t i = 0; i < Exponent; ++i) {
        result *= Base;
        // The range is checked after each factor, so 2^31 raises on the 31st step, while (-2)^31
        // is -2147483648 and fits.
        if (!std::in_range<int32_t>(result)) throw ERange_Error();
    }
    return static_cast<int32_t>(result);
}

// Neither operand is real: the result keeps the left operand's kind.
template <typename V> void Apply_Whole(uint16_t Code, V& Left, const V& Right) {
    // A left operand that is not a long, such as a Boolean or a string under an operator other
    // than add, gives 0 yet keeps its kind.
    const bool long_left = Left.Value_Kind == Formula_Kind_Long;
    switch (Code) {
    case Formula_Op_Add:
        if constexpr (Has_Text<V>) {
            if (Left.Value_Kind == Formula_Kind_String) {
                // A non-string right operand carries the empty text.
                Left.Value_String += Right.Value_String;
                return;
            }
        }
        Set_Long(Left, long_left ? Checked_Add(Left.Value_Long, Right.Value_Long) : 0);
        return;
    case Formula_Op_Subtract:
        Set_Long(Left, long_left ? Checked_Sub(Left.Value_Long, Right.Value_Long) : 0);
        return;
    case Formula_Op_Multiply:
        Set_Long(Left, long_left ? Checked_Mul(Left.Value_Long, Right.Value_Long) : 0);
        return;
    case Formula_Op_Divide:
        // Division always gives a real: 7 / 2 is 3.5, and a zero divisor or a non-long left gives
        // 0.0.
        Left.Set_Real(long_left && Right.Value_Long != 0
                           ? static_cast<double>(Left.Value_Long) / Right.Value_Long
                           : 0.0);
        return;
    case Formula_Op_Power:
        Set_Long(Left, long_left ? Formula_Long_Power(Left.Value_Long, Right.Value_Long) : 0);
        return;
    }
}

template <typename V> void Apply_Real(uint16_t Code, V& Left, const V& Right) {
    // As_Double reads Booleans and strings as 0, so 2.5 + true gives 2.5.
    const double l = Left.As_Double(), r = Right.As_Double();
    double result = 0.0;
    switch (Code) {
    case Formula_Op_Add: result = Checked_Finite(l + r); break;
    case Formula_Op_Subtract: result = Checked_Finite(l - r); break;
    case Formula_Op_Multiply: result = Checked_Finite(l * r); break;
    // A zero divisor gives 0.0 before any dividing, so it never reaches Checked_Finite.
    case Formula_Op_Divide: result = r == 0.0 ? 0.0 : Checked_Finite(l / r); break;
    case Formula_Op_Power: result = Checked_Finite(std::pow(l, r)); break;
    }
    // The result is stored only after every check, so a raise leaves Left as it was.
    Left.Set_Real(result);
}

template <typename T> bool Compare(uint16_t Code, const T& l, const T& r) {
    switch (Code) {
    case Formula_Op_Equal: return l == r;
    case Formula_Op_Not_Equal: return l != r;
    case Formula_Op_Greater: return l > r;
    case Formula_Op_Greater_Equal: return l >= r;
    case Formula_Op_Less: return l < r;
    default: return l <= r;
    }
}

template <typename V> bool Apply_Logic(uint16_t Code, const V& Left, const V& Right) {
    // Logic reads each Value_Long as true when it is non-zero; Not uses only Right.
    const bool l = Left.Value_Long != 0, r = Right.Value_Long != 0;
    switch (Code) {
    case Formula_Op_And: return l && r;
    case Formula_Op_Or: return l || r;
    case Formula_Op_Xor: return l != r;
    case Formula_Op_Not: return !r;
    }
    // Comparisons branch on the left kind only: long 3 < real 3.5 compares as doubles and is true,
    // while a Boolean or kind-0 left makes every comparison false, Equal included.
    switch (Left.Value_Kind) {
    case Formula_Kind_String:
        // std::string compares as unsigned character codes.
        if constexpr (Has_Text<V>) return Compare(Code, Left.Value_String, Right.Value_String);
        return false;
    case Formula_Kind_Long:
        if (Right.Value_Kind == Formula_Kind_Long)
            return Compare(Code, Left.Value_Long, Right.Value_Long);
        return Compare(Code, Left.As_Double(), Right.As_Double());
    case Formula_Kind_Real:
        return Compare(Code, Left.As_Double(), Right.As_Double());
    default:
        return false;
    }
}

template <typename V> void Apply(uint16_t Code, V& Left, const V& Right) {
    // Codes outside 1..15 leave Left untouched.
    if (Code >= Formula_Op_Add && Code <= Formula_Op_Power) {
        if (Left.Value_Kind == Formula_Kind_Real || Right.Value_Kind == Formula_Kind_Real)
            Apply_Real(Code, Left, Right);
        else
            Apply_Whole(Code, Left, Right);
    } else if (Code >= Formula_Op_And && Code <= Formula_Op_Less_Equal) {
        Left.Set_Boolean(Apply_Logic(Code, Left, Right));
    }
}

} // namespace

int32_t Formula_Long_Power(int32_t Base, int32_t Exponent) {
    // A negative exponent goes through std::pow and truncation: 2 ^ -1 is 0.5, which gives 0.
    if (Exponent >= 0) return Whole_Power(Base, Exponent);
    return Checked_Trunc<int32_t>(std::pow(static_cast<double>(Base), Exponent));
}

void Apply_Formula_Operator(uint16_t Code, TFormula_Value& Left, const TFormula_Value& Right) {
    Apply(Code, Left, Right);
}

TFormula_Number Formula_Operator_Result(uint16_t Code, TFormula_Number Left,
                                        TFormula_Number Right) {
    Apply(Code, Left, Right);
    return Left;
}
