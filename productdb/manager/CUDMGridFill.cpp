#include "productdb/manager/CUDMGrid.h"

#include "app/CMovrekAppServices.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/button_cell_data.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/combo_cell_data.h"
#include "controls/grid/tree_cell_data.h"
#include "platform/ColorRef.h"
#include "productdb/CProductDatabase.h"
#include "serialization/imaging/ParallelFor.h"

#include <functional>

namespace UniversalDbUI {

using CustomUICtrls::base_cell_table;
using UniversalDb::CProductDataReg;

namespace {

constexpr int IconFilled = 585;
constexpr int IconEmpty = 586;
constexpr int IconAccessories = 580;
constexpr int IconValidations = 577;
constexpr int IconEditable = 560;
constexpr int IconLink = 576;

constexpr quint32 WordBreakFormat = CustomUICtrls::DT_EDITCONTROL | CustomUICtrls::DT_WORDBREAK;
constexpr quint32 CenteredFormat = WordBreakFormat | CustomUICtrls::DT_CENTER;

QString countText(qint64 count) { return QStringLiteral("( %1 )").arg(quint64(count)); }

} // namespace

int CUDMGrid::LoadProducts(UniversalDb::CProductRecordMap& records, bool editable, const std::set<qint64>* selectIds)
{
    setUpdatesEnabled(false);
    SetEditable(editable);
    DeleteAllRows(false);
    if (selectIds)
        m_selectedIds = *selectIds;
    if (SetTableSizes(DefaultCellWidth, PictureSize, unsigned(records.size()), unsigned(GetVisibleColumnCount()), false,
                      true, headerColImage)) {
        FillHeaderRow();
        const std::vector<RowTexts> rows = BuildRowTexts(records);
        const int fixedRows = GetFixedRowCount();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const unsigned row = unsigned(fixedRows + int(i));
            if (base_cell_table* type = FillRow(*rows[i].record, rows[i], row)) {
                type->SetItemDataPtr(rows[i].record);
                if (m_selectedIds.count(rows[i].record->GetId()))
                    CTableCtrl::AddRowToMultipleSelectionSet(row);
            }
            PostProgress(int(i) + 1, int(rows.size()));
        }
    }
    emit progressChanged(0);
    setUpdatesEnabled(true);
    viewport()->update();
    return GetNonFixedRowCount();
}

void CUDMGrid::PostProgress(int done, int total)
{
    const int percent = done * 100 / total;
    const int previous = (done - 1) * 100 / total;
    if (percent % 25 == 0 && percent != previous)
        emit progressChanged(percent);
}

unsigned CUDMGrid::InsertProductRow(const CProductDataReg& shown, CProductDataReg* record)
{
    const unsigned row = InsertItemRow(QString(), false, PictureSize);
    if (row == 0)
        return 0;
    base_cell_table* type = FillRow(shown, BuildRowTexts(shown), row);
    if (!type)
        return 0;
    type->SetItemDataPtr(record);
    AutoSizeRowHeight(row);
    EnsureRowVisible(row);
    SelectRow(row, true);
    return row;
}

qint64 CUDMGrid::AccessoryCount(qint64 listId) const
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    UniversalDb::CProductDatabase* database = services ? services->GetUDMActiveDb() : nullptr;
    return database && listId != 0 ? database->GetCountOfAccesories(listId) : 0;
}

std::vector<CUDMGrid::RowTexts> CUDMGrid::BuildRowTexts(UniversalDb::CProductRecordMap& records) const
{
    std::vector<CProductDataReg*> ordered;
    ordered.reserve(records.size());
    AccessoryCounts counts;
    for (CProductDataReg& record : records) {
        ordered.push_back(&record);
        if (!counts.count(record.GetAccListId()))
            counts[record.GetAccListId()] = AccessoryCount(record.GetAccListId());
    }
    std::vector<RowTexts> rows(ordered.size());
    ParallelFor(int(ordered.size()), [&](int i) {
        rows[std::size_t(i)] = BuildRowTexts(*ordered[std::size_t(i)], counts);
        rows[std::size_t(i)].record = ordered[std::size_t(i)];
    });
    return rows;
}

CUDMGrid::RowTexts CUDMGrid::BuildRowTexts(const CProductDataReg& record, const AccessoryCounts& accessoryCounts) const
{
    RowTexts texts;
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    texts.typeKnown = services && services->GetLayoutElementNameByType(record.GetElementType(), texts.typeName);
    if (!texts.typeKnown)
        texts.typeName = m_unknownType;
    if (const auto image = m_typeImages.find(record.GetElementType()); image != m_typeImages.end())
        texts.typeImage = image->second;
    const auto count = accessoryCounts.find(record.GetAccListId());
    texts.accessoryCount = count == accessoryCounts.end() ? 0 : count->second;
    texts.accessories = countText(texts.accessoryCount);
    if (record.GetElementType() == CProductDataReg::ESDDeviceType) {
        texts.validations = m_notApplicable;
    } else {
        texts.validationsDefined = !record.GetValidationFile().isEmpty() && record.GetValidationId() >= 1;
        texts.validations =
            texts.validationsDefined && services
                ? countText(services->GetTestsValidationsManager().GetTestCountById(record.GetValidationFile(),
                                                                                     elementDbTypes(record.GetValidationId())))
                : m_notDefined;
    }
    return texts;
}

base_cell_table* CUDMGrid::FillRow(const CProductDataReg& shown, const RowTexts& texts, unsigned row)
{
    PutTypeCell(shown, texts, row);
    base_cell_table* type = GetCell(row, unsigned(std::max(0, GetColumnIndex(colType))));
    if (!type)
        return nullptr;
    PutPictureCell(shown, row);

    auto* manufacturer =
        new CustomUICtrls::combo_cell_data(std::bind_front(&CUDMGrid::FillManufacturerList, this), QString());
    manufacturer->EnableTxtEditing(IsEditable());
    ShowTextCell(*manufacturer, shown.GetManufacturer(), false);
    PutCell(row, colManufacturer, manufacturer, m_captionHeight);

    PutTextCell(row, colDescription, shown.GetDescription(), false);
    PutTextCell(row, colTechData, shown.GetDocumentation(), true);
    PutCountCell(row, colAccessories, shown, texts);
    PutCountCell(row, colValidations, shown, texts);
    PutPLSourceCell(shown, row);
    PutTextCell(row, colCertificate, shown.GetCertificate(), true);
    return type;
}

base_cell_table* CUDMGrid::PutCell(unsigned row, int columnId, base_cell_table* cell, long heightHint)
{
    const int position = GetColumnIndex(columnId);
    if (position < 0) {
        delete cell;
        return nullptr;
    }
    return SetCell(row, unsigned(position), cell, heightHint, false);
}

void CUDMGrid::PutTypeCell(const CProductDataReg& shown, const RowTexts& texts, unsigned row)
{
    auto* cell = new CustomUICtrls::tree_cell_data(QString(), 0, std::bind_front(&CUDMGrid::FillElementTypeTree, this));
    cell->EnableTxtEditing(0);
    if (IsEditable())
        cell->SetIcon(Icon(IconEditable));
    ShowType(*cell, shown, texts);
    PutCell(row, colType, cell, m_captionHeight);
}

void CUDMGrid::PutPictureCell(const CProductDataReg& shown, unsigned row)
{
    auto* cell = new CustomUICtrls::cell_cimg_from_path(QString(), QString(), 0);
    cell->SetImgBkMode(1);
    cell->EnableTxtEditing(IsEditable());
    if (IsEditable())
        cell->SetIcon(Icon(IconEditable));
    ShowPicture(*cell, shown);
    PutCell(row, colImageAndReference, cell, PictureSize);
}

int CUDMGrid::TextIcon(const QString& text, bool urlColumn) const
{
    if (urlColumn)
        return text.isEmpty() ? (IsEditable() ? IconFilled : 0) : IconLink;
    return text.isEmpty() ? IconEmpty : IconFilled;
}

void CUDMGrid::PutTextCell(unsigned row, int columnId, const QString& text, bool urlColumn)
{
    auto* cell = new CustomUICtrls::cell_data;
    if (urlColumn)
        cell->SetTextFormat(WordBreakFormat);
    cell->EnableTxtEditing(IsEditable());
    ShowTextCell(*cell, text, urlColumn);
    PutCell(row, columnId, cell, m_captionHeight);
}

void CUDMGrid::PutCountCell(unsigned row, int columnId, const CProductDataReg& shown, const RowTexts& texts)
{
    auto* cell = new CustomUICtrls::button_cell_data(columnId == colAccessories
                                                         ? std::bind_front(&CUDMGrid::OnAccessoriesButton, this)
                                                         : std::bind_front(&CUDMGrid::OnValidationsButton, this));
    cell->SetTextFormat(CenteredFormat);
    cell->EnableTxtEditing(0);
    ShowCountCell(*cell, columnId, shown, texts);
    PutCell(row, columnId, cell, 0);
}

void CUDMGrid::PutPLSourceCell(const CProductDataReg& shown, unsigned row)
{
    auto* cell = new CustomUICtrls::button_cell_data(std::bind_front(&CUDMGrid::OnPLSourceButton, this));
    cell->SetTextFormat(CenteredFormat);
    cell->EnableTxtEditing(0);
    if (IsEditable())
        cell->SetIcon(Icon(IconLink));
    ShowPLSource(*cell, shown);
    PutCell(row, colPLSource, cell, 0);
}

// ---------------------------------------------------------------- what a built cell shows

void CUDMGrid::ShowType(base_cell_table& cell, const CProductDataReg& shown, const RowTexts& texts) const
{
    const quint32 type = quint32(shown.GetElementType());
    cell.SetText(texts.typeName);
    cell.SetItemData(type);
    if (auto* tree = dynamic_cast<CustomUICtrls::tree_cell_data*>(&cell))
        tree->SetLastSelectedItemData(type);
    cell.SetImgIndx(texts.typeImage);
    if (texts.typeImage >= 0) {
        cell.SetBkColor(RGBValue(255, 255, 255));
        cell.SetTextColor(RGBValue(0, 0, 0));
    } else {
        cell.SetBkColor(UnknownTypeColor);
        cell.SetTextColor(ReadableTextColor(UnknownTypeColor));
    }
}

void CUDMGrid::ShowPicture(base_cell_table& cell, const CProductDataReg& shown) const
{
    cell.SetText(shown.GetReference());
    auto* picture = dynamic_cast<CustomUICtrls::cell_cimg_from_path*>(&cell);
    if (!picture)
        return;
    const QString path = shown.GetImagePath();
    picture->SetBitmap(path);
    if (!path.isEmpty())
        picture->SetFixedHeight(PictureSize);
}

void CUDMGrid::ShowTextCell(base_cell_table& cell, const QString& text, bool urlColumn) const
{
    cell.SetText(text);
    if (IsEditable() || urlColumn)
        cell.SetIcon(Icon(TextIcon(text, urlColumn)));
}

void CUDMGrid::ShowCountCell(base_cell_table& cell, int columnId, const CProductDataReg& shown,
                             const RowTexts& texts) const
{
    int icon = 0;
    if (columnId == colAccessories) {
        cell.SetText(texts.accessories);
        cell.SetItemData(quint32(shown.GetAccListId()));
        icon = texts.accessoryCount > 0 ? IconAccessories : IconLink;
    } else {
        cell.SetText(texts.validations);
        cell.SetItemData(quint32(shown.GetValidationId()));
        if (shown.GetElementType() != CProductDataReg::ESDDeviceType)
            icon = texts.validationsDefined ? IconValidations : IconLink;
    }
    if (IsEditable())
        cell.SetIcon(Icon(icon));
}

void CUDMGrid::ShowPLSource(base_cell_table& cell, const CProductDataReg& shown) const
{
    const UniversalDb::PLSourceFrom origin = shown.GetPLDataSource();
    const quint32 background = origin == UniversalDb::PLSourceNone ? NoPLSourceColor : PLSourceColor;
    switch (origin) {
    case UniversalDb::PLSourceVDMA: cell.SetText(QStringLiteral("VDMA Library\n")); break;
    case UniversalDb::PLSourceESD: cell.SetText(QStringLiteral("ESD Catalog\n")); break;
    default: cell.SetText(m_notDefined); break;
    }
    cell.SetBkColor(background);
    cell.SetTextColor(ReadableTextColor(background));
    cell.SetItemData(quint32(origin));
}

void CUDMGrid::ShowColumn(unsigned row, int columnId, const CProductDataReg& shown, const RowTexts& texts)
{
    const int position = GetColumnIndex(columnId);
    base_cell_table* cell = position < 0 ? nullptr : GetCell(row, unsigned(position));
    if (!cell)
        return;
    switch (columnId) {
    case colType: ShowType(*cell, shown, texts); break;
    case colImageAndReference: ShowPicture(*cell, shown); break;
    case colManufacturer: ShowTextCell(*cell, shown.GetManufacturer(), false); break;
    case colDescription: ShowTextCell(*cell, shown.GetDescription(), false); break;
    case colTechData: ShowTextCell(*cell, shown.GetDocumentation(), true); break;
    case colCertificate: ShowTextCell(*cell, shown.GetCertificate(), true); break;
    case colAccessories:
    case colValidations: ShowCountCell(*cell, columnId, shown, texts); break;
    case colPLSource: ShowPLSource(*cell, shown); break;
    default: break;
    }
}

CUDMGrid::RowTexts CUDMGrid::BuildRowTexts(const CProductDataReg& record) const
{
    const qint64 listId = record.GetAccListId();
    return BuildRowTexts(record, {{listId, AccessoryCount(listId)}});
}

} // namespace UniversalDbUI
