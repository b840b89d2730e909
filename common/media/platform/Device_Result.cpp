#include "Device_Result.h"

#include <cstdio>

namespace {
struct TResult_Text {
    TDevice_Result Code;
    const char* Name;
    const char* Description;
};

constexpr TResult_Text Texts[] = {
    {Device_Ok, "Device_Ok", "The request completed successfully."},
    {Device_Generic_Failure, "Device_Generic_Failure", "The device failed for an undetermined reason."},
    {Device_Out_Of_Memory, "Device_Out_Of_Memory", "There is not enough memory to perform the operation."},
    {Device_Invalid_Params, "Device_Invalid_Params", "One or more of the parameters are not valid."},
    {Device_Unsupported, "Device_Unsupported", "The operation is not supported by this device."},
    {Device_Invalid_Rect, "Device_Invalid_Rect", "The rectangle is not valid for this surface."},
    {Device_Invalid_Pixel_Format, "Device_Invalid_Pixel_Format",
     "The pixel format is not valid or does not match the other surface."},
    {Device_Not_Found, "Device_Not_Found", "The requested item was not found."},
    {Device_Not_Locked, "Device_Not_Locked", "The surface is not locked."},
    {Device_Surface_Busy, "Device_Surface_Busy", "The surface is locked or in use by a device context."},
    {Device_Surface_Lost, "Device_Surface_Lost", "The surface memory is gone and must be restored."},
    {Device_No_Palette, "Device_No_Palette", "The surface has no palette attached."},
    {Device_Still_Drawing, "Device_Still_Drawing", "The previous blit operation is still in progress."},
};

const TResult_Text* Find(TDevice_Result Result) {
    for (const TResult_Text& t : Texts)
        if (t.Code == Result) return &t;
    return nullptr;
}

std::string Hex(TDevice_Result Result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(static_cast<uint32_t>(Result)));
    return text;
}
} // namespace

std::string Device_Result_Description(TDevice_Result Result) {
    const TResult_Text* t = Find(Result);
    return t != nullptr ? t->Description : "Unknown device error " + Hex(Result) + ".";
}

std::string Device_Result_Name(TDevice_Result Result) {
    const TResult_Text* t = Find(Result);
    return t != nullptr ? t->Name : Hex(Result);
}
