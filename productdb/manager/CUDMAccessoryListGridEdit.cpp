// In-place edits, copies of one cell onto others and header sorting of the accessory list grid:
// all of them change only the entries in memory.
#include "productdb/manager/CUDMAccessoryListGrid.h"

#include "services/IAppInterface.h"
#include "controls/grid/TableNotify.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/fixed_cell_data.h"
#include "platform/MessageBoxStyles.h"

namespace UniversalDbUI {

using CustomUICtrls::base_cell_table;
using CustomUICtrls::CTableCtrl;
using UniversalDb::CAccessoryEntry;

namespace {

// Typing moves down like a spreadsheet; a choice in a drop-down list stays.
bool movesDownAfterEdit(int key)
{
    return key == CUDMAccessoryListGrid::colReference || key == CUDMAccessoryListGrid::colManufacturer
           || key == CUDMAccessoryListGrid::colDescription || key == CUDMAccessoryListGrid::colQuantity;
}

} // namespace

void CUDMAccessoryListGrid::MarkChanged(CAccessoryEntry& entry)
{
    // An added entry stays added: it is stored whole with its new values.
    if (entry.GetWorkDone() != CAccessoryEntry::Added)
        entry.SetWorkDone(CAccessoryEntry::QuantityChanged);
}

bool CUDMAccessoryListGrid::OnReflectTableNotify(CustomUICtrls::NMTABLECELL& record, long& result)
{
    if (record.hdr.code != CustomUICtrls::TableNotify::CellEdited || record.row == 0)
        return false;
    result = OnCellEdited(record);
    return true;
}

long CUDMAccessoryListGrid::OnCellEdited(const CustomUICtrls::NMTABLECELL& record)
{
    if (record.row < 0 || record.col < 0)
        return -1;
    const int key = ColumnKeyOf(record.col);
    CAccessoryEntry* entry = GetRowEntry(record.row);
    base_cell_table* cell = GetCell(unsigned(record.row), unsigned(record.col));
    if (key < 0 || key >= ColumnCount || !entry || !cell || !ApplyEdit(key, *cell, *entry, record.value))
        return -1;
    MarkChanged(*entry);
    RedrawCell(record.row, record.col);
    if (movesDownAfterEdit(key) && record.row + 1 < GetRowCount())
        SelectRow(unsigned(record.row + 1), true);
    return 0;
}

bool CUDMAccessoryListGrid::ApplyEdit(int key, base_cell_table& cell, CAccessoryEntry& entry, quint32 itemData)
{
    // A stored accessory's own data is the accessories page's to change, even when a paste or
    // an editor got past the read-only cell.
    if (key != colQuantity && !IsEntryDataEditable(entry))
        return false;
    CAccessoryEntry typed(entry);
    UniversalDb::CAccessoryReg& accessory = typed.Accessory();
    switch (key) {
    case colReference: accessory.SetReference(cell.GetText()); break;
    case colFamily:
        if (qint32(itemData) < 0)
            return false;
        accessory.SetFamily(qint64(itemData));
        break;
    case colAppliesTo: accessory.SetApplyToElementType(elementDbTypes(qint32(itemData))); break;
    case colManufacturer: accessory.SetManufacturer(cell.GetText()); break;
    case colDescription: accessory.SetDescription(cell.GetText()); break;
    case colQuantity: {
        const qint64 quantity = ParseQuantity(cell.GetText());
        if (quantity < 0)
            return false;
        typed.SetQuantity(qint32(quantity));
        break;
    }
    default: return false;
    }
    return CopyValue(key, cell, typed, entry);
}

// ---------------------------------------------------------------- header sorting

bool CUDMAccessoryListGrid::OnReflectHeaderClick(CustomUICtrls::NMHEADER& record, long& result)
{
    const base_cell_table* header = record.item.lParam;
    if (record.iButton != 0 || record.iItem < 0 || !header)
        return false;
    const int key = int(header->GetItemData());
    const auto* fixed = dynamic_cast<const CustomUICtrls::fixed_cell_data*>(header);
    const bool ascending = !fixed || fixed->IsColAscendingOrder();
    CellCompare compare;
    if (key == colReference || key == colManufacturer || key == colDescription)
        compare = ascending ? &CTableCtrl::SortAscByCellText : &CTableCtrl::SortDescByCellText;
    else if (key == colQuantity)
        compare = ascending ? &CTableCtrl::SortAscByItemDataAsLongNumber : &CTableCtrl::SortDescByItemDataAsLongNumber;
    else
        return false;
    SortRowsUsingCellData(unsigned(record.iItem), compare);
    // Answering 0 lets the table turn the sort mark, so the next click sorts the other way.
    result = 0;
    return true;
}

// ---------------------------------------------------------------- dragging and copying cells

bool CUDMAccessoryListGrid::CanDragCellContents(const CellPos& cell)
{
    if (!IsEditable() || !CTableCtrl::CanDragCellContents(cell))
        return false;
    const int key = ColumnKeyOf(cell.col);
    return key >= 0 && key < ColumnCount;
}

bool CUDMAccessoryListGrid::OnEndCellDragger(const CellPos&, const CustomUICtrls::base_cell_range&)
{
    IAppInterface* app = IAppInterface::instance();
    return app
           && app->DoMessageBox(IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ASKCONFIRMCELLDRAG"),
                                                      QStringLiteral("Copy the value of the dragged cell to the selected cells?")),
                                MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
                  == MsgBox::IDYES;
}

bool CUDMAccessoryListGrid::CopyCellToCell(const CellPos& source, const CellPos& target)
{
    if (!IsEditable() || source.col != target.col)
        return false;
    const CAccessoryEntry* from = GetRowEntry(source.row);
    CAccessoryEntry* to = GetRowEntry(target.row);
    const int key = ColumnKeyOf(target.col);
    // Refused before the table copies anything, so that the cell keeps showing its entry.
    if (!from || !to || key < 0 || key >= ColumnCount || (key != colQuantity && !IsEntryDataEditable(*to))
        || !CTableCtrl::CopyCellToCell(source, target))
        return false;
    base_cell_table* cell = GetCell(target);
    if (!cell || !CopyValue(key, *cell, *from, *to))
        return false;
    MarkChanged(*to);
    RedrawCell(target);
    return true;
}

bool CUDMAccessoryListGrid::CopyValue(int key, base_cell_table& cell, const CAccessoryEntry& from, CAccessoryEntry& to)
{
    const UniversalDb::CAccessoryReg& value = from.GetAccessory();
    UniversalDb::CAccessoryReg& accessory = to.Accessory();
    switch (key) {
    case colReference:
        accessory.SetReference(value.GetReference());
        ShowReference(cell, to);
        return true;
    case colFamily:
        accessory.SetFamily(value.GetFamilyId());
        ShowFamily(cell, value.GetFamilyId(), true);
        return true;
    case colAppliesTo:
        if (!ShowElementType(cell, value.GetApplyToElementType()))
            return false;
        accessory.SetApplyToElementType(value.GetApplyToElementType());
        return true;
    case colManufacturer:
        accessory.SetManufacturer(value.GetManufacturer());
        ShowManufacturer(cell, value.GetManufacturer());
        return true;
    case colDescription:
        accessory.SetDescription(value.GetDescription());
        ShowDescription(cell, to);
        return true;
    case colQuantity:
        to.SetQuantity(from.GetQuantity());
        ShowQuantity(cell, quint32(from.GetQuantity()));
        return true;
    default: return false;
    }
}

} // namespace UniversalDbUI
