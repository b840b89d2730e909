#pragma once
// The list window: a borderless, skinned modal window with a title, a
// one-column list of word-wrapped rows, two captioned buttons (choose and
// cancel) and two scroll buttons. This class is the whole window but its
// toolkit: layout, button states, mouse and key handling, scrolling and
// painting onto a TCanvas. A toolkit face (common/media/platform/qt) shows it, feeds
// it the events and closes when Closed() says so.
//
// Without its three bitmaps (missing or unreadable) the window keeps a plain
// look of the same layout, so the lines it carries are still shown.

#include "core/text/Text_Helpers.h"
#include "media/canvas/Canvas.h"
#include "media/images/Bitmap.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum : int32_t { Button_Normal = 0, Button_Hover = 1, Button_Pressed = 2, Button_Disabled = 3 };

struct TDlg_List_Button_Layout {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    // Column of the button's cells in its strip; the cell of state s starts at
    // y = s * Height.
    int32_t Strip_X = 0;
    bool Arrow_Strip = false;
    std::string Caption;
};

enum class TDlg_List_Key { Up, Down, Page_Up, Page_Down, Home, End, Enter, Escape };

class TDlg_List {
public:
    enum : int32_t { Choose_Button = 1, Cancel_Button = 2, Scroll_Up_Button = 3, Scroll_Down_Button = 4 };
    static constexpr int32_t Grid_Left = 24, Grid_Top = 45, Grid_Width = 416, Grid_Height = 298;
    static constexpr int32_t Column_Width = 400, Default_Row_Height = 18;
    static constexpr int32_t Title_Centre_X = 129, Title_Centre_Y = 12;
    // The window's size while it has no background bitmap.
    static constexpr int32_t Plain_Width = 480, Plain_Height = 396;
    static constexpr int32_t List_Font = 2, List_Font_Height = -13, Caption_Font = 3;

    TDlg_List();

    // Loads the background and the two button strips. On success the window
    // takes the background's size and its magenta becomes black; on any
    // failure it keeps (or returns to) the plain look and answers false.
    bool Load_Skin(const std::string& Background_File, const std::string& Close_Buttons_File,
                   const std::string& Arrow_Buttons_File);
    // The same with the files that Path_Settings names; false without Path_Settings.
    bool Load_Skin();
    bool Skinned() const { return Has_Skin; }
    int32_t Client_Width() const;
    int32_t Client_Height() const;

    // Fills the window: the title, one row per line measured on Measure, and
    // the current row (Selected_Row when it is a row, else 0; a negative
    // Selected_Row keeps row 0), scrolled into view.
    void Show_List(TCanvas& Measure, const TString_List& Lines, const std::string& Title,
                   int32_t Selected_Row);

    void Paint(TCanvas& Canvas) const;

    // Mouse and keys; each answers true when the window must be painted again.
    bool Mouse_Down(int32_t X, int32_t Y);
    bool Mouse_Move(int32_t X, int32_t Y);
    bool Mouse_Up(int32_t X, int32_t Y);
    // Steps > 0 scrolls toward the first row, < 0 toward the last.
    bool Mouse_Wheel(int32_t Steps);
    bool Key_Press(TDlg_List_Key Key);

    // 1 choose, 2 cancel (both close), 3 scroll up, 4 scroll down (each only
    // while its button is not disabled).
    void Button_Clicked(int32_t Button);
    void Update_Scroll_Buttons();
    // Buttons 1..4; anything else raises ERange_Error.
    TDlg_List_Button_Layout Get_Button_Layout(int32_t Button) const;
    int32_t Button_State(int32_t Button) const;

    // Height of Text wrapped at word breaks (and inside words too long for a
    // line) into Rect's width; with Draw, the lines that fit above Rect's
    // bottom are drawn. Never less than one line.
    static int32_t Draw_Wrapped_Text(TCanvas& Canvas, const std::string& Text, bool Draw,
                                     const TRect& Rect);

    bool Closed() const { return Is_Closed; }
    // After closing: the chosen row (0-based) and its line, or -1 and empty.
    int32_t Chosen_Row() const { return Chosen_Row_Index; }
    const std::string& Chosen_Text() const { return Chosen_Line; }

    const TString_List& List_Lines() const { return Lines_Shown; }
    const std::string& List_Title() const { return Title_Shown; }
    int32_t Row_Count() const { return static_cast<int32_t>(Row_Heights.size()); }
    int32_t Row_Height(int32_t Row) const;
    int32_t Top_Row() const { return Top; }
    // The current (selected) row; -1 while there are no rows.
    int32_t Row() const { return Row_Count() > 0 ? Current : -1; }
    // Rows wholly inside the grid from the top row on; at least 1 while a row is there.
    int32_t Visible_Row_Count() const;
    // The row whose cell holds the point, or -1.
    int32_t Row_At(int32_t X, int32_t Y) const;

private:
    static bool Inside(const TDlg_List_Button_Layout& B, int32_t X, int32_t Y);
    void Set_Row(int32_t Row);
    void Close_With(int32_t Row);
    void Paint_Plain_Background(TCanvas& Canvas) const;
    void Paint_Rows(TCanvas& Canvas) const;
    void Draw_Button_Image(TCanvas& Canvas, int32_t Button) const;

    bool Has_Skin = false;
    TBitmap Background_Bitmap;
    TBitmap Close_Buttons_Bitmap;
    TBitmap Arrow_Buttons_Bitmap;
    std::array<int32_t, 5> States{}; // 1..4
    std::string Chosen_Line;
    int32_t Chosen_Row_Index = -1;
    bool Is_Closed = false;
    TString_List Lines_Shown;
    std::string Title_Shown;
    std::vector<int32_t> Row_Heights;
    int32_t Top = 0;
    int32_t Current = 0;
};
