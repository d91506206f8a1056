#pragma once

#include "controls/grid/dropdown_cell_data.h"

#include <functional>

class QTreeWidget;

namespace CustomUICtrls {

// A text chosen from a list of rows and columns that drops down over the cell. The owner fills
// the list for each edit (its columns and rows); a row's data is the Qt::UserRole value of its
// first column.
class report_cell_data : public dropdown_cell_data
{
public:
    // (list, row, column, data of the row chosen last) → the number of rows to show.
    using FillList = std::function<int(QTreeWidget* list, unsigned row, unsigned col, quint32 lastSelData)>;
    // Style bit: the list shows no column headers.
    static constexpr quint32 LVS_NOCOLUMNHEADER = 0x4000;

    report_cell_data();
    report_cell_data(const QString& text, quint32 style, FillList fill);
    // Copies start with no row chosen.
    report_cell_data(const report_cell_data& other);
    report_cell_data& operator=(const report_cell_data& other);

    long OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint& point,
                 CTableCtrl* table) override;
    // The data also becomes the row the next list opens on.
    void SetItemData(quint32 data) override;
    base_cell_table* clone() const override;

protected:
    FillList m_fillList;
};

} // namespace CustomUICtrls
