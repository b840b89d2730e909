/*
 * Maps numbered questions to the alliance's rule pairs. Each case reads whether a pair is enabled,
 * and for some cases its setting, then answers true, false, a value based on P, or Default. Pair
 * access goes through Politics_Pair_At, so every pair number used here must stay within 1..27.
 */
#include "galaxy/politics/Alliance_Rules.h"

void TAlliance_Rules::Clear() { *this = TAlliance_Rules(); }

TPolitics_Pair& TAlliance_Rules::Pair(int K) { return Politics_Pair_At(Pairs, K); }
const TPolitics_Pair& TAlliance_Rules::Pair(int K) const { return Politics_Pair_At(Pairs, K); }

bool TAlliance_Rules::Check(int32_t Check, bool P, bool Default) const {
    const auto On = [this](int K) { return Pair(K).Enabled; };
    const auto Setting = [this](int K) { return Pair(K).Setting; };
    switch (Check) {
    case 1: return On(9) ? true : Default;
    case 2: return On(8) ? true : Default;
    // Setting 1 grants only when P is false and setting 2 always grants; other settings fall back
    // to Default.
    case 3:
        if (!On(14)) return Default;
        if (Setting(14) == 1) return !P;
        if (Setting(14) == 2) return true;
        return Default;
    case 4: return On(27) ? true : Default;
    // Setting 1 grants unless P is set, and settings 2 and 3 always grant.
    case 5:
        if (!On(5)) return Default;
        switch (Setting(5)) {
        case 1: return P ? Default : true;
        case 2:
        case 3: return true;
        default: return Default;
        }
    // Unlike the other questions, an enabled pair 5 with a setting outside 1..3 answers false
    // rather than Default.
    case 6:
        if (!On(5)) return Default;
        switch (Setting(5)) {
        case 1:
        case 2: return !P;
        case 3: return true;
        default: return false;
        }
    case 16: return On(7) && Setting(7) == 1 ? true : Default;
    case 17: return On(16) && Setting(16) == 1 ? true : Default;
    case 18:
    case 19: return false;
    default:
        // 7..15 are the prohibitions of pairs 18..26.
        if (Check >= 7 && Check <= 15) return On(Check + 11) ? false : Default;
        return Default;
    }
}
