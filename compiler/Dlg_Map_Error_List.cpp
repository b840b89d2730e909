/*
 * Builds the text of the map error window and hands it to the installed compiler face.
 * Show_Map_Errors makes a fresh dialog for each call, lets Fill compose its memo, then waits in
 * the face until the window is done.
 */
#include "Dlg_Map_Error_List.h"

#include "Map_Compiler_Face.h"
#include "core/text_table/Datafile_Main_Strings.h"

void TDlg_Map_Error_List::Fill(const TString_List& Errors, const std::string& Title,
                               const std::string& File_Name) {
    Memo.clear();
    // Room for the four heading lines plus one line per error.
    Memo.reserve(Errors.size() + 4);
    Memo.push_back(Title);
    Memo.push_back(std::string(58, '='));
    Memo.push_back(Replace_Text(Main_Text(310, 14), Main_Text(121, 21), File_Name));
    Memo.emplace_back();
    Memo.insert(Memo.end(), Errors.begin(), Errors.end());
}

void Show_Map_Errors(const TString_List& Errors, const std::string& Title,
                     const std::string& File_Name) {
    TDlg_Map_Error_List dialog;
    dialog.Fill(Errors, Title, File_Name);
    Map_Compiler_Face().Show_Map_Errors(dialog);
}
