/*
 * Builds and runs the list dialog. The constructor plays the open sound, loads the background and
 * creates the OK text button and a transparent, wrapping list as child controls. Set_Content
 * measures the title and refills the list. The OK button or Escape marks the dialog dead through
 * Button_Clicked. Draw blits the background and centres the title in the font size fixed by
 * Set_Content, so Set_Content should run before the title is drawn. The destructor plays the close
 * sound.
 */
#include "media/display/DC_Dlg_List.h"

#include "core/errors/Checked_Math.h"
#include "core/files/Path_Settings.h"
#include "core/text/Text_Helpers.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "media/canvas/Text_Drawing.h"
#include "media/display/Display_Canvas.h"
#include "media/display/Display_Object.h"
#include "media/sound/Dialog_Sounds.h"
#include "media/sound/Sound_Main.h"

TDC_Dlg_List::TDC_Dlg_List(TXDirectX* DX, void* Context)
    : TDisplay_Class(DX, Context, Display_Kind_Window) {
    Play_Sound_Effect(Sound_Dialog_Open, 0);
    Load_Background();
    Set_Title_Area(45, 0, 182, 26);
    f_ok_button = std::make_unique<TDC_Text_Button>(DX, Context);
    f_ok_button->Set_Button_Type(1);
    f_ok_button->Set_Sprite(0);
    // Both the OK button's callback and Key_Down go through Button_Clicked, so closing has one
    // path.
    f_ok_button->f_on_click = [this](const std::string& Name, TMouse_Button B, TShift_State S) {
        Button_Clicked(Name, B, S);
    };
    f_ok_button->Set_Caption(Main_Text(118, 1));
    f_ok_button->Set_Visible(true);
    Add_Child_Control(f_ok_button.get());
    f_list = std::make_unique<TDC_List>(DX, Context);
    // The list is placed here at its offset of (24, 45). The OK button has no position until
    // On_Reposition sets one.
    f_list->Set_Position(List_Name, f_x + 24, f_y + 45, 444, 298);
    f_list->f_measure_dy = 2;
    f_list->f_show_hover = false;
    f_list->f_wrap = true;
    f_list->f_transparent = true;
    f_list->Set_Visible(true);
    Add_Child_Control(f_list.get());
}

TDC_Dlg_List::~TDC_Dlg_List() {
    Play_Sound_Effect(Sound_Dialog_Close, 0);
    // The child controls are freed before the background surface, after the close sound has been
    // started.
    f_ok_button.reset();
    f_list.reset();
    f_dds_Background.reset();
}

void TDC_Dlg_List::Load_Background() {
    // Reset first, so a missing Display_Object or Path_Settings, or a failed load, leaves the
    // pointer null, which Restore_Graphics then reports as failure.
    f_dds_Background.reset();
    if (Display_Object && Path_Settings)
        Display_Object->Create_Surface(Path_Settings->Get_Dlg_List_Bitmap(), f_dds_Background, 1,
                                       "TDC_Dlg_List_f_dds_Background");
}

void TDC_Dlg_List::Set_Content(const std::string& Title, const TString_List& Lines) {
    f_title = Title;
    // Main font 4 is shrunk until the title fits 160 pixels. The height reached and the title's
    // size in it are kept for Draw.
    Measure_Text_With_Font(f_dx, Title_Font, f_title, 160, f_title_font_height, f_title_width,
                           f_title_height);
    // Cleared first, so a second call replaces the rows instead of adding to them.
    f_list->Clear();
    for (const std::string& line : Lines)
        f_list->Add_Row_Wrapped(line, "", 0, 14);
}

void TDC_Dlg_List::Button_Clicked(const std::string& Name, TMouse_Button, TShift_State) {
    if (Same_Text(Name, OK_Button_Name)) Set_Kill_Object(true);
}

bool TDC_Dlg_List::Key_Down(uint16_t& Key) {
    // Escape takes the same path as clicking OK, and any other key is left for other controls.
    if (Key != 27) return false;
    Button_Clicked(OK_Button_Name, TMouse_Button::Left, 0);
    return true;
}

bool TDC_Dlg_List::Restore_Graphics() {
    if (!TDisplay_Class::Restore_Graphics()) return false;
    Load_Background();
    // Succeeds only if the base class restored and the background bitmap loaded again.
    return f_dds_Background != nullptr;
}

void TDC_Dlg_List::On_Reposition() {
    f_ok_button->Set_Position(OK_Button_Name, Checked_Add(f_x, 366), Checked_Add(f_y, 351));
    f_list->Set_Position(List_Name, Checked_Add(f_x, 24), Checked_Add(f_y, 45), 444, 298);
}

void TDC_Dlg_List::Draw() {
    if (Display_Object && f_dds_Background)
        Display_Object->Blit_Surface(f_x, f_y, f_dds_Background->DDBS());
    TDC_Release_Guard release(f_dx);
    TCanvas* canvas = Manager_Canvas(f_dx);
    Set_Main_Font(canvas, Title_Font);
    // Setting the stored height draws the title in the shrunk size that Set_Content measured.
    Set_Font_Height(canvas, f_title_font_height);
    // The title is centred on (129, 12) from the dialog's corner. A title 100 x 20 at f_x = f_y =
    // 0 is drawn from (79, 2).
    Text_Out(canvas, Checked_Sub(Checked_Add(f_x, 129), f_title_width / 2),
             Checked_Sub(Checked_Add(f_y, 12), f_title_height / 2), f_title);
}
