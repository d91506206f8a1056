#include "controls/grid/CTableCtrl.h"

#include "controls/grid/base_cell_table.h"
#include "controls/grid/cell_multi_cell.h"
#include "controls/grid/fixed_cell_data.h"

#include <QPointer>

namespace CustomUICtrls {

namespace {

// The header item's button for a header cell's hit code: 1 icon, 0 image, 2 text, else -1.
int headerButton(unsigned hit)
{
    switch (hit) {
    case base_cell_table::hitIcon:
        return 1;
    case base_cell_table::hitImage:
        return 0;
    case base_cell_table::hitText:
        return 2;
    default:
        return -1;
    }
}

// The image of a collapsed row header; fitting the row gives the header its usual image back.
constexpr int CollapsedRowImage = 0;

} // namespace

long CTableCtrl::NotifyParent(NMTABLECELL& record)
{
    record.hdr.hwndFrom = this;
    record.hdr.idFrom = m_id;
    long result = 0;
    if (OnReflectTableNotify(record, result))
        return result;
    if (ITableNotifySink* sink = GetNotifySink())
        return sink->OnTableNotify(record);
    return result;
}

long CTableCtrl::NotifyParentHeaderClick(NMHEADER& record)
{
    record.hdr.hwndFrom = this;
    record.hdr.idFrom = m_id;
    long result = 0;
    if (OnReflectHeaderClick(record, result))
        return result;
    ITableNotifySink* sink = GetNotifySink();
    return sink ? sink->OnTableHeaderClick(record) : 0;
}

void CTableCtrl::NotifyParentMenuCommand(unsigned command, QMenu* menu)
{
    if (ITableNotifySink* sink = GetNotifySink())
        sink->OnTableMenuCommand(command, menu);
}

ITableNotifySink* CTableCtrl::GetNotifySink() const { return dynamic_cast<ITableNotifySink*>(parentWidget()); }

bool CTableCtrl::OnReflectTableNotify(NMTABLECELL&, long&) { return false; }

NMTABLECELL CTableCtrl::MakeCellRecord(int code, int row, int col, const QPoint& pt, base_cell_table* cell,
                                       unsigned keyFlags) const
{
    NMTABLECELL record;
    record.hdr.code = code;
    record.row = row;
    record.col = col;
    record.pt = pt;
    record.cell = cell;
    record.keyFlags = keyFlags;
    return record;
}

long CTableCtrl::SendSubCellClick(unsigned flags, const CellPos& cell, const QPoint& pt, base_cell_table* subCell,
                                  base_cell_table* composite)
{
    NMTABLECELL record = MakeCellRecord(TableNotify::SubCellClick, cell.row, cell.col, pt, subCell, flags);
    record.parentCell = composite;
    return NotifyParent(record);
}

long CTableCtrl::SendCellEditedMessage(base_cell_table* cell, unsigned row, unsigned col, quint32 data)
{
    if (!cell)
        return -1;
    NMTABLECELL record = MakeCellRecord(TableNotify::CellEdited, int(row), int(col), QPoint(-1, -1), cell, 0);
    record.value = data;
    record.parentCell = cell->GetParentCell();
    const long answer = NotifyParent(record);
    if (answer >= 0)
        RedrawCell(long(row), long(col));
    return answer;
}

long CTableCtrl::SendMessageForCell(unsigned flags, unsigned row, unsigned col, const QPoint& pt, int code)
{
    if (m_hasColHeaders && row == 0 && !IsInPlaceEditActive()) {
        base_cell_table* header = GetCell(0, col);
        NMHEADER record;
        record.hdr.code = TableNotify::HeaderItemClick;
        record.iItem = int(col);
        record.iButton = header ? headerButton(header->HitTest(pt, GetCellRect(0, long(col)))) : -1;
        record.item.mask = HDITEM::HDI_LPARAM | HDITEM::HDI_IMAGE | HDITEM::HDI_ORDER | HDITEM::HDI_STATE;
        record.item.lParam = header;
        record.item.iImage = header ? header->GetImgIndx() : -1;
        record.item.iOrder = int(col);
        record.item.state = 1;
        const long answer = NotifyParentHeaderClick(record);
        // A click on the sort mark that the parent leaves alone turns the mark round.
        if (answer == 0 && record.iButton == 0)
            if (auto* fixed = dynamic_cast<fixed_cell_data*>(header)) {
                fixed->SwapSortImg();
                InvalidateCellRect(0, long(col));
            }
        return answer;
    }
    if (m_hasRowHeaders && col == 0 && !IsInPlaceEditActive()) {
        base_cell_table* header = GetCell(row, 0);
        if (!header)
            return 0;
        const unsigned hit = header->HitTest(pt, GetCellRect(long(row), 0));
        if (hit & base_cell_table::hitImage) {
            const long collapsed = header->GetImgWidth() + header->GetInnerBorder();
            if (GetRowHeight(row) <= collapsed) {
                AutoSizeRowHeight(row);
            } else {
                header->SetImgIndx(CollapsedRowImage);
                SetRowHeight(row, unsigned(collapsed), true);
            }
            return 0;
        }
        // The row header's icon deletes its row, when the table may change and the parent agrees.
        if (hit & base_cell_table::hitIcon) {
            if (m_editable && OnDeleteRow(row, header))
                DeleteRow(row, true);
            return 0;
        }
        if (!(hit & base_cell_table::hitText))
            return 0;
        NMTABLECELL record = MakeCellRecord(code, int(row), 0, pt, header, flags);
        const long answer = NotifyParent(record);
        if (m_selMode == selSingleCell)
            InvalidateCellRect(long(row), 0);
        else
            InvalidateRow(long(row));
        return answer;
    }
    base_cell_table* cell = GetCell(row, col);
    if (!cell)
        return 0;
    NMTABLECELL record = MakeCellRecord(code, int(row), int(col), pt, cell, flags);
    if (!cell->CellProcessClickMessage())
        return NotifyParent(record);
    if (const long answer = NotifyParent(record); answer < 0)
        return answer;
    const long started = StartCellEditing(cell, flags, CellPos{int(row), int(col)}, pt);
    if (started == 0)
        return 0;
    if (m_selMode == selSingleCell)
        InvalidateCellRect(long(row), long(col));
    else
        InvalidateRow(long(row));
    return started;
}

long CTableCtrl::StartCellEditing(base_cell_table* cell, unsigned flags, const CellPos& cellPos, const QPoint& pt)
{
    if (!cell)
        return 0;
    const QRect rect = GetCellRect(cellPos.row, cellPos.col);
    if (m_editable && !IsInPlaceEditActive() && IsPointOverEditableCells(pt))
        return cell->OnClick(flags, rect, cellPos, pt, this);
    if (!cell->CellProcessClickMessage())
        return 0;
    const unsigned hit = cell->HitTest(pt, rect);
    if (!(hit & base_cell_table::hitIcon) || !m_iconClickHandler)
        return 0;
    return m_iconClickHandler(int(hit), unsigned(cellPos.row), unsigned(cellPos.col), cell);
}

void CTableCtrl::OnEndEditCell(base_cell_table* cell, unsigned row, unsigned col, const QString& text, quint32 data)
{
    if (!cell || !cell->IsEditing())
        return;
    const QString old = cell->GetText();
    if (text != old) {
        cell->SetText(text);
        if (SendCellEditedMessage(cell, row, col, data) < 0)
            cell->SetText(old);
    }
    cell->OnEndEdit();
}

long CTableCtrl::OnInPlaceEditNotify(NMTABLEEDIT& record)
{
    switch (record.hdr.code) {
    case TableNotify::EndInPlaceEdit:
        return OnEndInPlaceEdit(record);
    case TableNotify::EndInPlaceCalendar:
        return OnEndInPlaceCalendar(record);
    case TableNotify::EndInPlaceTree:
        return OnEndInPlaceTree(record);
    default:
        return 0;
    }
}

long CTableCtrl::OnEndInPlaceEdit(NMTABLEEDIT& record)
{
    if (!IsCellHeldAt(record.row, record.col, record.cell))
        return 0;
    if (record.endKey == Qt::Key_Escape)
        record.cell->OnEndEdit();
    else
        OnEndEditCell(record.cell, unsigned(record.row), unsigned(record.col), record.text, record.data);
    return 0;
}

bool CTableCtrl::IsCellHeldAt(int row, int col, const base_cell_table* cell) const
{
    if (!cell || row < 0 || col < 0)
        return false;
    base_cell_table* held = GetCell(unsigned(row), unsigned(col));
    if (held == cell)
        return true;
    const auto* composite = dynamic_cast<const cell_multi_cell*>(held);
    if (!composite)
        return false;
    for (unsigned subRow = 0; subRow < composite->GetSubRowsCount(); ++subRow)
        for (unsigned subCol = 0; subCol < composite->GetSubColsCount(); ++subCol)
            if (composite->GetSubCell(subRow, subCol) == cell)
                return true;
    return false;
}

QWidget* CTableCtrl::GetInPlaceEditor() const
{
    return viewport()->findChild<QWidget*>(QLatin1StringView(InPlaceEditorName), Qt::FindDirectChildrenOnly);
}

bool CTableCtrl::IsCellEditing(unsigned row, unsigned col) const
{
    const base_cell_table* cell = GetCell(row, col);
    return cell && cell->IsEditing();
}

void CTableCtrl::AdoptInPlaceEditor(QWidget* editor, const QRect& rect)
{
    editor->setParent(viewport());
    editor->setObjectName(QLatin1StringView(InPlaceEditorName));
    editor->setFont(m_font);
    editor->setPalette(ChildPalette(editor->palette()));
    editor->setGeometry(rect);
}

void CTableCtrl::CloseInPlaceEditor(QWidget* editor)
{
    if (!editor)
        return;
    editor->setObjectName(QString());
    editor->hide();
    editor->deleteLater();
}

bool CTableCtrl::IsPointOverEditableCells(const QPoint& point) const
{
    if (point.x() < 0 || point.y() < 0)
        return false;
    const QRect client = ClientRect();
    int start = 0;
    const int firstCol = GetFirstVisibleColAndXPos(start);
    const int firstRow = GetFirstVisibleRowAndYPos(start);
    if (firstCol < 0 || firstRow < 0)
        return false;
    long width = 0;
    for (std::size_t col = std::size_t(firstCol); col < m_colWidths.size(); ++col)
        width += m_colWidths[col];
    long height = 0;
    for (std::size_t row = std::size_t(firstRow); row < m_rowHeights.size(); ++row)
        height += m_rowHeights[row];
    return point.x() < std::min<long>(width, client.width()) && point.y() < std::min<long>(height, client.height());
}

} // namespace CustomUICtrls
