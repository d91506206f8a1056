#include "controls/grid/CTableCtrl.h"
#include "controls/grid/calendar_cell_data.h"
#include "controls/grid/tree_cell_data.h"

namespace CustomUICtrls {

void CTableCtrl::OnEndEditCalendarCell(calendar_cell_data* cell, unsigned row, unsigned col, qint64 time, quint32 data)
{
    if (!cell || !cell->IsEditing())
        return;
    if (time != cell->GetTime()) {
        const qint64 before = cell->GetTime();
        cell->SetTime(time);
        NMTABLECELL record = MakeCellRecord(TableNotify::DateTimeChange, int(row), int(col), QPoint(-1, -1), cell, 0);
        record.value = data;
        record.time = time;
        record.parentCell = cell->GetParentCell();
        if (NotifyParent(record) < 0)
            cell->SetTime(before);
        else
            RedrawCell(long(row), long(col));
    }
    cell->OnEndEdit();
}

void CTableCtrl::OnEndEditTreeCell(tree_cell_data* cell, unsigned row, unsigned col, const QString& text, quint32 data)
{
    if (!cell || !cell->IsEditing())
        return;
    const QString before = cell->GetText();
    cell->SetText(text);
    if (SendCellEditedMessage(cell, row, col, data) < 0)
        cell->SetText(before);
    else
        cell->SetLastSelectedItemData(data);
    cell->OnEndEdit();
}

long CTableCtrl::OnEndInPlaceCalendar(NMTABLEEDIT& record)
{
    auto* cell = dynamic_cast<calendar_cell_data*>(record.cell);
    return EndTypedCellEdit(record, cell, [&] {
        OnEndEditCalendarCell(cell, unsigned(record.row), unsigned(record.col), record.time, record.data);
    });
}

long CTableCtrl::OnEndInPlaceTree(NMTABLEEDIT& record)
{
    auto* cell = dynamic_cast<tree_cell_data*>(record.cell);
    return EndTypedCellEdit(record, cell, [&] {
        OnEndEditTreeCell(cell, unsigned(record.row), unsigned(record.col), record.text, record.data);
    });
}

long CTableCtrl::EndTypedCellEdit(const NMTABLEEDIT& record, base_cell_table* typedCell,
                                  const std::function<void()>& commit)
{
    if (!typedCell || !IsCellHeldAt(record.row, record.col, typedCell))
        return 0;
    if (record.endKey == Qt::Key_Escape)
        typedCell->OnEndEdit();
    else
        commit();
    return 0;
}

} // namespace CustomUICtrls
