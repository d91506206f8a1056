// Writes of the accessory grid: the per-field updates, in-place edits, copied and dragged
// cells, and the header sort.
#include "productdb/manager/CUDMAccessoryGrid.h"

#include "app/CMovrekAppServices.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "controls/grid/fixed_cell_data.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "serialization/PathUtils.h"

#include <QMenu>

namespace UniversalDbUI {

using CustomUICtrls::base_cell_table;
using CustomUICtrls::CellPos;
using CustomUICtrls::CTableCtrl;
using UniversalDb::CAccessoryReg;
using UniversalDb::CProductDatabase;

namespace {

QString pictureOf(const base_cell_table* cell)
{
    const auto* picture = dynamic_cast<const CustomUICtrls::cell_cimg_from_path*>(cell);
    return picture ? picture->GetBitmapPath() : QString();
}

void enableAccessoryCommand(QMenu& menu, int command, bool enable)
{
    for (QAction* action : menu.actions())
        if (action->data().toInt() == command)
            action->setEnabled(enable);
}

} // namespace

// ---------------------------------------------------------------- rights

CProductDatabase* CUDMAccessoryGrid::WritableDb() const
{
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    CProductDatabase* database = app ? app->GetUDMActiveDb() : nullptr;
    if (!database || !IsEditable() || !app->UserCanEdit())
        return nullptr;
    if (!database->AllowAccesoryChanges()) {
        app->ShowLockedUDMDatabaseMsg();
        return nullptr;
    }
    return database;
}

// ---------------------------------------------------------------- one field

bool CUDMAccessoryGrid::UpdateFamily(base_cell_table* cell, CAccessoryReg* record, qint64 familyId)
{
    CProductDatabase* database = cell && record ? WritableDb() : nullptr;
    if (!database || !database->UpdateAccessoryFamily(record->GetId(), familyId, true))
        return false;
    record->SetFamily(familyId);
    ShowFamily(*cell, familyId);
    return true;
}

bool CUDMAccessoryGrid::UpdateApplyTo(base_cell_table* cell, CAccessoryReg* record, elementDbTypes type)
{
    CProductDatabase* database = cell && record ? WritableDb() : nullptr;
    if (!database || !database->UpdateAccessoryApplyTo(record->GetId(), type, true))
        return false;
    record->SetApplyToElementType(type);
    // A type without a name leaves the cell as it was; the database has the type.
    ShowApplyTo(*cell, type);
    return true;
}

bool CUDMAccessoryGrid::UpdateReference(base_cell_table* cell, CAccessoryReg* record, const QString& text)
{
    CProductDatabase* database = cell && record ? WritableDb() : nullptr;
    if (!database || !database->UpdateAccessoryRef(record->GetId(), text, true))
        return false;
    record->SetReference(text);
    cell->SetText(text);
    ShowFilled(*cell, !text.isEmpty());
    return true;
}

bool CUDMAccessoryGrid::UpdatePicture(base_cell_table* cell, CAccessoryReg* record, const QString& url)
{
    // Pictures are fetched from the network only over http(s).
    if (!record || (!url.isEmpty() && !IsWebURL(url)))
        return false;
    CProductDatabase* database = WritableDb();
    if (!database || !database->UpdateAccessoryImageURL(record->GetId(), url, true))
        return false;
    if (url.isEmpty())
        record->DeleteImageURL();
    else
        record->SetImageURL(url);
    if (cell)
        ShowPicture(*cell, *record);
    return true;
}

bool CUDMAccessoryGrid::UpdateManufacturer(base_cell_table* cell, CAccessoryReg* record, const QString& text)
{
    CProductDatabase* database = cell && record ? WritableDb() : nullptr;
    if (!database || !database->UpdateAccessoryManufacturer(record->GetId(), text, true))
        return false;
    record->SetManufacturer(text);
    cell->SetText(text);
    ShowFilled(*cell, !text.isEmpty());
    return true;
}

bool CUDMAccessoryGrid::UpdateDescription(base_cell_table* cell, CAccessoryReg* record, const QString& text)
{
    CProductDatabase* database = cell && record ? WritableDb() : nullptr;
    if (!database || !database->UpdateAccessoryDescription(record->GetId(), text, true))
        return false;
    record->SetDescription(text);
    cell->SetText(text);
    ShowFilled(*cell, !text.isEmpty());
    return true;
}

bool CUDMAccessoryGrid::UpdateDocumentation(base_cell_table* cell, CAccessoryReg* record, const QString& url)
{
    CProductDatabase* database = record ? WritableDb() : nullptr;
    if (!database || !database->UpdateAccessoryDocumentation(record->GetId(), url, true))
        return false;
    record->SetDocumentationURL(url);
    if (cell)
        ShowLink(*cell, record->GetDocumentationURL());
    return true;
}

// ---------------------------------------------------------------- in-place edits

bool CUDMAccessoryGrid::OnReflectTableNotify(CustomUICtrls::NMTABLECELL& record, long& result)
{
    if (record.hdr.code != CustomUICtrls::TableNotify::CellEdited)
        return false;
    // Without an active database the edit is neither written nor refused.
    if (record.row <= 0 || !ActiveDb())
        return true;
    result = OnCellEdited(record);
    return true;
}

long CUDMAccessoryGrid::OnCellEdited(const CustomUICtrls::NMTABLECELL& notice)
{
    const unsigned row = unsigned(notice.row);
    const int key = KeyOfColumn(notice.col);
    CAccessoryReg* record = GetRowRecord(notice.row);
    base_cell_table* cell = notice.col >= 0 ? GetCell(row, unsigned(notice.col)) : nullptr;
    if (!record || !cell || key < colFamily || key > colTechData)
        return -1;
    bool written = false;
    switch (key) {
    case colFamily:
        // The item data of a family is its id; a negative one is no family.
        written = qint32(notice.value) >= 0 && UpdateFamily(cell, record, qint32(notice.value));
        break;
    case colAppliesTo: written = UpdateApplyTo(cell, record, elementDbTypes(qint32(notice.value))); break;
    case colImageAndReference:
        written = UpdateReference(cell, record, cell->GetText());
        if (written)
            UpdatePicture(cell, record, pictureOf(cell));
        break;
    case colManufacturer: written = UpdateManufacturer(cell, record, cell->GetText()); break;
    case colDescription: written = UpdateDescription(cell, record, cell->GetText()); break;
    default: written = UpdateDocumentation(cell, record, cell->GetText()); break;
    }
    if (!written)
        return -1;
    RedrawCell(long(row), long(notice.col));
    // Typed texts move down as in a spreadsheet; a drop-down choice stays.
    if (key >= colImageAndReference && int(row) + 1 < GetRowCount())
        SelectRow(row + 1, true);
    return 0;
}

// ---------------------------------------------------------------- copied and dragged cells

bool CUDMAccessoryGrid::CanDragCellContents(const CellPos& cell)
{
    if (!CTableCtrl::CanDragCellContents(cell))
        return false;
    const int key = KeyOfColumn(cell.col);
    return key >= colFamily && key <= colTechData;
}

bool CUDMAccessoryGrid::OnEndCellDragger(const CellPos&, const CustomUICtrls::base_cell_range&)
{
    // Nothing is asked where nothing could be written.
    IAppInterface* app = IAppInterface::instance();
    return app && WritableDb()
           && app->DoMessageBox(IAppInterface::TextOf(QStringLiteral("MOVREK_UI"),
                                                      QStringLiteral("MSG_ASKCONFIRMCELLDRAG"),
                                                      QStringLiteral("Copy the value of the dragged cell to the "
                                                                     "selected cells?")),
                                MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
                  == MsgBox::IDYES;
}

bool CUDMAccessoryGrid::CopyCellToCell(const CellPos& source, const CellPos& target)
{
    // The rights come first: a copy the database cannot take is not shown either.
    if (!ActiveDb() || source.col != target.col || !WritableDb() || !CTableCtrl::CopyCellToCell(source, target))
        return false;
    const CAccessoryReg* from = GetRowRecord(source.row);
    CAccessoryReg* to = GetRowRecord(target.row);
    base_cell_table* cell = GetCell(target);
    const int key = KeyOfColumn(target.col);
    if (!from || !to || !cell || key < colFamily || key > colTechData)
        return false;
    if (!CopyField(key, cell, *from, to, pictureOf(GetCell(source))))
        return false;
    RedrawCell(target);
    return true;
}

bool CUDMAccessoryGrid::CopyField(int key, base_cell_table* cell, const CAccessoryReg& from, CAccessoryReg* to,
                                  const QString& sourcePicture)
{
    switch (key) {
    case colFamily: return UpdateFamily(cell, to, from.GetFamilyId());
    case colAppliesTo: return UpdateApplyTo(cell, to, from.GetApplyToElementType());
    case colImageAndReference:
        if (!UpdateReference(cell, to, from.GetReference()))
            return false;
        UpdatePicture(cell, to, sourcePicture);
        return true;
    case colManufacturer: return UpdateManufacturer(cell, to, from.GetManufacturer());
    case colDescription: return UpdateDescription(cell, to, from.GetDescription());
    case colTechData: return UpdateDocumentation(cell, to, from.GetDocumentationURL());
    default: return false;
    }
}

// ---------------------------------------------------------------- header and context menu

bool CUDMAccessoryGrid::OnReflectHeaderClick(CustomUICtrls::NMHEADER& record, long& result)
{
    const base_cell_table* header = record.item.lParam;
    if (record.iItem < 0 || record.iButton != 0 || !header)
        return false;
    const int key = int(header->GetItemData());
    const auto* fixed = dynamic_cast<const CustomUICtrls::fixed_cell_data*>(header);
    const bool ascending = !fixed || fixed->IsColAscendingOrder();
    CellCompare compare;
    // Family sorts by its id, as the cells carry it.
    if (key == colId || key == colFamily)
        compare = ascending ? &CTableCtrl::SortAscByItemDataAsLongNumber : &CTableCtrl::SortDescByItemDataAsLongNumber;
    else if (key >= colImageAndReference && key <= colTechData)
        compare = ascending ? &CTableCtrl::SortAscByCellText : &CTableCtrl::SortDescByCellText;
    else
        return false;
    SortRowsUsingCellData(unsigned(record.iItem), compare);
    // Answering 0 lets the table turn the sort mark, so the next click sorts the other way.
    result = 0;
    return true;
}

bool CUDMAccessoryGrid::OnBeforeShowContextMnu(QMenu& menu, QPoint&)
{
    const bool activeDb = ActiveDb() != nullptr;
    const bool selected = GetSelectedRowsCount() > 0;
    enableAccessoryCommand(menu, cmdFileNew, activeDb && IsEditable());
    enableAccessoryCommand(menu, cmdEditCopy, selected);
    enableAccessoryCommand(menu, cmdEditClear, selected && IsEditable());
    enableAccessoryCommand(menu, cmdEditPaste, activeDb && IsEditable());
    return true;
}

} // namespace UniversalDbUI
