#pragma once
// Finding the game's pictures (a file in one of two folders, a resource of
// the program, or next to the program), loading them (BMP and JPEG as
// bitmaps, TGA as 32-bit pixels) and copying them into device surfaces
// through a temporary surface of the right size.

#include "media/images/Bitmap.h"
#include "media/images/TGA_Image.h"
#include "media/manager/XDirectHeader.h"
#include "media/platform/Surface_Device.h"

#include <memory>
#include <string>
#include <string_view>

// A picture loaded as a bitmap, with the depth and colour table of its file
// (24 bits and no table for a JPEG).
struct TLoaded_Bitmap {
    TBitmap Picture;
    TBitmap_Source Source;
};

// The text after the last "." of Name in ASCII lower case; empty without a
// dot (the search does not stop at folder separators).
std::string Get_File_Extension(std::string_view Name);

// Looks for File_Name in Override_Folder, then in Folder, then as a resource
// of Resource_Type named File_Name without its extension, then as it stands,
// then in Folder below the program's folder. Folder names are joined to
// File_Name as they stand; names are found without regard to case. Found_Path
// is the path found (the resource's name for a resource), or the last
// candidate when the result is False.
bool Locate_Image(const std::string& Program_Path, const std::string& File_Name, const std::string& Folder,
                  const std::string& Override_Folder, std::string& Found_Path, bool& Is_Resource,
                  const std::string& Resource_Type);

// Loads Name by its extension: "bmp", "jpg" and "jpeg" into Bitmap, "tga"
// into TGA, from the file or, with From_Resource, from the "IMAGE" resource
// named Name without its extension. False for another extension or a
// picture that cannot be read; Bitmap is then null and TGA has no pixels.
bool Load_Image(const std::string& Name, bool From_Resource, std::unique_ptr<TLoaded_Bitmap>& Bitmap,
                TTGA_Image& TGA);

// Copies Bitmap onto the whole of Surface, stretched to its size. An 8-bit
// surface gets the bitmap's colour table as its palette (with alpha when
// Flags asks for a transparent colour); a surface with an alpha mask gets
// every pixel opaque but those of the transparent colour. False when a
// device call fails or an 8-bit surface gets a bitmap without a colour table.
bool Bitmap_To_Surface(bool Texture, TSurface_Device& DirectDraw_Object, TDevice_Surface& Surface,
                       const TLoaded_Bitmap& Bitmap, Td3dTextr Flags);
// Copies TGA onto the whole of Surface, stretched to its size, converting
// each pixel through the surface's masks. False when a device call fails or
// the surface is palettized.
bool TGA_To_Surface(TSurface_Device& DirectDraw_Object, TDevice_Surface& Surface, const TTGA_Image& TGA,
                    Td3dTextr Flags);
