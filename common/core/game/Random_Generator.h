#pragma once
// The one random generator of the whole program. The seed starts at 0 when
// the program starts and nothing reseeds it, so the first compile after a
// fresh start gives the same compiled map for the same input.

#include <cstdint>

extern uint32_t Random_Seed;

// A draw below N (0 when N <= 0): the high 32 bits of the next seed times N.
int32_t Random_Below(int32_t N);
// A fraction in [0, 1) from the next seed.
double Random_Fraction();
