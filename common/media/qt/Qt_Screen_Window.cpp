/*
 * Shows the game's screen surface in a widget and passes key and mouse events to Input by scan
 * code and button number. Present copies the surface into an RGB32 image, and each paint draws
 * that image at the origin over black. Key codes are looked up from the Qt symbol and the
 * modifiers, and auto-repeats are skipped so that a held key counts once.
 */
#include "Qt_Screen_Window.h"

#include "Qt_Key_Codes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
// Buttons in the order of the mouse state: left, right, middle, fourth.
int Button_Number(Qt::MouseButton Button) {
    switch (Button) {
    case Qt::LeftButton: return 0;
    case Qt::RightButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::BackButton: return 3;
    default: return -1;
    }
}
} // namespace

TQt_Screen_Window::TQt_Screen_Window(QWidget* Parent) : QWidget(Parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("Starhold"));
}

void TQt_Screen_Window::Present(const TSurface_Pixels& Screen) {
    const auto w = static_cast<int>(Screen.Width), h = static_cast<int>(Screen.Height);
    // The image is reallocated only when the surface size changes; otherwise its pixels are
    // overwritten in place.
    if (Screen_Image.width() != w || Screen_Image.height() != h) Screen_Image = QImage(w, h, QImage::Format_RGB32);
    const std::vector<TRgba> rgba = Read_Surface_Rgba(Screen);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(Screen_Image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The RGBA buffer is row-major with one entry per pixel and no pitch; x = 3, y = 2 on
            // a 640-wide surface reads entry 1283. Alpha is dropped because RGB32 is opaque.
            const TRgba& p = rgba[static_cast<size_t>(y) * Screen.Width + static_cast<size_t>(x)];
            line[x] = qRgb(p.Red, p.Green, p.Blue);
        }
    }
    update();
}

TRect TQt_Screen_Window::Bounds() const {
    const QRect g = geometry();
    // The right and bottom edges are left plus width and top plus height; a 640x480 window at (10,
    // 20) gives {10, 20, 650, 500}.
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void TQt_Screen_Window::Set_Bounds(const TRect& B) { setGeometry(B.Left, B.Top, B.Right - B.Left, B.Bottom - B.Top); }

void TQt_Screen_Window::Set_Full_Screen(bool Full_Screen) {
    if (Full_Screen)
        showFullScreen();
    else
        showNormal();
}

void TQt_Screen_Window::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The black fill covers any area beyond the image when the window is larger than the surface.
    painter.fillRect(rect(), Qt::black);
    if (!Screen_Image.isNull()) painter.drawImage(0, 0, Screen_Image);
}

void TQt_Screen_Window::keyPressEvent(QKeyEvent* Event) {
    // The code comes from the symbol and the modifiers held at this event; a key with no code is
    // passed on as 0.
    if (!Event->isAutoRepeat()) Input->Key_Event(Scan_Code_Of_Key(Event->key(), Event->modifiers()), true);
}

void TQt_Screen_Window::keyReleaseEvent(QKeyEvent* Event) {
    if (!Event->isAutoRepeat()) Input->Key_Event(Scan_Code_Of_Key(Event->key(), Event->modifiers()), false);
}

void TQt_Screen_Window::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint p = Event->position().toPoint();
    Input->Mouse_Move(p.x(), p.y());
}

void TQt_Screen_Window::mousePressEvent(QMouseEvent* Event) {
    // Buttons other than the four give -1 and are ignored.
    if (const int b = Button_Number(Event->button()); b >= 0) Input->Mouse_Button(static_cast<uint8_t>(b), true);
}

void TQt_Screen_Window::mouseReleaseEvent(QMouseEvent* Event) {
    if (const int b = Button_Number(Event->button()); b >= 0) Input->Mouse_Button(static_cast<uint8_t>(b), false);
}

// The raw angleDelta is passed on, 120 per wheel notch.
void TQt_Screen_Window::wheelEvent(QWheelEvent* Event) { Input->Mouse_Wheel(Event->angleDelta().y()); }

void TQt_Screen_Window::focusOutEvent(QFocusEvent* Event) {
    // The input system is told before the base focus handling runs.
    Input->Focus_Lost();
    QWidget::focusOutEvent(Event);
}
