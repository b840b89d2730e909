/*
 * Draws the game's text, rectangles and bitmaps onto a QImage through one QPainter held for the
 * canvas's lifetime. Each font request becomes a QFont that is cached, with its metrics, until the
 * game's font record changes. Family lookups are cached per face name for the life of the process.
 * Text bytes are decoded as UTF-8, with Latin-1 as the fallback.
 */
#include "media/platform/qt/Qt_Canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <map>

namespace {
// Pixel size of a font whose height the game gives as 0: the system's usual.
constexpr int Default_Pixel_Size = 13;
}

QString Resolve_Font_Family(const std::string& Face) {
    // Kept for the life of the process, so the font database is searched only once per face name.
    static std::map<std::string, QString> resolved;
    if (auto it = resolved.find(Face); it != resolved.end()) return it->second;
    const QStringList families = QFontDatabase::families();
    QString family;
    // The requested face wins when installed; otherwise the first installed of these common sans
    // families is used.
    for (const QString& wanted : {To_QString(Face), QStringLiteral("DejaVu Sans"),
                                  QStringLiteral("Liberation Sans"), QStringLiteral("FreeSans")})
        if (!wanted.isEmpty() && families.contains(wanted, Qt::CaseInsensitive)) {
            family = wanted;
            break;
        }
    if (family.isEmpty()) family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return resolved[Face] = family;
}

QString To_QString(const std::string& Text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(QByteArrayView(Text.data(), static_cast<qsizetype>(Text.size())));
    // Text that is not valid UTF-8 is read as Latin-1, where every byte maps to a character.
    if (decoder.hasError()) return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
    return text;
}

QColor To_QColor(TColor Color) { return QColor(Red_Of(Color), Green_Of(Color), Blue_Of(Color)); }

// With a null image Handle is false: drawing calls do nothing, while Text_Extent still measures.
TQt_Canvas::TQt_Canvas(QImage& Image) : Handle(!Image.isNull()) {
    if (Handle) Painter.begin(&Image);
}

QFont TQt_Canvas::Current_Font() {
    if (Has_Built && Built_For == Font) return Built;
    QFont font(Resolve_Font_Family(Font.Name));
    font.setBold((Font.Style & Font_Bold) != 0);
    font.setItalic((Font.Style & Font_Italic) != 0);
    // Negative heights ask for the character height, positive ones for the
    // whole cell (ascent plus descent), as the game's font records mean them.
    const int64_t magnitude = std::abs(static_cast<int64_t>(Font.Height));
    // Sizes are capped at 4096 pixels.
    int pixels = magnitude == 0 ? Default_Pixel_Size : static_cast<int>(std::min<int64_t>(magnitude, 4096));
    font.setPixelSize(pixels);
    if (Font.Height > 0) {
        const int cell = QFontMetrics(font).height();
        // Scales so that the cell comes out near the requested height. For height 20, if a
        // 20-pixel font has a 23-pixel cell, 20*20/23 = 17.4 rounds to 17.
        if (cell > 0) pixels = std::max(1, static_cast<int>(std::lround(double(pixels) * pixels / cell)));
        font.setPixelSize(pixels);
    }
    Built_For = Font;
    Built = font;
    Built_Metrics.emplace(font);
    Has_Built = true;
    return font;
}

const QFontMetrics& TQt_Canvas::Metrics() {
    Current_Font();
    return *Built_Metrics;
}

TText_Size TQt_Canvas::Text_Extent(const std::string& Text) {
    const QFontMetrics& metrics = Metrics();
    return {metrics.horizontalAdvance(To_QString(Text)), metrics.height()};
}

void TQt_Canvas::Text_Out(int32_t X, int32_t Y, const std::string& Text) {
    if (!Handle) return;
    const QFont font = Current_Font();
    const QFontMetrics& metrics = Metrics();
    const QString text = To_QString(Text);
    if (Brush.Style == TBrush_Style::Solid)
        Painter.fillRect(X, Y, metrics.horizontalAdvance(text), metrics.height(), To_QColor(Brush.Color));
    Painter.setFont(font);
    Painter.setPen(To_QColor(Font.Color));
    // drawText takes the baseline as y, so adding the ascent puts the text's top at Y.
    Painter.drawText(X, Y + metrics.ascent(), text);
}

void TQt_Canvas::Fill_Rect(const TRect& Rect, TColor Color) {
    if (!Handle || Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
    // Right and Bottom are exclusive, but this QRect constructor takes inclusive corners, hence
    // the -1.
    Painter.fillRect(QRect(QPoint(Rect.Left, Rect.Top), QPoint(Rect.Right - 1, Rect.Bottom - 1)),
                     To_QColor(Color));
}

void TQt_Canvas::Draw_Bitmap(int32_t X, int32_t Y, const TBitmap& Bitmap, const TRect& Source,
                             std::optional<TColor> Transparent) {
    // Only the part of Source that the bitmap has is drawn, where it belongs.
    const int32_t left = std::max(Source.Left, 0), top = std::max(Source.Top, 0);
    const int32_t right = std::min(Source.Right, Bitmap.Width());
    const int32_t bottom = std::min(Source.Bottom, Bitmap.Height());
    if (!Handle || right <= left || bottom <= top) return;
    QImage part(right - left, bottom - top, QImage::Format_ARGB32);
    for (int32_t y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(y - top));
        for (int32_t x = left; x < right; ++x) {
            const TColor c = Bitmap.Pixel(x, y);
            line[x - left] = Transparent && c == *Transparent
                                 ? qRgba(0, 0, 0, 0)
                                 : qRgb(Red_Of(c), Green_Of(c), Blue_Of(c));
        }
    }
    // The offset keeps clipped pixels in place: a Source.Left of -3 clips to 0, and drawing starts
    // at X + 3.
    Painter.drawImage(X + (left - Source.Left), Y + (top - Source.Top), part);
}
