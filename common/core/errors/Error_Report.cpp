/*
 * Routes data-file error lists and single messages to the presenter in use, which by default
 * prints them to standard error, with the title first when it is not empty. Building the lines is
 * kept apart from showing them: Data_File_Error_Lines composes the list and Show_Data_File_Errors
 * hands it to User_Report, so any installed presenter gets the same lines.
 */
#include "core/errors/Error_Report.h"

#include "core/text_table/Datafile_Main_Strings.h"

#include <iostream>

namespace {
// A function-local static is created on the first call, so a presenter exists even when reporting
// happens before one is installed.
std::unique_ptr<TUser_Report>& Current_Report() {
    static std::unique_ptr<TUser_Report> report = std::make_unique<TStandard_Error_Report>();
    return report;
}
} // namespace

void TStandard_Error_Report::Show_List(const TString_List& Lines, const std::string& Title) {
    if (!Title.empty()) std::cerr << Title << '\n';
    for (const std::string& line : Lines) std::cerr << line << '\n';
    std::cerr.flush();
}

void TStandard_Error_Report::Show_Message(const std::string& Title, const std::string& Text) {
    if (!Title.empty()) std::cerr << Title << ": ";
    std::cerr << Text << '\n';
    std::cerr.flush();
}

TUser_Report& User_Report() { return *Current_Report(); }

std::unique_ptr<TUser_Report> Set_User_Report(std::unique_ptr<TUser_Report> Report) {
    // A null argument becomes a fresh standard-error presenter, so the slot never holds null; the
    // caller can reinstall the returned presenter to restore it.
    if (!Report) Report = std::make_unique<TStandard_Error_Report>();
    std::swap(Report, Current_Report());
    return Report;
}

TString_List Data_File_Error_Lines(const TString_List& Errors, const std::string& Title,
                                   const std::string& File_Name) {
    TString_List lines;
    lines.reserve(Errors.size() + 3);
    lines.push_back(Title);
    lines.push_back(Main_Text(213, 1) + " " + File_Name);
    lines.push_back(std::string(25, '-'));
    lines.insert(lines.end(), Errors.begin(), Errors.end());
    return lines;
}

void Show_Data_File_Errors(const TString_List& Errors, const std::string& Title,
                           const std::string& File_Name) {
    User_Report().Show_List(Data_File_Error_Lines(Errors, Title, File_Name), Main_Text(213, 2));
}

void Show_File_Error_Message(const std::string& File_Name) {
    User_Report().Show_Message(Main_Text(213, 3), Main_Text(213, 4) + " " + File_Name);
}

void Show_Game_Message(const std::string& Title, const std::string& Text) {
    User_Report().Show_Message(Title, Text);
}
