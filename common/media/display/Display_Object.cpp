/*
 * Creates display surfaces from image files, draws them onto the manager's canvas, and serves the
 * standard button sheets and interface colours. The Button_Types table, indexed by button type
 * 1..11, gives each type's cell size and caption offset. Button_Image_Rect uses those sizes to
 * turn a type, sprite and mouse state into a source rectangle, and Draw_Button_Image blits that
 * rectangle from the sheet Load_Button_Images put in Button_Images. Nothing is drawn until
 * Load_Button_Images has run. Surface_Counter is shared by every Create_Surface call, so each
 * surface gets its own name suffix whatever its base name.
 */
#include "media/display/Display_Object.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Debug_Log.h"
#include "core/errors/Error_Report.h"
#include "core/files/File_System.h"
#include "core/files/Path_Settings.h"
#include "core/game/Game_Options.h"
#include "media/manager/XDX.h"
#include "media/manager/XDirectDrawBasicSurface.h"
#include "rules/settings/Datafile_GameSettings.h"

// Dlg_List reads this pointer for its selection colour and uses its own colour while it is empty.
std::unique_ptr<TDisplay_Object> Display_Object;

namespace {
// Module number under which display messages go to the debug log.
constexpr int Display_Objects_Log_Module = 6;

// One row per button type. With Caption_By_Sprite set, Get_Text_Offset ignores Caption_Offset and
// takes the offset from the sprite index.
struct TButton_Type_Rec {
    int32_t Width, Height;
    bool Caption_By_Sprite; // sprite 0: 28, sprite 1: 22, others 0
    int32_t Caption_Offset;
};
// The table is indexed directly by type, so row 0 is a placeholder and the array holds
// Button_Type_Count + 1 rows. A new type needs both a higher Button_Type_Count and a row appended
// in order.
constexpr std::array<TButton_Type_Rec, Button_Type_Count + 1> Button_Types{{
    {0, 0, false, 0},
    {96, 30, true, 0},
    {22, 11, false, 0},
    {196, 30, false, 38},
    {30, 30, false, 0},
    {26, 26, false, 0},
    {38, 38, false, 0},
    {34, 48, false, 0},
    {27, 21, false, 0},
    {22, 22, false, 0},
    {128, 30, true, 0},
    {160, 30, true, 0},
}};

// Each table and Button_Images lookup in this file passes through this check first, so type 0 and
// types above 11 are turned away.
bool Standard_Type(int32_t Type) {
    return Type >= 1 && Type <= Button_Type_Count;
}

// Writes only while debug flag 5 is on, but callers still build the strings they pass.
void Log_Display(const std::string& Text) {
    if (Debug_Flags[5]) Write_Debug_Log(Display_Objects_Log_Module, Text);
}
} // namespace

TDisplay_Object::TDisplay_Object(TXDirectX& DX, TComponent_Owner* Owner) : DX(DX), Owner(Owner) {}

TDisplay_Object::~TDisplay_Object() = default;

bool TDisplay_Object::Create_Surface(const std::string& File_Name,
                                     std::unique_ptr<TXDirectDrawSurface>& Surface,
                                     int32_t Key_Kind, const std::string& Surf_Name) {
    bool made = false;
    // Emptied first, so a missing file or a failure leaves the caller without the old surface.
    Surface.reset();
    try {
        Log_Display("TDisplay_Object.Create_Surface - Start");
        Log_Display("Filename: " + File_Name);
        Log_Display("surf_name: " + Surf_Name);
        if (File_Exists(File_Name)) {
            // The counter is shared across all names. If three sheets are loaded first, they are
            // named TDisplay_Object_Button_Type_1_1, _2_2 and _3_3.
            Surface_Counter = Checked_Add(Surface_Counter, 1);
            auto s = std::make_unique<TXDirectDrawSurface>(Owner);
            s->AutoStart = false;
            s->UseFile = true;
            s->IgnoreDuplicateTextures = true;
            s->Image = File_Name;
            s->Name = Surf_Name + "_" + std::to_string(Surface_Counter);
            s->SurfaceDimension = TddSurfaceDimension::sdFromFile;
            // Key_Kind 1 takes Colour_Key_1 (magenta by default) and 2 takes Colour_Key_2 (black).
            // Any other value sets no colour key.
            if (Key_Kind == 1) s->Set_ColorKey(Colour_Key_1);
            if (Key_Kind == 2) s->Set_ColorKey(Colour_Key_2);
            // Without the player's options the surfaces go where the device likes.
            s->MustUseSystemMemory = Game_Options && Game_Options->Surfaces_In_System_Memory;
            // If Start throws, s is destroyed here and the catch leaves Surface empty.
            s->Start(DX);
            Surface = std::move(s);
            made = true;
        }
        Log_Display("TDisplay_Object.Create_Surface - End");
    } catch (const std::exception&) {
        Surface.reset();
        made = false;
    }
    // A missing file and a failed build both reach this point, so both show the message.
    // Load_Button_Images checks for the file first to avoid it.
    if (!made) Show_File_Error_Message(File_Name);
    return made;
}

// Does nothing without a surface or a canvas.
void TDisplay_Object::Blit_Surface(int32_t X, int32_t Y, TXDirectDrawBasicSurface* Surface) {
    if (Surface && DX.Canvas) DX.Canvas->Draw_Surface(X, Y, Surface);
}

void TDisplay_Object::Blit_Surface_Rect(int32_t X, int32_t Y, const TRect& Rect,
                                        TXDirectDrawBasicSurface* Surface) {
    if (Surface && DX.Canvas) DX.Canvas->Blt_Fast_Clipped(X, Y, Surface, Rect);
}

// Negative sizes from the manager are reported as 0.
int32_t TDisplay_Object::Get_Screen_Width() const {
    return std::max(DX.ScreenWidth, 0);
}
int32_t TDisplay_Object::Get_Screen_Height() const {
    return std::max(DX.ScreenHeight, 0);
}

// On an unknown type the outputs are left as they were, so callers must set them first, as
// Button_Image_Rect does with 0.
void TDisplay_Object::Get_Button_Image_Size(int32_t Type, int32_t& Width, int32_t& Height) {
    if (!Standard_Type(Type)) return;
    Width = Button_Types[static_cast<size_t>(Type)].Width;
    Height = Button_Types[static_cast<size_t>(Type)].Height;
}

// Type 1 gives 28 for sprite 0, 22 for sprite 1 and 0 for any other sprite. Type 3 gives 38
// whatever the sprite.
int32_t TDisplay_Object::Get_Text_Offset(int32_t Type, int32_t Sprite) {
    if (!Standard_Type(Type)) return 0;
    const TButton_Type_Rec& t = Button_Types[static_cast<size_t>(Type)];
    if (!t.Caption_By_Sprite) return t.Caption_Offset;
    return Sprite == 0 ? 28 : Sprite == 1 ? 22 : 0;
}

// A sheet holds one row per state and one column per sprite. Types 7 and 8 wrap after per_row
// sprites into further blocks of four state rows. For type 7 with neither layout flag, sprite 23
// pressed: per_row 20, block 1, column 3, row 4 + 2 = 6; with 34 by 48 cells the rect is (102,
// 288, 136, 336).
TRect TDisplay_Object::Button_Image_Rect(int32_t Type, int32_t Sprite, bool Mouse_Over,
                                         bool Mouse_Down, bool Disabled) const {
    if (!Standard_Type(Type)) return {};
    int32_t w = 0, h = 0;
    Get_Button_Image_Size(Type, w, h);
    // Disabled wins over pressed, and pressed over hover.
    const int32_t state = Disabled ? 3 : Mouse_Down ? 2 : Mouse_Over ? 1 : 0;
    int32_t per_row = 0;
    if (Type == 7) per_row = Sheet_Layout_A ? 25 : Sheet_Layout_B ? 17 : 20;
    if (Type == 8) per_row = (Sheet_Layout_A || Sheet_Layout_B) ? 14 : 18;
    int32_t column = Sprite, row = state;
    // Types other than 7 and 8 keep per_row 0 and never wrap.
    if (per_row > 0 && Sprite >= per_row) {
        const int32_t block = Sprite / per_row;
        column = Sprite - block * per_row;
        row = Checked_Add(Checked_Mul(block, 4), state);
    }
    const int32_t left = Checked_Mul(column, w), top = Checked_Mul(row, h);
    return Make_Rect(left, top, Checked_Add(left, w), Checked_Add(top, h));
}

void TDisplay_Object::Draw_Button_Image(int32_t X, int32_t Y, int32_t Sprite, int32_t Type,
                                        bool Mouse_Over, bool Mouse_Down, bool Disabled) {
    // A sheet that was never loaded draws nothing.
    if (!Standard_Type(Type) || !Button_Images[static_cast<size_t>(Type)]) return;
    Blit_Surface_Rect(X, Y, Button_Image_Rect(Type, Sprite, Mouse_Over, Mouse_Down, Disabled),
                      Button_Images[static_cast<size_t>(Type)]->DDBS());
}

int32_t TDisplay_Object::Load_Button_Images() {
    int32_t loaded = 0;
    // Without Path_Settings no file can be named, so nothing is loaded.
    if (!Path_Settings) return 0;
    for (int32_t type = 1; type <= Button_Type_Count; ++type) {
        const std::string file = Path_Settings->Get_Path(
            "pictures/ui/", "Buttons_Type_" + std::to_string(type) + ".bmp");
        // Sheets a game does not use may be left out; only a sheet that is
        // there and cannot be read is worth a message.
        if (!File_Exists(file)) continue;
        // A sheet that fails to build leaves its slot empty, because Create_Surface resets it.
        if (Create_Surface(file, Button_Images[static_cast<size_t>(type)], 1,
                           "TDisplay_Object_Button_Type_" + std::to_string(type)))
            ++loaded;
    }
    return loaded;
}

// Conversion follows the canvas's pixel format, so results depend on the current display mode.
uint32_t TDisplay_Object::Get_Surface_Pixel(uint8_t R, uint8_t G, uint8_t B) const {
    return DX.Canvas ? DX.Canvas->RGBToPixel(R, G, B) : 0;
}

uint32_t TDisplay_Object::Colour_To_Pixel(TColor Colour) const {
    return Get_Surface_Pixel(Red_Of(Colour), Green_Of(Colour), Blue_Of(Colour));
}

// Highlight and background read settings 403 and 405 and are converted to canvas pixels. The two
// text colours return their TColor values unconverted.
uint32_t TDisplay_Object::Get_Highlight_Pixel() const {
    return Game_Settings ? Colour_To_Pixel(Game_Settings->Setting_403) : 0;
}

uint32_t TDisplay_Object::Get_Background_Pixel() const {
    return Game_Settings ? Colour_To_Pixel(Game_Settings->Setting_405) : 0;
}

TColor TDisplay_Object::Get_Text_Color() const {
    return Game_Settings ? Game_Settings->Setting_406 : 0;
}

TColor TDisplay_Object::Get_Selected_Text_Color() const {
    return Game_Settings ? Game_Settings->Setting_407 : 0;
}
