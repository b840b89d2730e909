/*
 * Turns a result code into a short sentence for logs. Each named code has its own fixed text, and
 * any other value falls through the switch to a text built from its value.
 */
#include "media/platform/Sound_Result.h"

#include <cstdio>

std::string Sound_Result_Text(TSound_Result Result) {
    switch (Result) {
    case Sound_OK: return "The call succeeded";
    case Sound_Error_Generic: return "An undetermined error occurred inside the sound device";
    case Sound_Error_Unsupported: return "The sound device does not support this call";
    case Sound_Error_No_Interface: return "The sound buffer does not offer the requested interface";
    case Sound_Error_Out_Of_Memory: return "Not enough memory for the sound buffer";
    case Sound_Error_Invalid_Param: return "A parameter passed to the sound device is not valid";
    case Sound_Error_Allocated: return "The sound device is in use by another program";
    case Sound_Error_Control_Unavailable:
        return "The sound buffer was not created with the control asked for";
    case Sound_Error_Invalid_Call: return "The call is not valid in the sound buffer's state";
    case Sound_Error_Bad_Format: return "The sound device cannot play this wave format";
    case Sound_Error_No_Driver: return "No sound output device is available";
    default: break;
    }
    // Example: 0x12345678 becomes "Sound error 0x12345678". The fixed-width format always makes
    // these 22 characters, and they fit the 40-byte buffer.
    char text[40];
    std::snprintf(text, sizeof text, "Sound error 0x%08X", static_cast<uint32_t>(Result));
    return text;
}
