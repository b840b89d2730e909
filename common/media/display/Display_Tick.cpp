/*
 * Holds one replaceable tick source in a function-local static. Display_Tick_Count calls it when
 * one is set and falls back to Tick_Count otherwise.
 */
#include "media/display/Display_Tick.h"

#include "core/errors/Debug_Log.h"

namespace {
std::function<uint32_t()>& Source() {
    static std::function<uint32_t()> source;
    return source;
}
} // namespace

uint32_t Display_Tick_Count() {
    return Source() ? Source()() : Tick_Count();
}

void Set_Display_Tick_Source(std::function<uint32_t()> Source_Function) {
    Source() = std::move(Source_Function);
}
