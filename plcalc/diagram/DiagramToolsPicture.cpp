#include "plcalc/diagram/DiagramToolsPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace PerformanceLevelCalculation {

namespace {

QImage drawToolsPicture()
{
    constexpr int Side = 128;
    QImage image(Side, Side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(Side / 2.0, Side / 2.0);

    // Screwdriver, handle at the lower left, blade to the upper right.
    painter.save();
    painter.rotate(45.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 40, 40));
    painter.drawRoundedRect(QRectF(-9, 12, 18, 44), 6, 6);
    painter.setBrush(QColor(150, 150, 160));
    painter.drawRect(QRectF(-3, -48, 6, 60));
    painter.drawPolygon(QPolygonF({QPointF(-3, -48), QPointF(3, -48), QPointF(1.5, -56), QPointF(-1.5, -56)}));
    painter.restore();

    // Wrench across it: a bar with an open jaw at the upper left.
    painter.save();
    painter.rotate(-45.0);
    painter.setPen(QPen(QColor(60, 60, 70), 2));
    painter.setBrush(QColor(120, 125, 135));
    QPainterPath wrench;
    wrench.addRoundedRect(QRectF(-6, -34, 12, 86), 5, 5);
    QPainterPath jaw;
    jaw.addEllipse(QPointF(0, -42), 16, 16);
    QPainterPath mouth;
    mouth.addRect(QRectF(-6, -62, 12, 22));
    painter.drawPath(wrench.united(jaw).subtracted(mouth));
    painter.restore();
    return image;
}

} // namespace

const QImage& DiagramToolsPicture()
{
    static const QImage picture = drawToolsPicture();
    return picture;
}

} // namespace PerformanceLevelCalculation
