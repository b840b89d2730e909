#pragma once
// The map compiler's windows behind its face: the map error window opens as
// the modal "Errors" window, the file-open dialog is Qt's own, and the status
// line and the preview are those of the main window when one is shown. With
// no main window (the command-line run) the status goes to standard error.

#include "Map_Compiler_Face.h"

class TQt_Frm_Map_Window;

class TQt_Map_Compiler_Face : public TMap_Compiler_Face {
public:
    // Window may be null; it must outlive the face otherwise.
    explicit TQt_Map_Compiler_Face(TQt_Frm_Map_Window* Window = nullptr) : Window(Window) {}

    void Show_Map_Errors(const TDlg_Map_Error_List& Dialog) override;
    // Qt's own dialog (the same on every desktop), in the program's folder,
    // naming an existing file or not: a missing one is reported by the press.
    std::optional<std::string> Choose_Map_File(const TOpen_Map_Dialog& Dialog) override;
    void Set_Status(const std::string& Text) override;
    void Repaint_Preview(const TMap_Preview& Preview) override;
    // Drawn at the screen's frame rate, not once per system.
    void Preview_Grown(const TMap_Preview& Preview, int32_t System) override;

private:
    TQt_Frm_Map_Window* Window;
};

// Installs Face for its lifetime and puts the previous face back at the end.
class TMap_Compiler_Face_Session {
public:
    explicit TMap_Compiler_Face_Session(std::unique_ptr<TMap_Compiler_Face> Face)
        : Previous(Set_Map_Compiler_Face(std::move(Face))) {}
    ~TMap_Compiler_Face_Session() { Set_Map_Compiler_Face(std::move(Previous)); }
    TMap_Compiler_Face_Session(const TMap_Compiler_Face_Session&) = delete;
    TMap_Compiler_Face_Session& operator=(const TMap_Compiler_Face_Session&) = delete;

private:
    std::unique_ptr<TMap_Compiler_Face> Previous;
};
