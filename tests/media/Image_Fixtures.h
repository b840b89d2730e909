#pragma once
// Picture files built in the test: TGA, BMP and JPEG bytes of known pixels.

#include "media/images/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

// Little-endian 16- and 32-bit values appended to B, as picture files store them.
void Put16(std::string& B, uint32_t V);
void Put32(std::string& B, uint32_t V);

// An 18-byte TGA header followed by Body (an image ID is not written).
std::string TGA_Bytes(uint8_t Type, uint16_t Width, uint16_t Height, uint8_t Depth, bool Top_Down,
                      const std::string& Body);
// One stored TGA pixel: blue, green, red (and alpha for 32 bits).
std::string TGA_Pixel(uint8_t R, uint8_t G, uint8_t B);
std::string TGA_Pixel(uint8_t R, uint8_t G, uint8_t B, uint8_t A);
// An uncompressed bottom-up BMP: 8 bits with Palette (pixels are indexes)
// or 24 bits (Palette empty, pixels are colours).
std::string BMP_Bytes(int32_t Width, int32_t Height, const std::vector<TColor>& Palette,
                      const std::vector<uint32_t>& Pixels);
// Picture encoded as a JPEG by libjpeg at the given quality.
std::string JPEG_Bytes(const TBitmap& Picture, int Quality = 95);
