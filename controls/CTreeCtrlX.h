#pragma once

#include <QTreeWidget>
#include <optional>
#include <unordered_map>
#include <vector>

namespace CustomUICtrls {

// A tree whose items may have their own text colour and font. Selected items keep the tree's
// colours. An item's data is its Qt::UserRole value, its image index its ImageRole value.
class CTreeCtrlX : public QTreeWidget
{
    Q_OBJECT
public:
    static constexpr int ImageRole = Qt::UserRole + 1;

    struct Color_Font
    {
        QColor text;                // invalid: the tree's colour
        QColor background;          // kept for the owner, not painted
        std::optional<QFont> font;  // none: the tree's own font
    };

    explicit CTreeCtrlX(QWidget* parent = nullptr);

    void SetItemColor(QTreeWidgetItem* item, const QColor& color);
    void SetItemFont(QTreeWidgetItem* item, const QFont& font);
    // Bold is the item's own state, painted whether or not the item has a colour entry.
    void SetItemBold(QTreeWidgetItem* item, bool bold);
    static bool IsItemBold(const QTreeWidgetItem* item);
    const Color_Font* FindItemColor(const QTreeWidgetItem* item) const;

    // Forgets the colours of the item and its descendants, then deletes it; false for no item.
    bool DeleteItemAndData(QTreeWidgetItem* item);
    bool DeleteAllItems();
    // Collects in pre-order, from `start` (the first item when null) to the end of the tree,
    // the items with that data and image index; the count collected.
    int FindItemsByDataAndImage(std::vector<QTreeWidgetItem*>& found, qulonglong data, int image,
                                QTreeWidgetItem* start = nullptr) const;

    // The next node after the selection (from the first or last node without one), in display
    // order down or up, going round once, whose text holds the text (equals it with wholeWord);
    // null when none but perhaps the selection does.
    QTreeWidgetItem* FindItemByText(const QString& text, bool matchCase, bool wholeWord, bool down) const;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The first child, else the next sibling of the item or of its nearest ancestor that has
    // one; null at the end of the tree.
    QTreeWidgetItem* nextInPreOrder(QTreeWidgetItem* item) const;
    // The previous sibling's last descendant, else the parent; null before the first item.
    QTreeWidgetItem* previousInPreOrder(QTreeWidgetItem* item) const;
    static QTreeWidgetItem* lastInSubtree(QTreeWidgetItem* item);
    // The colour entries of the item and its descendants dropped.
    void forgetColors(const QTreeWidgetItem* item);

private:
    // Asks for the item's row to be drawn again, when it is on screen.
    void repaintItem(const QTreeWidgetItem* item);
    Color_Font& entryOf(const QTreeWidgetItem* item);

    std::unordered_map<const QTreeWidgetItem*, Color_Font> m_colors;
    // A font that sets only the weight, so it applies over whatever font the row is drawn in;
    // made once, as trees of many bold rows are filled at once.
    QFont m_boldWeight;
};

} // namespace CustomUICtrls
