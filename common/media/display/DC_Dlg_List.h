#pragma once
// The game display's modal list dialog: a 492 x 410 window with its
// background bitmap, a title at the top, a wrapped list and one OK button.
// It marks itself dead on the button or on Escape; its parent frees it.

#include "media/display/DC_List.h"
#include "media/display/DC_Text_Button.h"
#include "media/manager/XDirectDrawSurface.h"

#include <memory>

class TDC_Dlg_List : public TDisplay_Class {
public:
    TDC_Dlg_List(TXDirectX* DX, void* Context);
    ~TDC_Dlg_List() override;

    // Measures the title and puts one wrapped row per line into the list.
    void Set_Content(const std::string& Title, const TString_List& Lines);
    // The OK button's callback: its name (any letter case) closes the dialog.
    void Button_Clicked(const std::string& Name, TMouse_Button Button, TShift_State Shift);

    int32_t Get_Width() override { return 492; }
    int32_t Get_Height() override { return 410; }
    bool Restore_Graphics() override;
    // Escape closes; other keys are not taken.
    bool Key_Down(uint16_t& Key) override;
    void Draw() override;
    void On_Reposition() override;

    const std::string& Title() const { return f_title; }
    int32_t Title_Font_Height() const { return f_title_font_height; }
    int32_t Title_Width() const { return f_title_width; }
    int32_t Title_Height() const { return f_title_height; }
    TDC_List& List() { return *f_list; }
    TDC_Text_Button& OK_Button() { return *f_ok_button; }
    TXDirectDrawSurface* Background() const { return f_dds_Background.get(); }

    static constexpr const char* OK_Button_Name = "TDC_Dlg_List.Button 1";
    static constexpr const char* List_Name = "TDC_Dlg_List.Message List";
    static constexpr int32_t Title_Font = 4;

private:
    void Load_Background();

    std::unique_ptr<TXDirectDrawSurface> f_dds_Background;
    std::unique_ptr<TDC_Text_Button> f_ok_button;
    std::string f_title;
    std::unique_ptr<TDC_List> f_list;
    int32_t f_title_font_height = 0, f_title_width = 0, f_title_height = 0;
};
