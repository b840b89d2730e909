#pragma once
// The millisecond tick count the display's blinking and timing read. It wraps
// at 2^32 (after about 49 days); differences are taken modulo 2^32, so an
// interval across the wrap is measured right.

#include <cstdint>
#include <functional>

// The machine's tick count, or what Set_Display_Tick_Source installed.
uint32_t Display_Tick_Count();
// Null returns to the machine's count.
void Set_Display_Tick_Source(std::function<uint32_t()> Source);
// Milliseconds from Earlier to Now, modulo 2^32.
constexpr uint32_t Tick_Difference(uint32_t Now, uint32_t Earlier) {
    return Now - Earlier;
}
