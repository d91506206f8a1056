#include "controls/CRadioBtTransparent.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace CustomUICtrls {

CRadioBtTransparent::CRadioBtTransparent(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
    setAutoFillBackground(false);
}

QColor CRadioBtTransparent::FaceColor() const
{
    return palette().color(QPalette::Active, QPalette::Button);
}

QColor CRadioBtTransparent::BorderColor() const
{
    return palette().color(QPalette::Active, isEnabled() ? QPalette::Dark : QPalette::Midlight);
}

void CRadioBtTransparent::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect();
    const QRect face = client.adjusted(0, 0, -ShadowDepth, -ShadowDepth);
    painter.fillRect(face, FaceColor());
    painter.setPen(BorderColor());
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    // The shadow falls to the right and below, leaving the top-right and bottom-left corners.
    const QColor shadow(0, 0, 0, 70);
    painter.fillRect(QRect(face.right() + 1, face.top() + ShadowDepth, ShadowDepth, face.height()), shadow);
    painter.fillRect(QRect(face.left() + ShadowDepth, face.bottom() + 1, face.width() - ShadowDepth, ShadowDepth),
                     shadow);

    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(face.adjusted(LabelIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     text());

    QStyleOptionButton mark;
    mark.initFrom(this);
    mark.rect = MarkRect();
    mark.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_HasFocus);
    mark.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &mark, &painter, this);
}

void CRadioBtTransparent::mousePressEvent(QMouseEvent* event)
{
    // What lies under the button shows through it: the parent paints that area again.
    if (QWidget* parent = parentWidget())
        parent->update(geometry());
    QRadioButton::mousePressEvent(event);
}

bool CRadioBtTransparent::hitButton(const QPoint& point) const
{
    return rect().contains(point);
}

} // namespace CustomUICtrls
