#include "productdb/manager/CUDMAccessoryGrid.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "app/TableDisplaySetup.h"
#include "controls/grid/ComboListFill.h"
#include "controls/grid/GridColumnShares.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/combo_cell_data.h"
#include "platform/CArchive.h"
#include "platform/CArchiveException.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/AccessoryFamilyNames.h"
#include "productdb/CFamilyReg.h"
#include "productdb/CProductDatabase.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>

#include <cmath>

namespace UniversalDbUI {

using CustomUICtrls::base_cell_table;
using CustomUICtrls::CTableCtrl;
using UniversalDb::CAccessoryReg;

namespace {


// In key order; the Id title is not looked up.
constexpr UDMAccessoryColumnText AccessoryColumnTexts[CUDMAccessoryGrid::ColumnCount] = {
    {nullptr, nullptr, "Id", 5.0f, 0},
    {"MOVREK_UI", "COL_FAMILY", "Family", 10.0f, ValueFilterIcon},
    {"MOVREK_UI", "COL_APPLYTO", "Applies To", 10.0f, ValueFilterIcon},
    {"RODEDEZAV_UI", "COL_IMGANDREF", "Image And Reference", 10.0f, TextSearchIcon},
    {"RODEDEZAV_UI", "COL_MANU", "Manufacturer", 10.0f, ValueFilterIcon},
    {"RODEDEZAV_UI", "LABEL_MANUDESC", "Manufacturer's Description", 30.0f, TextSearchIcon},
    {"MOVREK_UI", "COL_TECHDATA", "Technical Data", 25.0f, TextSearchIcon},
};

constexpr int AccessoryGridIcons[] = {EditIcon, EmptyEditIcon, DropDownIcon, ViewIcon, ValueFilterIcon, TextSearchIcon};
// Down and up sort marks, then the mark of an unknown family.
constexpr int AccessoryListImages[] = {560, 561, 553};

constexpr quint16 AccessoriesFormatVersion = 1;

QImage accessoryIcon(int id, int size)
{
    return CProgramResources::LoadIcon(id, QSize(size, size), CProgramResources::LoadTransparent);
}

// Keys 3, 5 and 6 keep a search text; -1 for another.
int searchSlot(int key)
{
    switch (key) {
    case CUDMAccessoryGrid::colImageAndReference: return 0;
    case CUDMAccessoryGrid::colDescription: return 1;
    case CUDMAccessoryGrid::colTechData: return 2;
    default: return -1;
    }
}

void tellUnreadableAccessories()
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_UDMACCUNREADABLE"),
                                                QStringLiteral("The copied accessories could not be read: "
                                                               "nothing was pasted.")),
                          MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

} // namespace

CUDMAccessoryGrid::CUDMAccessoryGrid(QWidget* parent)
    : CTableCtrl(parent)
{
    m_iconSize = ApplyTableDisplayPreferences(*this);
    m_imageList.Create(QSize(m_iconSize, m_iconSize));
    if (m_imageList.IsCreated()) {
        for (const int id : AccessoryListImages)
            m_imageList.Add(accessoryIcon(id, m_iconSize));
        SetImageList(&m_imageList);
        for (const int id : AccessoryGridIcons) {
            const QImage picture = accessoryIcon(id, m_iconSize);
            m_icons.insert(id, picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
        }
        m_textRowHeight = std::abs(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
        m_headerFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        m_headerFont.setWeight(QFont::Bold);
    }
    SetIconClickMnuHandler(std::bind_front(&CUDMAccessoryGrid::OnIconClick, this));
    SetSelectionMode(selMultiRows);
    EnableRowDragging(false);
    EnableDrawCellDivisions(true);
    EnableTrackingToolTips(false);
    EnableSelectedCellDragging(true, dragVertical);
    EnableEditOnFirstClick(false);
}

CUDMAccessoryGrid::~CUDMAccessoryGrid() = default;

UniversalDb::CProductDatabase* CUDMAccessoryGrid::ActiveDb()
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? services->GetUDMActiveDb() : nullptr;
}

// ---------------------------------------------------------------- columns

bool CUDMAccessoryGrid::InitColumns()
{
    BuildAccessoryColumns(AccessoryColumnTexts, [this](int id) { return Icon(id); }, m_columns, m_columnIndex);
    return !m_columns.empty();
}

bool CUDMAccessoryGrid::AutoFitColumns(int redraw)
{
    const std::vector<float> weights = CustomUICtrls::VisibleColumnSharesOf(m_columns);
    return !weights.empty() && AutoFitColumnns(redraw != 0, weights, 1.0f);
}

int CUDMAccessoryGrid::GetColumnIndex(int key) const
{
    const auto found = m_columnIndex.find(key);
    return found == m_columnIndex.end() ? -1 : found->second;
}

int CUDMAccessoryGrid::KeyOfColumn(int col) const
{
    const base_cell_table* header = col >= 0 && GetRowCount() > 0 ? GetCell(0, unsigned(col)) : nullptr;
    return header ? int(header->GetItemData()) : -1;
}

QString CUDMAccessoryGrid::GetSearchText(int key) const
{
    const int slot = searchSlot(key);
    return slot < 0 ? QString() : m_searchTexts[slot];
}

void CUDMAccessoryGrid::SetSearchText(int key, const QString& text)
{
    if (const int slot = searchSlot(key); slot >= 0)
        m_searchTexts[slot] = text;
}

// ---------------------------------------------------------------- families

int CUDMAccessoryGrid::LoadFamilies()
{
    m_families.clear();
    UniversalDb::CProductDatabase* database = ActiveDb();
    if (!database)
        return 0;
    if (database->IsOpened()) {
        UniversalDb::CProductDatabase::ReadTableRows(
            database->GetDatabase(), QStringLiteral("FAMILY_ACCESSORIES"), {}, QStringLiteral("Name"), {},
            [this](const CppSQLite3Query& row) {
                UniversalDb::CFamilyReg family;
                if (!UniversalDb::CProductDatabase::FillFamilyRecord(row, family))
                    return false;
                m_families[family.GetId()] = family.GetName();
                return true;
            });
    }
    return int(m_families.size());
}

QString CUDMAccessoryGrid::GetFamilyName(qint64 id) const
{
    const auto found = m_families.find(id);
    return found == m_families.end() ? QString() : found->second;
}

// ---------------------------------------------------------------- filling

int CUDMAccessoryGrid::FillGrid(AccessoryList& records, bool editable, const std::set<qint64>* idsToSelect)
{
    if (m_families.empty())
        LoadFamilies();
    setUpdatesEnabled(false);
    SetEditable(editable);
    PushWidthsAndHeights();
    DeleteAllRows(false);
    if (idsToSelect)
        m_selectedIds = *idsToSelect;
    if (SetTableSizes(160, 22, unsigned(records.size()), unsigned(CustomUICtrls::VisibleColumnSharesOf(m_columns).size()),
                      false, true, headerColImage)) {
        FillHeaderRow();
        unsigned row = HasFixedColHeaders() ? 1 : 0;
        for (CAccessoryReg& record : records) {
            base_cell_table* idCell = FillRow(record, row);
            if (!idCell)
                continue;
            idCell->SetItemDataPtr(&record);
            if (m_selectedIds.count(record.GetId()))
                CTableCtrl::AddRowToMultipleSelectionSet(row);
            emit progressChanged(int(qint64(row) * 100 / qint64(records.size())));
            ++row;
        }
        // Rows left unfilled hold no record.
        if (int(row) < GetRowCount())
            DeleteRowsRange(row, unsigned(GetRowCount() - 1));
    }
    emit progressChanged(0);
    PopWidthsAndHeights();
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (services && services->GetPreferences().IsAutoSizeHazardRows())
        AutoSizeAllRowsHeight(false, unsigned(-1), true);
    setUpdatesEnabled(true);
    viewport()->update();
    return GetNonFixedRowCount();
}

void CUDMAccessoryGrid::FillHeaderRow()
{
    SetRowFont(0, m_headerFont);
    for (const auto& [key, column] : m_columns) {
        const int position = GetColumnIndex(key);
        base_cell_table* header = column.hidden || position < 0 ? nullptr : GetCell(0, unsigned(position));
        if (!header)
            continue;
        header->SetText(column.title);
        header->SetItemData(quint32(key));
        if (IsEditable())
            header->SetIcon(column.headerIcon, m_iconSize);
    }
    if (m_textRowHeight > 0)
        SetRowHeight(0, unsigned(m_textRowHeight), false);
}

unsigned CUDMAccessoryGrid::AddAccessoryRow(const CAccessoryReg& accessory, CAccessoryReg* stored)
{
    const quint32 row = InsertItemRow(QString(), false, m_textRowHeight);
    if (row == 0)
        return 0;
    base_cell_table* idCell = FillRow(accessory, row);
    if (!idCell) {
        CTableCtrl::DeleteRow(row, true);
        return 0;
    }
    idCell->SetItemDataPtr(stored);
    AutoSizeRowHeight(row);
    if (!IsRowVisible(row))
        EnsureRowVisible(row);
    SelectRow(row, true);
    return row;
}

bool CUDMAccessoryGrid::PutCell(unsigned row, int key, base_cell_table* cell, long height)
{
    // The table deletes a cell it cannot place; so must a column that is not built.
    if (const int position = GetColumnIndex(key); position >= 0)
        return SetCell(row, unsigned(position), cell, height, false) != nullptr;
    delete cell;
    return false;
}

base_cell_table* CUDMAccessoryGrid::FillRow(const CAccessoryReg& record, unsigned row)
{
    const bool editable = IsEditable();
    auto* idCell = new CustomUICtrls::cell_data;
    idCell->SetText(QString::number(quint64(record.GetId())));
    idCell->SetItemData(quint32(record.GetId()));
    idCell->EnableTxtEditing(0);
    idCell->SetTextFormat(CustomUICtrls::DT_CENTER | CustomUICtrls::DT_SINGLELINE | CustomUICtrls::DT_EDITCONTROL);
    if (!PutCell(row, colId, idCell, m_textRowHeight))
        return nullptr;

    // A cell that cannot be placed ends the row: the rest stays empty.
    auto* family = new CustomUICtrls::combo_cell_data(
        CustomUICtrls::CBS_DROPDOWNLIST | CustomUICtrls::CBS_SORT,
        [this](QComboBox* combo, unsigned, unsigned, quint32 current) { return FillFamilyList(combo, current); });
    ShowFamily(*family, record.GetFamilyId());
    if (editable)
        family->SetIcon(Icon(DropDownIcon), m_iconSize);
    family->EnableTxtEditing(1);
    if (!PutCell(row, colFamily, family, m_textRowHeight))
        return idCell;

    auto* applyTo = new CustomUICtrls::combo_cell_data(
        CustomUICtrls::CBS_DROPDOWNLIST,
        [this](QComboBox* combo, unsigned, unsigned, quint32 current) { return FillApplyToList(combo, current); });
    if (!ShowApplyTo(*applyTo, record.GetApplyToElementType())) {
        delete applyTo;
        return idCell;
    }
    if (editable)
        applyTo->SetIcon(Icon(DropDownIcon), m_iconSize);
    applyTo->EnableTxtEditing(1);
    if (!PutCell(row, colAppliesTo, applyTo, m_textRowHeight))
        return idCell;

    auto* picture = new CustomUICtrls::cell_cimg_from_path(record.GetImageURL(), 1);
    ShowPicture(*picture, record);
    picture->SetImgBkMode(1);
    if (editable) {
        picture->SetIcon(Icon(DropDownIcon), m_iconSize);
        picture->EnableTxtEditing(1);
    } else {
        picture->EnableTxtEditing(0);
    }
    if (!PutCell(row, colImageAndReference, picture, PictureHeight))
        return idCell;

    auto* manufacturer = new CustomUICtrls::combo_cell_data(
        [this](QComboBox* combo, unsigned, unsigned, quint32 current) { return FillManufacturerList(combo, current); },
        QString());
    manufacturer->SetText(record.GetManufacturer());
    if (editable)
        ShowFilled(*manufacturer, !record.GetManufacturer().isEmpty());
    manufacturer->EnableTxtEditing(editable ? 1 : 0);
    if (!PutCell(row, colManufacturer, manufacturer, m_textRowHeight))
        return idCell;

    auto* description = new CustomUICtrls::cell_data;
    if (editable)
        ShowFilled(*description, !record.GetDescription().isEmpty());
    description->SetText(record.GetDescription());
    description->EnableTxtEditing(editable ? 1 : 0);
    if (!PutCell(row, colDescription, description, m_textRowHeight))
        return idCell;

    auto* link = new CustomUICtrls::cell_data;
    ShowLink(*link, record.GetDocumentationURL());
    link->EnableTxtEditing(1);
    link->SetTextFormat(CustomUICtrls::DT_WORDBREAK | CustomUICtrls::DT_EDITCONTROL);
    PutCell(row, colTechData, link, m_textRowHeight);
    return idCell;
}

// ---------------------------------------------------------------- cell forms

void CUDMAccessoryGrid::ShowFilled(base_cell_table& cell, bool filled) const
{
    cell.SetIcon(Icon(filled ? EditIcon : EmptyEditIcon), m_iconSize);
}

void CUDMAccessoryGrid::ShowFamily(base_cell_table& cell, qint64 familyId) const
{
    const QString name = GetFamilyName(familyId);
    cell.SetText(name);
    if (IsEditable())
        ShowFilled(cell, familyId != 0);
    cell.SetImgIndx(name.isEmpty() ? WarningImage : -1);
    if (auto* combo = dynamic_cast<CustomUICtrls::combo_cell_data_base*>(&cell))
        combo->SetLastSelectedItemData(quint32(familyId));
    cell.SetItemData(quint32(familyId));
}

bool CUDMAccessoryGrid::ShowApplyTo(base_cell_table& cell, elementDbTypes type) const
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services)
        return false;
    QString name;
    if (type == -1)
        name = services->GetEverythingStr();
    else if (!services->GetLayoutElementNameByType(type, name))
        return false;
    cell.SetText(name);
    if (auto* combo = dynamic_cast<CustomUICtrls::combo_cell_data_base*>(&cell))
        combo->SetLastSelectedItemData(quint32(type));
    cell.SetItemData(quint32(type));
    return true;
}

void CUDMAccessoryGrid::ShowPicture(base_cell_table& cell, const CAccessoryReg& record) const
{
    if (auto* picture = dynamic_cast<CustomUICtrls::cell_cimg_from_path*>(&cell)) {
        if (!record.GetImageURL().isEmpty())
            picture->SetFixedHeight(PictureHeight);
        picture->SetBitmap(record.GetImageURL());
    }
    cell.SetText(record.GetReference());
}

void CUDMAccessoryGrid::ShowLink(base_cell_table& cell, const QString& link) const
{
    cell.SetText(link);
    if (link.isEmpty() && IsEditable())
        cell.SetIcon(Icon(EditIcon), m_iconSize);
    else if (!link.isEmpty() && !IsEditable())
        cell.SetIcon(Icon(ViewIcon), m_iconSize);
}

// ---------------------------------------------------------------- drop-down lists

int CUDMAccessoryGrid::FillFamilyList(QComboBox* combo, quint32 current) const
{
    std::vector<std::pair<QString, quint32>> items;
    for (const auto& [id, name] : m_families)
        items.emplace_back(name, quint32(id));
    return CustomUICtrls::FillComboList(combo, items, current);
}

int CUDMAccessoryGrid::FillApplyToList(QComboBox* combo, quint32 current) const
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    std::vector<std::pair<QString, quint32>> items;
    if (services)
        for (const auto& [type, item] : services->BuildListOfElementsTypesForProductPicking(true))
            items.emplace_back(item.Descripcion, quint32(type));
    return CustomUICtrls::FillComboList(combo, items, current);
}

int CUDMAccessoryGrid::FillManufacturerList(QComboBox* combo, quint32 current) const
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    return CustomUICtrls::FillComboListOfNames(combo, services ? services->GetManufacturersLists()
                                                               : std::vector<QString>{}, current);
}

// ---------------------------------------------------------------- rows and selection

CAccessoryReg* CUDMAccessoryGrid::GetRowRecord(int row) const
{
    const int col = GetColumnIndex(colId);
    if (row < GetFixedRowCount() || row >= GetRowCount() || col < 0)
        return nullptr;
    const base_cell_table* cell = GetCell(unsigned(row), unsigned(col));
    return cell ? static_cast<CAccessoryReg*>(cell->GetItemDataPtr()) : nullptr;
}

qint64 CUDMAccessoryGrid::GetRowId(int row) const
{
    const int col = GetColumnIndex(colId);
    if (row < GetFixedRowCount() || row >= GetRowCount() || col < 0)
        return 0;
    const base_cell_table* cell = GetCell(unsigned(row), unsigned(col));
    return cell ? qint64(cell->GetItemData()) : 0;
}

int CUDMAccessoryGrid::FindRowById(qint64 id) const
{
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row)
        if (GetRowId(row) == id)
            return row;
    return 0;
}

void CUDMAccessoryGrid::AddRowToMultipleSelectionSet(quint32 row)
{
    if (const qint64 id = GetRowId(int(row)); id != 0)
        m_selectedIds.insert(id);
    CTableCtrl::AddRowToMultipleSelectionSet(row);
}

bool CUDMAccessoryGrid::DeleteRowFromMultipleSelectionSet(quint32 row)
{
    m_selectedIds.erase(GetRowId(int(row)));
    return CTableCtrl::DeleteRowFromMultipleSelectionSet(row);
}

void CUDMAccessoryGrid::UnSelectAll(bool redraw)
{
    CTableCtrl::UnSelectAll(redraw);
    m_selectedIds.clear();
}

void CUDMAccessoryGrid::InvertSelection(bool redraw)
{
    CTableCtrl::InvertSelection(false);
    RefillSelectedIds();
    if (redraw)
        viewport()->update();
}

void CUDMAccessoryGrid::RefillSelectedIds()
{
    m_selectedIds.clear();
    for (const quint32 row : GetSelectedRows(false))
        m_selectedIds.insert(GetRowId(int(row)));
}

void CUDMAccessoryGrid::SelectAllRows(bool redraw)
{
    m_selectedIds.clear();
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row)
        m_selectedIds.insert(GetRowId(row));
    CTableCtrl::SelectAllRows(redraw);
}

bool CUDMAccessoryGrid::DeleteRow(quint32 row, bool redraw)
{
    m_selectedIds.erase(GetRowId(int(row)));
    return CTableCtrl::DeleteRow(row, redraw);
}

void CUDMAccessoryGrid::DeleteAllRows(bool redraw)
{
    m_selectedIds.clear();
    CTableCtrl::DeleteAllRows(redraw);
}

unsigned CUDMAccessoryGrid::DeleteNonFixedRows()
{
    m_selectedIds.clear();
    return CTableCtrl::DeleteNonFixedRows();
}

void CUDMAccessoryGrid::PostSelectionProgress(int count, std::size_t total)
{
    if (total > 0)
        emit progressChanged(int(qint64(count) * 100 / qint64(total)));
}

int CUDMAccessoryGrid::SelectByIds(const std::set<qint64>& ids, int mode, bool redraw)
{
    emit progressChanged(0);
    int count = 0;
    // The header row is never selected: an id without a row selects nothing.
    const auto selectRowsOfIds = [this, &count](std::size_t total) {
        for (const qint64 id : m_selectedIds) {
            const int row = FindRowById(id);
            if (row > 0 && !IsRowInMultipleSelectionSet(quint32(row)))
                CTableCtrl::AddRowToMultipleSelectionSet(quint32(row));
            PostSelectionProgress(++count, total);
        }
    };
    switch (mode) {
    case 0:
        CTableCtrl::UnSelectAll(false);
        m_selectedIds = ids;
        selectRowsOfIds(m_selectedIds.size());
        break;
    case 1:
        m_selectedIds.insert(ids.begin(), ids.end());
        selectRowsOfIds(ids.size());
        break;
    case 2:
        for (const qint64 id : ids) {
            const int row = FindRowById(id);
            m_selectedIds.erase(id);
            if (row > 0 && IsRowInMultipleSelectionSet(quint32(row))) {
                CTableCtrl::DeleteRowFromMultipleSelectionSet(quint32(row));
                ++count;
            }
            PostSelectionProgress(count, ids.size());
        }
        break;
    default: break;
    }
    emit progressChanged(0);
    if (count > 0 && redraw)
        viewport()->update();
    return int(m_selectedIds.size());
}

// ---------------------------------------------------------------- clipboard archive

QString CUDMAccessoryGrid::GetClipboardFormat()
{
    return QStringLiteral("application/x-QentarUDMAccessory");
}

unsigned CUDMAccessoryGrid::WriteSelection(CArchive& ar)
{
    if (!ar.IsStoring())
        return 0;
    std::vector<CAccessoryReg> accessories;
    for (const quint32 row : GetSelectedRows(false))
        if (const CAccessoryReg* record = GetRowRecord(int(row)))
            accessories.push_back(*record);
    ar << AccessoriesFormatVersion << quint32(accessories.size());
    std::set<qint64> familyIds;
    for (CAccessoryReg& accessory : accessories) {
        accessory.Serialize(ar);
        familyIds.insert(accessory.GetFamilyId());
    }
    UniversalDb::CProductDatabase* database = ActiveDb();
    (database ? UniversalDb::AccessoryFamilyNames::Of(*database, familyIds) : UniversalDb::AccessoryFamilyNames())
        .Write(ar);
    return unsigned(accessories.size());
}

std::vector<CAccessoryReg> CUDMAccessoryGrid::ReadAccessories(CArchive& ar, UniversalDb::AccessoryFamilyNames* families)
{
    if (!ar.IsLoading())
        return {};
    // Read aside: an archive that fails half way gives nothing.
    std::vector<CAccessoryReg> read;
    try {
        quint16 version = 0;
        ar >> version;
        if (version == AccessoriesFormatVersion) {
            quint32 count = 0;
            ar >> count;
            // No record takes less than a byte: a count beyond the bytes left is damage.
            ar.RequireRoomFor(count, 1);
            read.reserve(count);
            for (; count > 0; --count) {
                read.emplace_back();
                read.back().Serialize(ar);
            }
            UniversalDb::AccessoryFamilyNames names = UniversalDb::AccessoryFamilyNames::Read(ar);
            if (families)
                *families = std::move(names);
            return read;
        }
    } catch (const CArchiveException&) {
    }
    tellUnreadableAccessories();
    return {};
}

} // namespace UniversalDbUI
