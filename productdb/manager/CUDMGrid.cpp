#include "productdb/manager/CUDMGrid.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "app/LanguageSections.h"
#include "app/TableDisplaySetup.h"
#include "controls/grid/GridColumnShares.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/fixed_cell_data.h"

#include <QApplication>
#include <functional>
#include <QFontDatabase>
#include <QMenu>
#include <QStyle>

namespace UniversalDbUI {

using CustomUICtrls::base_cell_table;
using CustomUICtrls::CTableCtrl;

namespace {

struct ColumnText
{
    const char* section;
    const char* key;
    const char* english;
    float widthShare;
    int headerIcon;
};

constexpr int FilterIcon = 589;
constexpr int SearchIcon = 686;

// In column id order.
const ColumnText ColumnTexts[CUDMGrid::ColumnCount] = {
    {"RODEDEZAV_UI", "COL_TYPE", "Type", 7.5f, FilterIcon},
    {"MOVREK_UI", "COL_IMGANDREF", "Image And Reference", 10.0f, SearchIcon},
    {"RODEDEZAV_UI", "COL_MANU", "Manufacturer", 5.0f, FilterIcon},
    {"RODEDEZAV_UI", "LABEL_MANUDESC", "Manufaturer's Description", 27.5f, SearchIcon},
    {"MOVREK_UI", "COL_TECHDATA", "Technical Data", 10.0f, SearchIcon},
    {"MOVREK_UI", "COL_PLSOURCE", "PL Source", 10.0f, FilterIcon},
    {"RODEDEZAV_UI", "LABEL_ACCS", "Accessories", 10.0f, 0},
    {"RODEDEZAV_UI", "LABEL_VALTEST", "Test Validations", 10.0f, 0},
    {"RODEDEZAV_UI", "CERT_LABEL", "Certificate", 10.0f, 0},
};

// The icons of the cells and header buttons, and the two images every grid list starts with.
constexpr int GridIcons[] = {585, 586, 580, 577, 560, 576, FilterIcon, SearchIcon};
constexpr int ListImages[] = {560, 561};
constexpr int NotAssignedIcon = 728;

QString gridText(const char* section, const char* key, const char* english)
{
    return IAppInterface::TextOf(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(english));
}

QImage resourceIcon(int id, int size)
{
    return CProgramResources::LoadIcon(id, QSize(size, size), CProgramResources::LoadTransparent);
}

void enableCommand(QMenu& menu, int command, bool enable)
{
    for (QAction* action : menu.actions())
        if (action->data().toInt() == command)
            action->setEnabled(enable);
}

} // namespace

CUDMGrid::CUDMGrid(QWidget* parent)
    : CTableCtrl(parent),
      m_unknownType(gridText("PL_UI", "IDSTR_UNKNOWELEMENT", "<Unknown Element Type>")),
      m_notDefined(gridText("MOVREK_UI", "LABEL_APNOTDEFINED", "<Not defined>")),
      m_notApplicable(gridText("MOVREK_UI", "IDC_NOAPPLY", "<Not Applicable>"))
{
    m_iconSize = ApplyTableDisplayPreferences(*this);
    if (BuildImageList(m_iconSize)) {
        LoadIcons(m_iconSize);
        m_captionHeight = std::abs(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
        m_headerFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        m_headerFont.setWeight(QFont::Bold);
    }
    SetSelectionMode(selMultiRows);
    EnableRowDragging(true);
    EnableDrawCellDivisions(true);
    EnableTrackingToolTips(false);
    EnableSelectedCellDragging(true, dragVertical);
    EnableEditOnFirstClick(false);
    SetIconClickMnuHandler(std::bind_front(&CUDMGrid::OnCellIconClick, this));
}

CUDMGrid::~CUDMGrid() = default;

bool CUDMGrid::BuildImageList(int size)
{
    m_imageList.Create(QSize(size, size));
    for (const int id : ListImages)
        m_imageList.Add(resourceIcon(id, size));
    m_typeImages.clear();
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (services)
        for (const auto& entry : services->GetLayoutElementsMap()) {
            const int index = m_imageList.Add(services->LayoutElementTypeToBitmap(entry.first), qRgb(255, 255, 255));
            if (index >= 0)
                m_typeImages[entry.first] = index;
        }
    // The type tree's category pictures: four bitmaps on white, then the icon of no type.
    const int categoryBitmaps[] = {362, 363, 364, 375};
    for (int i = 0; i < imgNotAssigned; ++i)
        m_categoryImages[std::size_t(i)] =
            m_imageList.Add(CProgramResources::LoadBitmap(categoryBitmaps[i], QSize(size, size)), qRgb(255, 255, 255));
    m_categoryImages[imgNotAssigned] = m_imageList.Add(resourceIcon(NotAssignedIcon, size));
    SetImageList(&m_imageList);
    return m_imageList.IsCreated();
}

void CUDMGrid::LoadIcons(int size)
{
    for (const int id : GridIcons) {
        const QImage picture = resourceIcon(id, size);
        m_icons.insert(id, picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    }
}

// ---------------------------------------------------------------- columns

bool CUDMGrid::InitColumns()
{
    m_columns.clear();
    m_columnPositions.clear();
    for (int id = 0; id < ColumnCount; ++id) {
        const ColumnText& column = ColumnTexts[id];
        QString title = gridText(column.section, column.key, column.english);
        if (id == colCertificate)
            title.remove(QLatin1Char(':'));
        m_columns[id] = {title, false, column.widthShare, column.headerIcon};
    }
    int position = 0;
    for (const auto& entry : m_columns)
        m_columnPositions[entry.first] = position++;
    return !m_columns.empty();
}

int CUDMGrid::GetColumnIndex(int columnId) const
{
    const auto found = m_columnPositions.find(columnId);
    return found == m_columnPositions.end() ? -1 : found->second;
}

int CUDMGrid::GetVisibleColumnCount() const
{
    return int(std::count_if(m_columns.begin(), m_columns.end(), [](const auto& entry) { return !entry.second.hidden; }));
}

bool CUDMGrid::FitColumns(bool redraw)
{
    return AutoFitColumnns(redraw, CustomUICtrls::VisibleColumnSharesOf(m_columns), 1.0f);
}

void CUDMGrid::FillHeaderRow()
{
    SetRowFont(0, m_headerFont);
    for (const auto& [id, column] : m_columns) {
        const int position = GetColumnIndex(id);
        base_cell_table* header = column.hidden || position < 0 ? nullptr : GetCell(0, unsigned(position));
        if (!header)
            continue;
        header->SetText(column.title);
        header->SetItemData(quint32(id));
        if (IsEditable() && column.headerIcon)
            header->SetIcon(Icon(column.headerIcon), m_iconSize);
    }
    if (m_captionHeight > 0)
        SetRowHeight(0, unsigned(m_captionHeight), false);
}

// ---------------------------------------------------------------- rows and records

UniversalDb::CProductDataReg* CUDMGrid::GetProductOfRow(int row) const
{
    if (row < GetFixedRowCount())
        return nullptr;
    const base_cell_table* cell = GetCell(unsigned(row), unsigned(std::max(0, GetColumnIndex(colType))));
    return cell ? static_cast<UniversalDb::CProductDataReg*>(cell->GetItemDataPtr()) : nullptr;
}

qint64 CUDMGrid::GetProductIdOfRow(int row) const
{
    const UniversalDb::CProductDataReg* record = GetProductOfRow(row);
    return record ? record->GetId() : 0;
}

bool CUDMGrid::ExportToCSV(const QString& path, const QString& separator)
{
    const unsigned typeColumn = unsigned(GetColumnIndex(colType));
    const unsigned plColumn = unsigned(GetColumnIndex(colPLSource));
    return SaveToCSV(path, separator, [this, typeColumn, plColumn](quint32 row, quint32 col, const base_cell_table*,
                                                                   QString& text) {
        const UniversalDb::CProductDataReg* record = GetProductOfRow(int(row));
        if (!record)
            return 0;
        if (col == typeColumn) {
            text = QString::number(quint32(record->GetElementType()));
            return 1;
        }
        if (col == plColumn && record->HasPLSource()) {
            text = record->GetPLSourceFileName();
            return 1;
        }
        return 0;
    });
}

// ---------------------------------------------------------------- selection

void CUDMGrid::AddRowToMultipleSelectionSet(quint32 row)
{
    if (const qint64 id = GetProductIdOfRow(int(row)); id > 0)
        m_selectedIds.insert(id);
    CTableCtrl::AddRowToMultipleSelectionSet(row);
}

bool CUDMGrid::DeleteRowFromMultipleSelectionSet(quint32 row)
{
    if (const qint64 id = GetProductIdOfRow(int(row)); id > 0)
        m_selectedIds.erase(id);
    return CTableCtrl::DeleteRowFromMultipleSelectionSet(row);
}

bool CUDMGrid::DeleteRow(quint32 row, bool redraw)
{
    if (const qint64 id = GetProductIdOfRow(int(row)); id > 0)
        m_selectedIds.erase(id);
    return CTableCtrl::DeleteRow(row, redraw);
}

void CUDMGrid::UnSelectAll(bool redraw)
{
    m_selectedIds.clear();
    CTableCtrl::UnSelectAll(redraw);
}

void CUDMGrid::DeleteAllRows(bool redraw)
{
    m_selectedIds.clear();
    CTableCtrl::DeleteAllRows(redraw);
}

unsigned CUDMGrid::DeleteNonFixedRows()
{
    m_selectedIds.clear();
    return CTableCtrl::DeleteNonFixedRows();
}

void CUDMGrid::SelectAllRows(bool redraw)
{
    if (!IsMultiSelectMode())
        return;
    m_selectedIds.clear();
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row)
        m_selectedIds.insert(GetProductIdOfRow(row));
    CTableCtrl::SelectAllRows(redraw);
}

void CUDMGrid::InvertSelection(bool redraw)
{
    CTableCtrl::InvertSelection(false);
    RefillSelectedIds();
    if (redraw)
        viewport()->update();
}

void CUDMGrid::RefillSelectedIds()
{
    m_selectedIds.clear();
    for (const quint32 row : GetSelectedRows(false))
        m_selectedIds.insert(GetProductIdOfRow(int(row)));
}

// ---------------------------------------------------------------- table hooks

bool CUDMGrid::CanDragCellContents(const CustomUICtrls::CellPos& cell)
{
    return CTableCtrl::CanDragCellContents(cell) && cell.col >= 0 && cell.col < ColumnCount;
}

bool CUDMGrid::OnBeforeShowContextMnu(QMenu& menu, QPoint&)
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    const bool activeDb = services && services->GetUDMActiveDb();
    const bool selected = GetSelectedRowsCount() > 0;
    enableCommand(menu, cmdFileNew, activeDb && IsEditable());
    enableCommand(menu, cmdEditCopy, selected);
    enableCommand(menu, cmdEditClear, selected && IsEditable());
    enableCommand(menu, cmdEditPaste, activeDb && IsEditable());
    return true;
}

bool CUDMGrid::OnReflectTableNotify(CustomUICtrls::NMTABLECELL& record, long& result)
{
    if (record.hdr.code == CustomUICtrls::TableNotify::CellEdited)
        return OnCellEdited(record, result);
    if (record.hdr.code != CustomUICtrls::TableNotify::DblClick)
        return false;
    result = 0;
    return true;
}

bool CUDMGrid::OnReflectHeaderClick(CustomUICtrls::NMHEADER& record, long& result)
{
    const base_cell_table* header = record.item.lParam;
    if (record.iItem < 0 || record.iButton != 0 || !header)
        return false;
    const auto* fixed = dynamic_cast<const CustomUICtrls::fixed_cell_data*>(header);
    // Answering 0 lets the table turn the header's sort mark, so the next click sorts the other way.
    result = 0;
    return SortByColumn(int(header->GetItemData()), !fixed || fixed->IsColAscendingOrder(), record.iItem);
}

bool CUDMGrid::SortByColumn(int columnId, bool ascending, int position)
{
    CellCompare compare;
    if (columnId >= colType && columnId <= colTechData)
        compare = ascending ? &CTableCtrl::SortAscByCellText : &CTableCtrl::SortDescByCellText;
    else if (columnId == colPLSource || columnId == colValidations)
        compare = ascending ? &CTableCtrl::SortAscByItemDataAsLongNumber : &CTableCtrl::SortDescByItemDataAsLongNumber;
    else
        return false;
    SortRowsUsingCellData(unsigned(position), compare);
    return true;
}

} // namespace UniversalDbUI
