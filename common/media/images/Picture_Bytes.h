#pragma once
// Little-endian values in the bytes of a picture file. The caller has checked
// that the bytes read lie inside the file.

#include <cstddef>
#include <cstdint>
#include <string_view>

inline uint8_t Picture_Byte(std::string_view Bytes, size_t At) { return static_cast<uint8_t>(Bytes[At]); }

inline uint16_t Picture_U16(std::string_view Bytes, size_t At) {
    return static_cast<uint16_t>(Picture_Byte(Bytes, At) | Picture_Byte(Bytes, At + 1) << 8);
}

inline uint32_t Picture_U32(std::string_view Bytes, size_t At) {
    return Picture_U16(Bytes, At) | static_cast<uint32_t>(Picture_U16(Bytes, At + 2)) << 16;
}
