/*
 * Installs a face that records every call the map compiler makes on it, instead of showing
 * windows. Error windows, open dialogs, status texts, repaint sizes and preview growth go into the
 * owning capture's vectors, and the file dialog answers with Chosen_File. The constructor installs
 * this face and keeps the one it replaced; the destructor puts that one back.
 */
#include "Map_Face_Capture.h"

namespace {
class TCapturing_Face : public TMap_Compiler_Face {
public:
    explicit TCapturing_Face(TMap_Face_Capture& Owner) : Owner(Owner) {}
    void Show_Map_Errors(const TDlg_Map_Error_List& Dialog) override {
        Owner.Error_Windows.push_back(Dialog);
    }
    std::optional<std::string> Choose_Map_File(const TOpen_Map_Dialog& Dialog) override {
        Owner.Open_Dialogs.push_back(Dialog);
        return Owner.Chosen_File;
    }
    void Set_Status(const std::string& Text) override { Owner.Status_Lines.push_back(Text); }
    void Repaint_Preview(const TMap_Preview& Preview) override {
        Owner.Repaints.push_back(Preview.Count);
    }
    void Preview_Grown(const TMap_Preview& Preview, int32_t System) override {
        Owner.Grown.push_back(System);
        if (Owner.Keep_Grown_Previews) Owner.Grown_Previews.push_back(Preview);
    }

private:
    TMap_Face_Capture& Owner;
};
} // namespace

TMap_Face_Capture::TMap_Face_Capture()
    : Previous(Set_Map_Compiler_Face(std::make_unique<TCapturing_Face>(*this))) {}

TMap_Face_Capture::~TMap_Face_Capture() { Set_Map_Compiler_Face(std::move(Previous)); }
