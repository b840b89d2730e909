/*
 * Defines the global form and what it passes on: messages and lists reach the main display only
 * when one exists, and the time is 0.0 without a timer. The constructor hooks the form's time into
 * the debug log, and the destructor removes that hook before it releases the main display.
 */
#include "media/display/Frm_Main.h"

#include "core/errors/Debug_Log.h"
#include "media/display/HighRes_Clock.h"

std::unique_ptr<TFrm_Main> Frm_Main;

double THighRes_Timer::Time_MS() const {
    return Get_HighRes_Time_MS();
}

TFrm_Main::TFrm_Main() {
    // Buffered debug lines carry the game time while the form exists.
    Set_Game_Time_Source([this] { return Get_Time_MS(); });
}

TFrm_Main::~TFrm_Main() {
    // Removed first, because the hook captures this form and would outlive it.
    Set_Game_Time_Source(nullptr);
    Main_Display.reset();
}

void TFrm_Main::Show_Message(const std::string& Title, const std::string& Text, uint8_t Kind) {
    if (Main_Display) Main_Display->Show_Message_Dialog(Title, Text, Kind, false, false);
}

void TFrm_Main::Show_List(const std::string& Title, const TString_List& Lines) {
    if (Main_Display) Main_Display->Show_List_Dialog(Title, Lines);
}

double TFrm_Main::Get_Time_MS() const {
    return Timer ? Timer->Time_MS() : 0.0;
}
