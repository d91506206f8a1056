#pragma once

#include "controls/grid/TableNotify.h"

#include <QPointer>
#include <QTreeWidget>

namespace CustomUICtrls {
class CTableCtrl;
class base_cell_table;
} // namespace CustomUICtrls

namespace CTableCtrlsInplace {

// What the report-list and tree editors share: a list of items over the table that ends when it
// loses the focus. Enter, Tab and Escape (which keeps the old value) and the arrow and page keys
// with Ctrl give the focus back to the table; an item's data is its first column's Qt::UserRole.
class CInPlaceItemList : public QTreeWidget, public IInPlaceEditor
{
    Q_OBJECT
public:
    int GetVisibleRows() const { return m_visibleRows; }
    quint32 GetLastSelectedItemData() const { return m_lastSelData; }

protected:
    CInPlaceItemList(CustomUICtrls::CTableCtrl* table, CustomUICtrls::base_cell_table* cell, int row, int col,
                     quint32 lastSelData);

    // The focus change ends the edit; where the editor never had the focus, this does.
    void FocusToTable();
    static quint32 ItemData(const QTreeWidgetItem& item) { return item.data(0, Qt::UserRole).toUInt(); }

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    QPointer<CustomUICtrls::CTableCtrl> m_table;
    CustomUICtrls::base_cell_table* m_pCell;
    int m_visibleRows = 0;
    quint32 m_lastSelData;
    int m_row;
    int m_col;
    // Only Escape ends with a key: the table then keeps the old value.
    unsigned m_endKey = 0;
    // The record goes once; a closed editor losing the focus to the next one leaves it there.
    bool m_ended = false;
};

} // namespace CTableCtrlsInplace
