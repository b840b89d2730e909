#pragma once
// Error lists and messages in windows: Show_List opens the list window,
// Show_Message a plain modal message window with the title and the text (the
// game's own message display never exists in the map compiler).

#include "core/errors/Error_Report.h"

#include <QApplication>

#include <memory>

class TQt_User_Report : public TUser_Report {
public:
    // Both need a running QApplication; without one they write to standard
    // error instead.
    void Show_List(const TString_List& Lines, const std::string& Title) override;
    void Show_Message(const std::string& Title, const std::string& Text) override;
};

// True when a window can be shown: a display server accepts a connection
// (see Display_Probe.h).
bool Display_Exists();

// For the program's lifetime: when a Qt application runs or a display
// exists, starts the Qt application (unless one runs) on the platform that was found usable and
// installs TQt_User_Report; otherwise changes nothing. Restores the previous
// presenter when it ends.
class TWindow_Report_Session {
public:
    TWindow_Report_Session(int& Argc, char** Argv);
    ~TWindow_Report_Session();
    TWindow_Report_Session(const TWindow_Report_Session&) = delete;
    TWindow_Report_Session& operator=(const TWindow_Report_Session&) = delete;

    bool Active() const { return Installed; }

private:
    std::unique_ptr<QApplication> Application;
    std::unique_ptr<TUser_Report> Previous;
    bool Installed = false;
};
