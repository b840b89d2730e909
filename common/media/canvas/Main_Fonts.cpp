/*
 * Holds the global font list (null until set) and the text on/off switch. It looks fonts up by
 * number, giving an empty record outside the range, and supplies the built-in default font.
 */
#include "media/canvas/Main_Fonts.h"

std::unique_ptr<TMain_Font_List> Main_Fonts;
bool Fonts_Enabled = true;

TMain_Font_Rec Get_Main_Font(const TMain_Font_List& List, int32_t i) {
    if (i < 1 || i > List.Count()) return TMain_Font_Rec{};
    return List.Fonts[static_cast<size_t>(i - 1)];
}

TMain_Font_Rec Default_Main_Font() {
    return TMain_Font_Rec{"trebuc.ttf", "Trebuchet MS", -10, false, false, Color_White};
}
