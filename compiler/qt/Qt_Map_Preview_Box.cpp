/*
 * Shows the compiler's galaxy preview from the box's own copy of it. Paint serves both paintEvent
 * and Render, so an image taken with Render matches the screen. Show_Preview copies and paints at
 * once, timing the draw with the pacer; Offer_Preview first asks the pacer whether one frame of
 * the box's screen has passed.
 */
#include "Qt_Map_Preview_Box.h"

#include "media/platform/qt/Qt_Canvas.h"

#include <QPainter>
#include <QScreen>

#include <chrono>

namespace {
// The preview's colours hold red in the low byte.
QColor Colour(uint32_t Value) { return To_QColor(static_cast<TColor>(Value)); }

// Draws the field first, then the links, then the cells, so cells cover the ends of the lines.
void Paint(QPainter& Painter, const TMap_Preview& Preview, int Width, int Height) {
    const TPreview_Drawing d = Draw_Preview(Preview, Width, Height);
    // Width is Right minus Left: Left 10 and Right 14 give a rect 4 pixels wide.
    const auto rect = [](const TRect& R) { return QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top); };
    Painter.fillRect(rect(d.Field), Colour(Preview_Field_Colour));
    // One-pixel lines on the pixel grid, as the game's canvas draws them.
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // A pen width of 0 is Qt's one-pixel cosmetic pen.
    Painter.setPen(QPen(Colour(Preview_Link_Colour), 0));
    for (const TPreview_Line& line : d.Lines) Painter.drawLine(line.X1, line.Y1, line.X2, line.Y2);
    for (const TRect& cell : d.Cells) Painter.fillRect(rect(cell), Colour(Preview_Cell_Colour));
}
} // namespace

TQt_Map_Preview_Box::TQt_Map_Preview_Box(QWidget* Parent) : QWidget(Parent) {
    // Every pixel is painted each time.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TQt_Map_Preview_Box::Show_Preview(const TMap_Preview& Preview) {
    // The start is taken before the copy, so the copy's cost counts in the draw time.
    const auto started = Pacer.Time();
    Shown = Preview;
    // repaint paints now; update would wait for the event loop.
    repaint();
    Pacer.Drawn(started);
}

void TQt_Map_Preview_Box::Offer_Preview(const TMap_Preview& Preview) {
    const QScreen* display = screen();
    // A missing screen or a rate of 0 counts as 60 Hz.
    const double hertz = display != nullptr && display->refreshRate() > 0 ? display->refreshRate() : 60.0;
    // At 60 Hz a frame is 1/60 s, about 16.7 ms, in the pacer's clock units.
    const auto frame = std::chrono::duration_cast<TFrame_Pacer::TClock::duration>(std::chrono::duration<double>(1.0 / hertz));
    if (Pacer.Due(frame)) Show_Preview(Preview);
}

QImage TQt_Map_Preview_Box::Render() const {
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    Paint(painter, Shown, width(), height());
    return image;
}

void TQt_Map_Preview_Box::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, Shown, width(), height());
}
