#include "controls/CMultiLineCheckListBox.h"

#include "platform/CImageList.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace CustomUICtrls {

namespace {
constexpr int RecordRole = Qt::UserRole + 0x200;
}

CMultiLineCheckListBox::CMultiLineCheckListBox(QWidget* parent)
    : CMultiLineListBox(parent)
    , m_checkAll(QStringLiteral("Select All"))
    , m_uncheckAll(QStringLiteral("Unselect All"))
{
}

void CMultiLineCheckListBox::SetMenuTexts(const QString& selectAll, const QString& unselectAll)
{
    m_checkAll = selectAll;
    m_uncheckAll = unselectAll;
}

QListWidgetItem* CMultiLineCheckListBox::AddCheckItem(const QString& text, bool checked)
{
    auto* item = new QListWidgetItem(text, this);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

int CMultiLineCheckListBox::AddItem(const QString& text, int value)
{
    const int index = row(AddCheckItem(text));
    CheckListItemRecord record;
    record.image = value;
    SetItemRecord(index, record);
    return index;
}

int CMultiLineCheckListBox::SetItemInfo(int index, int id)
{
    if (!item(index))
        return -1;
    CheckListItemRecord record;
    GetItemRecord(index, record);
    record.id = id;
    SetItemRecord(index, record);
    return 0;
}

void CMultiLineCheckListBox::SetImageList(const CImageList* images)
{
    m_images = images;
    m_imageSize = images ? images->CellSize() : QSize(0, 0);
    // Item heights follow the picture size.
    doItemsLayout();
    viewport()->update();
}

void CMultiLineCheckListBox::SetAllChecked(bool checked)
{
    for (int i = 0; i < count(); ++i)
        if (IsEnabled(i))
            item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CMultiLineCheckListBox::Enable(int index, bool enable)
{
    if (QListWidgetItem* it = item(index))
        it->setFlags(enable ? it->flags() | Qt::ItemIsEnabled : it->flags() & ~Qt::ItemIsEnabled);
}

bool CMultiLineCheckListBox::IsEnabled(int index) const
{
    const QListWidgetItem* it = item(index);
    return it && (it->flags() & Qt::ItemIsEnabled);
}

void CMultiLineCheckListBox::SetCheck(int index, bool checked)
{
    if (QListWidgetItem* it = item(index))
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int CMultiLineCheckListBox::GetCheck(int index) const
{
    const QListWidgetItem* it = item(index);
    return it && it->checkState() == Qt::Checked ? 1 : 0;
}

int CMultiLineCheckListBox::GetCheckedCount() const
{
    int checked = 0;
    for (int i = 0; i < count(); ++i)
        checked += GetCheck(i);
    return checked;
}

bool CMultiLineCheckListBox::GetItemRecord(int index, CheckListItemRecord& record) const
{
    const QListWidgetItem* it = item(index);
    if (!it || !it->data(RecordRole).canConvert<CheckListItemRecord>())
        return false;
    record = it->data(RecordRole).value<CheckListItemRecord>();
    return true;
}

void CMultiLineCheckListBox::SetItemRecord(int index, const CheckListItemRecord& record)
{
    if (QListWidgetItem* it = item(index))
        it->setData(RecordRole, QVariant::fromValue(record));
}

int CMultiLineCheckListBox::GetCheckedItemIds(std::vector<int>& ids) const
{
    ids.clear();
    for (int i = 0; i < count(); ++i) {
        if (!GetCheck(i))
            continue;
        CheckListItemRecord record;
        ids.push_back(GetItemRecord(i, record) ? record.id : -1);
    }
    return int(ids.size());
}

int CMultiLineCheckListBox::GetCheckedItemData(std::vector<qintptr>& data) const
{
    const size_t before = data.size();
    for (int i = 0; i < count(); ++i)
        if (GetCheck(i))
            data.push_back(qintptr(item(i)->data(Qt::UserRole).toLongLong()));
    return int(data.size() - before);
}

int CMultiLineCheckListBox::GetCheckedItemValues(QList<quint32>& values) const
{
    values.clear();
    for (int i = 0; i < count(); ++i)
        if (GetCheck(i) == 1)
            values.append(quint32(item(i)->data(Qt::UserRole).toLongLong()));
    return int(values.size());
}

int CMultiLineCheckListBox::FindItem(int start, const QString& text, bool caseSensitive) const
{
    const Qt::CaseSensitivity sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = start == -1 ? 0 : start; i >= 0 && i < count(); ++i) {
        const QString itemText = item(i)->text();
        if (!itemText.isEmpty() && itemText.contains(text, sensitivity))
            return i;
    }
    return -1;
}

void CMultiLineCheckListBox::ResetContent()
{
    FreeItemRecords();
    clear();
}

int CMultiLineCheckListBox::FreeItemRecords()
{
    if (count() == 0)
        return count();
    for (int i = count() - 1; i >= 0; --i)
        item(i)->setData(RecordRole, QVariant());
    return 0;
}

void CMultiLineCheckListBox::OnMenuCommand(int command)
{
    if (command != SelectAllCommand && command != UnselectAllCommand)
        return;
    SetAllChecked(command == SelectAllCommand);
    emit selChange();
    for (int i = 0; i < count(); ++i) {
        if (IsEnabled(i)) {
            emit chkChange();
            break;
        }
    }
}

void CMultiLineCheckListBox::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_selectAllMenu)
        return;
    QMenu menu(this);
    menu.addAction(m_checkAll)->setData(int(SelectAllCommand));
    menu.addAction(m_uncheckAll)->setData(int(UnselectAllCommand));
    if (const QAction* chosen = menu.exec(event->globalPos()))
        OnMenuCommand(chosen->data().toInt());
}

QRect CMultiLineCheckListBox::CheckBoxRect(const QRect& itemRect) const
{
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.rect = itemRect;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

QRect CMultiLineCheckListBox::TextArea(const QRect& itemRect, int) const
{
    QRect area = itemRect;
    area.setLeft(CheckBoxRect(itemRect).right() + 1 + style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this));
    return area;
}

int CMultiLineCheckListBox::MeasureWidth(int index) const
{
    // Room is left for a scroll bar that more lines may bring.
    const QRect all(0, 0, viewport()->width(), 1);
    return TextArea(all, index).width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void CMultiLineCheckListBox::DrawCheckBox(QPainter& painter, const QRect& itemRect, int index) const
{
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.rect = CheckBoxRect(itemRect);
    option.state |= GetCheck(index) ? QStyle::State_On : QStyle::State_Off;
    if (!IsEnabled(index))
        option.state &= ~QStyle::State_Enabled;
    style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &option, &painter, this);
}

void CMultiLineCheckListBox::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused) const
{
    if (!item(index))
        return;
    painter.fillRect(rect, palette().color(QPalette::Base));
    DrawCheckBox(painter, rect, index);
    DrawTextItem(painter, TextArea(rect, index), index, selected, Qt::TextWordWrap);
    if (focused)
        DrawFocus(painter, TextArea(rect, index));
}

} // namespace CustomUICtrls
