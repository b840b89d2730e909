/*
 * Sends the compiler's dialogs, status and preview to the main window when the face was given one,
 * and falls back otherwise. The two dialog methods test for a running QApplication and use the
 * report face's error list or answer no file; the status falls back to the report face when there
 * is no window, and the preview calls do nothing without one. Window is only borrowed, never
 * owned.
 */
#include "Qt_Map_Compiler_Face.h"

#include "Qt_Dlg_Map_Error_List_Window.h"
#include "Qt_File_Filter.h"
#include "Qt_Frm_Map_Window.h"
#include "media/platform/qt/Qt_Canvas.h"

#include <QApplication>
#include <QFileDialog>

void TQt_Map_Compiler_Face::Show_Map_Errors(const TDlg_Map_Error_List& Dialog) {
    // No widget can be made without a QApplication, so the error list goes to the report face
    // instead.
    if (!QApplication::instance()) {
        TReport_Face().Show_Map_Errors(Dialog);
        return;
    }
    // Runs a modal loop parented to Window, which may be null.
    TQt_Dlg_Map_Error_List_Window window(Dialog, Window);
    window.exec();
}

std::optional<std::string> TQt_Map_Compiler_Face::Choose_Map_File(const TOpen_Map_Dialog& Dialog) {
    if (!QApplication::instance()) return std::nullopt;
    QFileDialog dialog(Window, QStringLiteral("Open"), To_QString(Dialog.Initial_Folder),
                       Qt_File_Filter(Dialog.Filter));
    // Qt's own dialog looks the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile lets a name that does not exist come back; the press reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(To_QString(Dialog.Default_Extension));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return files.front().toStdString();
}

void TQt_Map_Compiler_Face::Set_Status(const std::string& Text) {
    if (Window == nullptr) {
        TReport_Face().Set_Status(Text);
        return;
    }
    Window->Set_Status(Text);
}

void TQt_Map_Compiler_Face::Repaint_Preview(const TMap_Preview& Preview) {
    if (Window != nullptr) Window->Preview_Box().Show_Preview(Preview);
}

// The system number is unused: pacing is left to Offer_Preview.
void TQt_Map_Compiler_Face::Preview_Grown(const TMap_Preview& Preview, int32_t) {
    if (Window != nullptr) Window->Preview_Box().Offer_Preview(Preview);
}
