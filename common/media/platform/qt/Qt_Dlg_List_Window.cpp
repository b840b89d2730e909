/*
 * Adapts a TDlg_List to a Qt dialog. Each paint renders the list afresh through a TQt_Canvas into
 * an off-screen image. Each mouse, wheel and key handler forwards its input to the list and passes
 * the list's repaint answer to Changed. Changed schedules a repaint and, once the list reports
 * itself closed, ends the modal loop, accepting when a row was chosen. Closing through Qt's reject
 * first tells an open list that its cancel button was clicked, so the list and the dialog end in
 * the same state.
 */
#include "media/platform/qt/Qt_Dlg_List_Window.h"

#include "media/platform/qt/Qt_Canvas.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include <optional>

TQt_Dlg_List_Window::TQt_Dlg_List_Window(TDlg_List& Dialog, QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::FramelessWindowHint), Dialog(Dialog) {
    setModal(true);
    // The size is fixed to the list's client size because Render paints exactly that many pixels
    // and paintEvent draws them at the origin without scaling.
    setFixedSize(Dialog.Client_Width(), Dialog.Client_Height());
    setMouseTracking(true);
    // The rendered image covers every pixel, so Qt need not clear the background before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(To_QString(Dialog.List_Title()));
}

QImage TQt_Dlg_List_Window::Render() const {
    QImage image(Dialog.Client_Width(), Dialog.Client_Height(), QImage::Format_RGB32);
    // A fresh QImage holds undefined pixels, so it is filled black first; anything the list leaves
    // unpainted then shows black.
    image.fill(Qt::black);
    TQt_Canvas canvas(image);
    Dialog.Paint(canvas);
    return image;
}

void TQt_Dlg_List_Window::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Render());
}

void TQt_Dlg_List_Window::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // Centres the dialog on its own screen, or on the primary screen when it has none yet; with
    // neither, the window stays where Qt placed it.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TQt_Dlg_List_Window::Changed(bool Repaint) {
    if (Repaint) update();
    // A row of 0 or more ends as Accepted and a negative row as Rejected; the visibility check
    // keeps done from running on a dialog that is not shown.
    if (Dialog.Closed() && isVisible()) done(Dialog.Chosen_Row() >= 0 ? Accepted : Rejected);
}

void TQt_Dlg_List_Window::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) return;
    const QPoint p = Event->position().toPoint();
    Changed(Dialog.Mouse_Down(p.x(), p.y()));
}

void TQt_Dlg_List_Window::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint p = Event->position().toPoint();
    Changed(Dialog.Mouse_Move(p.x(), p.y()));
}

void TQt_Dlg_List_Window::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) return;
    const QPoint p = Event->position().toPoint();
    Changed(Dialog.Mouse_Up(p.x(), p.y()));
}

void TQt_Dlg_List_Window::leaveEvent(QEvent*) {
    // Nothing stays lit once the mouse has left the window.
    Changed(Dialog.Mouse_Move(-1, -1));
}

void TQt_Dlg_List_Window::wheelEvent(QWheelEvent* Event) {
    // One wheel notch is 120 angleDelta units, so the list receives whole notches: 240 gives 2,
    // -120 gives -1, and a smooth-scroll delta under 120 gives 0.
    Changed(Dialog.Mouse_Wheel(Event->angleDelta().y() / 120));
}

void TQt_Dlg_List_Window::keyPressEvent(QKeyEvent* Event) {
    std::optional<TDlg_List_Key> key;
    switch (Event->key()) {
    case Qt::Key_Up: key = TDlg_List_Key::Up; break;
    case Qt::Key_Down: key = TDlg_List_Key::Down; break;
    case Qt::Key_PageUp: key = TDlg_List_Key::Page_Up; break;
    case Qt::Key_PageDown: key = TDlg_List_Key::Page_Down; break;
    case Qt::Key_Home: key = TDlg_List_Key::Home; break;
    case Qt::Key_End: key = TDlg_List_Key::End; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: key = TDlg_List_Key::Enter; break;
    case Qt::Key_Escape: key = TDlg_List_Key::Escape; break;
    // Keys the list does not use go to QDialog's own handling, and the list is not told of them.
    default: QDialog::keyPressEvent(Event); return;
    }
    Changed(Dialog.Key_Press(*key));
}

void TQt_Dlg_List_Window::reject() {
    // The guard keeps a list that already closed itself from also receiving a cancel; either way
    // the dialog ends rejected.
    if (!Dialog.Closed()) Dialog.Button_Clicked(TDlg_List::Cancel_Button);
    QDialog::reject();
}
