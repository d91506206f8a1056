#include "media/ImageCachePlaceholders.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QImage Canvas(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QPen RoundPen(const QColor& colour, qreal width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
}

QImage DrawMissing()
{
    QImage image = Canvas(256);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xC8, 0xC8, 0xC8));
    painter.drawEllipse(QRectF(8, 8, 240, 240));

    const QColor body(0x55, 0x55, 0x55);
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(98, 70, 60, 24), 6, 6);
    painter.drawRoundedRect(QRectF(56, 86, 144, 100), 14, 14);
    painter.setBrush(QColor(0xC8, 0xC8, 0xC8));
    painter.drawEllipse(QPointF(128, 136), 34, 34);
    painter.setBrush(body);
    painter.drawEllipse(QPointF(128, 136), 22, 22);

    painter.setPen(RoundPen(QColor(0xC0, 0x20, 0x20), 14));
    painter.drawLine(QPointF(52, 52), QPointF(204, 204));
    return image;
}

QImage DrawLoading()
{
    QImage image = Canvas(225);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor green(0x2E, 0xA0, 0x43);
    const QRectF ring(16, 16, 193, 193);
    // Qt counts arcs in sixteenths of a degree.
    painter.setPen(RoundPen(green, 12));
    painter.drawArc(ring, 90 * 16, 180 * 16);
    painter.setPen(RoundPen(green, 12, Qt::DashLine));
    painter.drawArc(ring, 270 * 16, 180 * 16);

    QPainterPath check;
    check.moveTo(66, 116);
    check.lineTo(100, 150);
    check.lineTo(162, 80);
    painter.setPen(RoundPen(green, 18));
    painter.drawPath(check);
    return image;
}

void DrawCloud(QPainter& painter)
{
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(QRectF(18, 70, 70, 70));
    cloud.addEllipse(QRectF(52, 36, 92, 92));
    cloud.addEllipse(QRectF(110, 74, 66, 66));
    cloud.addRoundedRect(QRectF(50, 100, 100, 40), 10, 10);
    painter.setPen(RoundPen(QColor(0x5A, 0x7C, 0x9C), 6));
    painter.setBrush(QColor(0xE4, 0xEE, 0xF8));
    painter.drawPath(cloud.simplified());

    QPainterPath arrow;
    arrow.moveTo(98, 66);
    arrow.lineTo(98, 118);
    arrow.moveTo(78, 98);
    arrow.lineTo(98, 118);
    arrow.lineTo(118, 98);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(RoundPen(QColor(0x1E, 0x64, 0xC8), 10));
    painter.drawPath(arrow);
}

void DrawExclamation(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD0, 0x1E, 0x1E));
    painter.drawEllipse(QRectF(124, 124, 64, 64));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(151, 134, 10, 30), 4, 4);
    painter.drawEllipse(QPointF(156, 174), 6, 6);
}

QImage DrawOffline()
{
    QImage image = Canvas(196);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawCloud(painter);
    DrawExclamation(painter);
    return image;
}

} // namespace

const QImage& ImageCachePlaceholders::Missing()
{
    static const QImage picture = DrawMissing();
    return picture;
}

const QImage& ImageCachePlaceholders::Loading()
{
    static const QImage picture = DrawLoading();
    return picture;
}

const QImage& ImageCachePlaceholders::Offline()
{
    static const QImage picture = DrawOffline();
    return picture;
}
