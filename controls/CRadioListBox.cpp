#include "controls/CRadioListBox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace CustomUICtrls {

CRadioListBox::CRadioListBox(QWidget* parent)
    : CMultiLineListBox(parent)
{
}

void CRadioListBox::SetTransparent(bool transparent)
{
    m_transparent = transparent;
    viewport()->update();
}

int CRadioListBox::markWidth() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

int CRadioListBox::MeasureWidth(int) const
{
    return viewport()->width() - markWidth();
}

QSize CRadioListBox::MeasureItem(int index) const
{
    QSize size = CMultiLineListBox::MeasureItem(index);
    size.setHeight(std::min(size.height(), MaxItemHeight));
    return size;
}

QRect CRadioListBox::TextArea(const QRect& itemRect, int) const
{
    return itemRect.adjusted(markWidth(), 0, 0, 0);
}

QRect CRadioListBox::RadioRect(const QRect& itemRect) const
{
    const int w = markWidth();
    return QRect(QPoint(itemRect.left() + 2, itemRect.top() + 2),
                 QPoint(itemRect.left() - 3 + w - 1, itemRect.top() - 3 + w - 1));
}

void CRadioListBox::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused) const
{
    const QListWidgetItem* it = item(index);
    if (!it) {
        if (index == -1 && focused)
            DrawFocus(painter, rect);
        return;
    }
    const QPalette& colours = palette();
    painter.fillRect(rect, colours.color(m_transparent ? QPalette::Button : QPalette::Base));

    QStyleOptionButton mark;
    mark.initFrom(this);
    mark.rect = RadioRect(rect);
    mark.state = (mark.state & ~(QStyle::State_On | QStyle::State_HasFocus))
                 | (selected ? QStyle::State_On : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &mark, &painter, this);

    const QRect text = TextArea(rect, index);
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(text, Qt::TextWordWrap | Qt::TextExpandTabs, it->text());
    if (focused)
        DrawFocus(painter, text);
}

} // namespace CustomUICtrls
