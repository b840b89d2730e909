/*
 * Holds the one installed face in a function-local static that starts as a TReport_Face, so
 * Map_Compiler_Face always has an object to return. Set_Map_Compiler_Face swaps a new face in and
 * hands the old one back to the caller.
 */
#include "Map_Compiler_Face.h"

#include "core/errors/Error_Report.h"

#include <iostream>

namespace {
std::unique_ptr<TMap_Compiler_Face>& Current_Face() {
    static std::unique_ptr<TMap_Compiler_Face> face = std::make_unique<TReport_Face>();
    return face;
}
} // namespace

void TReport_Face::Show_Map_Errors(const TDlg_Map_Error_List& Dialog) {
    User_Report().Show_List(Dialog.Memo, Dialog.Caption);
}

std::optional<std::string> TReport_Face::Choose_Map_File(const TOpen_Map_Dialog&) {
    return std::nullopt;
}

void TReport_Face::Set_Status(const std::string& Text) {
    if (!Text.empty()) std::cerr << Text << '\n';
}

void TReport_Face::Repaint_Preview(const TMap_Preview&) {}

void TReport_Face::Preview_Grown(const TMap_Preview&, int32_t) {}

TMap_Compiler_Face& Map_Compiler_Face() { return *Current_Face(); }

std::unique_ptr<TMap_Compiler_Face> Set_Map_Compiler_Face(std::unique_ptr<TMap_Compiler_Face> Face) {
    if (!Face) Face = std::make_unique<TReport_Face>();
    // After the swap, Face holds the previous face. Returning it lets a caller such as a test put
    // it back later.
    std::swap(Face, Current_Face());
    return Face;
}
