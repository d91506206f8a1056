#include "layout/drawing/LinkCurve.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <random>

using namespace LayoutMatrixSpace;

namespace {

constexpr int Side = 360;

struct Sparing
{
    QRect source;
    QRect ends;
    bool feedback;
    bool dashed;
    QColor colour;
    QTransform toDevice;
    // The caller's own clip in device pixels; none when null.
    QRect callerClip;
};

// A background of many shades, for every blend to show.
const QImage& shades()
{
    static const QImage picture = [] {
        QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < Side; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < Side; ++x)
                line[x] = qRgb(x * 255 / Side, y * 255 / Side, (x + y) % 256);
        }
        return image;
    }();
    return picture;
}

// The curve drawn on the shades, left out of the source by the painter's clip or by the curve
// itself.
QImage picture(const LinkCurve& curve, const Sparing& c, bool byClip)
{
    QImage image = shades().copy();
    QPainter painter(&image);
    if (!c.callerClip.isNull())
        painter.setClipRect(c.callerClip);
    painter.setTransform(c.toDevice);
    painter.setPen(QPen(c.colour, 1, c.dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap));
    if (byClip) {
        // Replacing with an opaque colour blends as drawing over it does, save that it keeps the
        // raster engine off the shortcut it takes for thin lines under a clip of one rectangle,
        // which a clip leaving out a box outside the caller's clip comes down to.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect everything = c.toDevice.inverted().mapRect(QRectF(-Side, -Side, 3 * Side, 3 * Side)).toRect();
        painter.setClipRegion(QRegion(everything).subtracted(QRegion(c.source)), Qt::IntersectClip);
        curve.Draw(painter);
    } else {
        EXPECT_TRUE(curve.DrawLeavingOut(painter, c.source));
    }
    return image;
}

// Sources anywhere, curves in any colour leaving from their edges or from within them to ends
// around them, thin at every zoom, shifted by fractions of a pixel.
Sparing randomCase(std::mt19937& random)
{
    const auto below = [&](int n) { return int(random() % unsigned(n)); };
    Sparing c;
    c.source = QRect(below(300), below(300), 10 + below(200), 10 + below(200));
    const QPoint edgeMiddles[] = {{c.source.x() + c.source.width(), c.source.center().y()},
                                  {c.source.x(), c.source.center().y()},
                                  {c.source.center().x(), c.source.y() + c.source.height()},
                                  {c.source.center().x(), c.source.y()},
                                  c.source.center()};
    const QPoint start = edgeMiddles[below(5)];
    const QPoint end(below(700) - 100, below(700) - 100);
    c.ends = QRect(start.x(), start.y(), end.x() - start.x(), end.y() - start.y());
    c.feedback = below(5) == 0;
    c.dashed = below(3) == 0;
    c.colour = QColor(below(256), below(256), below(256));
    const double zooms[] = {0.1, 0.19853, 0.25, 0.35, 0.5, 0.63, 0.9};
    const double zoom = zooms[below(7)];
    c.toDevice = QTransform(zoom, 0, 0, -zoom, below(64) / 16.0, Side - below(64) / 16.0);
    if (below(4) == 0)
        c.callerClip = QRect(below(120), below(120), 120 + below(200), 120 + below(200));
    return c;
}

} // namespace

// However the curve passes the source, it sets the pixels a clip that leaves the source out
// lets it set, and no others.
TEST(LinkCurve, LeavesItsSourceOutAsAClipLeavingItOutWould)
{
    std::mt19937 random(1961);
    for (int i = 0; i < 600; ++i) {
        const Sparing c = randomCase(random);
        LinkCurve curve;
        curve.Follow(c.ends, c.feedback);
        const QImage byClip = picture(curve, c, true);
        EXPECT_EQ(picture(curve, c, false), byClip) << "case " << i;
        // Kept for the zoom and the source, the strokes draw the same again.
        EXPECT_EQ(picture(curve, c, false), byClip) << "case " << i << " again";
    }
}

TEST(LinkCurve, SparedPixelsAreThoseWhoseCentresLieInTheBox)
{
    // Edges at 10.25, 30.5, 50.75 and 70.5 device pixels: a centre on an edge goes with the box
    // at its right and bottom, and stays out of it at its left and top.
    const QTransform toDevice(0.5, 0, 0, 0.25, 0.25, 0.5);
    EXPECT_EQ(LinkCurve::SparedPixels(toDevice, QRect(20, 200, 81, 80)), QRect(QPoint(10, 51), QPoint(50, 70)));
    // Y up: the box's lower edge in layout units is its lower edge on screen.
    EXPECT_EQ(LinkCurve::SparedPixels(QTransform(1, 0, 0, -1, 0, 100), QRect(10, 10, 20, 30)),
              QRect(QPoint(10, 60), QPoint(29, 89)));
}

// Where its pen is not one the raster engine strokes thin, the curve leaves the source to the
// caller's clip.
TEST(LinkCurve, AThickPenOrAnotherEngineLeavesTheSourceToAClip)
{
    LinkCurve curve;
    curve.Follow(QRect(0, 0, 200, 100), false);
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 3));
    EXPECT_FALSE(curve.DrawLeavingOut(painter, QRect(-50, -50, 60, 60)));
    painter.setPen(QPen(Qt::black, 1));
    painter.scale(0.5, 0.5);
    painter.setOpacity(0.5);
    EXPECT_FALSE(curve.DrawLeavingOut(painter, QRect(-50, -50, 60, 60))) << "not drawn over opaquely";
    painter.end();
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32).pixel(150, 75), qRgb(255, 255, 255)) << "nothing drawn";
}
