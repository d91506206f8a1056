#include "controls/grid/TableDrawing.h"

#include "platform/ColorRef.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace CustomUICtrls {

int QtTextFlags(quint32 format)
{
    int flags = 0;
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if (format & DT_VCENTER)
        flags |= Qt::AlignVCenter;
    else if (format & DT_BOTTOM)
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    else if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QString TableLayoutText(const QString& text)
{
    if (!text.contains(u'\r'))
        return text;
    QString laidOut = text;
    laidOut.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    laidOut.replace(u'\r', u'\n');
    return laidOut;
}

QRect MeasureTableText(const QFontMetrics& metrics, const QRect& rect, const QString& text, quint32 format)
{
    const QRect box(rect.x(), rect.y(), std::max(rect.width(), 0), 0);
    // Word wrap into an empty width would put every letter on a line of its own; the layout of
    // a box without width is one line per paragraph, as an unbroken layout gives.
    const int flags = box.width() > 0 ? QtTextFlags(format) : QtTextFlags(format & ~quint32(DT_WORDBREAK));
    return metrics.boundingRect(box, flags | Qt::TextDontClip, TableLayoutText(text));
}

void DrawTableText(QPainter& painter, const QRect& rect, const QString& text, quint32 format)
{
    painter.drawText(rect, QtTextFlags(format), TableLayoutText(text));
}

int WidestTextLine(const QFont& font, const QString& text)
{
    // Where the screen's fonts are not hinted across, advances have fractions; a width rounded
    // down from them is too narrow for the line, and a word-wrapped cell would break it.
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return int(std::ceil(widest));
}

namespace {

int lightenChannel(int channel, float factor)
{
    return int((255 - channel) * factor + channel) & 0xFF;
}

int darkenChannel(int channel, float factor)
{
    return int(channel - channel * factor) & 0xFF;
}

} // namespace

quint32 LightenColor(quint32 color, float factor)
{
    return RGBValue(lightenChannel(GetRValue(color), factor), lightenChannel(GetGValue(color), factor),
                    lightenChannel(GetBValue(color), factor));
}

quint32 DarkenColor(quint32 color, float factor)
{
    return RGBValue(darkenChannel(GetRValue(color), factor), darkenChannel(GetGValue(color), factor),
                    darkenChannel(GetBValue(color), factor));
}

bool FillGradientRect(QPainter* painter, const QRect& rect, quint32 color, float factor, int mode)
{
    if (!painter || rect.isEmpty())
        return false;
    const QPointF end = mode == GRADIENT_FILL_RECT_V ? QPointF(rect.x(), RectBottom(rect)) : QPointF(RectRight(rect), rect.y());
    QLinearGradient gradient(rect.topLeft(), end);
    gradient.setColorAt(0, toQColor(color));
    gradient.setColorAt(1, toQColor(LightenColor(color, factor)));
    painter->fillRect(rect, gradient);
    return true;
}

bool AlphaFillRect(QPainter* painter, int left, int top, int right, int bottom, quint32 color, quint8 alpha)
{
    if (!painter)
        return false;
    QColor overlay = toQColor(color);
    overlay.setAlpha(alpha);
    painter->fillRect(RectLTRB(left, top, right, bottom), overlay);
    return true;
}

void FitRectKeepAspect(QRect& out, const QRect& in, int width, int height)
{
    if (width <= 0 || height <= 0 || in.isEmpty()) {
        out = in;
        return;
    }
    const double aspect = double(width) / double(height);
    const double inAspect = double(in.width()) / double(in.height());
    if (aspect == inAspect) {
        out = in;
    } else if (aspect > inAspect) {
        const int fitted = int(in.width() / aspect);
        out = QRect(in.x(), in.y() + int((in.height() - fitted) / 2.0), in.width(), fitted);
    } else {
        const int fitted = int(in.height() * aspect);
        out = QRect(in.x() + int((in.width() - fitted) / 2.0), in.y(), fitted, in.height());
    }
}

void GetAlignedSquareRect(QRect& out, const QRect& in, int margin, int size, unsigned align)
{
    const bool half = in.width() < size || in.height() < size;
    const int side = half ? size / 2 : size;
    const int centreOffset = half ? size / 4 : size / 2;
    int left = in.x() + margin;
    if (align & SquareHCenter)
        left = in.x() + in.width() / 2 - centreOffset;
    else if (align & SquareRight)
        left = RectRight(in) - margin - side;
    int top = in.y() + margin;
    if (align & SquareVCenter)
        top = in.y() + in.height() / 2 - centreOffset;
    else if (align & SquareBottom)
        top = RectBottom(in) - margin - side;
    out = QRect(left, top, side, side);
}

void DrawRotatedText(QPainter& painter, const QRect& rect, double degrees, const QString& text, quint32 format)
{
    const QPointF centre = QRectF(rect).center();
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(degrees);
    turn.translate(-centre.x(), -centre.y());
    // The text is laid out in the box that the turn maps onto the rectangle.
    const QRect box = turn.inverted().mapRect(QRectF(rect)).toRect();
    painter.save();
    painter.setTransform(turn, true);
    DrawTableText(painter, box, text, format);
    painter.restore();
}

} // namespace CustomUICtrls
