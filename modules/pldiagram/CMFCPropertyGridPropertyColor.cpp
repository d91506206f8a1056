#include "modules/pldiagram/CMFCPropertyGridPropertyColor.h"

#include "modules/pldiagram/PLDiagramModule.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

CMFCPropertyGridPropertyColor::CMFCPropertyGridPropertyColor(const QString& name, const QString& value,
                                                             const QColor& colour)
    : CMFCPropertyGridProperty(name, QVariant(value)), m_colour(colour), m_icon(PLDiagram::Icon(ErrorIconId))
{
    AllowEdit(false);
}

void CMFCPropertyGridPropertyColor::SetColor(const QColor& colour)
{
    m_colour = colour;
    Redraw();
}

void CMFCPropertyGridPropertyColor::Show(const QString& value, const QColor& colour)
{
    m_colour = colour;
    SetValue(value);
}

QRect CMFCPropertyGridPropertyColor::IconRect(const QRect& valueRect)
{
    const int side = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize) - 2;
    return QRect(valueRect.right() - 2 - side + 1, valueRect.top() + 2, side, side);
}

void CMFCPropertyGridPropertyColor::OnDrawValue(QPainter* painter, const QRect& rect)
{
    painter->save();
    painter->fillRect(rect.adjusted(1, 1, -1, -1), Qt::white);
    painter->setPen(m_colour);
    QRect text = rect;
    if (IsError()) {
        m_icon.paint(painter, IconRect(rect));
        text.setRight(text.right() - (QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize) + 2));
    }
    DrawValueText(painter, text, FormatProperty());
    painter->restore();
}
