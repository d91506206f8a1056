#include "controls/CMultiLineListBox.h"

#include "controls/COwnerDrawDelegate.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace CustomUICtrls {

CMultiLineListBox::CMultiLineListBox(QWidget* parent)
    : QListWidget(parent)
{
    setWordWrap(true);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    installOwnerDraw();
}

void CMultiLineListBox::installOwnerDraw()
{
    setItemDelegate(new COwnerDrawDelegate(
        this,
        [this](QPainter& painter, const QRect& rect, int row, bool selected, bool focused) {
            DrawItem(painter, rect, row, selected, focused);
        },
        [this](int row) { return MeasureItem(row); }));
}

int CMultiLineListBox::FontLeading(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int internal = std::max(0, metrics.height() - QFontInfo(font).pixelSize());
    return internal + metrics.leading();
}

int CMultiLineListBox::MeasureWidth(int) const
{
    return viewport()->width();
}

QSize CMultiLineListBox::MeasureItem(int index) const
{
    const QListWidgetItem* it = item(index);
    if (!it)
        return {};
    const int width = std::max(1, MeasureWidth(index));
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap | Qt::TextExpandTabs, it->text());
    return {width, text.height() + 2 * FontLeading(font())};
}

QRect CMultiLineListBox::TextArea(const QRect& itemRect, int) const
{
    return itemRect;
}

bool CMultiLineListBox::IsItemDisabled(int index) const
{
    const QListWidgetItem* it = item(index);
    return it && !(it->flags() & Qt::ItemIsEnabled);
}

void CMultiLineListBox::DrawTextItem(QPainter& painter, const QRect& textRect, int index, bool selected, int textFlags) const
{
    const QPalette& colours = palette();
    const bool disabled = IsItemDisabled(index);
    QColor text = colours.color(QPalette::Text);
    if (selected) {
        painter.fillRect(textRect, colours.color(QPalette::Highlight));
        text = colours.color(QPalette::HighlightedText);
    } else {
        const QColor fill = disabled ? colours.color(QPalette::Button)
                            : index % 2 ? colours.color(QPalette::ToolTipBase)
                                        : colours.color(QPalette::Base);
        painter.fillRect(textRect, fill);
        if (!isEnabled() || disabled)
            text = colours.color(QPalette::Disabled, QPalette::Text);
    }
    painter.setPen(text);
    painter.drawText(textRect, textFlags, item(index)->text());
}

void CMultiLineListBox::DrawFocus(QPainter& painter, const QRect& rect) const
{
    QStyleOptionFocusRect option;
    option.rect = rect;
    option.palette = palette();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void CMultiLineListBox::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused) const
{
    if (!item(index))
        return;
    DrawTextItem(painter, TextArea(rect, index), index, selected, Qt::TextWordWrap | Qt::TextExpandTabs);
    if (focused)
        DrawFocus(painter, rect);
}

} // namespace CustomUICtrls
