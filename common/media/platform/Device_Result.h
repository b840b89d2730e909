#pragma once
// Result codes of the display devices. Negative values are failures; the
// still-drawing answer is the one the game's retry loops wait out.

#include "media/platform/Platform_Result.h"

#include <cstdint>
#include <string>

using TDevice_Result = TPlatform_Result;

constexpr TDevice_Result Device_Result_Code(uint32_t Code) { return Platform_Result_Code(Code); }

constexpr TDevice_Result Device_Ok = Result_Ok;
constexpr TDevice_Result Device_Generic_Failure = Result_Generic_Failure;
constexpr TDevice_Result Device_Out_Of_Memory = Result_Out_Of_Memory;
constexpr TDevice_Result Device_Invalid_Params = Result_Invalid_Param;
constexpr TDevice_Result Device_Unsupported = Result_Unsupported;
constexpr TDevice_Result Device_Invalid_Rect = Device_Result_Code(0x88760096);
constexpr TDevice_Result Device_Invalid_Pixel_Format = Device_Result_Code(0x88760091);
constexpr TDevice_Result Device_Not_Found = Device_Result_Code(0x887600FF);
constexpr TDevice_Result Device_Not_Locked = Device_Result_Code(0x88760248);
constexpr TDevice_Result Device_Surface_Busy = Device_Result_Code(0x887601AE);
constexpr TDevice_Result Device_Surface_Lost = Device_Result_Code(0x887601C2);
constexpr TDevice_Result Device_No_Palette = Device_Result_Code(0x887601C8);
constexpr TDevice_Result Device_Still_Drawing = Device_Result_Code(0x8876021C);

constexpr bool Device_Failed(TDevice_Result Result) { return Result < 0; }

// Makes Call again at once while it answers Device_Still_Drawing: the device
// says so only while an earlier blit is under way.
template <typename TCall> TDevice_Result Retry_While_Still_Drawing(const TCall& Call) {
    TDevice_Result r;
    do r = Call();
    while (r == Device_Still_Drawing);
    return r;
}

// A sentence telling what went wrong, for error messages.
std::string Device_Result_Description(TDevice_Result Result);
// The short name of the code ("Device_Invalid_Rect"), or the code in hex.
std::string Device_Result_Name(TDevice_Result Result);
