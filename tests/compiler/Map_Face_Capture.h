#pragma once
// Records what the map compiler's windows would show, for the tests of the
// compile driver; installed for the object's lifetime.

#include "Map_Compiler_Face.h"

#include <optional>
#include <string>
#include <vector>

class TMap_Face_Capture {
public:
    TMap_Face_Capture();
    ~TMap_Face_Capture();
    TMap_Face_Capture(const TMap_Face_Capture&) = delete;
    TMap_Face_Capture& operator=(const TMap_Face_Capture&) = delete;

    std::vector<TDlg_Map_Error_List> Error_Windows;
    std::vector<TOpen_Map_Dialog> Open_Dialogs;
    // What the file dialog answers (nothing: the user cancels).
    std::optional<std::string> Chosen_File;
    std::vector<std::string> Status_Lines;
    // Number of systems in the preview at each repaint.
    std::vector<int32_t> Repaints;
    // The system built at each growth of the preview, and when asked for,
    // the preview as it stood then.
    std::vector<int32_t> Grown;
    bool Keep_Grown_Previews = false;
    std::vector<TMap_Preview> Grown_Previews;

private:
    std::unique_ptr<TMap_Compiler_Face> Previous;
};
