#pragma once
// The Qt window of the list window: a frameless modal dialog of the list's
// size that paints TDlg_List into an off-screen image and hands it the mouse,
// wheel and keys. It closes itself when the list says it is closed; closing it
// any other way counts as cancelling.

#include "media/display/Dlg_List.h"

#include <QDialog>
#include <QImage>

class TQt_Dlg_List_Window : public QDialog {
public:
    // Dialog must be filled already and outlive the window.
    explicit TQt_Dlg_List_Window(TDlg_List& Dialog, QWidget* Parent = nullptr);

    // The window's look as it would be painted now.
    QImage Render() const;

    void reject() override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    // Repaints after a change and closes once the list is closed.
    void Changed(bool Repaint);

    TDlg_List& Dialog;
};
