#pragma once

#include "controls/grid/TableNotify.h"
#include "controls/grid/tree_cell_data.h"

#include <QPointer>
#include <QTreeWidget>

namespace CustomUICtrls {
class CTableCtrl;
}

namespace CTableCtrlsInplace {

// The tree editor of a tree cell. It opens below the cell's top, or above the cell when it would
// pass the table's bottom, and ends when it loses the focus: a choice with the mouse or a double
// click on an item gives the focus back to the table once the button is up.
class CInPlaceTree : public QTreeWidget, public IInPlaceEditor
{
    Q_OBJECT
public:
    // rect becomes the rectangle used.
    CInPlaceTree(CustomUICtrls::CTableCtrl* table, CustomUICtrls::base_cell_table* cell, QRect& rect, quint32 style,
                 unsigned id, int row, int col, const CustomUICtrls::tree_cell_data::FillTree& fill,
                 quint32 lastSelData);

    // Sends the selected item (or none) to the table once and closes the editor.
    void EndEdit() override;
    int GetVisibleRows() const { return m_visibleRows; }
    quint32 GetLastSelectedItemData() const { return m_lastSelData; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PlaceFilled(QRect& rect, const QSize& wanted);
    void FocusToTable();

    QPointer<CustomUICtrls::CTableCtrl> m_table;
    CustomUICtrls::base_cell_table* m_pCell;
    int m_visibleRows = 0;
    quint32 m_lastSelData;
    int m_row;
    int m_col;
    // The click that chose an item ends the edit when its button comes up, so that no part of
    // it reaches the table.
    bool m_endOnRelease = false;
    // Only Escape ends with a key: the table then keeps the old value.
    unsigned m_endKey = 0;
    bool m_ended = false;
    static inline bool s_ending = false;
};

} // namespace CTableCtrlsInplace
