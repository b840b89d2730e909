#pragma once
// What the display controls need from the game's display around them:
// surfaces made from image files, blits onto the manager's canvas, the
// screen size, the standard button images with their sizes and caption
// offsets, and the interface colours of the game settings. The game holds one
// in Display_Object while its display exists; this program never makes one.

#include "core/game/Global.h"
#include "media/images/Bitmap.h"
#include "media/manager/XDirectDrawSurface.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TXDirectDrawBasicSurface;

enum : int32_t { Button_Type_Count = 11 };

class TDisplay_Object {
public:
    // DX must outlive the object; Owner is the form the surfaces are made on.
    TDisplay_Object(TXDirectX& DX, TComponent_Owner* Owner);
    ~TDisplay_Object();
    TDisplay_Object(const TDisplay_Object&) = delete;
    TDisplay_Object& operator=(const TDisplay_Object&) = delete;

    // Makes Surface from File_Name (Key_Kind 1 or 2 picks a colour key),
    // named Surf_Name + "_" + the running surface count. A missing file or
    // a failure while making it leaves Surface empty, shows the file error
    // and answers false.
    bool Create_Surface(const std::string& File_Name, std::unique_ptr<TXDirectDrawSurface>& Surface,
                        int32_t Key_Kind, const std::string& Surf_Name);
    // Surface whole at (X, Y) on the canvas; nothing for null.
    void Blit_Surface(int32_t X, int32_t Y, TXDirectDrawBasicSurface* Surface);
    // The Rect part of Surface at (X, Y), clipped to the canvas; nothing for null.
    void Blit_Surface_Rect(int32_t X, int32_t Y, const TRect& Rect,
                           TXDirectDrawBasicSurface* Surface);

    int32_t Get_Screen_Width() const;
    int32_t Get_Screen_Height() const;

    // Size of one image of button Type; other types leave Width and Height.
    static void Get_Button_Image_Size(int32_t Type, int32_t& Width, int32_t& Height);
    // The caption's horizontal offset on button Type with Sprite; 0 for other types.
    static int32_t Get_Text_Offset(int32_t Type, int32_t Sprite);
    // Source rectangle of a button image in its type's sheet; state row 3
    // disabled, 2 pressed, 1 under the mouse, 0 normal. Empty for types outside 1..11.
    TRect Button_Image_Rect(int32_t Type, int32_t Sprite, bool Mouse_Over, bool Mouse_Down,
                            bool Disabled) const;
    void Draw_Button_Image(int32_t X, int32_t Y, int32_t Sprite, int32_t Type, bool Mouse_Over,
                           bool Mouse_Down, bool Disabled);
    // Loads the sheet of every standard button type that has a file
    // (pictures/ui/Buttons_Type_<n>.bmp, magenta transparent); answers the count loaded.
    int32_t Load_Button_Images();

    // A triple or a colour value in the canvas's pixel layout; 0 without a canvas.
    uint32_t Get_Surface_Pixel(uint8_t R, uint8_t G, uint8_t B) const;
    uint32_t Colour_To_Pixel(TColor Colour) const;
    static TColor Get_RGB_Color(uint8_t R, uint8_t G, uint8_t B) { return Make_Color(R, G, B); }

    // The interface colours of the game settings; 0 without them.
    uint32_t Get_Highlight_Pixel() const;
    uint32_t Get_Background_Pixel() const;
    TColor Get_Text_Color() const;
    TColor Get_Selected_Text_Color() const;

    TXDirectX& DX;
    TComponent_Owner* Owner;
    int32_t Surface_Counter = 0;
    TColor Colour_Key_1 = Color_Magenta;
    TColor Colour_Key_2 = Color_Black;
    std::array<std::unique_ptr<TXDirectDrawSurface>, Button_Type_Count + 1> Button_Images; // 1..11
    bool Dialog_Open = false;
    // The sheets of types 7 and 8 wrap after fewer images with either set.
    bool Sheet_Layout_A = false;
    bool Sheet_Layout_B = false;
};

extern std::unique_ptr<TDisplay_Object> Display_Object;
