#include "controls/CStaticFontOutline.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace CustomUICtrls {

CStaticFontOutline::CStaticFontOutline(QWidget* parent)
    : QLabel(parent)
    , m_fill(palette().color(QPalette::WindowText))
    , m_outline(m_fill)
{
}

void CStaticFontOutline::SetColors(const QColor& fill, const QColor& outline)
{
    m_fill = fill;
    m_outline = outline;
    update();
}

QPainterPath CStaticFontOutline::TextPath(const QRectF& area) const
{
    QPainterPath path;
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(text(), font());
    layout.setTextOption(wrapping);
    layout.beginLayout();
    qreal y = area.top();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        path.addText(QPointF(area.left() + line.naturalTextRect().left(), y + line.ascent()), font(),
                     text().mid(line.textStart(), line.textLength()));
        y += line.height();
    }
    layout.endLayout();
    return path;
}

void CStaticFontOutline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect();
    painter.fillRect(client, palette().color(QPalette::Button));
    painter.setClipRect(client);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(m_outline, 1));
    painter.setBrush(m_fill);
    painter.drawPath(TextPath(client));
}

} // namespace CustomUICtrls
