#include "controls/CMultiLineCheckListBoxImg.h"

#include "platform/CImageList.h"

#include <QPainter>
#include <QStyle>

namespace CustomUICtrls {

CMultiLineCheckListBoxImg::CMultiLineCheckListBoxImg(QWidget* parent)
    : CMultiLineCheckListBox(parent)
{
}

bool CMultiLineCheckListBoxImg::SetItemFormat(int index, unsigned extraFormat, bool disabled)
{
    if (!item(index))
        return false;
    CheckListItemRecord record;
    GetItemRecord(index, record);
    record.extraFormat = extraFormat;
    record.flags = disabled ? (record.flags | 1u) : (record.flags & ~1u);
    SetItemRecord(index, record);
    return true;
}

void CMultiLineCheckListBoxImg::SetHighlightMode(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    m_highlightMode = mode;
    viewport()->update();
}

int CMultiLineCheckListBoxImg::textFlags(const CheckListItemRecord& record) const
{
    return int(record.extraFormat) | Qt::TextExpandTabs | Qt::TextWordWrap;
}

QRect CMultiLineCheckListBoxImg::itemArea(const QRect& rect) const
{
    return CMultiLineCheckListBox::TextArea(rect, -1);
}

QSize CMultiLineCheckListBoxImg::MeasureItem(int index) const
{
    CheckListItemRecord record;
    GetItemRecord(index, record);
    const QListWidgetItem* it = item(index);
    if (!it)
        return {};
    const int left = GetImageList() ? GetImageSize().width() + 6 : 0;
    const int width = std::max(1, MeasureWidth(index) - left);
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, width, 0), textFlags(record), it->text());
    return {width, 4 + std::max(text.height(), GetImageList() ? GetImageSize().height() : 0)};
}

void CMultiLineCheckListBoxImg::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused) const
{
    CheckListItemRecord record;
    if (!GetItemRecord(index, record))
        return;
    const QPalette& colours = palette();
    const QColor window = colours.color(QPalette::Base);
    const QColor highlight = colours.color(QPalette::Highlight);
    const QColor textColour = colours.color(QPalette::Text);
    const bool disabled = !IsEnabled(index) || (record.flags & 1u);
    painter.fillRect(rect, window);
    DrawCheckBox(painter, rect, index);

    const QRect area = itemArea(rect);
    const QRect imageRect = GetImageList() ? QRect(QPoint(area.left(), area.top()),
                                             QSize(6 + GetImageSize().width(), 4 + GetImageSize().height()))
                                     : QRect(area.topLeft(), QSize(0, 0));
    QRect textArea = area;
    textArea.setLeft(imageRect.left() + imageRect.width());
    QRect textRect = painter.fontMetrics().boundingRect(textArea, textFlags(record) & ~Qt::AlignVertical_Mask,
                                                        item(index)->text());
    textRect.setLeft(textArea.left());
    textRect.moveTop(textArea.top() + (textArea.height() - textRect.height()) / 2);

    if (GetImageList())
        OnDrawIconBackground(index, painter, area, imageRect, disabled, selected,
                             selected && !disabled && m_highlightMode == 0 ? highlight : window);
    QColor pen = textColour;
    QColor background = window;
    if (disabled) {
        pen = colours.color(QPalette::Disabled, QPalette::Text);
    } else if (selected) {
        pen = QColor(255 - textColour.red(), 255 - textColour.green(), 255 - textColour.blue());
        background = highlight;
    }
    OnDrawTextBackground(index, painter, area, m_highlightMode == 2 ? textRect : textArea, disabled, selected, background);
    if (GetImageList())
        OnDrawIcon(index, painter, area, imageRect, record.image, disabled, selected);
    painter.setPen(pen);
    painter.drawText(textRect, textFlags(record), item(index)->text());
    if (focused && !disabled)
        DrawFocus(painter, m_highlightMode == 0 ? area : m_highlightMode == 1 ? textArea : textRect);
}

void CMultiLineCheckListBoxImg::OnDrawIconBackground(int, QPainter& painter, const QRect& itemRect, const QRect& imageRect,
                                                     bool, bool, const QColor& colour) const
{
    painter.fillRect(QRect(imageRect.left(), imageRect.top(), imageRect.width(), itemRect.height()), colour);
}

void CMultiLineCheckListBoxImg::OnDrawIcon(int, QPainter& painter, const QRect&, const QRect& imageRect, int image,
                                           bool disabled, bool selected) const
{
    if (!GetImageList())
        return;
    const QImage picture = disabled || selected
                               ? GetImageList()->BlendedImage(image, palette().color(QPalette::Highlight), 25)
                               : GetImageList()->Image(image);
    painter.drawImage(QPoint(imageRect.left() + 3, imageRect.top() + 2), picture);
}

void CMultiLineCheckListBoxImg::OnDrawTextBackground(int, QPainter& painter, const QRect&, const QRect& textRect, bool,
                                                     bool, const QColor& colour) const
{
    painter.fillRect(textRect, colour);
}

} // namespace CustomUICtrls
