#pragma once
// The game display's modal message dialog: a 522 x 292 window with a
// background bitmap, a title, the message wrapped in its body, an optional
// footer line and edit box, and one or two buttons by dialog kind. Close or
// Escape end it with result 1, OK or Enter with result 2; either marks it
// dead, and its parent frees it.

#include "core/text/Text_Helpers.h"
#include "media/display/DC_EditText.h"
#include "media/display/DC_Text_Button.h"
#include "media/manager/XDirectDrawSurface.h"

#include <memory>

enum : int32_t { Dialog_Result_Close = 1, Dialog_Result_OK = 2 };

class TDC_Dlg_Message : public TDisplay_Class {
public:
    TDC_Dlg_Message(TXDirectX* DX, void* Context);
    ~TDC_Dlg_Message() override;

    // Kind 2: Cancel and OK; 3: No and Yes; 4: Cancel and OK with an edit
    // box holding Edit_Text (masked when Masked); 5: the two answers of
    // group 118; any other: one Close button.
    void Show(const std::string& Title, const std::string& Text, const std::string& Footer,
              const std::string& Edit_Text, uint8_t Kind, bool Flag_A, bool Flag_B, void* Value_A,
              bool Masked, uint32_t Value_B, uint32_t Value_C, uint32_t Value_D);
    // The callback of both buttons; the names are compared exactly.
    void Button_Clicked(const std::string& Name, TMouse_Button Button, TShift_State Shift);

    int32_t Get_Width() override { return 522; }
    int32_t Get_Height() override { return 292; }
    bool Restore_Graphics() override;
    // Enter acts as OK (also when OK is hidden), Escape as Close.
    bool Key_Down(uint16_t& Key) override;
    void Draw() override;
    void On_Reposition() override;

    const std::string& Title() const { return f_title; }
    const std::string& Text() const { return f_text; }
    uint8_t Dialog_Kind() const { return f_dialog_kind; }
    int32_t Result() const { return f_result; }
    TDC_Text_Button& Close_Button() { return *f_close_button; }
    TDC_Text_Button& OK_Button() { return *f_ok_button; }
    TDC_EditText* Edit_Box() const { return f_edit_box.get(); }
    TXDirectDrawSurface* Background() const { return f_dds_Background.get(); }
    const std::string& Background_File() const { return f_background_file; }
    int32_t Title_Font_Height() const { return f_title_font_height; }
    int32_t Title_Width() const { return f_title_width; }
    int32_t Title_Height() const { return f_title_height; }

    static constexpr const char* Close_Button_Name = "TDC_Dlg_Message.Close_Button";
    static constexpr const char* OK_Button_Name = "TDC_Dlg_Message.OK_Button";
    static constexpr const char* Edit_Box_Name = "TDC_Dlg_Message.f_edit_box";
    static constexpr int32_t Title_Font = 4, Body_Font = 10, Footer_Font = 15;

    // Drawn in place of the text when not empty (one line each, 14 pixels apart).
    TString_List f_lines;

private:
    std::unique_ptr<TXDirectDrawSurface> f_dds_Background;
    std::string f_background_file;
    std::unique_ptr<TDC_Text_Button> f_close_button;
    std::unique_ptr<TDC_Text_Button> f_ok_button;
    std::unique_ptr<TDC_EditText> f_edit_box;
    std::string f_title;
    std::string f_text;
    std::string f_footer;
    uint8_t f_dialog_kind = 1;
    bool f_flag_a = false, f_flag_b = false;
    int32_t f_title_font_height = 0, f_title_width = 0, f_title_height = 0;
    void* f_value_a = nullptr;
    uint32_t f_value_c = 0, f_value_b = 0, f_value_d = 0;
    int32_t f_result = Dialog_Result_Close;
};
