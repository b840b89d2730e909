/*
 * Turns a numbered question and an asking party into an answer from the treaty's element pairs.
 * Questions 3, 5, 6, 18 and 19 read their own pairs with their own setting rules. The rest are
 * looked up in a table of directional elements, whose setting 1, 2 or 3 binds party A, party B or
 * both.
 */
#include "galaxy/politics/Treaty_Elements.h"

void TTreaty_Elements::Clear() { *this = TTreaty_Elements(); }

TPolitics_Pair& TTreaty_Elements::Pair(int K) { return Politics_Pair_At(Pairs, K); }
const TPolitics_Pair& TTreaty_Elements::Pair(int K) const { return Politics_Pair_At(Pairs, K); }

namespace {

// The element pair each directional question reads, and its answer when the
// element binds the asker; questions 3, 5, 6, 18 and 19 have rules of their own.
struct TDirectional {
    int Pair = 0;
    bool Result = false;
    bool Reversed = false;
};

TDirectional Directional_Element(int32_t Check) {
    switch (Check) {
    case 1: return {7, true, false};
    case 2: return {6, true, false};
    case 4: return {26, true, false};
    case 16: return {4, true, true};
    case 17: return {14, true, true};
    default:
        // Questions 7..15 map onto pairs 16..24 and answer false when the element binds; for
        // example, question 9 reads pair 18.
        if (Check >= 7 && Check <= 15) return {Check + 9, false, false};
        // Pair 0 marks a question with no element, and Check answers it with Default.
        return {};
    }
}

} // namespace

bool TTreaty_Elements::Check(int32_t Check, uint8_t Kind, bool Default, bool Flag,
                             int32_t Id) const {
    const TTreaty_Party Asker{Kind, Id};
    // The asker matches a party only when both kind and ID agree, so an empire and an alliance
    // with the same number are told apart.
    const bool Is_A = Asker == Party_A;
    const bool Is_B = Asker == Party_B;
    switch (Check) {
    case 3: {
        const TPolitics_Pair& E = Pair(12);
        if (!E.Enabled) return Default;
        switch (E.Setting) {
        case 1: return Is_A && !Flag ? true : Default;
        case 2: return Is_A ? true : Default;
        case 3: return Is_B && !Flag ? true : Default;
        case 4: return Is_B ? true : Default;
        case 5: return !Flag;
        case 6: return true;
        default: return Default;
        }
    }
    case 5: {
        const TPolitics_Pair& E = Pair(2);
        if (!E.Enabled) return Default;
        switch (E.Setting) {
        case 1: return Flag ? Default : true;
        case 2:
        case 3: return true;
        default: return Default;
        }
    }
    case 6: {
        const TPolitics_Pair& E = Pair(2);
        if (!E.Enabled) return Default;
        switch (E.Setting) {
        case 1:
        case 2: return !Flag;
        case 3: return true;
        // Unlike question 5, an enabled pair 2 with any other setting answers false, not Default.
        default: return false;
        }
    }
    case 18:
    case 19: {
        const TPolitics_Pair& E = Pair(5);
        if (!E.Enabled) return Default;
        // Question 18 binds from settings 1/3/5 on, question 19 only at 2/4/6.
        const uint8_t S = E.Setting;
        if (Check == 19 && S % 2 == 1) return Default;
        bool Applies = false;
        if (S == 1 || S == 2) Applies = Is_A;
        else if (S == 3 || S == 4) Applies = Is_B;
        else if (S == 5 || S == 6) Applies = true;
        // Example: setting 4 binds party B, so B asking question 19 gets false. With setting 3,
        // question 19 answers Default, while question 18 asked by B gets false.
        return Applies ? false : Default;
    }
    default: break;
    }
    const TDirectional D = Directional_Element(Check);
    if (D.Pair == 0) return Default;
    const TPolitics_Pair& E = Pair(D.Pair);
    if (!E.Enabled) return Default;
    // Reversed entries (questions 16 and 17) swap the roles, so setting 1 binds party B and
    // setting 2 binds party A.
    const bool First = D.Reversed ? Is_B : Is_A;
    const bool Second = D.Reversed ? Is_A : Is_B;
    bool Applies = false;
    switch (E.Setting) {
    case 1: Applies = First; break;
    case 2: Applies = Second; break;
    case 3: Applies = true; break;
    default: return Default;
    }
    return Applies ? D.Result : Default;
}
