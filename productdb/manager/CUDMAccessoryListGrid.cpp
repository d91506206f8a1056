#include "productdb/manager/CUDMAccessoryListGrid.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "app/TableDisplaySetup.h"
#include "controls/grid/GridColumnShares.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/TableRowFilling.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/combo_cell_data.h"
#include "platform/ColorRef.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <limits>

namespace UniversalDbUI {

using CustomUICtrls::base_cell_table;
using CustomUICtrls::CTableCtrl;
using UniversalDb::CAccessoryEntry;

namespace {


// In key order.
constexpr UDMAccessoryColumnText ListGridColumnTexts[CUDMAccessoryListGrid::ColumnCount] = {
    {"RODEDEZAV_UI", "COL_REF", "Reference", 15.0f, 0},
    {"MOVREK_UI", "COL_FAMILY", "Family", 17.5f, 0},
    {"MOVREK_UI", "COL_APPLYTO", "Applies To", 15.0f, ValueFilterIcon},
    {"RODEDEZAV_UI", "COL_MANU", "Manufacturer", 17.5f, 0},
    {"RODEDEZAV_UI", "LABEL_MANUDESC", "Manufacturer's Description", 25.0f, 0},
    {"RODEDEZAV_UI", "COL_QTY", "Quantity", 10.0f, 0},
};

constexpr int ListGridIcons[] = {EditIcon, EmptyEditIcon, DropDownIcon, ValueFilterIcon};
// The down and up sort marks, then the warning of an unknown family.
constexpr int ListGridImages[] = {560, 561, 553};

QImage listGridPicture(int id, int size)
{
    return CProgramResources::LoadIcon(id, QSize(size, size), CProgramResources::LoadTransparent);
}

// Selects the first item holding the data; the number of items.
int selectComboData(QComboBox& combo, quint32 current)
{
    const int found = combo.findData(current);
    if (found >= 0)
        combo.setCurrentIndex(found);
    return combo.count();
}

} // namespace

CUDMAccessoryListGrid::CUDMAccessoryListGrid(QWidget* parent)
    : CTableCtrl(parent)
{
    m_iconSize = ApplyTableDisplayPreferences(*this);
    m_imageList.Create(QSize(m_iconSize, m_iconSize));
    if (m_imageList.IsCreated()) {
        for (const int id : ListGridImages) {
            const int index = m_imageList.Add(listGridPicture(id, m_iconSize));
            if (id == 553)
                m_warningImage = index;
        }
        SetImageList(&m_imageList);
        LoadIcons();
        m_textRowHeight = std::abs(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
        m_headerFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        m_headerFont.setWeight(QFont::Bold);
    }
    SetSelectionMode(selMultiRows);
    EnableRowDragging(false);
    EnableDrawCellDivisions(true);
    EnableTrackingToolTips(false);
    EnableSelectedCellDragging(true, dragVertical);
    EnableEditOnFirstClick(false);
}

CUDMAccessoryListGrid::~CUDMAccessoryListGrid() = default;

void CUDMAccessoryListGrid::LoadIcons()
{
    // A picture the program lacks leaves its cells without that icon.
    for (const int id : ListGridIcons) {
        const QImage picture = listGridPicture(id, m_iconSize);
        m_icons.insert(id, picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    }
}

// ---------------------------------------------------------------- columns

bool CUDMAccessoryListGrid::InitGrid(bool protectStored)
{
    m_protectStored = protectStored;
    BuildAccessoryColumns(ListGridColumnTexts, [this](int id) { return Icon(id); }, m_columns, m_columnIndex);
    return !m_columns.empty();
}

int CUDMAccessoryListGrid::GetColumnIndex(int key) const
{
    const auto found = m_columnIndex.find(key);
    return found == m_columnIndex.end() ? -1 : found->second;
}

int CUDMAccessoryListGrid::GetVisibleColumnCount() const
{
    return int(std::count_if(m_columns.begin(), m_columns.end(), [](const auto& entry) { return !entry.second.hidden; }));
}

bool CUDMAccessoryListGrid::AutoFitColumns(bool redraw)
{
    return AutoFitColumnns(redraw, CustomUICtrls::VisibleColumnSharesOf(m_columns), 1.0f);
}

int CUDMAccessoryListGrid::ColumnKeyOf(int col) const
{
    const base_cell_table* header = col < 0 ? nullptr : GetCell(0, unsigned(col));
    return header ? int(header->GetItemData()) : -1;
}

void CUDMAccessoryListGrid::FillHeaderRow()
{
    SetRowFont(0, m_headerFont);
    for (const auto& [key, column] : m_columns) {
        const int position = GetColumnIndex(key);
        base_cell_table* header = column.hidden || position < 0 ? nullptr : GetCell(0, unsigned(position));
        if (!header)
            continue;
        header->SetText(column.title);
        header->SetItemData(quint32(key));
        header->SetIcon(column.headerIcon, m_iconSize);
    }
    if (m_textRowHeight > 0)
        SetRowHeight(0, unsigned(m_textRowHeight), false);
}

// ---------------------------------------------------------------- families

int CUDMAccessoryListGrid::SetFamilies(const std::vector<UniversalDb::CFamilyReg>& families)
{
    m_families.clear();
    for (const UniversalDb::CFamilyReg& family : families)
        m_families[family.GetId()] = family.GetName();
    return int(m_families.size());
}

QString CUDMAccessoryListGrid::GetFamilyName(qint64 id) const
{
    const auto found = m_families.find(id);
    return found == m_families.end() ? QString() : found->second;
}

// ---------------------------------------------------------------- rows and entries

CAccessoryEntry* CUDMAccessoryListGrid::GetRowEntry(int row) const
{
    const int col = GetColumnIndex(colReference);
    if (row < GetFixedRowCount() || col < 0)
        return nullptr;
    const base_cell_table* cell = GetCell(unsigned(row), unsigned(col));
    return cell ? static_cast<CAccessoryEntry*>(cell->GetItemDataPtr()) : nullptr;
}

qint64 CUDMAccessoryListGrid::GetRowAccessoryId(int row) const
{
    const int col = GetColumnIndex(colReference);
    if (row < GetFixedRowCount() || col < 0)
        return 0;
    const base_cell_table* cell = GetCell(unsigned(row), unsigned(col));
    return cell ? qint64(cell->GetItemData()) : 0;
}

unsigned CUDMAccessoryListGrid::FindRowByAccessoryId(qint64 id) const
{
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row)
        if (const CAccessoryEntry* entry = GetRowEntry(row); entry && entry->GetId() == id)
            return unsigned(row);
    return 0;
}

bool CUDMAccessoryListGrid::IsEntryDataEditable(const CAccessoryEntry& entry) const
{
    return !m_protectStored || entry.GetId() == 0;
}

qint64 CUDMAccessoryListGrid::ParseQuantity(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first].isSpace())
        ++first;
    const QStringView digits = QStringView(text).sliced(first);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return -1;
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 10);
    // The entry keeps its quantity as a signed 32-bit number.
    return ok && value <= qulonglong(std::numeric_limits<qint32>::max()) ? qint64(value) : -1;
}

// ---------------------------------------------------------------- filling

int CUDMAccessoryListGrid::FillGrid(EntryList& entries, bool editable)
{
    const auto shown = unsigned(std::count_if(entries.begin(), entries.end(), [](const CAccessoryEntry& entry) {
        return entry.GetWorkDone() != CAccessoryEntry::Removed;
    }));
    setUpdatesEnabled(false);
    PushWidthsAndHeights();
    DeleteAllRows(false);
    SetTableSizes(160, 22, shown, unsigned(GetVisibleColumnCount()), false, true, headerColImage);
    FillHeaderRow();

    unsigned row = HasFixedColHeaders() ? 1 : 0;
    for (CAccessoryEntry& entry : entries) {
        if (entry.GetWorkDone() == CAccessoryEntry::Removed)
            continue;
        if (base_cell_table* reference = FillRow(entry, row)) {
            reference->SetItemDataPtr(&entry);
            ++row;
        }
    }
    // Rows of entries that could not be shown stay empty: drop them.
    if (int(row) < GetRowCount())
        DeleteRowsRange(row, unsigned(GetRowCount() - 1));

    PopWidthsAndHeights();
    SetEditable(editable);
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (services && services->GetPreferences().IsAutoSizeHazardRows())
        AutoSizeAllRowsHeight(false, unsigned(-1), true);
    setUpdatesEnabled(true);
    viewport()->update();
    return GetNonFixedRowCount();
}

unsigned CUDMAccessoryListGrid::AddEntryRow(const CAccessoryEntry& entry, CAccessoryEntry* stored)
{
    if (!stored)
        return 0;
    return CustomUICtrls::AppendFilledRow(*this, m_textRowHeight, stored,
                                          [this, &entry](unsigned row) { return FillRow(entry, row); });
}

bool CUDMAccessoryListGrid::PutCell(unsigned row, int key, base_cell_table* cell, long height)
{
    return CustomUICtrls::PlaceCellAt(*this, row, GetColumnIndex(key), cell, height);
}

base_cell_table* CUDMAccessoryListGrid::FillRow(const CAccessoryEntry& entry, unsigned row)
{
    const UniversalDb::CAccessoryReg& accessory = entry.GetAccessory();
    auto* reference = new CustomUICtrls::cell_cimg_from_path(accessory.GetImageURL(), 1);
    if (!PutCell(row, colReference, reference, PictureHeight))
        return nullptr;
    ShowReference(*reference, entry);
    const bool dataEditable = IsEntryDataEditable(entry);
    if (m_protectStored)
        reference->SetTextColor(dataEditable ? NewAccessoryTextColor : ReadableTextColor(m_colors.cellBkColor));
    reference->SetItemData(quint32(quint64(entry.GetId()) & 0xFFFFFFFFu));
    reference->SetImgBkMode(1);
    reference->EnableTxtEditing(dataEditable ? 1 : 0);

    // A cell that cannot be made leaves the rest of the row empty.
    if (PutFamilyCell(entry, row, dataEditable) && PutAppliesToCell(entry, row, dataEditable)
        && PutManufacturerCell(entry, row, dataEditable) && PutDescriptionCell(entry, row, dataEditable))
        PutQuantityCell(entry, row);
    return reference;
}

bool CUDMAccessoryListGrid::PutFamilyCell(const CAccessoryEntry& entry, unsigned row, bool dataEditable)
{
    auto* cell = new CustomUICtrls::combo_cell_data(
        CustomUICtrls::CBS_DROPDOWNLIST | CustomUICtrls::CBS_SORT,
        [this](QComboBox* combo, unsigned, unsigned, quint32 current) { return FillFamilyCombo(combo, current); });
    if (!PutCell(row, colFamily, cell, m_textRowHeight))
        return false;
    ShowFamily(*cell, entry.GetAccessory().GetFamilyId(), dataEditable);
    cell->EnableTxtEditing(dataEditable ? 1 : 0);
    return true;
}

bool CUDMAccessoryListGrid::PutAppliesToCell(const CAccessoryEntry& entry, unsigned row, bool dataEditable)
{
    auto* cell = new CustomUICtrls::combo_cell_data(
        CustomUICtrls::CBS_DROPDOWNLIST,
        [](QComboBox* combo, unsigned, unsigned, quint32 current) { return FillElementTypeCombo(combo, current); });
    if (!PutCell(row, colAppliesTo, cell, m_textRowHeight)
        || !ShowElementType(*cell, entry.GetAccessory().GetApplyToElementType()))
        return false;
    cell->SetIcon(Icon(DropDownIcon), m_iconSize);
    cell->EnableTxtEditing(dataEditable ? 1 : 0);
    return true;
}

bool CUDMAccessoryListGrid::PutManufacturerCell(const CAccessoryEntry& entry, unsigned row, bool dataEditable)
{
    auto* cell = new CustomUICtrls::combo_cell_data(
        [](QComboBox* combo, unsigned, unsigned, quint32 current) { return FillManufacturerCombo(combo, current); },
        QString());
    if (!PutCell(row, colManufacturer, cell, m_textRowHeight))
        return false;
    ShowManufacturer(*cell, entry.GetAccessory().GetManufacturer());
    cell->EnableTxtEditing(dataEditable ? 1 : 0);
    return true;
}

bool CUDMAccessoryListGrid::PutDescriptionCell(const CAccessoryEntry& entry, unsigned row, bool dataEditable)
{
    auto* cell = new CustomUICtrls::cell_data;
    if (!PutCell(row, colDescription, cell, m_textRowHeight))
        return false;
    ShowDescription(*cell, entry);
    cell->EnableTxtEditing(dataEditable ? 1 : 0);
    cell->SetTextColor(dataEditable ? m_colors.cellTxtColor : m_colors.disabledTxtColor);
    return true;
}

bool CUDMAccessoryListGrid::PutQuantityCell(const CAccessoryEntry& entry, unsigned row)
{
    auto* cell = new CustomUICtrls::cell_data;
    if (!PutCell(row, colQuantity, cell, m_textRowHeight))
        return false;
    ShowQuantity(*cell, quint32(entry.GetQuantity()));
    cell->EnableTxtEditing(1);
    cell->SetTextFormat(CustomUICtrls::DT_CENTER | CustomUICtrls::DT_SINGLELINE | CustomUICtrls::DT_EDITCONTROL);
    return true;
}

// ---------------------------------------------------------------- cell forms

void CUDMAccessoryListGrid::SetFilledIcon(base_cell_table& cell, bool filled) const
{
    cell.SetIcon(Icon(filled ? EditIcon : EmptyEditIcon), m_iconSize);
}

void CUDMAccessoryListGrid::ShowReference(base_cell_table& cell, const CAccessoryEntry& entry) const
{
    const UniversalDb::CAccessoryReg& accessory = entry.GetAccessory();
    if (m_protectStored && entry.GetId() != 0)
        cell.SetIcon(QIcon());
    else
        SetFilledIcon(cell, !accessory.GetReference().isEmpty());
    cell.SetText(accessory.GetReference());
    auto* picture = dynamic_cast<CustomUICtrls::cell_cimg_from_path*>(&cell);
    if (!picture)
        return;
    if (!accessory.GetImageURL().isEmpty())
        picture->SetFixedHeight(PictureHeight);
    picture->SetBitmap(accessory.GetImageURL());
}

void CUDMAccessoryListGrid::ShowFamily(base_cell_table& cell, qint64 familyId, bool dataEditable) const
{
    const QString name = GetFamilyName(familyId);
    cell.SetText(name);
    // The drop-down arrow tells which families may be chosen.
    if (dataEditable)
        cell.SetIcon(Icon(DropDownIcon), m_iconSize);
    else
        cell.SetIcon(QIcon());
    cell.SetImgIndx(name.isEmpty() ? m_warningImage : -1);
    const auto data = quint32(quint64(familyId) & 0xFFFFFFFFu);
    if (auto* combo = dynamic_cast<CustomUICtrls::combo_cell_data*>(&cell))
        combo->SetLastSelectedItemData(data);
    cell.SetItemData(data);
}

bool CUDMAccessoryListGrid::ShowElementType(base_cell_table& cell, elementDbTypes type) const
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    QString name;
    if (!services)
        return false;
    if (type == -1)
        name = services->GetEverythingStr();
    else if (!services->GetLayoutElementNameByType(type, name))
        return false;
    cell.SetText(name);
    if (auto* combo = dynamic_cast<CustomUICtrls::combo_cell_data*>(&cell))
        combo->SetLastSelectedItemData(quint32(type));
    cell.SetItemData(quint32(type));
    return true;
}

void CUDMAccessoryListGrid::ShowManufacturer(base_cell_table& cell, const QString& text) const
{
    cell.SetText(text);
    cell.SetIcon(Icon(text.isEmpty() ? EmptyEditIcon : DropDownIcon), m_iconSize);
}

void CUDMAccessoryListGrid::ShowDescription(base_cell_table& cell, const CAccessoryEntry& entry) const
{
    const QString& text = entry.GetAccessory().GetDescription();
    if (m_protectStored && entry.GetId() != 0)
        cell.SetIcon(QIcon());
    else
        SetFilledIcon(cell, !text.isEmpty());
    cell.SetText(text);
}

void CUDMAccessoryListGrid::ShowQuantity(base_cell_table& cell, quint32 quantity) const
{
    cell.SetText(QString::number(quantity));
    SetFilledIcon(cell, quantity != 0);
    cell.SetBkColor(quantity == 0 ? ZeroQuantityBackground : m_colors.cellBkColor);
    cell.SetItemData(quantity);
}

// ---------------------------------------------------------------- drop-down lists

int CUDMAccessoryListGrid::FillFamilyCombo(QComboBox* combo, quint32 current) const
{
    if (!combo)
        return 0;
    for (const auto& [id, name] : m_families)
        combo->addItem(name, quint32(quint64(id) & 0xFFFFFFFFu));
    return selectComboData(*combo, current);
}

int CUDMAccessoryListGrid::FillElementTypeCombo(QComboBox* combo, quint32 current)
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!combo || !services)
        return 0;
    for (const auto& [type, item] : services->BuildListOfElementsTypesForProductPicking(true))
        combo->addItem(item.Descripcion, quint32(type));
    return selectComboData(*combo, current);
}

int CUDMAccessoryListGrid::FillManufacturerCombo(QComboBox* combo, quint32 current)
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!combo || !services)
        return 0;
    const std::vector<QString> names = services->GetManufacturersLists();
    for (std::size_t index = 0; index < names.size(); ++index)
        combo->addItem(names[index], quint32(index));
    return selectComboData(*combo, current);
}

// ---------------------------------------------------------------- selection

void CUDMAccessoryListGrid::AddRowToMultipleSelectionSet(quint32 row)
{
    if (const qint64 id = GetRowAccessoryId(int(row)); id != 0)
        m_selectedIds.insert(id);
    CTableCtrl::AddRowToMultipleSelectionSet(row);
}

bool CUDMAccessoryListGrid::DeleteRowFromMultipleSelectionSet(quint32 row)
{
    m_selectedIds.erase(GetRowAccessoryId(int(row)));
    return CTableCtrl::DeleteRowFromMultipleSelectionSet(row);
}

void CUDMAccessoryListGrid::UnSelectAll(bool redraw)
{
    CTableCtrl::UnSelectAll(redraw);
    m_selectedIds.clear();
}

void CUDMAccessoryListGrid::SelectAllRows(bool redraw)
{
    // The base adds each row through AddRowToMultipleSelectionSet.
    m_selectedIds.clear();
    CTableCtrl::SelectAllRows(redraw);
}

bool CUDMAccessoryListGrid::DeleteRow(quint32 row, bool redraw)
{
    // The table drops the row's selection only after the rows below moved up, so the ids are
    // taken again from the rows that stay selected.
    const bool deleted = CTableCtrl::DeleteRow(row, redraw);
    m_selectedIds.clear();
    for (const quint32 selected : GetSelectedRows(false))
        if (const qint64 id = GetRowAccessoryId(int(selected)); id != 0)
            m_selectedIds.insert(id);
    return deleted;
}

void CUDMAccessoryListGrid::DeleteAllRows(bool redraw)
{
    m_selectedIds.clear();
    CTableCtrl::DeleteAllRows(redraw);
}

unsigned CUDMAccessoryListGrid::DeleteNonFixedRows()
{
    m_selectedIds.clear();
    return CTableCtrl::DeleteNonFixedRows();
}

} // namespace UniversalDbUI
