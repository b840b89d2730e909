/*
 * Each draw steps one shared 32-bit seed by a multiply-and-add that wraps at 2^32.
 */
#include "core/game/Random_Generator.h"

uint32_t Random_Seed = 0;

namespace {
uint32_t Next_Seed() {
    Random_Seed = Random_Seed * 134775813u + 1u;
    return Random_Seed;
}
} // namespace

int32_t Random_Below(int32_t N) {
    const uint32_t seed = Next_Seed();
    // The seed advances even when N <= 0.
    if (N <= 0) return 0;
    return static_cast<int32_t>((static_cast<uint64_t>(seed) * static_cast<uint32_t>(N)) >> 32);
}

double Random_Fraction() { return static_cast<double>(Next_Seed()) / 4294967296.0; }
