#pragma once
// The map error window: a modal "Errors" dialog of 691 x 713, frame included,
// with the lines of a filled TDlg_Map_Error_List in a read-only memo (no
// wrapping, both scroll bars), and a bottom panel of 81 pixels holding the
// "&Close" button.

#include "Dlg_Map_Error_List.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TQt_Dlg_Map_Error_List_Window : public QDialog {
public:
    explicit TQt_Dlg_Map_Error_List_Window(const TDlg_Map_Error_List& Dialog, QWidget* Parent = nullptr);

    QPlainTextEdit& Memo() const { return *Memo_Edit; }
    QPushButton& Close_Button() const { return *Close; }

    static constexpr int Window_Width = 691;
    static constexpr int Window_Height = 713;
    static constexpr int Panel_Height = 81;

protected:
    // Sizes and centres again once the window's frame is known.
    void showEvent(QShowEvent* Event) override;

private:
    bool Centred = false;
    QPlainTextEdit* Memo_Edit;
    QPushButton* Close;
};
