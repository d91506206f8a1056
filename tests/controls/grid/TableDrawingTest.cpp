#include "controls/grid/TableDrawing.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace CustomUICtrls;

namespace {

TEST(TableDrawing, StoredTextFormatsMapToQtFlags)
{
    struct Case
    {
        quint32 format;
        int flags;
    };
    const Case cases[] = {
        {0x2B10, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip},
        // Without DT_NOPREFIX an ampersand marks a mnemonic.
        {0x2311, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip | Qt::TextShowMnemonic},
        {DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine},
        {DT_BOTTOM | DT_EXPANDTABS, Qt::AlignLeft | Qt::AlignBottom | Qt::TextExpandTabs | Qt::TextShowMnemonic},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtTextFlags(c.format), c.flags) << std::hex << c.format;
}

TEST(TableDrawing, LineBreaksAndWidestLine)
{
    EXPECT_EQ(TableLayoutText(QStringLiteral("a\r\nb\rc\nd")), QStringLiteral("a\nb\nc\nd"));
    const QFont font;
    EXPECT_EQ(WidestTextLine(font, QString()), 0);
    EXPECT_EQ(WidestTextLine(font, QStringLiteral("i\r\n\r\nWWWW\ri")), QFontMetrics(font).horizontalAdvance(QStringLiteral("WWWW")));
}

TEST(TableDrawing, LightenAndDarkenTruncatePerChannel)
{
    EXPECT_EQ(LightenColor(RGBValue(100, 0, 255), 0.17f), RGBValue(126, 43, 255));
    EXPECT_EQ(LightenColor(RGBValue(10, 20, 30), 0.0f), RGBValue(10, 20, 30));
    EXPECT_EQ(DarkenColor(RGBValue(200, 101, 0), 0.5f), RGBValue(100, 50, 0));
    // Darkening never wraps light faces round to black-looking values or back to white.
    EXPECT_EQ(DarkenColor(RGBValue(255, 255, 255), 0.4f), RGBValue(153, 153, 153));
}

QImage filledImage(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(TableDrawing, AlphaFillBlendsTheColourOverTheRectangleOnly)
{
    QImage image = filledImage(20, 20, QColor(39, 40, 34));
    {
        QPainter painter(&image);
        ASSERT_TRUE(AlphaFillRect(&painter, 5, 5, 15, 15, RGBValue(50, 255, 255), 20));
    }
    const QColor inside = image.pixelColor(10, 10);
    EXPECT_NEAR(inside.red(), 39 + (50 - 39) * 20 / 255.0, 1);
    EXPECT_NEAR(inside.green(), 40 + (255 - 40) * 20 / 255.0, 1);
    EXPECT_NEAR(inside.blue(), 34 + (255 - 34) * 20 / 255.0, 1);
    EXPECT_EQ(image.pixelColor(15, 15), QColor(39, 40, 34));
    EXPECT_EQ(image.pixelColor(4, 10), QColor(39, 40, 34));
    EXPECT_FALSE(AlphaFillRect(nullptr, 0, 0, 1, 1, 0, 20));
}

TEST(TableDrawing, GradientRunsFromTheColourToItsLightenedShade)
{
    for (const int mode : {GRADIENT_FILL_RECT_H, GRADIENT_FILL_RECT_V}) {
        QImage image = filledImage(100, 100, Qt::black);
        {
            QPainter painter(&image);
            ASSERT_TRUE(FillGradientRect(&painter, QRect(0, 0, 100, 100), RGBValue(100, 100, 100), 0.5f, mode));
        }
        const QColor start = image.pixelColor(0, 0);
        const QColor end = mode == GRADIENT_FILL_RECT_H ? image.pixelColor(99, 0) : image.pixelColor(0, 99);
        const QColor across = mode == GRADIENT_FILL_RECT_H ? image.pixelColor(0, 99) : image.pixelColor(99, 0);
        EXPECT_NEAR(start.red(), 100, 2) << mode;
        EXPECT_NEAR(end.red(), 177, 2) << mode;
        EXPECT_NEAR(across.red(), start.red(), 1) << mode;
    }
}

TEST(TableDrawing, FitRectKeepsTheAspectCentred)
{
    struct Case
    {
        QRect in;
        int width;
        int height;
        QRect out;
    };
    const Case cases[] = {
        {QRect(0, 0, 100, 50), 1, 1, QRect(25, 0, 50, 50)},
        {QRect(10, 10, 50, 100), 2, 1, QRect(10, 47, 50, 25)},
        {QRect(0, 0, 80, 40), 2, 1, QRect(0, 0, 80, 40)},
    };
    for (const Case& c : cases) {
        QRect out;
        FitRectKeepAspect(out, c.in, c.width, c.height);
        EXPECT_EQ(out, c.out);
    }
}

TEST(TableDrawing, AlignedSquaresFollowTheAlignmentBits)
{
    struct Case
    {
        QRect in;
        int margin;
        int size;
        unsigned align;
        QRect out;
    };
    const Case cases[] = {
        {QRect(0, 0, 100, 40), 2, 16, 0, QRect(2, 2, 16, 16)},
        {QRect(0, 0, 100, 40), 2, 16, SquareHCenter | SquareVCenter, QRect(42, 12, 16, 16)},
        {QRect(0, 0, 100, 40), 2, 16, SquareRight | SquareBottom, QRect(82, 22, 16, 16)},
        // Too low for the square: half of it.
        {QRect(0, 0, 100, 10), 1, 16, SquareHCenter | SquareVCenter, QRect(46, 1, 8, 8)},
    };
    for (const Case& c : cases) {
        QRect out;
        GetAlignedSquareRect(out, c.in, c.margin, c.size, c.align);
        EXPECT_EQ(out, c.out) << c.align;
    }
}

QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(TableDrawing, RotatedTextStandsOnItsSideInTheRectangle)
{
    const QRect rect(20, 0, 40, 200);
    QImage image = filledImage(80, 200, Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        DrawRotatedText(painter, rect, -90, QStringLiteral("A long header"), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    const QRect ink = inkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.height(), 2 * ink.width());
    EXPECT_TRUE(rect.contains(ink));
}

} // namespace
