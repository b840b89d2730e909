#pragma once
// The game's high-resolution millisecond clock: a monotonic counter and its
// frequency, read once at start-up.

#include <cstdint>

// Counts per second of the clock; 0 until HighRes_Clock_Initialization.
extern int64_t HighRes_Frequency;

// Start-up of the clock's unit: reads the frequency.
void HighRes_Clock_Initialization();
// The counter divided by the frequency, in milliseconds; 0.0 while the
// frequency is unknown.
double Get_HighRes_Time_MS();
