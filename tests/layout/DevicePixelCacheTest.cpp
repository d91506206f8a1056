#include "LayoutDrawingSupport.h"

#include "layout/drawing/DevicePixelCache.h"
#include "layout/drawing/LayoutDrawing.h"
#include "platform/ColorRef.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;

namespace {

// A striped picture, so that what a drawing leaves shows.
QImage stripes(QImage::Format format)
{
    QImage image(160, 90, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x / 3 + y / 2) % 2 ? qRgb(20, 120, 220) : qRgb(240, 240, 240));
    return image;
}

struct Label
{
    QString text;
    // Under a see-through veil, which lets what lies under it show.
    bool veiled = false;
};

const QRect Strip(40, 30, 90, 24);

// Draws the label's strip with its frame, y up and scaled, as the layout does.
void drawLabel(QPainter& painter, const Label& label)
{
    const QFont font = testLabelFont();
    DrawLabelText(&painter, Strip, label.text, &font, RGBValue(0, 0, 0), RGBValue(255, 255, 0), 1);
    if (label.veiled)
        painter.fillRect(Strip.adjusted(-4, -4, 4, 4), QColor(255, 0, 0, 100));
}

QTransform layoutTransform(qreal scale, qreal dx, qreal dy)
{
    return QTransform(scale, 0, 0, -scale, dx, 80 + dy);
}

// The picture drawn on directly.
QImage direct(QImage::Format format, const QTransform& transform, const Label& label)
{
    QImage image = stripes(format);
    QPainter painter(&image);
    painter.setTransform(transform);
    drawLabel(painter, label);
    return image;
}

// The picture drawn on through the cache; counts the drawings it made.
QImage cached(DevicePixelCache& cache, int& drawings, QImage::Format format, const QTransform& transform,
              const Label& label)
{
    QImage image = stripes(format);
    QPainter painter(&image);
    painter.setTransform(transform);
    const QFont font = testLabelFont();
    cache.Draw(painter, {Strip, label.text, font, RGBValue(0, 0, 0), RGBValue(255, 255, 0)},
               [&](QPainter& target) {
                   ++drawings;
                   drawLabel(target, label);
               });
    return image;
}

struct Redraw
{
    const char* what;
    QImage::Format format;
    QTransform first;
    QTransform second;
    Label firstLabel;
    Label secondLabel;
    // Drawings made for the two pictures together.
    int drawings;
};

const Label Opaque{QStringLiteral("0042")};

} // namespace

TEST(DevicePixelCache, PutsBackTheSamePixelsWhileTheDrawingStays)
{
    // Translations of whole and half pixels exact in binary.
    const QTransform odd = layoutTransform(0.37, 3.25, 1.75);
    const Redraw redraws[] = {
        {"same transform, unscaled", QImage::Format_ARGB32_Premultiplied, layoutTransform(1, 0, 0),
         layoutTransform(1, 0, 0), Opaque, Opaque, 1},
        {"same transform, scaled off the pixels", QImage::Format_ARGB32_Premultiplied, odd, odd, Opaque, Opaque, 1},
        {"moved by whole pixels", QImage::Format_ARGB32_Premultiplied, odd, layoutTransform(0.37, 8.25, -1.25), Opaque,
         Opaque, 1},
        {"moved by part of a pixel", QImage::Format_ARGB32_Premultiplied, odd, layoutTransform(0.37, 3.75, 1.75), Opaque,
         Opaque, 2},
        {"scaled otherwise", QImage::Format_ARGB32_Premultiplied, odd, layoutTransform(1.5, 3.25, 1.75), Opaque, Opaque,
         2},
        {"another text", QImage::Format_ARGB32_Premultiplied, odd, odd, Opaque, {QStringLiteral("0043")}, 2},
        // Tried once, then drawn on the picture each time.
        {"a drawing that lets the picture show", QImage::Format_ARGB32_Premultiplied, odd, odd, {Opaque.text, true},
         {Opaque.text, true}, 3},
        {"another kind of picture", QImage::Format_RGB32, odd, odd, Opaque, Opaque, 2},
    };
    for (const Redraw& redraw : redraws) {
        SCOPED_TRACE(redraw.what);
        DevicePixelCache cache;
        int drawings = 0;
        EXPECT_EQ(cached(cache, drawings, redraw.format, redraw.first, redraw.firstLabel),
                  direct(redraw.format, redraw.first, redraw.firstLabel));
        EXPECT_EQ(cached(cache, drawings, redraw.format, redraw.second, redraw.secondLabel),
                  direct(redraw.format, redraw.second, redraw.secondLabel));
        EXPECT_EQ(drawings, redraw.drawings);
    }
}
