#include "LayoutDrawingSupport.h"

#include "layout/drawing/DevicePixelCache.h"
#include "layout/drawing/LayoutDrawing.h"
#include "platform/ColorRef.h"

#include <QImage>
#include <QPainter>

#include <memory>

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

// Caches sharing a budget keep no more than it holds: the one that would pass it draws each time,
// alike, and kept pixels given back may be kept by another.
TEST(DevicePixelCache, CachesKeepNoMoreThanTheirBudgetTogether)
{
    const QTransform transform = layoutTransform(0.37, 3.25, 1.75);
    const QImage expected = direct(QImage::Format_ARGB32_Premultiplied, transform, Opaque);
    // The bytes one label strip keeps, found by a cache of its own.
    DevicePixelCache::Budget probe(1 << 20);
    {
        DevicePixelCache cache(probe);
        int drawings = 0;
        cached(cache, drawings, QImage::Format_ARGB32_Premultiplied, transform, Opaque);
    }
    ASSERT_EQ(probe.Left(), 1 << 20) << "given back when the cache goes";
    DevicePixelCache::Budget measured(1 << 20);
    auto first = std::make_unique<DevicePixelCache>(measured);
    int firstDrawings = 0;
    cached(*first, firstDrawings, QImage::Format_ARGB32_Premultiplied, transform, Opaque);
    const qint64 one = (1 << 20) - measured.Left();
    ASSERT_GT(one, 0);

    DevicePixelCache::Budget budget(one + one / 2);
    first = std::make_unique<DevicePixelCache>(budget);
    DevicePixelCache second(budget);
    int secondDrawings = 0;
    firstDrawings = 0;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(cached(*first, firstDrawings, QImage::Format_ARGB32_Premultiplied, transform, Opaque), expected);
        EXPECT_EQ(cached(second, secondDrawings, QImage::Format_ARGB32_Premultiplied, transform, Opaque), expected);
    }
    EXPECT_EQ(firstDrawings, 1);
    EXPECT_EQ(secondDrawings, 3) << "past the budget, drawn each time";
    EXPECT_EQ(budget.Left(), one / 2);

    first.reset();
    EXPECT_EQ(budget.Left(), one + one / 2);
    const Label other{QStringLiteral("0043")};
    secondDrawings = 0;
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(cached(second, secondDrawings, QImage::Format_ARGB32_Premultiplied, transform, other),
                  direct(QImage::Format_ARGB32_Premultiplied, transform, other));
    EXPECT_EQ(secondDrawings, 1) << "kept once the first gave its pixels back";
    EXPECT_EQ(budget.Left(), one / 2);
}

namespace {

// A see-through picture: clear round a red block, a half-clear blue band across, so that
// smoothing leaves shades of every alpha at their edges.
QImage seeThroughPicture()
{
    QImage picture(24, 16, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(4, 2, 16, 12, QColor(200, 30, 30));
    painter.fillRect(0, 6, 24, 4, QColor(30, 30, 200, 120));
    return picture;
}

const QRect PictureBox(30, 20, 70, 45);

struct PictureRedraw
{
    const char* what;
    QTransform second;
    bool otherPicture;
    bool antialiased;
    int drawings;
};

} // namespace

// A picture lays one layer over what lies under it: its pixels drawn on a clear picture and
// laid over the stripes in turn give those of drawing it on the stripes.
TEST(DevicePixelCache, PutsBackAPictureOverWhatLiesUnderIt)
{
    const QImage picture = seeThroughPicture(), other = picture.mirrored();
    const QTransform odd = layoutTransform(0.37, 3.25, 1.75), moved = layoutTransform(0.37, 8.25, -1.25);
    const PictureRedraw redraws[] = {
        {"same transform", odd, false, false, 1},
        {"moved by whole pixels", moved, false, false, 1},
        {"antialiased, moved by whole pixels", moved, false, true, 1},
        {"moved by part of a pixel", layoutTransform(0.37, 3.75, 1.75), false, false, 2},
        {"another picture", odd, true, false, 2},
    };
    for (const PictureRedraw& redraw : redraws) {
        SCOPED_TRACE(redraw.what);
        DevicePixelCache cache, wired;
        int drawings = 0;
        // Drawn directly, through the cache, or through the picture drawing given the cache.
        enum class Way { Direct, Cached, Wired };
        const auto draw = [&](const QTransform& transform, const QImage& shown, Way way) {
            QImage image = stripes(QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, redraw.antialiased);
            painter.setTransform(transform);
            if (way == Way::Cached) {
                cache.Draw(
                    painter, {PictureBox, {}, {}, 0, 0, shown.cacheKey()},
                    [&](QPainter& target) {
                        ++drawings;
                        DrawTransparentBitmap(&target, PictureBox, shown);
                    },
                    DevicePixelCache::Cover::OneLayer);
            } else {
                DrawTransparentBitmap(&painter, PictureBox, shown, way == Way::Wired ? &wired : nullptr);
            }
            return image;
        };
        const QImage& second = redraw.otherPicture ? other : picture;
        for (const Way way : {Way::Cached, Way::Wired}) {
            EXPECT_EQ(draw(odd, picture, way), draw(odd, picture, Way::Direct));
            EXPECT_EQ(draw(redraw.second, second, way), draw(redraw.second, second, Way::Direct));
        }
        EXPECT_EQ(drawings, redraw.drawings);
    }
}
