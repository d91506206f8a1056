#include "app/SplashPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
// The picture is laid out on this grid and scaled to the size asked for.
constexpr QSizeF Design(521, 326);
constexpr qreal BandTop = 262;

void drawBackground(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, BandTop);
    sky.setColorAt(0, QColor(0x1C, 0x3F, 0x63));
    sky.setColorAt(1, QColor(0x0E, 0x24, 0x3B));
    painter.fillRect(QRectF(0, 0, Design.width(), BandTop), sky);
    painter.fillRect(QRectF(0, BandTop, Design.width(), Design.height() - BandTop), QColor(0x08, 0x13, 0x20));
    painter.fillRect(QRectF(0, BandTop, Design.width(), 2), QColor(0xF2, 0xB7, 0x05));
}

// Yellow and black warning stripes along the top edge.
void drawHazardStripes(QPainter& painter)
{
    painter.save();
    painter.setClipRect(QRectF(0, 0, Design.width(), 12));
    painter.fillRect(QRectF(0, 0, Design.width(), 12), QColor(0xF2, 0xB7, 0x05));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x14, 0x14, 0x14));
    for (qreal x = -12; x < Design.width(); x += 24) {
        const QPointF stripe[] = {{x, 12}, {x + 12, 0}, {x + 24, 0}, {x + 12, 12}};
        painter.drawPolygon(stripe, 4);
    }
    painter.restore();
}

// A shield with a check mark: a machine made safe.
void drawShield(QPainter& painter)
{
    QPainterPath shield;
    shield.moveTo(105, 52);
    shield.cubicTo(130, 66, 152, 70, 170, 70);
    shield.cubicTo(170, 150, 150, 192, 105, 218);
    shield.cubicTo(60, 192, 40, 150, 40, 70);
    shield.cubicTo(58, 70, 80, 66, 105, 52);
    QLinearGradient metal(40, 52, 170, 218);
    metal.setColorAt(0, QColor(0xF7, 0xC9, 0x3E));
    metal.setColorAt(1, QColor(0xD9, 0x8E, 0x04));
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 200), 3));
    painter.setBrush(metal);
    painter.drawPath(shield);

    QPen check(QColor(0x0E, 0x24, 0x3B), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(check);
    painter.setBrush(Qt::NoBrush);
    const QPointF mark[] = {{74, 134}, {98, 160}, {140, 108}};
    painter.drawPolyline(mark, 3);
}

void drawTitle(QPainter& painter)
{
    QFont title(QStringLiteral("Arial"));
    title.setStyleHint(QFont::SansSerif);
    title.setPixelSize(64);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(196, 84, 310, 76), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Qentar"));

    painter.fillRect(QRectF(200, 164, 290, 2), QColor(0xF2, 0xB7, 0x05));
    QFont subtitle = title;
    subtitle.setPixelSize(19);
    subtitle.setBold(false);
    painter.setFont(subtitle);
    painter.setPen(QColor(0xB8, 0xCC, 0xE0));
    painter.drawText(QRectF(200, 172, 300, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Safety of machinery"));
}
} // namespace

QImage DrawSplashPicture(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(size.width() / Design.width(), size.height() / Design.height());
    drawBackground(painter);
    drawHazardStripes(painter);
    drawShield(painter);
    drawTitle(painter);
    return picture;
}
