#pragma once
// JPEG pictures through libjpeg, with an error manager that returns to the
// caller instead of ending the program and prints nothing.

#include "media/images/Bitmap.h"

#include <string_view>

// Larger pictures are refused as damaged: 4096 x 4096 pixels in all, and no
// side longer than a bitmap's.
constexpr uint64_t JPEG_Max_Pixels = 4096u * 4096u;
constexpr uint32_t JPEG_Max_Side = 16384;

// Decodes Bytes into Picture (24-bit colours). False, with Picture
// unchanged, for anything libjpeg cannot read, a picture it cannot give as
// RGB, or one of more than JPEG_Max_Pixels pixels.
bool Decode_JPEG(std::string_view Bytes, TBitmap& Picture);
