#include "layout/drawing/LayoutDrawing.h"

#include "layout/drawing/DevicePixelCache.h"
#include "layout/drawing/LabelStrip.h"
#include "layout/drawing/PenAndBrushKept.h"
#include "layout/drawing/UprightTextLayout.h"
#include "platform/ColorRef.h"

#include <QImage>
#include <QPainter>

namespace LayoutMatrixSpace {

namespace {

const quint32 PostOutlineColor = RGBValue(0, 0, 0);
const quint32 BeamColor = RGBValue(255, 0, 0);
const quint32 GreyBeamColor = RGBValue(129, 129, 129);
const quint32 PostColor = RGBValue(254, 218, 0);
const quint32 GreyPostColor = RGBValue(181, 181, 181);
const quint32 LabelLightEdge = RGBValue(225, 225, 225);
const quint32 LabelDarkEdge = RGBValue(128, 128, 128);

// Mirrors the painter's y axis about the box's middle: the box stays where it is, and what is
// drawn into it with y down (pictures, text) comes out upright under the layout's y up.
void flipWithin(QPainter* painter, const QRect& box)
{
    painter->translate(0, 2 * box.y() + box.height());
    painter->scale(1, -1);
}

// The box (normalized) filled, with the text in it; the box for its frame.
QRect fillWithText(QPainter* painter, const QRect& box, const QString& text, const QFont& font, quint32 textColor,
                   quint32 background, UprightTextLayout* layout)
{
    const QRect area = BoxEdges(box.x(), box.y(), BoxRight(box), BoxBottom(box));
    painter->fillRect(area, toQColor(background));
    DrawUprightText(painter, area, text, layout ? layout->Derived(font, LayoutFont) : LayoutFont(font), textColor,
                    Qt::AlignCenter | Qt::TextSingleLine, layout);
    return area;
}

} // namespace

void DrawBeamBarrierSymbol(QPainter* painter, const QRect& box, int divisor, int beamPenWidth, bool grey)
{
    const int left = box.x(), top = box.y(), right = BoxRight(box), bottom = BoxBottom(box);
    const int width = box.width(), height = box.height();
    const bool horizontal = width > height;
    if (!painter || (horizontal ? height : width) <= 2)
        return;
    const int post = std::max((horizontal ? width : height) / std::max(divisor, 1), 3);
    const QRect first = horizontal ? BoxEdges(left, top, left + post, bottom) : BoxEdges(left, top, right, top + post);
    const QRect second = horizontal ? BoxEdges(right - post, top, right, bottom)
                                    : BoxEdges(left, bottom - post, right, bottom);
    for (const QRect& postBox : {first, second})
        DrawOutlinedBox(painter, postBox, PostOutlineColor, grey ? GreyPostColor : PostColor);
    painter->save();
    painter->setPen(QPen(toQColor(grey ? GreyBeamColor : BeamColor), beamPenWidth, Qt::SolidLine, Qt::FlatCap));
    // A beam ends one unit before the far post, as a line leaves out its last point.
    for (int k = 0; k < 4; ++k) {
        if (horizontal) {
            const int y = top + (height / 4) / 2 + k * (height / 4);
            painter->drawLine(QLineF(left + post, y, right - post - 1, y));
        } else {
            const int x = left + (width / 4) / 2 + k * (width / 4);
            painter->drawLine(QLineF(x, top + post + 1, x, bottom - post));
        }
    }
    painter->restore();
}

void DrawUprightText(QPainter* painter, const QRect& box, const QString& text, const QFont& font, quint32 color,
                     int flags, UprightTextLayout* layout)
{
    if (!painter)
        return;
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setClipRect(box, Qt::IntersectClip);
    flipWithin(painter, box);
    painter->setPen(toQColor(color));
    if (layout && (flags & Qt::TextSingleLine)) {
        layout->Draw(*painter, box, text, font, flags);
    } else {
        painter->setFont(font);
        painter->drawText(box, flags, text);
    }
    painter->restore();
}

void DrawTransparentBitmap(QPainter* painter, const QRect& box, const QImage& picture, DevicePixelCache* pixels)
{
    if (!painter || picture.isNull() || box.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const auto draw = [&](QPainter& target) {
        flipWithin(&target, box);
        target.drawImage(box, picture);
    };
    if (pixels)
        pixels->Draw(*painter, {box, {}, {}, 0, 0, picture.cacheKey()}, draw, DevicePixelCache::Cover::OneLayer);
    else
        draw(*painter);
    painter->restore();
}

void DrawLabelText(QPainter* painter, const QRect& box, const QString& text, const QFont* font, quint32 textColor,
                   quint32 background, int frame3D, UprightTextLayout* layout)
{
    if (!painter || !font)
        return;
    const QRect area = fillWithText(painter, box, text, *font, textColor, background, layout);
    if (frame3D)
        Draw3dRect(painter, area, LabelLightEdge, LabelDarkEdge);
}

void DrawTextBox(QPainter* painter, const QRect& box, const QString& text, const QFont& font, quint32 textColor,
                 quint32 background, quint32 frameColor, UprightTextLayout* layout)
{
    if (!painter)
        return;
    Draw3dRect(painter, fillWithText(painter, box, text, font, textColor, background, layout), frameColor,
               frameColor);
}

void Draw3dRect(QPainter* painter, const QRect& box, quint32 leftAndTop, quint32 rightAndBottom)
{
    if (!painter || box.isEmpty())
        return;
    // Lines through the middle of the edge units: one pixel wide at any scale.
    const qreal left = box.x() + 0.5, top = box.y() + 0.5, right = BoxRight(box) - 0.5, bottom = BoxBottom(box) - 0.5;
    const PenAndBrushKept kept(*painter);
    const QLineF edges[] = {QLineF(left, top, right - 1, top), QLineF(left, top, left, bottom - 1),
                            QLineF(right, top, right, bottom), QLineF(left, bottom, right, bottom)};
    painter->setPen(QPen(toQColor(leftAndTop), 0));
    // A frame of one colour in one call: each line is stroked on its own all the same.
    if (leftAndTop == rightAndBottom) {
        painter->drawLines(edges, 4);
        return;
    }
    painter->drawLines(edges, 2);
    painter->setPen(QPen(toQColor(rightAndBottom), 0));
    painter->drawLines(edges + 2, 2);
}

void DrawOutlinedBox(QPainter* painter, const QRect& box, quint32 outlineColor, std::optional<quint32> fillColor)
{
    if (!painter || box.isEmpty())
        return;
    if (fillColor)
        painter->fillRect(box, toQColor(*fillColor));
    const PenAndBrushKept kept(*painter);
    painter->setPen(QPen(toQColor(outlineColor), 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
}

QRect FitRectKeepingAspect(const QRect& target, int imageWidth, int imageHeight)
{
    const int tw = target.width(), th = target.height();
    if (imageWidth <= 0 || imageHeight <= 0 || tw <= 0 || th <= 0)
        return QRect(0, 0, tw, th);
    const double imageRatio = double(imageWidth) / imageHeight;
    const double targetRatio = double(tw) / th;
    if (imageRatio > targetRatio) {
        const int height = int(double(tw) / imageWidth * imageHeight);
        return QRect(0, (th - height) / 2, tw, height);
    }
    if (targetRatio > imageRatio) {
        const int width = int(double(th) / imageHeight * imageWidth);
        return QRect((tw - width) / 2, 0, width, th);
    }
    return QRect(0, 0, tw, th);
}

QFont LayoutFont(const QFont& font)
{
    QFont sized(font);
    sized.setPixelSize(std::max(1, LayoutFontHeight(font)));
    return sized;
}

int PointsInLayoutUnits(qreal points)
{
    return qRound(points * 254 / 72);
}

} // namespace LayoutMatrixSpace
