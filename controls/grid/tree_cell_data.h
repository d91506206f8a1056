#pragma once

#include "controls/grid/cell_data.h"

#include <QSize>
#include <functional>

class QTreeWidget;

namespace CustomUICtrls {

// A text chosen from a tree that drops down over the cell. The owner fills the tree for each
// edit; an item's data is the Qt::UserRole value of its first column.
class tree_cell_data : public cell_data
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

    void Draw(QPainter* painter, long row, long col, const QRect& rect, int selected, const CImageList* images,
              const CTableCtrl* table) override;
    // No icon column while the tree covers the cell.
    int GetIconWidth() const override;
    // Opens also on a press and in a cell that is not editable, only not twice.
    long OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint& point,
                 CTableCtrl* table) override;
    int OnPasteCellFromClipboard() override;
    base_cell_table* clone() const override;
    virtual void SetLastSelectedItemData(quint32 data) { m_lastSelData = data; }

    quint32 GetLastSelectedItemData() const { return m_lastSelData; }
    quint32 GetStyle() const { return m_style; }
    void SetStyle(quint32 style) { m_style = style; }

protected:
    void ReFitEditingWindow(const QRect& rect, const CTableCtrl* table) override;

    quint32 m_style = 0;
    quint32 m_lastSelData = 0;
    FillTree m_fillTree;
};

} // namespace CustomUICtrls
