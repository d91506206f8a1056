#include "productdb/manager/CUDMProductsDlgTab.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/grid/CTableCtrlFindReplaceDialog.h"
#include "controls/grid/base_cell_table.h"
#include "media/CImageDownloadCache.h"
#include "platform/CppSQLite3DB.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/ProductDbNames.h"
#include "productdb/manager/CUDMGrid.h"
#include "productdb/manager/CUDMQueryBuilderDlg.h"
#include "productdb/manager/IUDMManagerDialogs.h"
#include "productdb/manager/UDMPageTools.h"
#include "serialization/SafeFormat.h"

#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <QLabel>
#include <QProgressBar>

namespace UniversalDbUI {

int CUDMProductsDlgTab::s_lastSelectedCount = 0;
long CUDMProductsDlgTab::s_searchStartRow = 1;
RepaintThrottle CUDMProductsDlgTab::s_imageRefresh(CUDMProductsDlgTab::ImageRefreshInterval);

using CustomUICtrls::CTableCtrlFindReplaceDialog;

namespace {

constexpr unsigned ImageReadyEvent = CImageDownloadCache::WM_USER + 10;

// "[column] = ?" with its value, joined to what the clause holds with AND.
void appendEquals(CUDMProductsDlgTab::Clause& clause, const QString& column, const QVariant& value)
{
    if (!clause.text.isEmpty())
        clause.text += QStringLiteral(" AND ");
    clause.text += QStringLiteral("[%1] = ?").arg(column);
    clause.values.append(value);
}

} // namespace

CUDMProductsDlgTab::CUDMProductsDlgTab(QWidget* parent) : CUDMToolbarDlg(IDD, parent)
{
    BuildControls();
}

CUDMProductsDlgTab::~CUDMProductsDlgTab()
{
    if (m_findDialog)
        m_findDialog->SetRequestHandler({});
    // The rows point into the result set.
    m_grid->DeleteAllRows(false);
}

void CUDMProductsDlgTab::BuildControls()
{
    m_grid = new CUDMGrid(this);
    m_grid->setObjectName(QString::number(IDC_GRID));
    const UDMStatusBand band = AddStatusBand(*this, *DialogLayout(), IDC_STATUS, IDC_PROGRESS);
    m_status = band.status;
    m_progress = band.progress;
    DialogLayout()->addWidget(m_grid, 1);
    connect(m_grid, &CUDMGrid::progressChanged, this, &CUDMProductsDlgTab::OnProgress);
    // Ctrl+B while the grid has the focus, F3 anywhere in the page.
    auto* searchKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), m_grid);
    searchKey->setContext(Qt::WidgetShortcut);
    connect(searchKey, &QShortcut::activated, this, &CUDMProductsDlgTab::SearchOnActiveColumn);
    auto* nextKey = new QShortcut(QKeySequence(Qt::Key_F3), this);
    nextKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(nextKey, &QShortcut::activated, this, &CUDMProductsDlgTab::SearchOnActiveColumn);
    resize(926, 608);
}

void CUDMProductsDlgTab::OnInitDialog()
{
    CUDMToolbarDlg::OnInitDialog();
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (CImageDownloadCache* cache = services ? services->GetDownloadImageCache() : nullptr) {
        cache->RegisterNotifyWindow(this);
        m_grid->SetDownloadImageCache(cache);
    }
    m_grid->SetContextMnuHandler([this](QMenu* menu, quint16 command, unsigned column, unsigned row) {
        return OnGridContextCommand(menu, command, column, row) != 0;
    });
    m_grid->InitColumns();
    Refresh(0);
}

void CUDMProductsDlgTab::TranslateStaticCtrls()
{
    CUDMToolbarDlg::TranslateStaticCtrls();
    m_totalFormat = Text("LABEL_UDMTRECS", "Total records: %u");
    m_selectionFormat = Text("LABEL_UDMSELITEMS", "Selected items: %d");
}

// ---------------------------------------------------------------- state

UniversalDb::CProductDatabase* CUDMProductsDlgTab::OpenDatabase() const { return ActiveOpenDatabase(); }

bool CUDMProductsDlgTab::UserMayEdit() const { return ActiveUserCanEdit(); }

bool CUDMProductsDlgTab::IsDatabaseOpen() const { return OpenDatabase() != nullptr; }

bool CUDMProductsDlgTab::IsGridEditing() const { return m_grid->IsInPlaceEditActive(); }

bool CUDMProductsDlgTab::HasSelectedRows() const { return m_grid->GetSelectedRowsCount() > 0; }

void CUDMProductsDlgTab::SetFilters(elementDbTypes type, qint32 plSource, const QString& manufacturer)
{
    m_elementTypeFilter = type;
    m_plSourceFilter = plSource;
    m_manufacturerFilter = manufacturer;
}

void CUDMProductsDlgTab::SetQuery(const QString& text, bool active)
{
    m_queryText = text;
    m_queryActive = active ? 1 : 0;
}

void CUDMProductsDlgTab::ShowStatus(const QString& line) { ShowStatusNow(*m_status, line); }

// ---------------------------------------------------------------- loading

CUDMProductsDlgTab::Clause CUDMProductsDlgTab::BuildWhereClause() const
{
    using namespace UniversalDb::ProductDbNames;
    Clause clause;
    if (!m_queryText.isEmpty() && m_queryActive)
        clause.text = QStringLiteral("(%1)").arg(m_queryText);
    if (m_elementTypeFilter != -1)
        appendEquals(clause, ElementType, m_elementTypeFilter);
    if (m_plSourceFilter != -1)
        appendEquals(clause, PLSource, m_plSourceFilter);
    if (!m_manufacturerFilter.isEmpty())
        appendEquals(clause, Manufacturer, m_manufacturerFilter);
    return clause;
}

QString CUDMProductsDlgTab::Text(const char* key, const char* english)
{
    return IAppInterface::TextOf(MovrekUi, QString::fromLatin1(key), QString::fromLatin1(english));
}

QString CUDMProductsDlgTab::ClauseAsText(const Clause& clause) { return ClauseWithLiterals(clause.text, clause.values); }

int CUDMProductsDlgTab::Refresh(int bReset, const std::set<qint64>* ids)
{
    if (bReset) {
        m_queryText.clear();
        m_elementTypeFilter = -1;
        m_plSourceFilter = -1;
        m_manufacturerFilter.clear();
        m_orderText.clear();
    }
    m_clause = BuildWhereClause();
    Clause where = m_clause;
    if (!where.text.isEmpty())
        where.text.prepend(QStringLiteral("WHERE "));
    return QueryProducts(where, m_orderText, ids);
}

void CUDMProductsDlgTab::RefreshPage(bool reload) { Refresh(reload ? 1 : 0); }

int CUDMProductsDlgTab::QueryProducts(const Clause& where, const QString& order, const std::set<qint64>* ids)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    UniversalDb::CProductDatabase* database = services ? services->GetUDMActiveDb() : nullptr;
    int count = 0;
    if (!database) {
        m_grid->DeleteNonFixedRows();
        m_products.clear();
    } else {
        UniversalDb::CProductRecordMap found;
        if (database->IsOpened()) {
            UniversalDb::CProductDataReg product;
            UniversalDb::CProductDatabase::ReadTableRows(
                database->GetDatabase(), UniversalDb::ProductDbNames::PRODUCTS, where.text, order, where.values,
                [&](const CppSQLite3Query& row) {
                    if (!UniversalDb::CProductDatabase::FillProductRecord(row, product))
                        return false;
                    found.Insert(product);
                    return true;
                });
        }
        // The rows point into the old records: they go first.
        m_grid->DeleteNonFixedRows();
        m_products = std::move(found);
        const bool editable = database->AllowProductChanges() && UserMayEdit();
        count = m_grid->LoadProducts(m_products, editable, ids);
    }
    ShowStatus(SafeFormat(m_totalFormat, {unsigned(count)}));
    QApplication::restoreOverrideCursor();
    return count;
}

// ---------------------------------------------------------------- tool bar

bool CUDMProductsDlgTab::IsButtonIdNotUsed(int command) const
{
    switch (command) {
    case CmdFitColumns:
    case CmdFitRows:
    case CmdNewProduct:
    case CmdDeleteSelected:
    case CmdValidations:
    case CmdRefresh:
    case CmdImportODBC:
    case CmdQueryBuilder:
    case CmdDataCopy:
    case CmdSearchColumn:
    case CmdToggleQuery:
    case CmdCrossVDMA:
    case CmdExportCSV: return false;
    default: return true;
    }
}

bool CUDMProductsDlgTab::IsMultiSelectMode() const { return m_grid->IsMultiSelectMode(); }

bool CUDMProductsDlgTab::IsCommandEnabled(int command) const
{
    const bool open = IsDatabaseOpen();
    const bool mayEdit = UserMayEdit();
    const bool editing = IsGridEditing();
    const bool selected = HasSelectedRows();
    const bool hasRows = m_grid->GetNonFixedRowCount() > 0;
    switch (command) {
    case CmdNewProduct:
    case CmdImportODBC:
    case CmdToggleQuery: return open && mayEdit && !editing;
    case CmdDeleteSelected:
    case CmdDataCopy: return open && selected && mayEdit && !editing;
    case CmdExportCSV: return hasRows;
    case CmdCrossVDMA: return mayEdit && open;
    case CmdQueryBuilder:
    case CmdRefresh: return open && !editing;
    case CmdSelectAll:
    case CmdInvertSelection: return hasRows && !editing;
    case CmdUnselectAll: return selected && !editing;
    case CmdSearchColumn: return m_grid->GetRowCount() > 1 && m_grid->GetSelectedCell() != nullptr;
    case CmdFitColumns: return m_grid->GetColCount() > 0 && !editing;
    case CmdFitRows: return m_grid->GetRowCount() > 0 && !editing;
    case CmdValidations: return true;
    default: return false;
    }
}

bool CUDMProductsDlgTab::IsCommandChecked(int command) const { return command == CmdToggleQuery && IsQueryActive(); }

void CUDMProductsDlgTab::OnIdleUpdateCmdUI()
{
    CUDMToolbarDlg::OnIdleUpdateCmdUI();
    if (QAction* toggle = GetToolBarAction(CmdToggleQuery)) {
        toggle->setCheckable(true);
        toggle->setChecked(IsCommandChecked(CmdToggleQuery));
    }
    const int selected = int(m_grid->GetSelectedRowsCount());
    if (selected != s_lastSelectedCount) {
        m_status->setText(SafeFormat(m_selectionFormat, {selected}));
        s_lastSelectedCount = selected;
    }
}

std::vector<CUDMToolbarDlg::ToolBarCommand> CUDMProductsDlgTab::ToolBarSteps()
{
    return {
        {CmdNewProduct, [this] { OnNewProduct(); }},
        {CmdDeleteSelected, [this] { OnDeleteSelected(); }},
        {CmdDataCopy, [this] { OnProductDataCopy(); }},
        {CmdExportCSV, [this] { OnExportCSV(); }},
        {CmdImportODBC, [this] { OnImportFromODBC(); }},
        {CmdQueryBuilder, [this] { OnQueryBuilder(); }},
        {CmdRefresh, [this] { Refresh(0); }},
        {CmdToggleQuery, [this] { OnToggleQuery(); }},
        {CmdCrossVDMA, [this] { CrossVDMAReferences(); }},
        {CmdSelectAll, [this] { m_grid->SelectAllRows(true); }},
        {CmdInvertSelection, [this] { m_grid->InvertSelection(true); }},
        {CmdUnselectAll, [this] { m_grid->UnSelectAll(true); }},
        {CmdSearchColumn, [this] { SearchOnActiveColumn(); }},
        {CmdFitColumns, [this] { m_grid->FitColumns(true); }},
        {CmdFitRows, [this] { OnAutoSizeRows(); }},
        {CmdValidations, [this] { RunValidations(); }},
    };
}

void CUDMProductsDlgTab::RunValidations()
{
    IUDMManagerDialogs::ValidationsChoice ignored;
    IUDMManagerDialogs::Current().RunValidations(this, {}, 0, 1, ignored);
}

void CUDMProductsDlgTab::OnToggleQuery()
{
    m_queryActive = m_queryActive ? 0 : 1;
    Refresh(0);
}

// ---------------------------------------------------------------- query builder

void CUDMProductsDlgTab::OnQueryBuilder()
{
    UniversalDb::CProductDatabase* database = OpenDatabase();
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!database || !services)
        return;
    CUDMQueryBuilderDlg::ValueNames types;
    for (const auto& [type, item] : services->GetLayoutElementsMap())
        types.emplace_back(qint64(type), item.Descripcion);
    const CUDMQueryBuilderDlg::ValueNames sources = {
        {-1, Text("IDC_NOAPPLY", "Not Applicable")},
        {0, Text("LABEL_APNOTDEFINED", "Not Defined")},
        {2, QStringLiteral("ESD")},
        {1, QStringLiteral("VDMA")},
    };
    using namespace UniversalDb::ProductDbNames;
    CUDMQueryBuilderDlg builder(database->GetDatabase(), ClauseAsText(m_clause), PRODUCTS, 0, this);
    builder.SetFieldValueNames(ElementType, types);
    builder.SetFieldValueNames(PLSource, sources);
    if (builder.DoModal() != MsgBox::IDOK)
        return;
    CppSQLite3Query& found = builder.GetQuery();
    if (!found.isNull() && !found.eof()) {
        m_queryText = builder.GetResultCondition();
        m_queryActive = 1;
        Refresh(0);
    } else {
        m_queryActive = 0;
        m_queryText.clear();
    }
}

// ---------------------------------------------------------------- header buttons

long CUDMProductsDlgTab::OnTableHeaderClick(CustomUICtrls::NMHEADER& record) { return OnGridHeaderClick(record); }

long CUDMProductsDlgTab::OnGridHeaderClick(CustomUICtrls::NMHEADER& record)
{
    const CustomUICtrls::base_cell_table* header = record.item.lParam;
    if (record.iItem < 0 || !(record.item.mask & CustomUICtrls::HDITEM::HDI_LPARAM) || record.iButton != 1 || !header
        || header->GetItemData() > CUDMGrid::colPLSource)
        return 1;
    switch (int(header->GetItemData())) {
    case CUDMGrid::colType: {
        const int chosen = m_grid->ChooseElementTypeFilter(m_elementTypeFilter);
        if (chosen == 0 || chosen == m_elementTypeFilter)
            return 1;
        m_elementTypeFilter = chosen;
        break;
    }
    case CUDMGrid::colManufacturer: {
        QString chosen;
        if (!m_grid->ChooseManufacturerFilter(m_manufacturerFilter, chosen) || chosen == m_manufacturerFilter)
            return 1;
        m_manufacturerFilter = chosen;
        break;
    }
    case CUDMGrid::colPLSource: {
        int chosen = m_plSourceFilter;
        if (!m_grid->ChoosePLSourceFilter(chosen) || chosen == m_plSourceFilter)
            return 1;
        m_plSourceFilter = chosen;
        break;
    }
    default: SearchOnColumn(int(header->GetItemData())); return 1;
    }
    Refresh(0);
    return 0;
}

// ---------------------------------------------------------------- column search

int CUDMProductsDlgTab::ActiveColumnId() const
{
    const long column = m_grid->GetActiveCell().col;
    const CustomUICtrls::base_cell_table* header = column >= 0 ? m_grid->GetCell(0, unsigned(column)) : nullptr;
    return header ? int(header->GetItemData()) : -1;
}

void CUDMProductsDlgTab::SearchOnActiveColumn()
{
    const int column = ActiveColumnId();
    if (column >= 0)
        SearchOnColumn(column);
}

bool CUDMProductsDlgTab::SearchOnColumn(int columnId, const QString* initialText)
{
    if (IsGridEditing() || columnId < 0 || columnId >= CUDMGrid::ColumnCount || m_findDialog)
        return false;
    const int position = m_grid->GetColumnIndex(columnId);
    if (position < 0)
        return false;
    QString start;
    if (initialText)
        start = *initialText;
    else if (columnId == CUDMGrid::colImageAndReference)
        start = m_grid->GetReferenceSearchText();
    else if (columnId == CUDMGrid::colDescription)
        start = m_grid->GetDescriptionSearchText();
    else if (columnId == CUDMGrid::colTechData)
        start = m_grid->GetTechDataSearchText();
    m_findDialog = OpenColumnFindDialog(*this, *m_grid, position, !m_grid->CanReplaceInColumn(columnId), start, {},
                                        [this](CTableCtrlFindReplaceDialog& request) { OnFindReplace(request); });
    return m_findDialog != nullptr;
}

CTableCtrlFindReplaceDialog* CUDMProductsDlgTab::GetFindDialog() const { return m_findDialog; }

void CUDMProductsDlgTab::RememberSearchText(CUDMGrid& grid, int columnId, const QString& text)
{
    switch (columnId) {
    case CUDMGrid::colImageAndReference: grid.SetReferenceSearchText(text); break;
    case CUDMGrid::colDescription: grid.SetDescriptionSearchText(text); break;
    case CUDMGrid::colTechData: grid.SetTechDataSearchText(text); break;
    default: break;
    }
}

void CUDMProductsDlgTab::OnFindReplace(CTableCtrlFindReplaceDialog& dialog)
{
    if (dialog.IsTerminating()) {
        m_findDialog = nullptr;
        s_searchStartRow = 1;
        return;
    }
    if (dialog.FindNext())
        FindNext(dialog);
    else if (dialog.ReplaceCurrent() && m_grid->IsEditable())
        ReplaceCurrent(dialog);
    else if (dialog.ReplaceAll() && m_grid->IsEditable())
        ReplaceAll(dialog);
}

void CUDMProductsDlgTab::FindNext(CTableCtrlFindReplaceDialog& dialog)
{
    const long selected = m_grid->GetSelectedRow();
    s_searchStartRow = selected + (dialog.SearchDown() ? 1 : -1);
    const CustomUICtrls::base_cell_table* header =
        m_grid->GetCell(0, unsigned(std::max(0, dialog.GetSearchColumn())));
    RememberSearchText(*m_grid, header ? int(header->GetItemData()) : -1, dialog.GetFindString());
    if (!FindAndSelectRow(dialog, *m_grid, s_searchStartRow))
        s_searchStartRow = 1;
}

void CUDMProductsDlgTab::ReplaceCurrent(CTableCtrlFindReplaceDialog& dialog)
{
    m_grid->SetDescriptionSearchText(dialog.GetFindString());
    const long row = m_grid->GetSelectedRow();
    const CustomUICtrls::base_cell_table* header = m_grid->GetCell(0, unsigned(std::max(0, dialog.GetSearchColumn())));
    const int columnId = header ? int(header->GetItemData()) : -1;
    if (row < m_grid->GetFixedRowCount() || !m_grid->CanReplaceInColumn(columnId))
        return;
    const CustomUICtrls::base_cell_table* cell = m_grid->GetCell(unsigned(row), unsigned(dialog.GetSearchColumn()));
    if (!cell)
        return;
    QString replaced = cell->GetText();
    if (replaced.contains(dialog.GetFindString(), Qt::CaseSensitive)) {
        replaced.replace(dialog.GetFindString(), dialog.GetReplaceString(), Qt::CaseSensitive);
        m_grid->ReplaceCellText(row, columnId, replaced, true);
    }
}

void CUDMProductsDlgTab::ReplaceAll(CTableCtrlFindReplaceDialog& dialog)
{
    m_grid->SetDescriptionSearchText(dialog.GetFindString());
    const CustomUICtrls::base_cell_table* header = m_grid->GetCell(0, unsigned(std::max(0, dialog.GetSearchColumn())));
    const int columnId = header ? int(header->GetItemData()) : -1;
    if (!m_grid->CanReplaceInColumn(columnId) || dialog.GetFindString().isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int stored = 0;
    for (int row = m_grid->GetFixedRowCount(); row < m_grid->GetRowCount(); ++row) {
        const CustomUICtrls::base_cell_table* cell = m_grid->GetCell(unsigned(row), unsigned(dialog.GetSearchColumn()));
        if (!cell || !cell->GetText().contains(dialog.GetFindString(), Qt::CaseSensitive))
            continue;
        QString replaced = cell->GetText();
        replaced.replace(dialog.GetFindString(), dialog.GetReplaceString(), Qt::CaseSensitive);
        if (m_grid->ReplaceCellText(row, columnId, replaced, false))
            ++stored;
    }
    if (stored > 0)
        m_grid->viewport()->update();
    QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------- notifications and events

long CUDMProductsDlgTab::OnTableNotify(CustomUICtrls::NMTABLECELL& record)
{
    if (record.hdr.code == CustomUICtrls::TableNotify::DeleteRow)
        return OnGridDeleteRow(record.row);
    return 0;
}

void CUDMProductsDlgTab::OnTableMenuCommand(unsigned, QMenu*) {}

void CUDMProductsDlgTab::OnProgress(int percent) { ShowProgressNow(*m_progress, percent); }

void CUDMProductsDlgTab::OnImageReady()
{
    if (!s_imageRefresh.Allow())
        return;
    m_grid->RedrawColumn(m_grid->GetColumnIndex(CUDMGrid::colImageAndReference));
}

bool CUDMProductsDlgTab::event(QEvent* event)
{
    if (event->type() == QEvent::Type(ImageReadyEvent)) {
        OnImageReady();
        return true;
    }
    return CUDMToolbarDlg::event(event);
}

void CUDMProductsDlgTab::resizeEvent(QResizeEvent* event)
{
    CUDMToolbarDlg::resizeEvent(event);
    if (m_grid->isVisible())
        m_grid->FitColumns(true);
}

} // namespace UniversalDbUI
