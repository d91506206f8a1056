#include "controls/CColorListBox.h"

#include "controls/COwnerDrawDelegate.h"
#include "platform/ColorRef.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace CustomUICtrls {

namespace {
constexpr int ColourRole = Qt::UserRole;
}

CColorListBox::CColorListBox(QWidget* parent)
    : QListWidget(parent)
{
    setItemDelegate(new COwnerDrawDelegate(
        this,
        [this](QPainter& painter, const QRect& rect, int row, bool selected, bool focused) {
            DrawItem(painter, rect, row, selected, focused);
        },
        [this](int) { return MeasureItem(); }));
}

int CColorListBox::AddColorString(const QString& text, quint32 colour)
{
    auto* item = new QListWidgetItem(text, this);
    item->setData(ColourRole, colour);
    return row(item);
}

quint32 CColorListBox::GetItemColor(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->data(ColourRole).toUInt() : 0;
}

QSize CColorListBox::MeasureItem() const
{
    return {0, style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this)};
}

void CColorListBox::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused) const
{
    if (index < 0 || index >= count())
        return;
    const quint32 colour = GetItemColor(index);
    const QPalette& colours = palette();
    const bool enabled = isEnabled();
    if (selected)
        painter.fillRect(rect, toQColor(colour));
    else
        painter.fillRect(rect, colours.color(QPalette::Base));
    QColor text;
    if (colour != 0)
        text = selected ? QColor(255 - GetRValue(colour), 255 - GetGValue(colour), 255 - GetBValue(colour))
               : enabled ? toQColor(colour)
                         : colours.color(QPalette::Disabled, QPalette::Text);
    else
        text = selected  ? colours.color(QPalette::HighlightedText)
               : enabled ? colours.color(QPalette::Text)
                         : colours.color(QPalette::Disabled, QPalette::Text);
    painter.setPen(text);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs, item(index)->text());
    if (focused) {
        QStyleOptionFocusRect option;
        option.rect = rect;
        option.palette = colours;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace CustomUICtrls
