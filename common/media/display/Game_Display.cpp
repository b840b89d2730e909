/*
 * Builds and tears down the game display and sends user reports to it. Construction starts the
 * manager and then makes the display object, the form and its timer. It installs the report next
 * and only then creates the main display, sized to the whole screen. Destruction runs in reverse:
 * it restores the previous report, then releases the form and the display object, and finally
 * stops the manager. While no form exists, reports fall back to the standard error report.
 */
#include "media/display/Game_Display.h"

#include "media/display/Display_Object.h"

void TGame_Display_Report::Show_List(const TString_List& Lines, const std::string& Title) {
    if (Frm_Main)
        Frm_Main->Show_List(Title, Lines);
    else
        TStandard_Error_Report().Show_List(Lines, Title);
}

void TGame_Display_Report::Show_Message(const std::string& Title, const std::string& Text) {
    if (Frm_Main)
        Frm_Main->Show_Message(Title, Text, 1);
    else
        TStandard_Error_Report().Show_Message(Title, Text);
}

TGame_Display::TGame_Display(const TDisplay_Platform& Platform, const TDisplay_Mode& Mode) {
    Manager.Start(Platform, Mode);
    Display_Object = std::make_unique<TDisplay_Object>(Manager, &Form);
    Frm_Main = std::make_unique<TFrm_Main>();
    Frm_Main->Timer = std::make_unique<THighRes_Timer>();
    // The previous report is kept so that the destructor can put it back.
    Previous_Report = Set_User_Report(std::make_unique<TGame_Display_Report>());
    // A sheet that is missing is reported through the dialogs, so the
    // report is in place first.
    Frm_Main->Main_Display = std::make_unique<TDC_Main>(&Manager, nullptr);
    TDC_Main& main = *Frm_Main->Main_Display;
    main.Set_Bounds("TDC_Main", 0, 0, Manager.ScreenWidth, Manager.ScreenHeight, false);
    main.Set_Visible(true);
    Display_Object->Load_Button_Images();
}

TGame_Display::~TGame_Display() {
    // Restored before the form goes, so that no report reaches a form that no longer exists.
    Set_User_Report(std::move(Previous_Report));
    Frm_Main.reset();
    Display_Object.reset();
    Manager.StopAll();
}
