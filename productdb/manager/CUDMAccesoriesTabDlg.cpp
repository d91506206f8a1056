#include "productdb/manager/CUDMAccesoriesTabDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/grid/CTableCtrlFindReplaceDialog.h"
#include "controls/grid/base_cell_table.h"
#include "media/CImageDownloadCache.h"
#include "platform/CppSQLite3DB.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/ProductDbNames.h"
#include "productdb/manager/CUDMAccessoryGrid.h"
#include "productdb/manager/UDMPageTools.h"
#include "serialization/SafeFormat.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

namespace UniversalDbUI {

using CustomUICtrls::CTableCtrlFindReplaceDialog;
using UniversalDb::CAccessoryReg;

int CUDMAccesoriesTabDlg::s_lastSelectedCount = -1;

namespace {

constexpr unsigned AccessoryImageReadyEvent = CImageDownloadCache::WM_USER + 10;

// "[column] = ?" with its value, the first term opening the clause.
void appendAccessoryTerm(CUDMAccesoriesTabDlg::Clause& clause, const char* column, const QVariant& value)
{
    clause.text += clause.text.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ");
    clause.text += QStringLiteral("[%1] = ?").arg(QLatin1String(column));
    clause.values.append(value);
}

bool isTypeFilter(elementDbTypes type)
{
    return type != CUDMAccesoriesTabDlg::NoTypeFilter && type != CUDMAccesoriesTabDlg::AllTypes;
}

} // namespace

CUDMAccesoriesTabDlg::CUDMAccesoriesTabDlg(QWidget* parent) : CUDMToolbarDlg(IDD, parent)
{
    m_keyState = [](Qt::Key key) {
        return key == Qt::Key_Control && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    };
    BuildControls();
}

CUDMAccesoriesTabDlg::~CUDMAccesoriesTabDlg()
{
    if (m_findDialog)
        m_findDialog->SetRequestHandler({});
    // The rows point into the list.
    m_grid->DeleteAllRows(false);
}

void CUDMAccesoriesTabDlg::BuildControls()
{
    m_grid = new CUDMAccessoryGrid(this);
    m_grid->setObjectName(QString::number(IDC_GRID));
    m_grid->installEventFilter(this);
    const UDMStatusBand band = AddStatusBand(*this, *DialogLayout(), IDC_STATUS, IDC_PROGRESS);
    m_status = band.status;
    m_progress = band.progress;
    DialogLayout()->addWidget(m_grid, 1);
    connect(m_grid, &CUDMAccessoryGrid::progressChanged, this, &CUDMAccesoriesTabDlg::SetProgress);
    // 463 x 327 dialog units.
    resize(926, 654);
}

void CUDMAccesoriesTabDlg::OnInitDialog()
{
    CUDMToolbarDlg::OnInitDialog();
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (CImageDownloadCache* cache = services ? services->GetDownloadImageCache() : nullptr) {
        cache->RegisterNotifyWindow(this);
        m_grid->SetDownloadImageCache(cache);
    }
    m_grid->SetContextMnuHandler([this](QMenu* menu, quint16 command, unsigned column, unsigned row) {
        return OnGridContextCommand(menu, command, column, row);
    });
    m_grid->InitColumns();
    ReloadAccessories(false);
}

void CUDMAccesoriesTabDlg::TranslateStaticCtrls()
{
    CUDMToolbarDlg::TranslateStaticCtrls();
    m_totalFormat = Text("LABEL_UDMTRECS", "Total records: %u");
    m_selectionFormat = Text("LABEL_UDMSELITEMS", "Selected items: %d");
}

QString CUDMAccesoriesTabDlg::Text(const char* key, const char* english)
{
    return IAppInterface::TextOf(MovrekUi, QString::fromLatin1(key), QString::fromUtf8(english));
}

// ---------------------------------------------------------------- state

UniversalDb::CProductDatabase* CUDMAccesoriesTabDlg::OpenDatabase() const { return ActiveOpenDatabase(); }

bool CUDMAccesoriesTabDlg::UserMayEdit() const { return ActiveUserCanEdit(); }

bool CUDMAccesoriesTabDlg::IsGridEditing() const { return m_grid->IsInPlaceEditActive(); }

bool CUDMAccesoriesTabDlg::HasSelectedRows() const { return m_grid->GetSelectedRowsCount() > 0; }

void CUDMAccesoriesTabDlg::SetFilters(qint32 family, elementDbTypes type, const QString& manufacturer)
{
    m_familyFilter = family;
    m_elementTypeFilter = type;
    m_manufacturerFilter = manufacturer;
}

void CUDMAccesoriesTabDlg::ShowStatus(const QString& text) { ShowStatusNow(*m_status, text); }

void CUDMAccesoriesTabDlg::SetProgress(int percent) { ShowProgressNow(*m_progress, percent); }

// ---------------------------------------------------------------- loading

CUDMAccesoriesTabDlg::Clause CUDMAccesoriesTabDlg::BuildFilterClause() const
{
    using namespace UniversalDb::ProductDbNames;
    Clause clause;
    if (m_familyFilter >= 0)
        appendAccessoryTerm(clause, "IdOfFamily", m_familyFilter);
    if (isTypeFilter(m_elementTypeFilter))
        appendAccessoryTerm(clause, "AppliesToElementType", m_elementTypeFilter);
    // The maker is bound: a quote in it is only a quote.
    if (!m_manufacturerFilter.isEmpty())
        appendAccessoryTerm(clause, "Manufacturer", m_manufacturerFilter);
    return clause;
}

QString CUDMAccesoriesTabDlg::ClauseAsText(const Clause& clause)
{
    const QString written = ClauseWithLiterals(clause.text, clause.values);
    return written.startsWith(QLatin1String("WHERE ")) ? written.mid(6) : written;
}

int CUDMAccesoriesTabDlg::ReloadAccessories(bool resetFilters, const std::set<qint64>* ids)
{
    if (resetFilters)
        m_manufacturerFilter.clear();
    m_clause = BuildFilterClause();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    UniversalDb::CProductDatabase* database = services ? services->GetUDMActiveDb() : nullptr;
    int count = 0;
    // The rows point into the old records: they go first.
    m_grid->DeleteAllRows(false);
    if (!database) {
        m_accessories.clear();
    } else {
        std::list<CAccessoryReg> found;
        if (database->IsOpened()) {
            UniversalDb::CProductDatabase::ReadTableRows(
                database->GetDatabase(), QStringLiteral("ACCESSORIES"), m_clause.text, {}, m_clause.values,
                [&](const CppSQLite3Query& row) {
                    // A fresh record for each row: a refused stored link must not keep the previous one.
                    CAccessoryReg accessory;
                    if (!UniversalDb::CProductDatabase::FillAccessoriesRecord(row, accessory))
                        return false;
                    found.push_back(accessory);
                    return true;
                });
        }
        m_accessories = std::move(found);
        m_grid->LoadFamilies();
        count = m_grid->FillGrid(m_accessories, database->AllowAccesoryChanges() && UserMayEdit(), ids);
    }
    ShowStatus(SafeFormat(m_totalFormat, {unsigned(count)}));
    QApplication::restoreOverrideCursor();
    return count;
}

void CUDMAccesoriesTabDlg::RefreshPage(bool reload) { ReloadAccessories(reload); }

// ---------------------------------------------------------------- tool bar

bool CUDMAccesoriesTabDlg::IsButtonIdNotUsed(int command) const
{
    switch (command) {
    case CmdFitColumns:
    case CmdFitRows:
    case CmdNewAccessory:
    case CmdDeleteSelected:
    case CmdRefresh:
    case CmdFamilies:
    case CmdImportODBC:
    case CmdQueryBuilder:
    case CmdSearchColumn:
    case CmdNewListFromSelection:
    case CmdExportCSV: return false;
    default: return true;
    }
}

bool CUDMAccesoriesTabDlg::IsMultiSelectMode() const { return m_grid->IsMultiSelectMode(); }

bool CUDMAccesoriesTabDlg::IsCommandEnabled(int command) const
{
    const bool open = OpenDatabase() != nullptr;
    const bool mayEdit = UserMayEdit();
    const bool editing = IsGridEditing();
    const bool selected = HasSelectedRows();
    const bool hasRows = m_grid->GetNonFixedRowCount() > 0;
    switch (command) {
    case CmdNewAccessory:
    case CmdImportODBC: return open && mayEdit && !editing;
    case CmdDeleteSelected: return open && mayEdit && !editing && selected;
    case CmdSelectAll:
    case CmdInvertSelection: return hasRows && !editing;
    case CmdUnselectAll: return selected;
    case CmdSearchColumn: return m_grid->GetRowCount() > 1;
    case CmdQueryBuilder:
    case CmdRefresh: return open && !editing;
    case CmdFitColumns: return m_grid->GetColCount() > 0 && !editing;
    case CmdFitRows: return m_grid->GetRowCount() > 0 && !editing;
    case CmdNewListFromSelection: return selected && open && mayEdit;
    case CmdFamilies: return open && mayEdit;
    // A file named after no database cannot be proposed.
    case CmdExportCSV: return hasRows && open;
    default: return false;
    }
}

void CUDMAccesoriesTabDlg::OnIdleUpdateCmdUI()
{
    CUDMToolbarDlg::OnIdleUpdateCmdUI();
    const int selected = int(m_grid->GetSelectedRowsCount());
    if (selected != s_lastSelectedCount) {
        m_status->setText(SafeFormat(m_selectionFormat, {selected}));
        s_lastSelectedCount = selected;
    }
}

std::vector<CUDMToolbarDlg::ToolBarCommand> CUDMAccesoriesTabDlg::ToolBarSteps()
{
    return {
        {CmdNewAccessory, [this] { OnNewAccessory(); }},
        {CmdDeleteSelected, [this] { OnDeleteSelected(); }},
        {CmdImportODBC, [this] { ImportAccessories(); }},
        {CmdSelectAll, [this] { m_grid->SelectAllRows(true); }},
        {CmdInvertSelection, [this] { m_grid->InvertSelection(true); }},
        {CmdUnselectAll, [this] { m_grid->UnSelectAll(true); }},
        {CmdSearchColumn, [this] { OpenFindDialog(ActiveColumnKey()); }},
        {CmdQueryBuilder, [this] { OnQueryBuilder(); }},
        {CmdFitColumns, [this] { m_grid->AutoFitColumns(1); }},
        {CmdFitRows, [this] { m_grid->AutoSizeAllRowsHeight(true, unsigned(-1), false); }},
        {CmdNewListFromSelection, [this] { OnNewListFromSelection(); }},
        {CmdFamilies, [this] { OnFamilies(); }},
        {CmdRefresh, [this] { ReloadAccessories(false); }},
        {CmdExportCSV, [this] { OnExportCSV(); }},
    };
}

// ---------------------------------------------------------------- header filters

long CUDMAccesoriesTabDlg::OnTableHeaderClick(CustomUICtrls::NMHEADER& record) { return OnGridHeaderClick(record); }

long CUDMAccesoriesTabDlg::OnGridHeaderClick(CustomUICtrls::NMHEADER& record)
{
    const CustomUICtrls::base_cell_table* header = record.item.lParam;
    if (record.iItem <= 0 || record.iButton != 1 || !header)
        return 1;
    const int key = int(header->GetItemData());
    // A filter takes a value that differs from its own.
    const auto take = [](auto& filter, const auto& chosen) {
        if (chosen == filter)
            return false;
        filter = chosen;
        return true;
    };
    bool changed = false;
    switch (key) {
    case CUDMAccessoryGrid::colFamily: changed = take(m_familyFilter, m_grid->ShowFamilyMenu(m_familyFilter)); break;
    // A dismissed menu answers 0, which is no filter.
    case CUDMAccessoryGrid::colAppliesTo:
        changed = take(m_elementTypeFilter, m_grid->ShowElementTypeMenu(m_elementTypeFilter));
        break;
    case CUDMAccessoryGrid::colManufacturer: {
        QString chosen;
        changed = m_grid->ShowManufacturerMenu(m_manufacturerFilter, chosen) && take(m_manufacturerFilter, chosen);
        break;
    }
    case CUDMAccessoryGrid::colImageAndReference:
    case CUDMAccessoryGrid::colDescription:
    case CUDMAccessoryGrid::colTechData: OpenFindDialog(key); return 1;
    default: return 1;
    }
    if (!changed)
        return 1;
    ReloadAccessories(false);
    return 0;
}

// ---------------------------------------------------------------- find

int CUDMAccesoriesTabDlg::ActiveColumnKey() const
{
    const long column = m_grid->GetActiveCell().col;
    const CustomUICtrls::base_cell_table* header =
        column >= 0 && m_grid->GetRowCount() > 0 ? m_grid->GetCell(0, unsigned(column)) : nullptr;
    return header ? int(header->GetItemData()) : -1;
}

bool CUDMAccesoriesTabDlg::OpenFindDialog(int key, const QString* initialText)
{
    if (IsGridEditing() || key < 0 || key >= CUDMAccessoryGrid::ColumnCount || m_findDialog)
        return false;
    const int position = m_grid->GetColumnIndex(key);
    if (position < 0)
        return false;
    const QString start = initialText ? *initialText : m_grid->GetSearchText(key);
    m_findDialog = OpenColumnFindDialog(*this, *m_grid, position, true, start, start,
                                        [this](CTableCtrlFindReplaceDialog& request) { OnFindReplace(request); });
    return m_findDialog != nullptr;
}

CTableCtrlFindReplaceDialog* CUDMAccesoriesTabDlg::GetFindDialog() const { return m_findDialog; }

void CUDMAccesoriesTabDlg::OnFindReplace(CTableCtrlFindReplaceDialog& dialog)
{
    if (dialog.IsTerminating())
        m_findDialog = nullptr;
    else if (dialog.FindNext())
        FindNext(dialog);
}

void CUDMAccesoriesTabDlg::FindNext(CTableCtrlFindReplaceDialog& dialog)
{
    long start = m_grid->GetSelectedRow() + (dialog.SearchDown() ? 1 : -1);
    const CustomUICtrls::base_cell_table* header =
        dialog.GetSearchColumn() >= 0 ? m_grid->GetCell(0, unsigned(dialog.GetSearchColumn())) : nullptr;
    if (header)
        m_grid->SetSearchText(int(header->GetItemData()), dialog.GetFindString());
    FindAndSelectRow(dialog, *m_grid, start);
}

// ---------------------------------------------------------------- notifications and events

long CUDMAccesoriesTabDlg::OnTableNotify(CustomUICtrls::NMTABLECELL& record)
{
    if (record.hdr.code == CustomUICtrls::TableNotify::DeleteRow)
        return OnGridDeleteRow(record.row);
    return 0;
}

void CUDMAccesoriesTabDlg::OnTableMenuCommand(unsigned, QMenu*) {}

bool CUDMAccesoriesTabDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Handled only when a find dialog opened; otherwise the grid has the key.
        if (key->key() == Qt::Key_B && m_keyState && m_keyState(Qt::Key_Control) && OpenFindDialog(ActiveColumnKey()))
            return true;
    }
    return CUDMToolbarDlg::eventFilter(watched, event);
}

bool CUDMAccesoriesTabDlg::event(QEvent* event)
{
    // A picture of the download cache is ready.
    if (event->type() == QEvent::Type(AccessoryImageReadyEvent)) {
        m_grid->viewport()->update();
        return true;
    }
    return CUDMToolbarDlg::event(event);
}

void CUDMAccesoriesTabDlg::resizeEvent(QResizeEvent* event)
{
    CUDMToolbarDlg::resizeEvent(event);
    if (m_grid->isVisible())
        m_grid->AutoFitColumns(1);
}

} // namespace UniversalDbUI
