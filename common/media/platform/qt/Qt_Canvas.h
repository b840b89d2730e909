#pragma once
// The canvas on a Qt image: text in Qt's font engine, fills and bitmaps with
// QPainter. A face the system lacks (the game's "Trebuchet MS" on most Linux
// systems) is replaced by an installed sans-serif face.

#include "media/canvas/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <optional>

class TQt_Canvas : public TCanvas {
public:
    // Draws on Image, which must outlive the canvas; a null image gives a
    // canvas without a handle.
    explicit TQt_Canvas(QImage& Image);

    bool Has_Handle() const override { return Handle; }
    TText_Size Text_Extent(const std::string& Text) override;
    void Text_Out(int32_t X, int32_t Y, const std::string& Text) override;
    void Fill_Rect(const TRect& Rect, TColor Color) override;
    void Draw_Bitmap(int32_t X, int32_t Y, const TBitmap& Bitmap, const TRect& Source,
                     std::optional<TColor> Transparent) override;

    // The Qt font that the current canvas font stands for.
    QFont Current_Font();

private:
    // Metrics of Current_Font(), kept while the canvas font stays the same:
    // wrapping and fitting measure the same font many times over.
    const QFontMetrics& Metrics();

    bool Handle;
    QPainter Painter;
    TCanvas_Font Built_For;
    QFont Built;
    bool Has_Built = false;
    std::optional<QFontMetrics> Built_Metrics;
};

// The installed family that draws Face: Face itself when installed, else a
// sans-serif fallback.
QString Resolve_Font_Family(const std::string& Face);
// The game's 8-bit texts as Qt text: UTF-8 where the bytes are valid UTF-8,
// else each byte as a Latin-1 character.
QString To_QString(const std::string& Text);
QColor To_QColor(TColor Color);
