#pragma once
// The game's main form as the rest of the game code reaches it: messages
// and lists go to its main display, and the game time comes from its
// high-resolution timer. Frm_Main exists only while the game display is up.

#include "core/text/Text_Helpers.h"
#include "media/display/DC_Main.h"

#include <memory>
#include <string>

// The form's clock: milliseconds of the high-resolution counter.
class THighRes_Timer {
public:
    double Time_MS() const;
};

class TFrm_Main {
public:
    TFrm_Main();
    ~TFrm_Main();
    TFrm_Main(const TFrm_Main&) = delete;
    TFrm_Main& operator=(const TFrm_Main&) = delete;

    // Nothing without a main display.
    void Show_Message(const std::string& Title, const std::string& Text, uint8_t Kind);
    void Show_List(const std::string& Title, const TString_List& Lines);
    // 0.0 without a timer.
    double Get_Time_MS() const;

    std::unique_ptr<TDC_Main> Main_Display;
    std::unique_ptr<THighRes_Timer> Timer;
};

extern std::unique_ptr<TFrm_Main> Frm_Main;
