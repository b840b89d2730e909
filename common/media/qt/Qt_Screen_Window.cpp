#include "Qt_Screen_Window.h"

#include <QPainter>

TQt_Screen_Window::TQt_Screen_Window(QWidget* Parent) : QWidget(Parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Starhold"));
}

void TQt_Screen_Window::Present(const TSurface_Pixels& Screen) {
    const auto w = static_cast<int>(Screen.Width), h = static_cast<int>(Screen.Height);
    if (Screen_Image.width() != w || Screen_Image.height() != h) Screen_Image = QImage(w, h, QImage::Format_RGB32);
    const std::vector<TRgba> rgba = Read_Surface_Rgba(Screen);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(Screen_Image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const TRgba& p = rgba[static_cast<size_t>(y) * Screen.Width + static_cast<size_t>(x)];
            line[x] = qRgb(p.Red, p.Green, p.Blue);
        }
    }
    update();
}

TRect TQt_Screen_Window::Bounds() const {
    const QRect g = geometry();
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
    painter.fillRect(rect(), Qt::black);
    if (!Screen_Image.isNull()) painter.drawImage(0, 0, Screen_Image);
}
