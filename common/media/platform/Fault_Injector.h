#pragma once
// Makes chosen calls of the software devices fail, so that every error path
// and every still-drawing retry loop of the display code can be reached in a
// test. A device asks Check at the start of each call of a kind and answers
// the code it gets when that is not Device_Ok, doing nothing else.

#include "media/platform/Device_Result.h"

#include <array>
#include <cstdint>
#include <vector>

enum class TDevice_Call : uint8_t {
    Create_Surface,
    Get_Surface_Desc,
    Lock,
    Unlock,
    Color_Fill,
    Blt,
    Blt_Fast,
    Set_Color_Key,
    Get_Attached_Surface,
    Create_Palette,
    Set_Palette,
    Get_DC,
    Release_DC,
    Flip,
    Create_Clipper,
    Set_Cooperative_Level,
    Set_Display_Mode,
    Restore_Display_Mode,
    Enum_Texture_Formats,
    Set_Light,
    Light_Enable,
    Count
};

class TFault_Injector {
public:
    // The Nth call of Kind from now on (1 = the next one) answers Code;
    // Nth = 0 makes every call of Kind answer it until Clear.
    void Fail(TDevice_Call Kind, uint32_t Nth, TDevice_Result Code);
    // The next Times calls of Kind answer Device_Still_Drawing.
    void Still_Drawing(TDevice_Call Kind, uint32_t Times);
    void Clear();

    // Counts the call and gives the answer planned for it (Device_Ok when none).
    TDevice_Result Check(TDevice_Call Kind);
    // Calls of Kind seen since the injector was made.
    uint64_t Calls(TDevice_Call Kind) const { return Counts[Slot(Kind)]; }

private:
    struct TPlan {
        TDevice_Call Kind;
        uint64_t At_Call; // 0: every call
        TDevice_Result Code;
    };
    static size_t Slot(TDevice_Call Kind) { return static_cast<size_t>(Kind); }

    std::vector<TPlan> Plans;
    std::array<uint64_t, static_cast<size_t>(TDevice_Call::Count)> Counts{};
    std::array<uint64_t, static_cast<size_t>(TDevice_Call::Count)> Busy{};
};
