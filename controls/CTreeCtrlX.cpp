#include "controls/CTreeCtrlX.h"

namespace CustomUICtrls {

CTreeCtrlX::CTreeCtrlX(QWidget* parent)
    : QTreeWidget(parent)
{
    m_boldWeight.setBold(true);
}

CTreeCtrlX::Color_Font& CTreeCtrlX::entryOf(const QTreeWidgetItem* item)
{
    const auto found = m_colors.find(item);
    if (found != m_colors.end())
        return found->second;
    return m_colors[item] = {palette().color(QPalette::Text), palette().color(QPalette::Base), std::nullopt};
}

void CTreeCtrlX::SetItemColor(QTreeWidgetItem* item, const QColor& color)
{
    if (!item)
        return;
    entryOf(item).text = color;
    repaintItem(item);
}

void CTreeCtrlX::SetItemFont(QTreeWidgetItem* item, const QFont& font)
{
    if (!item)
        return;
    entryOf(item).font = font;
    repaintItem(item);
}

void CTreeCtrlX::repaintItem(const QTreeWidgetItem* item)
{
    // An item still built apart from the tree has nothing on screen to repaint, nor has a hidden
    // tree or one whose updates are held; the item's rectangle would lay the whole tree out
    // again for each item of a rebuild.
    if (item->treeWidget() == this && isVisible() && updatesEnabled())
        viewport()->update(visualItemRect(item));
}

void CTreeCtrlX::SetItemBold(QTreeWidgetItem* item, bool bold)
{
    if (!item)
        return;
    item->setData(0, Qt::FontRole, bold ? QVariant(m_boldWeight) : QVariant());
}

bool CTreeCtrlX::IsItemBold(const QTreeWidgetItem* item)
{
    return item && item->data(0, Qt::FontRole).value<QFont>().bold();
}

const CTreeCtrlX::Color_Font* CTreeCtrlX::FindItemColor(const QTreeWidgetItem* item) const
{
    const auto found = m_colors.find(item);
    return found == m_colors.end() ? nullptr : &found->second;
}

void CTreeCtrlX::forgetColors(const QTreeWidgetItem* item)
{
    for (int child = 0; child < item->childCount(); ++child)
        forgetColors(item->child(child));
    m_colors.erase(item);
}

bool CTreeCtrlX::DeleteItemAndData(QTreeWidgetItem* item)
{
    if (!item || item->treeWidget() != this)
        return false;
    forgetColors(item);
    delete item;
    return true;
}

bool CTreeCtrlX::DeleteAllItems()
{
    m_colors.clear();
    clear();
    return true;
}

QTreeWidgetItem* CTreeCtrlX::nextInPreOrder(QTreeWidgetItem* item) const
{
    if (item->childCount() > 0)
        return item->child(0);
    for (; item; item = item->parent()) {
        QTreeWidgetItem* parent = item->parent();
        const int next = (parent ? parent->indexOfChild(item) : indexOfTopLevelItem(item)) + 1;
        if (parent ? next < parent->childCount() : next < topLevelItemCount())
            return parent ? parent->child(next) : topLevelItem(next);
    }
    return nullptr;
}

QTreeWidgetItem* CTreeCtrlX::previousInPreOrder(QTreeWidgetItem* item) const
{
    QTreeWidgetItem* parent = item->parent();
    const int previous = (parent ? parent->indexOfChild(item) : indexOfTopLevelItem(item)) - 1;
    if (previous < 0)
        return parent;
    return lastInSubtree(parent ? parent->child(previous) : topLevelItem(previous));
}

QTreeWidgetItem* CTreeCtrlX::lastInSubtree(QTreeWidgetItem* item)
{
    while (item && item->childCount() > 0)
        item = item->child(item->childCount() - 1);
    return item;
}

QTreeWidgetItem* CTreeCtrlX::FindItemByText(const QString& text, bool matchCase, bool wholeWord, bool down) const
{
    const QString wanted = matchCase ? text : text.toUpper();
    const auto matches = [&](const QTreeWidgetItem* item) {
        const QString itemText = matchCase ? item->text(0) : item->text(0).toUpper();
        return wholeWord ? itemText == wanted : itemText.contains(wanted);
    };
    const auto firstLine = [&] { return down ? topLevelItem(0) : lastInSubtree(topLevelItem(topLevelItemCount() - 1)); };
    const auto step = [&](QTreeWidgetItem* item) { return down ? nextInPreOrder(item) : previousInPreOrder(item); };

    QTreeWidgetItem* selected = selectedItems().value(0);
    bool wrapped = false;
    for (QTreeWidgetItem* item = selected ? step(selected) : firstLine();; item = step(item)) {
        if (!item) {
            if (!selected || wrapped)
                return nullptr;
            wrapped = true;
            item = firstLine();
            if (!item)
                return nullptr;
        }
        if (item == selected)
            return nullptr;
        if (matches(item))
            return item;
    }
}

int CTreeCtrlX::FindItemsByDataAndImage(std::vector<QTreeWidgetItem*>& found, qulonglong data, int image,
                                        QTreeWidgetItem* start) const
{
    found.clear();
    for (QTreeWidgetItem* item = start ? start : topLevelItem(0); item; item = nextInPreOrder(item))
        if (item->data(0, ImageRole).toInt() == image && item->data(0, Qt::UserRole).toULongLong() == data)
            found.push_back(item);
    return static_cast<int>(found.size());
}

void CTreeCtrlX::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Color_Font* entry = FindItemColor(itemFromIndex(index));
    if (!entry || selectionModel()->isSelected(index)) {
        QTreeWidget::drawRow(painter, option, index);
        return;
    }
    QStyleOptionViewItem coloured = option;
    if (entry->font)
        coloured.font = *entry->font;
    if (entry->text.isValid())
        coloured.palette.setColor(QPalette::Text, entry->text);
    QTreeWidget::drawRow(painter, coloured, index);
}

} // namespace CustomUICtrls
