#pragma once
// The display's scrolling list: rows of a shown first text and a second text
// that travels with it, rows of their own heights (wrapped rows span several
// lines), a selected row, a hover fill, up and down buttons and a draggable
// thumb on a 26-pixel strip at the right, wheel scrolling and callbacks.
// Row texts go to the window's text queue; fills go straight to the canvas.

#include "core/text/Text_Helpers.h"
#include "media/display/DC_Button.h"

#include <functional>
#include <memory>
#include <vector>

using TList_Row_Event = std::function<void(const std::string& Name, int32_t Row,
                                           const std::string& S1, const std::string& S2)>;
using TList_Select_Ex_Event = std::function<void(
    const std::string& Name, int32_t Row, const std::string& S1, const std::string& S2,
    TMouse_Button Button, TShift_State Shift, int32_t X, int32_t Y, int32_t Top, int32_t Bottom)>;
using TList_Draw_Row_Event = std::function<void(
    const std::string& Name, int32_t Row, int32_t X, int32_t Y, int32_t Width, int32_t Height,
    bool Selected, const std::string& S1, const std::string& S2, int32_t Extra)>;
using TList_Mouse_Move_Event = std::function<void(TShift_State Shift, int32_t X, int32_t Y)>;
using TList_Mouse_Down_Event =
    std::function<void(TMouse_Button Button, TShift_State Shift, int32_t X, int32_t Y)>;
using TList_Mouse_Up_Event = std::function<void(TMouse_Button Button, TShift_State Shift, int32_t X,
                                                int32_t Y, bool Cancelled)>;

// Rows one wheel step scrolls (the desktop's setting; the window face may change it).
extern int32_t Wheel_Scroll_Lines;

class TDC_List : public TDisplay_Class {
public:
    TDC_List(TXDirectX* DX, void* Context);
    ~TDC_List() override;

    void Set_Position(const std::string& Name, int32_t X, int32_t Y, int32_t Width, int32_t Height);
    int32_t Row_Count() const { return static_cast<int32_t>(f_texts.size()); }

    virtual void Clear();
    // Width left for the texts beside the scroll strip.
    virtual int32_t Get_Text_Width() { return f_width - 28; }
    // Height >= 1 is the row's height; else the fixed row height, else S1 measured.
    virtual void Add_Row(const std::string& S1, const std::string& S2, int32_t Height);
    // S1 measured wrapped in Width (else the fixed or the control's text width).
    virtual void Add_Row_Wrapped(const std::string& S1, const std::string& S2, int32_t Width,
                                 int32_t Line_Height);
    virtual void Add_Row_Unselectable(const std::string& S1, const std::string& S2, int32_t Height);

    // The top row never drops below 1.
    void Scroll_Up(int32_t N);
    void Scroll_Down(int32_t N);
    void Update_Scroll(bool Move_Thumb);
    int32_t Thumb_Position();
    void Drag_Thumb(int32_t Y);
    int32_t Visible_Row_Count();
    // Top 0 for rows above the top row or below the visible area.
    void Get_Row_Bounds(int32_t Row, int32_t& Top, int32_t& Bottom, int32_t& Line_Height);
    // The visible row holding Y, or 0 (X is not looked at).
    int32_t Row_At(int32_t X, int32_t Y);

    bool Key_Down(uint16_t&) override { return false; }
    bool Mouse_Wheel(TShift_State Shift, int32_t Wheel_Delta, int32_t X, int32_t Y) override;
    void Mouse_Move(TShift_State Shift, int32_t X, int32_t Y) override;
    void Mouse_Down(TMouse_Button Button, TShift_State Shift, int32_t X, int32_t Y) override;
    void Mouse_Up(TMouse_Button Button, TShift_State Shift, int32_t X, int32_t Y,
                  bool Cancelled) override;
    void Mouse_Double_Click(int32_t X, int32_t Y) override;
    void Draw() override;
    void On_Reposition() override;
    void On_Enabled_Changed() override { Update_Scroll(true); }

    int32_t Top_Row() const { return f_top_row; }
    int32_t Selected_Row() const { return f_selected_row; }
    int32_t Pressed_Row() const { return f_pressed_row; }
    int32_t Hover_Row() const { return f_hover_row; }
    int32_t Highlighted_Row() const { return f_highlighted_row; }
    int32_t Row_Height(int32_t Row) const { return f_row_heights.at(static_cast<size_t>(Row)); }
    int32_t Line_Height(int32_t Row) const { return f_line_heights.at(static_cast<size_t>(Row)); }
    bool Row_Selectable(int32_t Row) const { return f_row_selectable.at(static_cast<size_t>(Row)); }
    const std::string& Row_Text(int32_t Row) const {
        return f_texts.at(static_cast<size_t>(Row - 1));
    }
    TDC_Button& Button_Up() { return *f_button_up; }
    TDC_Button& Button_Down() { return *f_button_down; }
    TDC_Button& Scrollbar_Thumb() { return *f_scrollbar_thumb; }

    int32_t f_font_index = 5;
    uint32_t f_background = 0;
    TColor f_row_colour = 0;
    TColor f_selected_colour = 0;
    uint32_t f_highlight = 0;
    bool f_shadow = false;
    TColor f_shadow_colour = 0;
    int32_t f_fixed_text_width = 0;
    int32_t f_fixed_row_height = 0;
    int32_t f_fixed_visible_rows = 0;
    TList_Row_Event f_on_select;
    TList_Select_Ex_Event f_on_select_ex;
    TList_Row_Event f_on_double_click;
    TList_Row_Event f_on_right_click;
    TList_Row_Event f_on_click_any;
    TList_Draw_Row_Event f_on_draw_row;
    TList_Mouse_Move_Event f_on_mouse_move;
    TList_Mouse_Down_Event f_on_mouse_down;
    TList_Mouse_Up_Event f_on_mouse_up;
    bool f_wrap = false;
    bool f_show_selection = true;
    bool f_show_hover = true;
    bool f_transparent = false;
    int32_t f_measure_dy = 0;
    int32_t f_text_inset = 4;

    static constexpr int32_t Strip_Width = 26;

private:
    void Append_Row(const std::string& S1, const std::string& S2, int32_t Row_Height,
                    int32_t Line_Height);
    int32_t Strip_Left() const;
    int32_t Row_Texts_Width() {
        return f_fixed_text_width > 0 ? f_fixed_text_width : Get_Text_Width();
    }
    void Place_Thumb(int32_t Y);

    int32_t f_hover_row = 0;
    int32_t f_pressed_row = 0;
    int32_t f_highlighted_row = 0;
    int32_t f_selected_row = 0;
    int32_t f_top_row = 1;
    TString_List f_texts;
    TString_List f_second_texts;
    int32_t f_row_count = 0;
    int32_t f_row_capacity = 0;
    std::vector<int32_t> f_row_heights{0};
    std::vector<int32_t> f_line_heights{0};
    std::vector<bool> f_row_selectable{false};
    std::unique_ptr<TDC_Button> f_button_up, f_button_down, f_scrollbar_thumb;
};
