#pragma once

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/base_cell_table.h"

namespace CustomUICtrls {

// Places the cell at a column position of an existing row, the height its minimum; false, the
// cell deleted, when the position or the row does not exist.
inline bool PlaceCellAt(CTableCtrl& table, unsigned row, int position, base_cell_table* cell, long height)
{
    if (position < 0 || int(row) >= table.GetRowCount()) {
        delete cell;
        return false;
    }
    return table.SetCell(row, unsigned(position), cell, height, false) != nullptr;
}

// Appends a row of the height whose cells fill(row) makes, answering the row's key cell or null.
// The key cell points at item; the row is fitted, scrolled to and made current. The row, or 0
// when none was made (a row that fill could not build is taken away again).
template <class Fill>
unsigned AppendFilledRow(CTableCtrl& table, long height, void* item, Fill&& fill)
{
    const quint32 row = table.InsertItemRow(QString(), false, height);
    if (row == 0)
        return 0;
    base_cell_table* key = fill(row);
    if (!key) {
        table.DeleteRow(row, true);
        return 0;
    }
    key->SetItemDataPtr(item);
    table.AutoSizeRowHeight(row);
    if (!table.IsRowVisible(row))
        table.EnsureRowVisible(row);
    table.SelectRow(row, true);
    return row;
}

} // namespace CustomUICtrls
