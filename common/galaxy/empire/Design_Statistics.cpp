/*
 * Keeps three parallel per-design vectors of count+1 elements, so a design id indexes them
 * directly and element 0 stays unused.
 */
#include "galaxy/empire/Design_Statistics.h"

#include "core/errors/Checked_Math.h"

void TDesign_Statistics::Set_Count(int32_t N) {
    // N of 5 gives six elements for ids 1..5; the upper bound keeps the +1 from overflowing.
    const auto Size = static_cast<size_t>(Range_Check(N, 0, INT32_MAX - 1)) + 1;
    Current.resize(Size);
    Built.resize(Size);
    Lost.resize(Size);
}

void TDesign_Statistics::Add_Built(int32_t Design, int32_t N) {
    if (!Has(Design)) return;
    const auto D = static_cast<size_t>(Design);
    Built[D] = Checked_Add(Built[D], N);
    Current[D] = Checked_Add(Current[D], N);
}

void TDesign_Statistics::Add_Lost(int32_t Design, int32_t N) {
    if (!Has(Design)) return;
    const auto D = static_cast<size_t>(Design);
    Lost[D] = Checked_Add(Lost[D], N);
    // Current is recomputed as built minus lost, not decremented.
    Current[D] = Checked_Sub(Built[D], Lost[D]);
}
