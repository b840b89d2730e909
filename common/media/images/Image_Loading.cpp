/*
 * Finds a picture as a file or a resource, reads its bytes under a size cap and decodes them by
 * extension, then copies the result into a device surface. Both copy paths make a system-memory
 * surface of the picture's own size in the target's pixel format. They lock it, write each pixel
 * packed for that format, release the lock and blit the temporary onto the whole target, which
 * stretches it. An 8-bit target first gets one palette on both surfaces, and a target with an
 * alpha mask gets its alpha set after the blit.
 */
#include "media/images/Image_Loading.h"

#include "core/files/File_System.h"
#include "core/text/Text_Helpers.h"
#include "media/images/JPEG_Image.h"
#include "media/manager/Module_Resources.h"

#include "media/platform/Surface_Pixels.h"

#include <algorithm>

namespace {
// Picture files larger than this are not the game's pictures.
constexpr size_t Max_Image_File = size_t{64} << 20;

// Holds a surface lock for one scope. Desc receives the locked surface's size, pitch, format and
// memory; the destructor unlocks only when the lock succeeded, and copying is deleted so one lock
// is never released twice.
class TSurface_Lock {
public:
    explicit TSurface_Lock(TDevice_Surface& Surface) : Surface(Surface) {
        Result = Retry_While_Still_Drawing([&] { return Surface.Lock(nullptr, Desc); });
    }
    ~TSurface_Lock() {
        if (Result == Device_Ok) Surface.Unlock();
    }
    TSurface_Lock(const TSurface_Lock&) = delete;
    TSurface_Lock& operator=(const TSurface_Lock&) = delete;
    bool Held() const { return Result == Device_Ok; }
    TSurface_Desc Desc;

private:
    TDevice_Surface& Surface;
    TDevice_Result Result;
};

void Write_Pixel(const TSurface_Desc& D, uint32_t X, uint32_t Y, uint32_t Value) {
    Write_Pixel_Value({D.Width, D.Height, D.Pitch, D.Pixel_Format, D.Surface_Memory, nullptr}, X, Y, Value);
}

// A surface in Surface's format, Width x Height: a system-memory texture
// for textures, a plain surface otherwise.
std::shared_ptr<TDevice_Surface> Make_Temporary(TSurface_Device& Device, TDevice_Surface& Surface, bool Texture,
                                                uint32_t Width, uint32_t Height) {
    // The target's pixel format is copied so that values packed from the target's description, as
    // Bitmap_To_Surface packs them, also fit the temporary.
    TSurface_Desc desc;
    if (Surface.Get_Surface_Desc(desc) != Device_Ok) return nullptr;
    TSurface_Desc temp;
    temp.Flags = Desc_Caps | Desc_Width | Desc_Height | Desc_Pixel_Format | (Texture ? Desc_Texture_Stage : 0u);
    temp.Caps.Caps = Texture ? Caps_Texture | Caps_System_Memory : Caps_Offscreen_Plain | Caps_System_Memory;
    temp.Width = Width;
    temp.Height = Height;
    temp.Pixel_Format = desc.Pixel_Format;
    std::shared_ptr<TDevice_Surface> made;
    if (Device.Create_Surface(temp, made) != Device_Ok) return nullptr;
    return made;
}

// Null rectangles make the blit take all of the temporary onto all of Surface, so a temporary of
// another size is stretched.
bool Blit_Whole(TDevice_Surface& Surface, TDevice_Surface& Temporary) {
    return Retry_While_Still_Drawing([&] { return Surface.Blt(nullptr, &Temporary, nullptr, Blt_Wait); }) == Device_Ok;
}

// Every pixel but those of the transparent colour gets the full alpha mask.
bool Mark_Opaque(TDevice_Surface& Surface, Td3dTextr Flags) {
    TSurface_Lock lock(Surface);
    if (!lock.Held()) return false;
    const TPixel_Format& f = lock.Desc.Pixel_Format;
    const uint32_t colour_bits = f.Red_Mask | f.Green_Mask | f.Blue_Mask;
    // The key is black (0) unless Flags asks for transparent white, when it is every colour bit
    // set.
    const uint32_t key = (Flags & d3dTRANSPARENTWHITE) != 0 ? colour_bits : 0;
    const bool reduce = f.Bit_Count == 16 || f.Bit_Count == 32;
    const TSurface_Pixels view{lock.Desc.Width, lock.Desc.Height, lock.Desc.Pitch, f, lock.Desc.Surface_Memory, nullptr};
    for (uint32_t y = 0; y < lock.Desc.Height; ++y)
        for (uint32_t x = 0; x < lock.Desc.Width; ++x) {
            uint32_t v = Read_Pixel_Value(view, x, y);
            // On 16- and 32-bit surfaces the bits outside the colour masks are cleared before
            // comparing, so an old alpha cannot hide a key pixel. E.g. with 8-bit masks a white
            // pixel read as 0xFFFFFFFF reduces to 0xFFFFFF, matches the white key and is written
            // back with no alpha.
            if (reduce) v &= colour_bits;
            if (v != key) v |= f.Alpha_Mask;
            Write_Pixel(lock.Desc, x, y, v);
        }
    return true;
}
} // namespace

std::string Get_File_Extension(std::string_view Name) {
    const size_t dot = Name.rfind('.');
    return dot == std::string_view::npos ? std::string() : Lower_Case_Text(Name.substr(dot + 1));
}

bool Locate_Image(const std::string& Program_Path, const std::string& File_Name, const std::string& Folder,
                  const std::string& Override_Folder, std::string& Found_Path, bool& Is_Resource,
                  const std::string& Resource_Type) {
    Is_Resource = false;
    // Found_Path is set before each test, which is why it holds the last candidate when every test
    // fails.
    auto exists = [&](const std::string& Candidate) {
        Found_Path = Resolve_Path(Candidate);
        return File_Exists(Found_Path);
    };
    if (exists(Override_Folder + File_Name) || exists(Folder + File_Name)) return true;
    // The resource is looked up without the extension, but Found_Path keeps the full File_Name;
    // Read_Resource_Or_File strips it the same way when Load_Image reads it.
    if (Find_Resource(Resource_Type, Without_Extension(File_Name)) != nullptr) {
        Found_Path = File_Name;
        Is_Resource = true;
        return true;
    }
    return exists(File_Name) || exists(Extract_File_Folder(Program_Path) + "/" + Folder + File_Name);
}

bool Load_Image(const std::string& Name, bool From_Resource, std::unique_ptr<TLoaded_Bitmap>& Bitmap,
                TTGA_Image& TGA) {
    // Both outputs are cleared first, so any failure below leaves Bitmap null and TGA empty.
    Bitmap.reset();
    TGA = TTGA_Image{};
    const std::string extension = Get_File_Extension(Name);
    if (extension != "bmp" && extension != "jpg" && extension != "jpeg" && extension != "tga") return false;
    std::string bytes;
    if (!Read_Resource_Or_File("IMAGE", Name, From_Resource, Max_Image_File, bytes)) return false;
    if (extension == "tga") return Decode_TGA(bytes, TGA);
    auto loaded = std::make_unique<TLoaded_Bitmap>();
    if (extension == "bmp") {
        if (!Decode_Bitmap(bytes, loaded->Picture, &loaded->Source)) return false;
    } else {
        if (!Decode_JPEG(bytes, loaded->Picture)) return false;
        // A JPEG brings no colour table, so it cannot be copied onto an 8-bit surface.
        loaded->Source.Bits_Per_Pixel = 24;
    }
    Bitmap = std::move(loaded);
    return true;
}

bool Bitmap_To_Surface(bool Texture, TSurface_Device& DirectDraw_Object, TDevice_Surface& Surface,
                       const TLoaded_Bitmap& Bitmap, Td3dTextr Flags) {
    const TBitmap& picture = Bitmap.Picture;
    if (picture.Empty()) return false;
    const auto temporary = Make_Temporary(DirectDraw_Object, Surface, Texture, static_cast<uint32_t>(picture.Width()),
                                          static_cast<uint32_t>(picture.Height()));
    if (!temporary) return false;
    TSurface_Desc desc;
    if (Surface.Get_Surface_Desc(desc) != Device_Ok) return false;
    const TPixel_Format& format = desc.Pixel_Format;
    // An indexed target changes both halves of the copy: a palette is built first, and each pixel
    // is written as an index into the file's colour table instead of a packed colour.
    const bool indexed = (format.Flags & Pixel_Palette_Indexed_8) != 0;
    const std::vector<TColor>& table = Bitmap.Source.Color_Table;

    if (indexed) {
        if (table.empty()) return false;
        TPalette_Entries entries{};
        const bool transparent = (Flags & (d3dTRANSPARENTBLACK | d3dTRANSPARENTWHITE)) != 0;
        // Only as many entries as both the table and the palette hold are filled; the rest stay
        // zero. The Flags byte becomes 255 for every colour but the transparent one. With both
        // transparency flags set only black counts, and with neither every entry keeps 0.
        for (size_t i = 0; i < table.size() && i < entries.size(); ++i) {
            const TColor c = table[i];
            TPalette_Entry& e = entries[i];
            e = {Red_Of(c), Green_Of(c), Blue_Of(c), 0};
            if ((Flags & d3dTRANSPARENTBLACK) != 0) {
                if (c != Color_Black) e.Flags = 255;
            } else if ((Flags & d3dTRANSPARENTWHITE) != 0) {
                if (c != Color_White) e.Flags = 255;
            }
        }
        std::shared_ptr<TDevice_Palette> palette;
        const uint32_t caps = Palette_Caps_8_Bit | Palette_Caps_256 | (transparent ? Palette_Caps_Alpha : 0u);
        if (DirectDraw_Object.Create_Palette(caps, entries, palette) != Device_Ok) return false;
        // The same palette goes on the temporary and on the target, so an index names the same
        // colour on both sides of the blit.
        if (temporary->Set_Palette(palette) != Device_Ok || Surface.Set_Palette(palette) != Device_Ok) return false;
    }
    {
        TSurface_Lock lock(*temporary);
        if (!lock.Held()) return false;
        for (int32_t y = 0; y < picture.Height(); ++y)
            for (int32_t x = 0; x < picture.Width(); ++x) {
                const TColor c = picture.Pixel(x, y);
                uint32_t v = 0;
                if (indexed) {
                    // Each colour maps to the first table position holding it. A colour at
                    // position 3 is written as 3, and a colour missing from the table becomes
                    // index 0.
                    const auto it = std::find(table.begin(), table.end(), c);
                    v = it != table.end() ? static_cast<uint32_t>(it - table.begin()) & 0xFF : 0;
                } else {
                    v = Pack_Pixel(format, Red_Of(c), Green_Of(c), Blue_Of(c));
                }
                Write_Pixel(lock.Desc, static_cast<uint32_t>(x), static_cast<uint32_t>(y), v);
            }
    }
    if (!Blit_Whole(Surface, *temporary)) return false;
    // Alpha is set on the target's stretched pixels after the blit, and only when the target has
    // an alpha mask and Flags names a transparent colour.
    if (format.Alpha_Mask != 0 && (Flags & (d3dTRANSPARENTBLACK | d3dTRANSPARENTWHITE)) != 0)
        return Mark_Opaque(Surface, Flags);
    return true;
}

bool TGA_To_Surface(TSurface_Device& DirectDraw_Object, TDevice_Surface& Surface, const TTGA_Image& TGA,
                    Td3dTextr) {
    // The count must equal Width x Height so that the indexing below stays inside Pixels.
    if (TGA.Width == 0 || TGA.Height == 0 || TGA.Pixels.size() != size_t{TGA.Width} * TGA.Height) return false;
    const auto temporary = Make_Temporary(DirectDraw_Object, Surface, true, TGA.Width, TGA.Height);
    if (!temporary) return false;
    {
        TSurface_Lock lock(*temporary);
        if (!lock.Held()) return false;
        const TPixel_Format& format = lock.Desc.Pixel_Format;
        if ((format.Flags & Pixel_Palette_Indexed_8) != 0) return false;
        for (uint32_t y = 0; y < TGA.Height; ++y)
            for (uint32_t x = 0; x < TGA.Width; ++x) {
                const uint32_t p = TGA.Pixels[size_t{y} * TGA.Width + x];
                // Values are unpacked in the decoder's red, green, blue, alpha order; e.g.
                // 0x302010FF gives red 0x30, green 0x20, blue 0x10 and alpha 255. Flags is not
                // used.
                Write_Pixel(lock.Desc, x, y,
                            Pack_Pixel(format, static_cast<uint8_t>(p >> 24), static_cast<uint8_t>(p >> 16),
                                       static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)));
            }
    }
    return Blit_Whole(Surface, *temporary);
}
