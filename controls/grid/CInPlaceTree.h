#pragma once

#include "controls/grid/CInPlaceItemList.h"
#include "controls/grid/tree_cell_data.h"

#include <QTreeWidget>

namespace CustomUICtrls {
class CTableCtrl;
}

namespace CTableCtrlsInplace {

// The tree editor of a tree cell. It opens below the cell's top, or above the cell when it would
// pass the table's bottom, and ends when it loses the focus: a choice with the mouse or a double
// click on an item gives the focus back to the table once the button is up.
class CInPlaceTree : public CInPlaceItemList
{
    Q_OBJECT
public:
    // rect becomes the rectangle used.
    CInPlaceTree(CustomUICtrls::CTableCtrl* table, CustomUICtrls::base_cell_table* cell, QRect& rect, quint32 style,
                 unsigned id, int row, int col, const CustomUICtrls::tree_cell_data::FillTree& fill,
                 quint32 lastSelData);

    // Sends the selected item (or none) to the table once and closes the editor.
    void EndEdit() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PlaceFilled(QRect& rect, const QSize& wanted);

    // The click that chose an item ends the edit when its button comes up, so that no part of
    // it reaches the table.
    bool m_endOnRelease = false;
    static inline bool s_ending = false;
};

} // namespace CTableCtrlsInplace
