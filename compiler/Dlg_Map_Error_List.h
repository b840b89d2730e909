#pragma once
// The map error window without its toolkit: what it shows. A window face
// (Map_Compiler_Face.h) puts the caption and the memo lines on screen.

#include "core/text/Text_Helpers.h"

#include <string>

class TDlg_Map_Error_List {
public:
    std::string Caption = "Errors";
    TString_List Memo;

    // Memo := Title; a rule of 58 '='; text (310, 14) naming File_Name; an
    // empty line; then every line of Errors in order.
    void Fill(const TString_List& Errors, const std::string& Title, const std::string& File_Name);
};

// Fills a map error window and shows it through the installed face; returns
// when the user has closed it (at once when no display exists).
void Show_Map_Errors(const TString_List& Errors, const std::string& Title,
                     const std::string& File_Name);
