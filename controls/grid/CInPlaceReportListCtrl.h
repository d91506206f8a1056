#pragma once

#include "controls/IResizeControl.h"
#include "controls/grid/CInPlaceItemList.h"
#include "controls/grid/report_cell_data.h"

#include <QTreeWidget>

namespace CustomUICtrls {
class CTableCtrl;
}

namespace CTableCtrlsInplace {

// The list editor of a report cell: rows and columns below the cell's top, or above the cell when
// they would pass the table's bottom. Its right border can be dragged wider. It ends when it loses
// the focus; a click on a selected row chooses it.
class CInPlaceReportListCtrl : public CInPlaceItemList, public IResizeControl
{
    Q_OBJECT
public:
    // rect becomes the rectangle used.
    CInPlaceReportListCtrl(CustomUICtrls::CTableCtrl* table, CustomUICtrls::base_cell_table* cell, QRect& rect,
                           quint32 style, unsigned id, int row, int col,
                           const CustomUICtrls::report_cell_data::FillList& fill, quint32 lastSelData);

    // Sends the chosen row (or none) to the table once and closes the editor.
    void EndEdit() override;

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PlaceFilled(QRect& rect, const CustomUICtrls::report_cell_data::FillList& fill, quint32 style);

    static inline bool s_ending = false;
};

} // namespace CTableCtrlsInplace
