/*
 * Gives the software surface device a TCanvas that paints on a locked surface with Qt. When the
 * surface layout matches a QImage format, the constructor wraps the surface memory directly.
 * Otherwise it paints on an ARGB32 copy and also keeps a snapshot of that copy. The destructor
 * ends the painter and, for a copy, writes back only the pixels that differ from the snapshot.
 * Each drawing call goes through Sync, which first copies this canvas's font and brush into the
 * inner TQt_Canvas.
 */
#include "media/platform/qt/Qt_Surface_Canvas.h"

#include "media/platform/qt/Qt_Canvas.h"

#include <QImage>

#include <limits>
#include <optional>

namespace {
// The QImage format that lays out pixels exactly as Format does, if any.
std::optional<QImage::Format> Same_Layout(const TPixel_Format& F) {
    // Palettized surfaces never match a format, so they always take the copy path.
    if ((F.Flags & Pixel_Palette_Indexed_8) != 0) return std::nullopt;
    const auto is = [&](const TPixel_Format& G) {
        return F.Bit_Count == G.Bit_Count && F.Red_Mask == G.Red_Mask && F.Green_Mask == G.Green_Mask &&
               F.Blue_Mask == G.Blue_Mask && F.Alpha_Mask == G.Alpha_Mask;
    };
    // Bit count and all four masks must match; a 16-bit 5-6-5 surface, for example, gives RGB16.
    if (is(Rgb_565_Format())) return QImage::Format_RGB16;
    if (is(Rgb_555_Format())) return QImage::Format_RGB555;
    if (is(Rgb_888_Format())) return QImage::Format_BGR888;
    if (is(Bgr_888_Format())) return QImage::Format_RGB888;
    if (is(Xrgb_8888_Format())) return QImage::Format_RGB32;
    if (is(Argb_8888_Format())) return QImage::Format_ARGB32;
    if (is(Xbgr_8888_Format())) return QImage::Format_RGBX8888;
    return std::nullopt;
}

// Picks by squared distance over red, green and blue across all 256 entries, ignoring alpha; ties
// keep the lower index. For colour (250, 0, 0), entry (255, 0, 0) scores 25 and entry (200, 0, 0)
// scores 2500, so the first wins.
int Nearest_Entry(const TPalette_Entries& Palette, QRgb C) {
    int best = 0;
    int64_t best_distance = std::numeric_limits<int64_t>::max();
    for (int i = 0; i < 256; ++i) {
        const TPalette_Entry& e = Palette[static_cast<size_t>(i)];
        const int64_t dr = e.Red - qRed(C), dg = e.Green - qGreen(C), db = e.Blue - qBlue(C);
        const int64_t d = dr * dr + dg * dg + db * db;
        if (d < best_distance) {
            best_distance = d;
            best = i;
        }
    }
    return best;
}

class TQt_Surface_Canvas : public TCanvas {
public:
    explicit TQt_Surface_Canvas(const TSurface_Pixels& Pixels) : Pixels(Pixels) {
        const auto w = static_cast<int>(Pixels.Width), h = static_cast<int>(Pixels.Height);
        if (const auto format = Same_Layout(Pixels.Format)) {
            // The QImage shares the surface memory, with Pitch as bytes per line, so painting
            // writes to the surface directly; Before stays null and the destructor writes nothing
            // back.
            Image = QImage(Pixels.Memory, w, h, Pixels.Pitch, *format);
        } else {
            Image = QImage(w, h, QImage::Format_ARGB32);
            const std::vector<TRgba> rgba = Read_Surface_Rgba(Pixels);
            for (int y = 0; y < h; ++y) {
                auto* line = reinterpret_cast<QRgb*>(Image.scanLine(y));
                for (int x = 0; x < w; ++x) {
                    const TRgba& p = rgba[static_cast<size_t>(y) * Pixels.Width + static_cast<size_t>(x)];
                    line[x] = qRgba(p.Red, p.Green, p.Blue, p.Alpha);
                }
            }
            // The snapshot is taken after conversion, so the comparison in the destructor finds
            // only what the painter changed.
            Before = Image.copy();
        }
        // The inner canvas is built last, once Image has its final contents, because it draws on
        // Image by reference.
        Painter.emplace(Image);
    }

    ~TQt_Surface_Canvas() override {
        // The painter is ended first, so all drawing has reached Image before it is read and the
        // canvas no longer refers to it.
        Painter.reset();
        if (Before.isNull()) return;
        // Only what was painted goes back, so untouched pixels keep their
        // exact values (alpha, palette indexes the painter never saw).
        const bool indexed = (Pixels.Format.Flags & Pixel_Palette_Indexed_8) != 0;
        for (int y = 0; y < Image.height(); ++y) {
            const auto* now = reinterpret_cast<const QRgb*>(Image.constScanLine(y));
            const auto* was = reinterpret_cast<const QRgb*>(Before.constScanLine(y));
            for (int x = 0; x < Image.width(); ++x) {
                // A pixel painted back to its own value counts as untouched and is not written.
                if (now[x] == was[x]) continue;
                const QRgb c = now[x];
                uint32_t v = 0;
                // For an indexed surface, the written value is the nearest palette entry, or the
                // pixel's grey level used as an index when no palette is attached.
                if (indexed)
                    v = Pixels.Palette != nullptr ? static_cast<uint32_t>(Nearest_Entry(*Pixels.Palette, c))
                                                  : static_cast<uint32_t>(qGray(c));
                else
                    v = Pack_Pixel(Pixels.Format, static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)),
                                   static_cast<uint8_t>(qBlue(c)), static_cast<uint8_t>(qAlpha(c)));
                Write_Pixel_Value(Pixels, static_cast<uint32_t>(x), static_cast<uint32_t>(y), v);
            }
        }
    }

    bool Has_Handle() const override { return Painter->Has_Handle(); }
    TText_Size Text_Extent(const std::string& Text) override { return Sync().Text_Extent(Text); }
    void Text_Out(int32_t X, int32_t Y, const std::string& Text) override { Sync().Text_Out(X, Y, Text); }
    void Fill_Rect(const TRect& Rect, TColor Color) override { Sync().Fill_Rect(Rect, Color); }
    void Draw_Bitmap(int32_t X, int32_t Y, const TBitmap& Bitmap, const TRect& Source,
                     std::optional<TColor> Transparent) override {
        Sync().Draw_Bitmap(X, Y, Bitmap, Source, Transparent);
    }

private:
    TQt_Canvas& Sync() {
        // Callers set Font and Brush on this canvas, so they are copied before every call to make
        // the inner canvas draw with the current settings.
        Painter->Font = Font;
        Painter->Brush = Brush;
        return *Painter;
    }

    TSurface_Pixels Pixels;
    QImage Image;
    QImage Before;
    std::optional<TQt_Canvas> Painter;
};
} // namespace

// Each call makes a new canvas for one surface; on the copy path, changes reach the surface only
// when the returned canvas is destroyed.
TSurface_Canvas_Maker Qt_Surface_Canvas_Maker() {
    return [](const TSurface_Pixels& Pixels) -> std::unique_ptr<TCanvas> {
        return std::make_unique<TQt_Surface_Canvas>(Pixels);
    };
}
