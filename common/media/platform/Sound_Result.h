#pragma once
// Result codes of the sound device layer. The values are the 32-bit results
// the game's sound code has always compared against (success 0, failures with
// the high bit set), so code that tests for "invalid parameter" keeps working
// whatever device answers.

#include "media/platform/Platform_Result.h"

#include <cstdint>
#include <string>

using TSound_Result = TPlatform_Result;

constexpr TSound_Result Sound_OK = Result_Ok;
constexpr TSound_Result Sound_Error_Generic = Result_Generic_Failure;
constexpr TSound_Result Sound_Error_Unsupported = Result_Unsupported;
constexpr TSound_Result Sound_Error_No_Interface = static_cast<TSound_Result>(0x80004002u);
constexpr TSound_Result Sound_Error_Out_Of_Memory = Result_Out_Of_Memory;
constexpr TSound_Result Sound_Error_Invalid_Param = Result_Invalid_Param;
constexpr TSound_Result Sound_Error_Allocated = static_cast<TSound_Result>(0x8878000Au);
constexpr TSound_Result Sound_Error_Control_Unavailable = static_cast<TSound_Result>(0x8878001Eu);
constexpr TSound_Result Sound_Error_Invalid_Call = static_cast<TSound_Result>(0x88780032u);
constexpr TSound_Result Sound_Error_Bad_Format = static_cast<TSound_Result>(0x88780064u);
constexpr TSound_Result Sound_Error_No_Driver = static_cast<TSound_Result>(0x88780078u);

// A short description of Result for logs and error messages; an unknown code
// is described by its hexadecimal value.
std::string Sound_Result_Text(TSound_Result Result);
