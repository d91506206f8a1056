#include "controls/CStaticTransparent.h"

#include <QPainter>

namespace CustomUICtrls {

CStaticTransparent::CStaticTransparent(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // The label paints no background of its own; an opaque one paints the face itself.
    setAutoFillBackground(false);
}

void CStaticTransparent::SetOpaque(bool opaque)
{
    if (m_opaque == opaque)
        return;
    m_opaque = opaque;
    update();
}

void CStaticTransparent::paintEvent(QPaintEvent* event)
{
    if (m_opaque) {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
    }
    QLabel::paintEvent(event);
}

} // namespace CustomUICtrls
