/*
 * Builds and runs the message dialog. The constructor creates a visible Close button and a hidden
 * OK button, both reporting to Button_Clicked. Show then stores the content, picks the captions
 * and the second button by kind, adds the edit box for kind 4, measures the title and loads the
 * background. The background and title size exist only after Show, so Draw before Show draws no
 * background. Button_Clicked records f_result and marks the dialog dead, and Key_Down maps Enter
 * and Escape onto it.
 */
#include "media/display/DC_Dlg_Message.h"

#include "core/errors/Checked_Math.h"
#include "core/files/Path_Settings.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "media/canvas/Text_Drawing.h"
#include "media/display/Display_Canvas.h"
#include "media/display/Display_Object.h"
#include "media/sound/Dialog_Sounds.h"
#include "media/sound/Sound_Main.h"

namespace {
// One row per two-button kind, giving the text-table group and index of the Close caption and of
// the OK caption.
struct TKind_Captions {
    uint8_t Kind;
    int Close_Group, Close_Index, OK_Group, OK_Index;
};
// A kind not listed here keeps the single Close button with the caption the constructor gave it.
constexpr TKind_Captions Two_Button_Kinds[] = {
    {2, 124, 3, 124, 2},
    {3, 124, 4, 124, 5},
    {4, 124, 3, 124, 2},
    {5, 118, 7, 118, 6},
};
} // namespace

TDC_Dlg_Message::TDC_Dlg_Message(TXDirectX* DX, void* Context)
    : TDisplay_Class(DX, Context, Display_Kind_Window) {
    Play_Sound_Effect(Sound_Dialog_Open, 0);
    Set_Title_Area(45, 0, 182, 26);
    // Each button is made alike: type 1, sprite 1, click routed to Button_Clicked, and registered
    // as a child. The caller keeps ownership through the returned pointer.
    const auto make = [&](int Caption_Index) {
        auto b = std::make_unique<TDC_Text_Button>(DX, Context);
        b->Set_Button_Type(1);
        b->Set_Sprite(1);
        b->f_on_click = [this](const std::string& Name, TMouse_Button B, TShift_State S) {
            Button_Clicked(Name, B, S);
        };
        b->Set_Caption(Main_Text(124, Caption_Index));
        b->Set_Visible(true);
        Add_Child_Control(b.get());
        return b;
    };
    f_close_button = make(1);
    f_ok_button = make(2);
    // OK stays hidden unless Show finds the kind in Two_Button_Kinds.
    f_ok_button->Set_Visible(false);
}

TDC_Dlg_Message::~TDC_Dlg_Message() {
    Play_Sound_Effect(Sound_Dialog_Close, 0);
    f_close_button.reset();
    f_ok_button.reset();
    f_edit_box.reset();
    f_dds_Background.reset();
}

void TDC_Dlg_Message::Show(const std::string& Title, const std::string& Text,
                           const std::string& Footer, const std::string& Edit_Text, uint8_t Kind,
                           bool Flag_A, bool Flag_B, void* Value_A, bool Masked, uint32_t Value_B,
                           uint32_t Value_C, uint32_t Value_D) {
    f_title = Title;
    f_text = Text;
    f_dialog_kind = Kind;
    f_flag_a = Flag_A;
    f_flag_b = Flag_B;
    f_footer = Footer;
    f_value_a = Value_A;
    f_value_c = Value_C;
    f_value_b = Value_B;
    f_value_d = Value_D;
    // The file name is empty without Path_Settings. Kind 4 may replace it below.
    f_background_file = Path_Settings ? Path_Settings->Get_Dlg_Message_Box_Bitmap() : "";
    // The kinds in the table differ, so at most one row matches and sets both captions.
    for (const TKind_Captions& k : Two_Button_Kinds) {
        if (k.Kind != Kind) continue;
        f_ok_button->Set_Visible(true);
        f_close_button->Set_Caption(Main_Text(k.Close_Group, k.Close_Index));
        f_ok_button->Set_Caption(Main_Text(k.OK_Group, k.OK_Index));
    }
    // Kind 4 switches to the edit-box bitmap and adds the edit box at offset (197, 203), 298 x 19,
    // which On_Reposition later keeps.
    if (Kind == 4) {
        if (Path_Settings) f_background_file = Path_Settings->Get_Dlg_Message_Edit_Box_Bitmap();
        f_edit_box = std::make_unique<TDC_EditText>(f_dx, f_context);
        f_edit_box->Set_Position(Edit_Box_Name, Checked_Add(f_x, 197), Checked_Add(f_y, 203), 298,
                                 19);
        f_edit_box->Give_Focus();
        // f_masked is set before Set_Text, because Set_Text lays the text out at once and masking
        // changes the measured widths.
        f_edit_box->f_masked = Masked;
        f_edit_box->Set_Text(Edit_Text);
        f_edit_box->Set_Visible(true);
        Add_Child_Control(f_edit_box.get());
    }
    // As in the list dialog, font 4 is shrunk to fit the title in 160 pixels, and Draw reuses the
    // height and size.
    Measure_Text_With_Font(f_dx, Title_Font, f_title, 160, f_title_font_height, f_title_width,
                           f_title_height);
    if (Display_Object)
        Display_Object->Create_Surface(f_background_file, f_dds_Background, 1,
                                       "TDC_Dlg_Message_f_dds_Background");
}

void TDC_Dlg_Message::Button_Clicked(const std::string& Name, TMouse_Button, TShift_State) {
    // Unlike the list dialog, the names must match exactly, letter case included. An unknown name
    // returns before the dialog is marked dead.
    if (Name == Close_Button_Name)
        f_result = Dialog_Result_Close;
    else if (Name == OK_Button_Name)
        f_result = Dialog_Result_OK;
    else
        return;
    Set_Kill_Object(true);
}

bool TDC_Dlg_Message::Key_Down(uint16_t& Key) {
    // 13 is Enter and 27 is Escape. Enter reports OK even when the OK button is hidden.
    if (Key == 13) {
        Button_Clicked(OK_Button_Name, TMouse_Button::Left, 0);
        return true;
    }
    if (Key == 27) {
        Button_Clicked(Close_Button_Name, TMouse_Button::Left, 0);
        return true;
    }
    return false;
}

void TDC_Dlg_Message::On_Reposition() {
    f_close_button->Set_Position(Close_Button_Name, Checked_Add(f_x, 397), Checked_Add(f_y, 233));
    f_ok_button->Set_Position(OK_Button_Name, Checked_Add(f_x, 295), Checked_Add(f_y, 233));
    if (f_edit_box)
        f_edit_box->Set_Position(Edit_Box_Name, Checked_Add(f_x, 197), Checked_Add(f_y, 203), 298,
                                 19);
}

bool TDC_Dlg_Message::Restore_Graphics() {
    const bool restored = TDisplay_Class::Restore_Graphics();
    // With a failed base restore, or no background yet because Show has not run, the base result
    // is returned unchanged.
    if (!restored || !f_dds_Background) return restored;
    // The file name is copied before the reset, which frees the surface that holds it.
    const std::string file = f_dds_Background->Image;
    f_dds_Background.reset();
    // An empty name leaves the background null and reports failure.
    if (file.empty() || !Display_Object) return false;
    return Display_Object->Create_Surface(file, f_dds_Background, 1,
                                          "TDC_Dlg_Message_f_dds_Background");
}

void TDC_Dlg_Message::Draw() {
    if (Display_Object && f_dds_Background)
        Display_Object->Blit_Surface(f_x, f_y, f_dds_Background->DDBS());
    TDC_Release_Guard release(f_dx);
    TCanvas* canvas = Manager_Canvas(f_dx);
    Set_Main_Font(canvas, Title_Font);
    Set_Font_Height(canvas, f_title_font_height);
    Text_Out(canvas, Checked_Sub(Checked_Add(f_x, 129), f_title_width / 2),
             Checked_Sub(Checked_Add(f_y, 12), f_title_height / 2), f_title);
    Set_Main_Font(canvas, Body_Font);
    const int32_t left = Checked_Add(f_x, 28), top = Checked_Add(f_y, 46);
    // The body is wrapped into a 466 x 178 box using the text's own line height, unless f_lines
    // has entries, which are drawn 14 pixels apart. When both are empty, nothing is drawn.
    if (f_lines.empty() && !f_text.empty()) {
        Draw_Text_In_Rect(canvas, left, top, false, 0, f_text, 178, 466);
    } else {
        int32_t y = top;
        for (const std::string& line : f_lines) {
            Text_Out(canvas, left, y, line);
            y = Checked_Add(y, 14);
        }
    }
    // The footer goes at (53, 204) in font 15, only when there is one.
    if (!f_footer.empty()) {
        Set_Main_Font(canvas, Footer_Font);
        Text_Out(canvas, Checked_Add(f_x, 53), Checked_Add(f_y, 204), f_footer);
    }
}
