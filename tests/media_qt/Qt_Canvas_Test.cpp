/*
 * Tests the Qt canvas: choosing and measuring fonts, shrinking a font to fit a width, fills,
 * bitmaps drawn with and without a transparent colour, text placement, and turning byte strings
 * into QString. Count_Bright finds antialiased text by brightness on a black ground. Count_Pixels
 * finds exact colours.
 */
#include "media/canvas/Text_Drawing.h"
#include "media/platform/qt/Qt_Canvas.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {
// Text is antialiased: count the pixels near the text's colour.
int Count_Bright(const QImage& Image, const QRect& Area) {
    int n = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x) n += qGray(Image.pixel(x, y)) > 128;
    return n;
}

int Count_Pixels(const QImage& Image, const QRect& Area, QRgb Colour) {
    int n = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x) n += (Image.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF);
    return n;
}
} // namespace

TEST(Qt_Canvas, The_Default_Font_Is_Drawn_In_An_Installed_Face_At_The_Asked_Height) {
    QImage image(200, 60, QImage::Format_RGB32);
    TQt_Canvas canvas(image);
    Set_Main_Font(&canvas, 2);
    const QString family = canvas.Current_Font().family();
    // The family must be one the font database lists, not just a requested name.
    EXPECT_TRUE(QFontDatabase::families().contains(family, Qt::CaseInsensitive)) << family.toStdString();
    // The default font asks for a cell height of 10; the list font for
    // characters 13 high, so a taller cell.
    EXPECT_NEAR(Text_Height(&canvas, "Hg"), 10, 1);
    // A negative height sets the characters' height, here 13, so the measured cell comes out
    // taller than 13.
    Set_Font_Height(&canvas, -13);
    EXPECT_GT(Text_Height(&canvas, "Hg"), 13);
    EXPECT_GT(Text_Width(&canvas, "WWWW"), Text_Width(&canvas, "iiii"));
    EXPECT_EQ(Text_Width(&canvas, ""), 0);
    // A text of any length is fitted or ends at the smallest font.
    const int32_t fitted = Shrink_Font_To_Fit(&canvas, "A caption", 60);
    // A result above -13 is a smaller character height than the one set.
    EXPECT_GT(fitted, -13);
    EXPECT_LE(Text_Width(&canvas, "A caption"), 60);
    // Three hundred W's never fit in 10 pixels, so shrinking ends at -1, the smallest height.
    EXPECT_EQ(Shrink_Font_To_Fit(&canvas, std::string(300, 'W'), 10), -1);
}

TEST(Qt_Canvas, Text_Bitmaps_And_Fills_Land_Where_And_How_They_Are_Asked) {
    QImage image(120, 40, QImage::Format_RGB32);
    // The black ground makes every bright pixel counted later come from the text.
    image.fill(Qt::black);
    {
        TQt_Canvas canvas(image);
        canvas.Fill_Rect({0, 0, 10, 10}, Make_Color(0, 0, 255));
        TBitmap bitmap(4, 4, Color_Magenta);
        bitmap.Set_Pixel(1, 1, Color_Green);
        canvas.Draw_Bitmap(20, 0, bitmap, {0, 0, 4, 4}, Color_Magenta);
        // The 8x8 source is cut to the 4x4 bitmap, and with no transparent colour the magenta
        // shows: 16 pixels less the green one at (1,1) gives 15.
        canvas.Draw_Bitmap(30, 0, bitmap, {0, 0, 8, 8}, std::nullopt); // clipped to the bitmap
        Set_Main_Font(&canvas, 1);
        Set_Font_Height(&canvas, -13);
        Set_Font_Color(&canvas, Color_White);
        Text_Out(&canvas, 50, 10, "Hi");
    }
    // The fill covers exactly the 100 pixels of columns and rows 0 to 9, with none in column 10.
    EXPECT_EQ(Count_Pixels(image, QRect(0, 0, 10, 10), qRgb(0, 0, 255)), 100);
    EXPECT_EQ(Count_Pixels(image, QRect(10, 0, 1, 10), qRgb(0, 0, 255)), 0);
    // Bitmap pixel (1,1), drawn at (20,0), lands at (21,1).
    EXPECT_EQ(image.pixel(21, 1) & 0xFFFFFF, qRgb(0, 255, 0) & 0xFFFFFF);
    // Magenta is the transparent colour here, so none of it reaches the image.
    EXPECT_EQ(Count_Pixels(image, QRect(20, 0, 4, 4), qRgb(255, 0, 255)), 0);
    EXPECT_EQ(Count_Pixels(image, QRect(30, 0, 4, 4), qRgb(255, 0, 255)), 15);
    EXPECT_EQ(Count_Pixels(image, QRect(34, 0, 4, 8), qRgb(255, 0, 255)), 0);
    // The text's pixels start at its top-left corner, not at a baseline there.
    EXPECT_GT(Count_Bright(image, QRect(50, 10, 30, 20)), 15);
    // Text drawn at (50,10) leaves rows 0 to 9 dark; a baseline at y 10 would put the letters
    // there.
    EXPECT_EQ(Count_Bright(image, QRect(40, 0, 50, 10)), 0);
}

TEST(Qt_Canvas, Texts_Read_As_UTF8_Or_Else_Byte_By_Byte) {
    // A valid UTF-8 sequence is read as UTF-8, but a lone high byte that is not valid UTF-8 is
    // read as Latin-1.
    EXPECT_EQ(To_QString("Sol \xC3\xA9"), QString::fromUtf8("Sol \xC3\xA9"));
    EXPECT_EQ(To_QString("Sol \xE9"), QString::fromLatin1("Sol \xE9"));
    QImage none;
    // A canvas on a null image has no handle, and it measures every text as 0 wide.
    TQt_Canvas canvas(none);
    EXPECT_FALSE(canvas.Has_Handle());
    EXPECT_EQ(Text_Width(&canvas, "abc"), 0);
}
