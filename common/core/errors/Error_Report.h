#pragma once
// How data-file errors and single messages reach the user. The core only
// composes the lines; a presenter shows them. The default presenter writes to
// standard error, so nothing ever blocks without a display; the program
// installs a window presenter when a display exists.

#include "core/text/Text_Helpers.h"

#include <memory>
#include <string>

class TUser_Report {
public:
    virtual ~TUser_Report() = default;
    // A modal list of lines under a title; returns when the user closed it.
    virtual void Show_List(const TString_List& Lines, const std::string& Title) = 0;
    // A modal message with a title; returns when the user closed it.
    virtual void Show_Message(const std::string& Title, const std::string& Text) = 0;
};

// Writes lists and messages to standard error.
class TStandard_Error_Report : public TUser_Report {
public:
    void Show_List(const TString_List& Lines, const std::string& Title) override;
    void Show_Message(const std::string& Title, const std::string& Text) override;
};

// The presenter in use; never null (standard error until one is installed).
TUser_Report& User_Report();
// Installs Report (null returns to standard error); returns the previous one.
std::unique_ptr<TUser_Report> Set_User_Report(std::unique_ptr<TUser_Report> Report);

// The lines of a data file's error list: Title, text (213, 1) + " " + file,
// a rule of 25 '-', then the errors.
TString_List Data_File_Error_Lines(const TString_List& Errors, const std::string& Title,
                                   const std::string& File_Name);
// Shows that list under the window title text (213, 2).
void Show_Data_File_Errors(const TString_List& Errors, const std::string& Title,
                           const std::string& File_Name);
// Title text (213, 3), text text (213, 4) + " " + File_Name.
void Show_File_Error_Message(const std::string& File_Name);
void Show_Game_Message(const std::string& Title, const std::string& Text);
