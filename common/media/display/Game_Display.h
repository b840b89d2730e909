#pragma once
// The game's display put together: the DirectX manager started on the given
// devices, the display object with its button sheets, the main form with its
// timer and main display, and the error report routed to the main display's
// dialogs. All of it goes again, and the report returns to what it was,
// when the object goes.

#include "core/errors/Error_Report.h"
#include "media/display/Frm_Main.h"
#include "media/manager/XDX.h"

#include <memory>

// Lists and messages of the game code as dialogs of the main display; they
// do not block: the dialog stays up until the user closes it.
class TGame_Display_Report : public TUser_Report {
public:
    void Show_List(const TString_List& Lines, const std::string& Title) override;
    void Show_Message(const std::string& Title, const std::string& Text) override;
};

class TGame_Display {
public:
    // Raises what the manager's start-up raises; nothing is left installed then.
    TGame_Display(const TDisplay_Platform& Platform, const TDisplay_Mode& Mode);
    ~TGame_Display();
    TGame_Display(const TGame_Display&) = delete;
    TGame_Display& operator=(const TGame_Display&) = delete;

    TDC_Main& Main() { return *Frm_Main->Main_Display; }
    TXDirectX& DX() { return Manager; }

private:
    TComponent_Owner Form;
    TXDirectX Manager{&Form};
    std::unique_ptr<TUser_Report> Previous_Report;
};
