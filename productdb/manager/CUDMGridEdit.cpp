#include "productdb/manager/CUDMGrid.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "platform/CWaitCursor.h"
#include "platform/CppSQLite3Exception.h"
#include "platform/CppSQLite3Transaction.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/ProductDbNames.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "productdb/UrlRules.h"

#include <QDebug>

#include <bitset>

namespace UniversalDbUI {

using CustomUICtrls::base_cell_table;
using CustomUICtrls::CellPos;
using UniversalDb::CProductDatabase;
using UniversalDb::CProductDataReg;
using UniversalDb::PLSourceFrom;

namespace {

// The column that shows what a copy flag names.
struct FlagColumn
{
    unsigned flag;
    int columnId;
};

constexpr FlagColumn FlagColumns[] = {
    {UniversalDb::CopyElementType, CUDMGrid::colType},
    {UniversalDb::CopyReference, CUDMGrid::colImageAndReference},
    {UniversalDb::CopyImage, CUDMGrid::colImageAndReference},
    {UniversalDb::CopyManufacturer, CUDMGrid::colManufacturer},
    {UniversalDb::CopyDescription, CUDMGrid::colDescription},
    {UniversalDb::CopyDocumentation, CUDMGrid::colTechData},
    {UniversalDb::CopyPLData, CUDMGrid::colPLSource},
    {UniversalDb::CopyAccessoryList, CUDMGrid::colAccessories},
    {UniversalDb::CopyValidation, CUDMGrid::colValidations},
    {UniversalDb::CopyCertificate, CUDMGrid::colCertificate},
    // Whether test validations apply at all depends on the type.
    {UniversalDb::CopyElementType, CUDMGrid::colValidations},
};

QString editText(const char* key, const char* english)
{
    return IAppInterface::TextOf(MovrekUi, QString::fromLatin1(key), QString::fromLatin1(english));
}

int askUser(const QString& question, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(question, style) : MsgBox::IDCANCEL;
}

// Library PL data do not describe a catalog device; catalog PL data describe only catalog and
// drive-monitoring devices.
bool keepsPLDataOfType(PLSourceFrom origin, elementDbTypes type)
{
    switch (origin) {
    case UniversalDb::PLSourceVDMA: return type != CProductDataReg::ESDDeviceType;
    case UniversalDb::PLSourceESD: return type == CProductDataReg::ESDDeviceType || type == CProductDataReg::EMSDeviceType;
    default: return true;
    }
}

// A dragged PL source cell: no PL data clears the target's, library data go only to other types
// than catalog devices, catalog data only to catalog devices.
bool takesDraggedPLData(PLSourceFrom origin, elementDbTypes targetType)
{
    switch (origin) {
    case UniversalDb::PLSourceNone: return true;
    case UniversalDb::PLSourceVDMA: return targetType != CProductDataReg::ESDDeviceType;
    case UniversalDb::PLSourceESD: return targetType == CProductDataReg::ESDDeviceType;
    default: return false;
    }
}

QString fieldText(const CProductDataReg& record, int columnId)
{
    switch (columnId) {
    case CUDMGrid::colManufacturer: return record.GetManufacturer();
    case CUDMGrid::colDescription: return record.GetDescription();
    case CUDMGrid::colTechData: return record.GetDocumentation();
    case CUDMGrid::colCertificate: return record.GetCertificate();
    default: return {};
    }
}

bool isLinkColumn(int columnId) { return columnId == CUDMGrid::colTechData || columnId == CUDMGrid::colCertificate; }

bool isTextColumn(int columnId)
{
    return columnId == CUDMGrid::colManufacturer || columnId == CUDMGrid::colDescription || isLinkColumn(columnId);
}

} // namespace

// ---------------------------------------------------------------- rights

CProductDatabase* CUDMGrid::WritableDb(bool tellLocked) const
{
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    CProductDatabase* database = app ? app->GetUDMActiveDb() : nullptr;
    if (!database || !IsEditable() || !app->UserCanEdit())
        return nullptr;
    if (!database->AllowProductChanges()) {
        if (tellLocked)
            app->ShowLockedUDMDatabaseMsg();
        return nullptr;
    }
    return database;
}

// ---------------------------------------------------------------- one field

bool CUDMGrid::UpdateElementType(int row, base_cell_table* cell, CProductDataReg* record, elementDbTypes type,
                                 bool own)
{
    CProductDatabase* database = WritableDb(false);
    if (!database || !record || type < CProductDataReg::MinElementType || type > CProductDataReg::MaxElementType
        || !database->UpdateProductType(record->GetId(), type, own))
        return false;
    record->SetElementType(type);
    const RowTexts texts = BuildRowTexts(*record);
    if (cell)
        ShowType(*cell, *record, texts);
    if (row >= GetFixedRowCount() && row < GetRowCount()) {
        ShowColumn(unsigned(row), colValidations, *record, texts);
        if (!keepsPLDataOfType(record->GetPLDataSource(), type))
            RemovePLData(row, record, own);
    }
    return true;
}

bool CUDMGrid::UpdateReference(base_cell_table* cell, CProductDataReg* record, const QString& text, bool own)
{
    CProductDatabase* database = WritableDb(false);
    if (!database || !record || !database->UpdateProductRef(record->GetId(), text, own))
        return false;
    record->SetReference(text);
    if (cell) {
        cell->SetText(text);
        cell->SetIcon(Icon(TextIcon(text, false)), m_iconSize);
    }
    return true;
}

bool CUDMGrid::UpdateImagePath(base_cell_table* cell, CProductDataReg* record, bool own)
{
    const auto* picture = dynamic_cast<const CustomUICtrls::cell_cimg_from_path*>(cell);
    CProductDatabase* database = WritableDb(false);
    if (!database || !record || !picture)
        return false;
    // The database keeps the path as the record keeps it, relative to the type's folder.
    CProductDataReg changed(*record);
    const QString path = picture->GetBitmapPath();
    if (path.isEmpty())
        changed.DeleteImagePath();
    else
        changed.SetImage(path);
    if (!database->UpdateProductImagePath(record->GetId(), changed.GetStoredImagePath(), own))
        return false;
    record->SetStoredImagePath(changed.GetStoredImagePath());
    return true;
}

bool CUDMGrid::UpdateManufacturer(base_cell_table* cell, CProductDataReg* record, const QString& text, bool own)
{
    return UpdateTextField(colManufacturer, cell, record, text, own);
}

bool CUDMGrid::UpdateDescription(base_cell_table* cell, CProductDataReg* record, const QString& text, bool own)
{
    return UpdateTextField(colDescription, cell, record, text, own);
}

bool CUDMGrid::UpdateDocumentation(base_cell_table* cell, CProductDataReg* record, const QString& text, bool own)
{
    return UpdateTextField(colTechData, cell, record, text, own);
}

bool CUDMGrid::UpdateCertificate(base_cell_table* cell, CProductDataReg* record, const QString& text, bool own)
{
    return UpdateTextField(colCertificate, cell, record, text, own);
}

bool CUDMGrid::UpdateTextField(int columnId, base_cell_table* cell, CProductDataReg* record, const QString& text,
                               bool own)
{
    CProductDatabase* database = WritableDb(false);
    if (!database || !record || !isTextColumn(columnId))
        return false;
    if (isLinkColumn(columnId) && !UniversalDb::IsURLOrEmpty(text)) {
        askUser(QStringLiteral("You must enter a valid URL here!"), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    const qint64 id = record->GetId();
    switch (columnId) {
    case colManufacturer:
        if (!database->UpdateProductManufacturer(id, text, own))
            return false;
        record->SetManufacturer(text);
        break;
    case colDescription:
        if (!database->UpdateProductDescription(id, text, own))
            return false;
        record->SetDescription(text);
        break;
    case colTechData:
        if (!database->UpdateProductDocumentation(id, text, own))
            return false;
        record->SetDocumentation(text);
        break;
    default:
        if (!database->UpdateProductCertificate(id, text, own))
            return false;
        record->SetCertificate(text);
        break;
    }
    if (cell)
        ShowTextCell(*cell, fieldText(*record, columnId), isLinkColumn(columnId));
    return true;
}

bool CUDMGrid::UpdateAccessoryList(base_cell_table* cell, CProductDataReg* record, qint64 listId, bool own)
{
    CProductDatabase* database = WritableDb(false);
    if (!database || !record || !database->UpdateProductAccesoryList(record->GetId(), listId, own))
        return false;
    record->SetAccListId(listId);
    if (cell)
        ShowCountCell(*cell, colAccessories, *record, BuildRowTexts(*record));
    return true;
}

bool CUDMGrid::UpdateValidations(int row, CProductDataReg* record, const QString& templateFile, qint64 validationId,
                                 bool own)
{
    CProductDatabase* database = WritableDb(false);
    if (!database || !record
        || !database->UpdateProductValidations(record->GetId(), templateFile, validationId, own))
        return false;
    record->SetValidationId(validationId);
    record->SetValidationFile(templateFile);
    RefreshColumn(row, colValidations, *record);
    return true;
}

bool CUDMGrid::RemovePLData(int row, CProductDataReg* record, bool own)
{
    CProductDatabase* database = WritableDb(false);
    if (!database || !record)
        return false;
    CProductDataReg changed(*record);
    changed.RemovePLSourceData();
    if (!database->UpdateProductPLData(changed, own))
        return false;
    record->RemovePLSourceData();
    RefreshColumn(row, colPLSource, *record);
    return true;
}

// ---------------------------------------------------------------- whole records

bool CUDMGrid::SaveProduct(CProductDataReg* record, bool own)
{
    return StoreProduct(record, own, -1);
}

bool CUDMGrid::SaveProductRow(int row, CProductDataReg* record, unsigned flags, bool standalone)
{
    if (!StoreProduct(record, standalone, row))
        return false;
    RefreshColumns(row, *record, flags);
    if (!standalone)
        InvalidateRow(row);
    return true;
}

bool CUDMGrid::RefreshProductRow(int row)
{
    return SaveProductRow(row, GetProductOfRow(row), UniversalDb::CopyAll, true);
}

bool CUDMGrid::StoreProduct(CProductDataReg* record, bool own, int row)
{
    if (!record)
        return false;
    CProductDatabase* database = WritableDb(false);
    if (database && database->UpdateProduct(*record, own))
        return true;
    // The record was changed before this save: what is not stored must not stay in memory.
    ReloadProduct(*record, row);
    return false;
}

bool CUDMGrid::ReloadProduct(CProductDataReg& record, int row)
{
    const CMovrekAppServices* app = CMovrekAppServices::Instance();
    CProductDatabase* database = app ? app->GetUDMActiveDb() : nullptr;
    if (!database)
        return false;
    CProductDataReg stored;
    try {
        const CppSQLite3Query query = CProductDatabase::QueryAllRecordsOnTable(
            database->GetDatabase(), UniversalDb::ProductDbNames::PRODUCTS,
            QStringLiteral("WHERE [%1] = ?").arg(UniversalDb::ProductDbNames::IdOfProduct), {}, {record.GetId()});
        if (!CProductDatabase::FillProductRecord(query, stored))
            return false;
    } catch (const CppSQLite3Exception& e) {
        qWarning().noquote() << "CUDMGrid: product" << record.GetId() << "could not be read back:" << e.errorMessage();
        return false;
    }
    record = stored;
    if (row < GetFixedRowCount())
        row = RowOfProduct(&record);
    if (row >= GetFixedRowCount())
        RefreshColumns(row, record, UniversalDb::CopyAll);
    return true;
}

int CUDMGrid::RowOfProduct(const CProductDataReg* record) const
{
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row)
        if (GetProductOfRow(row) == record)
            return row;
    return -1;
}

void CUDMGrid::RefreshColumns(int row, const CProductDataReg& record, unsigned flags)
{
    std::bitset<ColumnCount> columns;
    for (const FlagColumn& entry : FlagColumns)
        if (flags & entry.flag)
            columns.set(std::size_t(entry.columnId));
    if (columns.none() || row < GetFixedRowCount() || row >= GetRowCount())
        return;
    const RowTexts texts = BuildRowTexts(record);
    for (int id = 0; id < ColumnCount; ++id)
        if (columns.test(std::size_t(id)))
            ShowColumn(unsigned(row), id, record, texts);
}

void CUDMGrid::RefreshColumn(int row, int columnId, const CProductDataReg& record)
{
    if (row >= GetFixedRowCount() && row < GetRowCount())
        ShowColumn(unsigned(row), columnId, record, BuildRowTexts(record));
}

// ---------------------------------------------------------------- the selection

bool CUDMGrid::AskCopyProductDataToSelection(const QString& question, const CProductDataReg& source, unsigned flags)
{
    if (GetSelectedRowsCount() < 2 || !WritableDb(true)
        || askUser(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return false;
    bool allCopied = true;
    return CopyProductDataToSelection(source, flags, allCopied) > 0;
}

int CUDMGrid::CopyProductDataToSelection(const CProductDataReg& source, unsigned flags, bool& allCopied)
{
    const CWaitCursor wait;
    allCopied = true;
    CProductDatabase* database = WritableDb(true);
    if (!database)
        return 0;
    emit progressChanged(0);
    const std::vector<quint32> rows = GetSelectedRows(false);
    const long current = GetSelectedRow();
    std::vector<std::pair<int, CProductDataReg*>> written;
    int count = 0;
    try {
        CppSQLite3Transaction transaction(database->GetDatabase());
        for (const quint32 row : rows) {
            CProductDataReg* record = long(row) == current ? nullptr : GetProductOfRow(int(row));
            const unsigned copied = record ? record->Copy(source, flags) : flags;
            if (copied != flags)
                allCopied = false;
            if (record && copied) {
                if (SaveProductRow(int(row), record, copied, false))
                    written.emplace_back(int(row), record);
                else
                    allCopied = false;
            }
            ++count;
            emit progressChanged(count * 100 / int(rows.size()));
        }
        transaction.commit();
    } catch (const CppSQLite3Exception& e) {
        // Rolled back: the rows written so far show the database again.
        for (const auto& [row, record] : written)
            ReloadProduct(*record, row);
        allCopied = false;
        count = 0;
        askUser(e.displayText(QStringLiteral("Could not update Product data into main database.")),
                MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    }
    viewport()->update();
    emit progressChanged(0);
    return count;
}

// ---------------------------------------------------------------- the host's replace

bool CUDMGrid::ReplaceCellText(long row, int columnId, const QString& text, bool single)
{
    const int position = GetColumnIndex(columnId);
    base_cell_table* cell = position < 0 || row < 0 ? nullptr : GetCell(unsigned(row), unsigned(position));
    CProductDataReg* record = GetProductOfRow(int(row));
    if (!cell || !record || !isTextColumn(columnId))
        return false;
    // Only manufacturer and description may run in the caller's transaction.
    if (!UpdateTextField(columnId, cell, record, text, isLinkColumn(columnId) || single))
        return false;
    if (single)
        RedrawCell(row, position);
    return true;
}

bool CUDMGrid::CanReplaceInColumn(int columnId) const
{
    return isTextColumn(columnId) && WritableDb(false);
}

// ---------------------------------------------------------------- in-place edits

bool CUDMGrid::OnCellEdited(const CustomUICtrls::NMTABLECELL& notice, long& result)
{
    if (notice.row < std::max(1, GetFixedRowCount()) || notice.col < 0)
        return false;
    // Refused unless stored: the table then shows the old value again.
    result = -1;
    if (!WritableDb(true))
        return true;
    const base_cell_table* header = GetCell(0, unsigned(notice.col));
    CProductDataReg* record = GetProductOfRow(notice.row);
    base_cell_table* cell = GetCell(unsigned(notice.row), unsigned(notice.col));
    if (!header || !record || !cell)
        return true;
    const int columnId = int(header->GetItemData());
    bool stored = false;
    if (columnId == colType) {
        result = OnTypeEdited(notice.row, cell, record, elementDbTypes(qint32(notice.value)));
        return true;
    }
    if (columnId == colImageAndReference) {
        // The reference decides: the picture path follows in a statement of its own.
        stored = UpdateReference(cell, record, cell->GetText(), true);
        if (stored)
            UpdateImagePath(cell, record, true);
    } else if (isTextColumn(columnId)) {
        stored = UpdateTextField(columnId, cell, record, cell->GetText(), true);
    }
    if (stored) {
        SelectNextRow(notice.row);
        result = 0;
    }
    return true;
}

long CUDMGrid::OnTypeEdited(int row, base_cell_table* cell, CProductDataReg* record, elementDbTypes type)
{
    if (!UpdateElementType(row, cell, record, type, true))
        return -1;
    // "<Not Assigned>" is not offered to the other rows.
    if (type > -1)
        AskCopyProductDataToSelection(
            editText("MSG_ASKAPPLYTYPETOSEL", "Copy product type to all selected products not having and assigned type?"),
            *record, UniversalDb::CopyElementType);
    return 0;
}

void CUDMGrid::SelectNextRow(int row)
{
    if (row + 1 < GetRowCount())
        SelectRow(unsigned(row + 1), true);
}

// ---------------------------------------------------------------- cell drags

bool CUDMGrid::ConfirmCopyCellToRange()
{
    return askUser(editText("MSG_ASKCONFIRMCELLDRAG", "Copy the value of the dragged cell to the selected cells?"),
                   MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
           == MsgBox::IDYES;
}

bool CUDMGrid::OnEndCellDragger(const CellPos&, const CustomUICtrls::base_cell_range&)
{
    return WritableDb(true) && ConfirmCopyCellToRange();
}

bool CUDMGrid::CopyCellToCell(const CellPos& source, const CellPos& target)
{
    if (!WritableDb(false) || source.col != target.col || source.col < 0)
        return false;
    const base_cell_table* header = GetCell(0, unsigned(target.col));
    const CProductDataReg* from = GetProductOfRow(source.row);
    CProductDataReg* to = GetProductOfRow(target.row);
    base_cell_table* fromCell = GetCell(source);
    base_cell_table* toCell = GetCell(target);
    if (!header || !from || !to || !CTableCtrl::CopyCellToCell(source, target))
        return false;
    const int columnId = int(header->GetItemData());
    bool stored = false;
    switch (columnId) {
    case colType: stored = UpdateElementType(target.row, toCell, to, from->GetElementType(), true); break;
    case colImageAndReference:
        stored = UpdateReference(toCell, to, from->GetReference(), true) && UpdateImagePath(fromCell, to, true);
        break;
    case colPLSource: stored = CopyPLData(target.row, *from, *to); break;
    case colAccessories: stored = UpdateAccessoryList(toCell, to, from->GetAccListId(), true); break;
    case colValidations:
        stored = UpdateValidations(target.row, to, from->GetValidationFile(), from->GetValidationId(), true);
        break;
    default:
        stored = isTextColumn(columnId) && UpdateTextField(columnId, toCell, to, fieldText(*from, columnId), true);
        break;
    }
    // The table's copy changed the cell already: it shows what the record holds now.
    RefreshColumn(target.row, columnId, *to);
    RedrawCell(target);
    return stored;
}

bool CUDMGrid::CopyPLData(int row, const CProductDataReg& source, CProductDataReg& target)
{
    CProductDatabase* database = WritableDb(false);
    if (!database || !takesDraggedPLData(source.GetPLDataSource(), target.GetElementType()))
        return false;
    CProductDataReg changed(target);
    changed.SetPLSourceData(source.GetPLDataSource(), source.GetPLSourceLink());
    if (!database->UpdateProductPLData(changed, true))
        return false;
    target.SetPLSourceData(source.GetPLDataSource(), source.GetPLSourceLink());
    RefreshProductRow(row);
    return true;
}

} // namespace UniversalDbUI
