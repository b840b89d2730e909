/*
 * Turns formula values into text and implements the operators. Apply_Formula_Operator is the
 * single entry. Arithmetic codes go to Apply_Real when either side is real and to Apply_Whole
 * otherwise. Logic and comparison codes reduce to a Boolean stored in the left operand. Non-finite
 * reals raise ERange_Error, and long arithmetic raises through checked math.
 */
#include "Formula_Value.h"

#include "Checked_Math.h"
#include "Datafile_Main_Strings.h"
#include "Errors.h"

#include <cmath>

std::string Formula_Value_To_Text(const TFormula_Value& Value) {
    switch (Value.Value_Kind) {
    case Formula_Kind_String:
        return Value.Value_String;
    case Formula_Kind_Long:
        return Integer_To_Text(Value.Value_Long);
    case Formula_Kind_Boolean:
        // A Boolean reads as text 2 of group 48 when its long is exactly 1, otherwise as text 3.
        return Main_Text(48, Value.Value_Long == 1 ? 2 : 3);
    default:
        return Float_To_Text(Value.Value_Real);
    }
}

// Lower numbers bind tighter: power 1, multiply and divide 2, add and subtract 3, comparisons 4,
// logic 5; 0 for a code that is not an operator.
int Formula_Operator_Level(uint16_t Code) {
    if (Code >= Formula_Op_Add && Code <= Formula_Op_Subtract) return 3;
    if (Code >= Formula_Op_Divide && Code <= Formula_Op_Multiply) return 2;
    if (Code == Formula_Op_Power) return 1;
    if (Code >= Formula_Op_And && Code <= Formula_Op_Not) return 5;
    if (Code >= Formula_Op_Equal && Code <= Formula_Op_Less_Equal) return 4;
    return 0;
}

namespace {

double Finite(double V) {
    // NaN and infinities raise, so every real result Apply_Real stores is finite.
    if (!std::isfinite(V)) throw ERange_Error();
    return V;
}

// The result keeps the left operand's kind, whatever it is.
void Set_Long(TFormula_Value& V, int32_t N) {
    V.Value_Real = 0.0;
    V.Value_String.clear();
    V.Value_Long = N;
}

// Neither operand is real: the result keeps the left operand's kind.
void Apply_Whole(uint16_t Code, TFormula_Value& Left, const TFormula_Value& Right) {
    const bool long_left = Left.Value_Kind == Formula_Kind_Long;
    switch (Code) {
    case Formula_Op_Add:
        if (Left.Value_Kind == Formula_Kind_String) {
            // A non-string right operand carries the empty text.
            Left.Value_String += Right.Value_String;
            return;
        }
        // Here the left operand is long or Boolean. A Boolean left gives 0 and stays Boolean.
        Set_Long(Left, long_left ? Checked_Add(Left.Value_Long, Right.Value_Long) : 0);
        return;
    case Formula_Op_Subtract:
        Set_Long(Left, long_left ? Checked_Sub(Left.Value_Long, Right.Value_Long) : 0);
        return;
    case Formula_Op_Multiply:
        Set_Long(Left, long_left ? Checked_Mul(Left.Value_Long, Right.Value_Long) : 0);
        return;
    case Formula_Op_Divide:
        // Dividing longs always gives a real: 7 / 2 gives 3.5, while a zero divisor or a non-long
        // left gives 0.0.
        Left.Set_Real(long_left && Right.Value_Long != 0
                           ? static_cast<double>(Left.Value_Long) / Right.Value_Long
                           : 0.0);
        return;
    case Formula_Op_Power:
        // Power is computed in double and truncated back; Checked_Trunc raises when the result
        // does not fit int32 (2^30 fits, 2^31 does not).
        Set_Long(Left, long_left ? Checked_Trunc<int32_t>(std::pow(
                                       static_cast<double>(Left.Value_Long), Right.Value_Long))
                                 : 0);
        return;
    }
}

void Apply_Real(uint16_t Code, TFormula_Value& Left, const TFormula_Value& Right) {
    const double l = Left.As_Double(), r = Right.As_Double();
    double result = 0.0;
    switch (Code) {
    case Formula_Op_Add: result = Finite(l + r); break;
    case Formula_Op_Subtract: result = Finite(l - r); break;
    case Formula_Op_Multiply: result = Finite(l * r); break;
    // Dividing by 0.0 gives 0.0 rather than infinity.
    case Formula_Op_Divide: result = r == 0.0 ? 0.0 : Finite(l / r); break;
    case Formula_Op_Power: result = Finite(std::pow(l, r)); break;
    }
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

bool Apply_Logic(uint16_t Code, const TFormula_Value& Left, const TFormula_Value& Right) {
    // Logic reads each operand's long as a truth value; Not looks only at the right operand.
    const bool l = Left.Value_Long != 0, r = Right.Value_Long != 0;
    switch (Code) {
    case Formula_Op_And: return l && r;
    case Formula_Op_Or: return l || r;
    case Formula_Op_Xor: return l != r;
    case Formula_Op_Not: return !r;
    }
    // Comparisons follow the left operand's kind. A long compared with a real compares as doubles
    // (2 < 2.5 is true), and a Boolean left operand compares false under every operator.
    switch (Left.Value_Kind) {
    case Formula_Kind_String:
        // std::string compares as unsigned character codes.
        return Compare(Code, Left.Value_String, Right.Value_String);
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

} // namespace

void Apply_Formula_Operator(uint16_t Code, TFormula_Value& Left, const TFormula_Value& Right) {
    // Codes outside both ranges leave Left unchanged.
    if (Code >= Formula_Op_Add && Code <= Formula_Op_Power) {
        if (Left.Value_Kind == Formula_Kind_Real || Right.Value_Kind == Formula_Kind_Real)
            Apply_Real(Code, Left, Right);
        else
            Apply_Whole(Code, Left, Right);
    } else if (Code >= Formula_Op_And && Code <= Formula_Op_Less_Equal) {
        Left.Set_Boolean(Apply_Logic(Code, Left, Right));
    }
}
