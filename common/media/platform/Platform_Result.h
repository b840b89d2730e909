#pragma once
// The result codes that every device of the platform layer shares: success
// and the four general failures, as the 32-bit values the game's display and
// sound code have always compared against (failures have the high bit set).
// Each family adds its own codes beside them and names these in its own
// terms (Device_Result.h, Sound_Result.h), always with these values.

#include <cstdint>

using TPlatform_Result = int32_t;

constexpr TPlatform_Result Platform_Result_Code(uint32_t Code) {
    return static_cast<TPlatform_Result>(Code);
}

constexpr TPlatform_Result Result_Ok = 0;
constexpr TPlatform_Result Result_Generic_Failure = Platform_Result_Code(0x80004005u);
constexpr TPlatform_Result Result_Unsupported = Platform_Result_Code(0x80004001u);
constexpr TPlatform_Result Result_Out_Of_Memory = Platform_Result_Code(0x8007000Eu);
constexpr TPlatform_Result Result_Invalid_Param = Platform_Result_Code(0x80070057u);
