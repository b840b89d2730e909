/*
 * Builds the fixed-size main window: a 600 x 600 preview box, a plain-text status label below it,
 * and the load button, together with the Qt compiler face it owns. A press of the button runs
 * Frm.btn_loadClick synchronously. Any std::exception that escapes is shown in a critical message
 * box carrying the window's title.
 */
#include "Qt_Frm_Map_Window.h"

#include "Qt_Window_Placement.h"
#include "media/platform/qt/Qt_Canvas.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <exception>

TQt_Frm_Map_Window::TQt_Frm_Map_Window(QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Preview(new TQt_Map_Preview_Box(this)), Status(new QLabel(this)),
      Load(new QPushButton(QStringLiteral("&Load && Compile Map"), this)),
      Face(std::make_unique<TQt_Map_Compiler_Face>(this)) {
    setWindowTitle(QStringLiteral("Starhold - Map Compiler"));
    setFont(Window_Font());
    // A fixed size together with the fixed-size window hint keeps the window from being resized.
    setFixedSize(Client_Width, Client_Height);

    Preview->setGeometry(4, 4, 600, 600);
    Status->setGeometry(4, 612, 601, 29);
    Status->setWordWrap(true);
    Status->setTextFormat(Qt::PlainText);
    Status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Load->setGeometry(232, 648, 149, 49);
    connect(Load, &QPushButton::clicked, this, [this] { Load_And_Compile(); });

    Centre_On_Screen(*this);
}

void TQt_Frm_Map_Window::Load_And_Compile() {
    try {
        Frm.btn_loadClick();
    } catch (const std::exception& e) {
        // Catching here stops the exception from leaving through Qt's signal dispatch.
        QMessageBox::critical(this, windowTitle(), To_QString(e.what()));
    }
}

void TQt_Frm_Map_Window::Set_Status(const std::string& Text) {
    Status->setText(To_QString(Text));
    // The press runs to its end without returning to the event loop.
    Status->repaint();
}

void TQt_Frm_Map_Window::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // Centring again on the first show uses the frame size, which is known only then. Later shows
    // leave the window where it is.
    if (Centred) return;
    Centred = true;
    Centre_On_Screen(*this);
}
