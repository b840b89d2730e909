#pragma once
// The game's numbered main fonts. The game loads its list from its interface
// data; the map compiler never does, so Main_Fonts stays empty and every
// number selects the built-in default font.

#include "media/images/Bitmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TMain_Font_Rec {
    std::string Font_File;
    std::string Font_Face;
    // The canvas font height is set to minus this value.
    int32_t Font_Size = 0;
    bool Font_Bold = false;
    bool Font_Italic = false;
    TColor Font_Color = 0;
    bool operator==(const TMain_Font_Rec&) const = default;
};

// Fonts numbered from 1.
class TMain_Font_List {
public:
    std::vector<TMain_Font_Rec> Fonts;
    int32_t Count() const { return static_cast<int32_t>(Fonts.size()); }
};

extern std::unique_ptr<TMain_Font_List> Main_Fonts;
// Text drawing and measuring is on; every text routine does nothing when off.
extern bool Fonts_Enabled;

// A copy of font i of List; an empty record for i outside 1..Count.
TMain_Font_Rec Get_Main_Font(const TMain_Font_List& List, int32_t i);
// "Trebuchet MS" (file "trebuc.ttf"), size -10 (a cell height of 10), plain, white.
TMain_Font_Rec Default_Main_Font();
