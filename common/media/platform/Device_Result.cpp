/*
 * Turns result codes into names and sentences for messages by looking each code up in one table
 * that holds the device, input and X-file codes. A code the table lacks is shown in hexadecimal
 * instead. The table is searched in order, so the first entry with a matching value answers.
 */
#include "media/platform/Device_Result.h"

#include "media/models/X_File_Reader.h"
#include "media/platform/Input_Device.h"

#include <cstdio>

namespace {
struct TResult_Text {
    TDevice_Result Code;
    const char* Name;
    const char* Description;
};

// Keyed by value, each entry pairs a code with its short name and its sentence. A code defined in
// the headers but not listed here shows only as hex.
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
    {Input_Not_Acquired, "Input_Not_Acquired", "The input device has not been acquired."},
    {Input_Device_Not_Attached, "Input_Device_Not_Attached", "No input device of that kind is attached."},
    {X_File_Bad_File_Type, "X_File_Bad_File_Type", "The file is not a model in the X-file format."},
    {X_File_Not_Text, "X_File_Not_Text",
     "The model is a binary or compressed X file; only text X files are read."},
    {X_File_Bad_Syntax, "X_File_Bad_Syntax", "The X file is damaged: its text is not a valid X file."},
    {X_File_Bad_Data, "X_File_Bad_Data", "The X file is damaged: its data does not hold what its counts say."},
    {X_File_Too_Large, "X_File_Too_Large", "The X file is too large for a model."},
    {X_File_No_More_Objects, "X_File_No_More_Objects", "There are no more objects in the X file."},
};

// Linear search in which the first match wins. It answers null when the code is absent, and both
// callers then fall back to hex.
const TResult_Text* Find(TDevice_Result Result) {
    for (const TResult_Text& t : Texts)
        if (t.Code == Result) return &t;
    return nullptr;
}

// Formats the code's 32 bits as eight upper-case hex digits, so a negative failure code comes out
// as its unsigned bit pattern. The 16-byte buffer holds the eleven characters plus the terminator.
std::string Hex(TDevice_Result Result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(static_cast<uint32_t>(Result)));
    return text;
}
} // namespace

// Falls back to a sentence that names the code in hex, so an unknown code still gives a readable
// message.
std::string Device_Result_Description(TDevice_Result Result) {
    const TResult_Text* t = Find(Result);
    return t != nullptr ? t->Description : "Unknown device error " + Hex(Result) + ".";
}

std::string Device_Result_Name(TDevice_Result Result) {
    const TResult_Text* t = Find(Result);
    return t != nullptr ? t->Name : Hex(Result);
}
