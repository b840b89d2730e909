#pragma once
// What the map compiler's windows do, as one seam: the compile driver and the
// command-line run call these and never a window toolkit, so they run (and
// are tested) without a display. The default face writes to standard error;
// the program installs a window face when a display exists.

#include "Dlg_Map_Error_List.h"
#include "Map_Preview.h"

#include <memory>
#include <optional>
#include <string>

// What the file-open dialog is set up with before each use.
struct TOpen_Map_Dialog {
    std::string Initial_Folder;
    std::string Default_Extension;
    // Description and pattern pairs separated by '|' ("Maps (*.txt)|*.txt").
    std::string Filter;
};

class TMap_Compiler_Face {
public:
    virtual ~TMap_Compiler_Face() = default;
    // Shows the map error window modally; returns when it has been closed.
    virtual void Show_Map_Errors(const TDlg_Map_Error_List& Dialog) = 0;
    // The chosen file, or nothing when the user cancelled.
    virtual std::optional<std::string> Choose_Map_File(const TOpen_Map_Dialog& Dialog) = 0;
    virtual void Set_Status(const std::string& Text) = 0;
    // Draws the preview now (not later from a queued paint).
    virtual void Repaint_Preview(const TMap_Preview& Preview) = 0;
    // System has just been built into Preview (whose other systems stand as
    // they were). The face may draw now or leave it to a later call: once
    // per frame of the display is enough, as a Repaint_Preview follows the
    // last system.
    virtual void Preview_Grown(const TMap_Preview& Preview, int32_t System) = 0;
};

// The face of the command-line program: the map error window goes through
// the installed user report (a window where a display exists, standard error
// otherwise), no file is ever chosen, the status line goes to standard error.
class TReport_Face : public TMap_Compiler_Face {
public:
    void Show_Map_Errors(const TDlg_Map_Error_List& Dialog) override;
    std::optional<std::string> Choose_Map_File(const TOpen_Map_Dialog& Dialog) override;
    void Set_Status(const std::string& Text) override;
    void Repaint_Preview(const TMap_Preview& Preview) override;
    void Preview_Grown(const TMap_Preview& Preview, int32_t System) override;
};

// The face in use; never null (TReport_Face until one is installed).
TMap_Compiler_Face& Map_Compiler_Face();
// Installs Face (null returns to standard error); returns the previous one.
std::unique_ptr<TMap_Compiler_Face> Set_Map_Compiler_Face(std::unique_ptr<TMap_Compiler_Face> Face);
