/*
 * Holds the program's sound output and writes a device GUID as the braced hexadecimal text that
 * Create_Device takes.
 */
#include "media/platform/Sound_Device.h"

#include <cstdio>

std::unique_ptr<TSound_Output> Sound_Output;

std::string Sound_Device_Guid_Text(const TSound_Device_Guid& Guid) {
    char text[40];
    const auto& d = Guid.Data_4;
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  Guid.Data_1, Guid.Data_2, Guid.Data_3, d[0], d[1], d[2], d[3], d[4], d[5],
                  d[6], d[7]);
    return text;
}
