/*
 * Builds the modal error dialog from a filled TDlg_Map_Error_List. Its caption becomes the title,
 * and its lines fill the read-only memo above a fixed-height button panel. The constructor sizes
 * and centres the dialog, and showEvent repeats this once, on the first show only.
 */
#include "Qt_Dlg_Map_Error_List_Window.h"

#include "Qt_Window_Placement.h"
#include "media/platform/qt/Qt_Canvas.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TQt_Dlg_Map_Error_List_Window::TQt_Dlg_Map_Error_List_Window(const TDlg_Map_Error_List& Dialog,
                                                             QWidget* Parent)
    : QDialog(Parent) {
    setWindowTitle(To_QString(Dialog.Caption));
    setFont(Window_Font());
    setModal(true);

    Memo_Edit = new QPlainTextEdit(this);
    Memo_Edit->setReadOnly(true);
    Memo_Edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_Edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(Dialog.Memo.size()));
    for (const std::string& line : Dialog.Memo) lines.push_back(To_QString(line));
    // Joining with newlines, rather than ending each line with one, keeps the memo from finishing
    // on an empty last line.
    Memo_Edit->setPlainText(lines.join(QLatin1Char('\n')));

    auto* panel = new QWidget(this);
    panel->setFixedHeight(Panel_Height);
    Close = new QPushButton(QStringLiteral("&Close"), panel);
    // The panel has no layout of its own, so the button keeps this fixed position inside the
    // 81-pixel panel.
    Close->setGeometry(292, 16, 129, 49);
    Close->setDefault(true);
    // Pressing Close accepts the dialog, which ends its modal run.
    connect(Close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    // With no margins or spacing, the memo and the panel together fill the whole client area.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Memo_Edit);
    layout->addWidget(panel);

    Set_Outer_Size(*this, QSize(Window_Width, Window_Height));
    Centre_On_Screen(*this);
}

void TQt_Dlg_Map_Error_List_Window::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // The Centred flag keeps later shows from moving a window the user may have placed.
    if (Centred) return;
    Centred = true;
    Set_Outer_Size(*this, QSize(Window_Width, Window_Height));
    Centre_On_Screen(*this);
}
