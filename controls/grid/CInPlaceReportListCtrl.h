#pragma once

#include "controls/IResizeControl.h"
#include "controls/grid/TableNotify.h"
#include "controls/grid/report_cell_data.h"

#include <QPointer>
#include <QTreeWidget>

namespace CustomUICtrls {
class CTableCtrl;
}

namespace CTableCtrlsInplace {

// The list editor of a report cell: rows and columns below the cell's top, or above the cell when
// they would pass the table's bottom. Its right border can be dragged wider. It ends when it loses
// the focus; a click on a selected row chooses it.
class CInPlaceReportListCtrl : public QTreeWidget, public IResizeControl, public IInPlaceEditor
{
    Q_OBJECT
public:
    // rect becomes the rectangle used.
    CInPlaceReportListCtrl(CustomUICtrls::CTableCtrl* table, CustomUICtrls::base_cell_table* cell, QRect& rect,
                           quint32 style, unsigned id, int row, int col,
                           const CustomUICtrls::report_cell_data::FillList& fill, quint32 lastSelData);

    // Sends the chosen row (or none) to the table once and closes the editor.
    void EndEdit() override;
    int GetVisibleRows() const { return m_visibleRows; }
    quint32 GetLastSelectedItemData() const { return m_lastSelData; }

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PlaceFilled(QRect& rect, const CustomUICtrls::report_cell_data::FillList& fill, quint32 style);
    void FocusToTable();

    QPointer<CustomUICtrls::CTableCtrl> m_table;
    CustomUICtrls::base_cell_table* m_pCell;
    int m_visibleRows = 0;
    quint32 m_lastSelData;
    int m_row;
    int m_col;
    // Only Escape ends with a key: the table then keeps the old value.
    unsigned m_endKey = 0;
    bool m_ended = false;
    static inline bool s_ending = false;
};

} // namespace CTableCtrlsInplace
