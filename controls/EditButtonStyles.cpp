#include "controls/EditButtonStyles.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace CustomUICtrls::spaceEditStyles {

StyleLook LookOfStyle(int style)
{
    const QString window = QStringLiteral("Window");
    switch (style) {
    case HelpButton: return {window, 23, 3, 1, 2, 4, true};
    case CloseButton: return {window, 18, 3, 1, 2, 4, true};
    case SmallCloseButton: return {window, 19, 3, 1, 2, 4, true};
    case MdiCloseButton: return {window, 20, 3, 1, 2, 4, true};
    case Tooltip: return {QStringLiteral("Tooltip"), 7, 3, 1, 2, 1, false};
    case Spin: return {QStringLiteral("Spin"), 3, 3, 1, 2, 4, true};
    case DatePicker: return {QStringLiteral("DatePicker"), 3, 3, 1, 2, 4, false};
    case DragDrop: return {QStringLiteral("DragDrop"), 4, 1, 2, 1, 2, false};
    default: return {QStringLiteral("Shell32"), 0, 0, 0, 0, 0, false};
    }
}

namespace {

void drawFolder(QPainter& p, qreal s)
{
    p.setPen(QPen(QColor(150, 110, 20), s / 16));
    p.setBrush(QColor(240, 200, 80));
    QPainterPath path;
    path.moveTo(s * 0.06, s * 0.25);
    path.lineTo(s * 0.38, s * 0.25);
    path.lineTo(s * 0.46, s * 0.35);
    path.lineTo(s * 0.94, s * 0.35);
    path.lineTo(s * 0.94, s * 0.85);
    path.lineTo(s * 0.06, s * 0.85);
    path.closeSubpath();
    p.drawPath(path);
}

void drawComputer(QPainter& p, qreal s)
{
    p.setPen(QPen(QColor(60, 60, 60), s / 16));
    p.setBrush(QColor(90, 150, 220));
    p.drawRect(QRectF(s * 0.1, s * 0.12, s * 0.8, s * 0.55));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(s * 0.25, s * 0.75, s * 0.5, s * 0.12));
}

void drawSign(QPainter& p, qreal s, const QColor& colour, bool cross)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(s * 0.05, s * 0.05, s * 0.9, s * 0.9));
    p.setPen(QPen(Qt::white, s / 8, Qt::SolidLine, Qt::RoundCap));
    if (cross) {
        p.drawLine(QPointF(s * 0.33, s * 0.33), QPointF(s * 0.67, s * 0.67));
        p.drawLine(QPointF(s * 0.67, s * 0.33), QPointF(s * 0.33, s * 0.67));
    } else {
        p.drawLine(QPointF(s * 0.28, s * 0.52), QPointF(s * 0.44, s * 0.68));
        p.drawLine(QPointF(s * 0.44, s * 0.68), QPointF(s * 0.72, s * 0.34));
    }
}

} // namespace

QIcon LoadIconFromDLL(unsigned iconId, int size)
{
    if (size <= 0)
        return {};
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (iconId) {
    case FolderIcon: drawFolder(painter, size); break;
    case ComputerIcon: drawComputer(painter, size); break;
    case ErrorIcon: drawSign(painter, size, QColor(200, 30, 30), true); break;
    case CorrectIcon: drawSign(painter, size, QColor(30, 150, 60), false); break;
    default: return {};
    }
    painter.end();
    return QIcon(picture);
}

void DrawGlyph(QPainter& painter, const QRect& rect, const QString& themeClass, int part, bool enabled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = enabled ? QColor(40, 40, 40) : QColor(150, 150, 150);
    const qreal side = std::min(rect.width(), rect.height()) * 0.6;
    const QRectF box(rect.center().x() - side / 2 + 0.5, rect.center().y() - side / 2 + 0.5, side, side);
    painter.setPen(QPen(ink, std::max<qreal>(1.5, side / 7), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    if (themeClass == QLatin1String("Window") && part == 23) {
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(std::max(6, int(side)));
        painter.setFont(font);
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
    } else if (themeClass == QLatin1String("Window")) {
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
    } else if (themeClass == QLatin1String("Tooltip")) {
        painter.drawRoundedRect(box.adjusted(0, 0, 0, -side / 4), 2, 2);
    } else if (themeClass == QLatin1String("DragDrop")) {
        // The restore arrow: a hook bending back to the left.
        QPainterPath path;
        path.moveTo(box.left() + side * 0.2, box.top() + side * 0.35);
        path.lineTo(box.right() - side * 0.2, box.top() + side * 0.35);
        path.arcTo(QRectF(box.right() - side * 0.45, box.top() + side * 0.35, side * 0.45, side * 0.5), 90, -180);
        path.lineTo(box.left() + side * 0.3, box.top() + side * 0.85);
        painter.drawPath(path);
        painter.drawLine(QPointF(box.left() + side * 0.2, box.top() + side * 0.35), QPointF(box.left() + side * 0.4, box.top() + side * 0.15));
        painter.drawLine(QPointF(box.left() + side * 0.2, box.top() + side * 0.35), QPointF(box.left() + side * 0.4, box.top() + side * 0.55));
    } else {
        // Spin and date picker: a downward arrow.
        painter.setBrush(ink);
        painter.setPen(Qt::NoPen);
        const QPolygonF arrow({QPointF(box.left(), box.top() + side * 0.3), QPointF(box.right(), box.top() + side * 0.3),
                               QPointF(box.center().x(), box.top() + side * 0.75)});
        painter.drawPolygon(arrow);
    }
    painter.restore();
}

} // namespace CustomUICtrls::spaceEditStyles
