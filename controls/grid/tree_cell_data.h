#pragma once

#include "controls/grid/dropdown_cell_data.h"

#include <QSize>
#include <functional>

class QTreeWidget;

namespace CustomUICtrls {

// A text chosen from a tree that drops down over the cell. The owner fills the tree for each
// edit; an item's data is the Qt::UserRole value of its first column.
class tree_cell_data : public dropdown_cell_data
{
public:
    // (tree, row, column, data of the item chosen last) → wanted width (cx) and lines (cy).
    using FillTree = std::function<QSize(QTreeWidget* tree, unsigned row, unsigned col, quint32 lastSelData)>;

    tree_cell_data();
    // The last argument is not used.
    tree_cell_data(const QString& text, quint32 style, FillTree fill, quint32 unused = 0);
    // Copies start with no item chosen.
    tree_cell_data(const tree_cell_data& other);
    tree_cell_data& operator=(const tree_cell_data& other);

    // Opens also on a press and in a cell that is not editable, only not twice.
    long OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint& point,
                 CTableCtrl* table) override;
    base_cell_table* clone() const override;

protected:
    FillTree m_fillTree;
};

} // namespace CustomUICtrls
