#include "productdb/manager/CUDMAccessoryListsTabDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "media/CImageDownloadCache.h"
#include "platform/CWaitCursor.h"
#include "platform/CppSQLite3Exception.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/ProductDbNames.h"
#include "productdb/manager/CUDMAccessoryListGrid.h"
#include "productdb/manager/CUDMAddAccessoryDlg.h"
#include "productdb/manager/CUDMFamiliesDlg.h"
#include "productdb/manager/CUDMLibManager.h"
#include "productdb/manager/CUDMTabs.h"
#include "productdb/manager/UDMGridCsvExport.h"
#include "productdb/manager/UDMPageTools.h"
#include "serialization/SafeFormat.h"

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace UniversalDbUI {

using UniversalDb::CAccessoryEntry;
using UniversalDb::CAccessoryListReg;

CUDMAccessoryListsTabDlg::CUDMAccessoryListsTabDlg(QWidget* parent) : CUDMToolbarDlg(IDD, parent)
{
    BuildControls();
}

CUDMAccessoryListsTabDlg::~CUDMAccessoryListsTabDlg()
{
    // Closing the page leaves the list: its edits are written.
    SaveListEntries(m_currentList, true);
}

void CUDMAccessoryListsTabDlg::BuildControls()
{
    m_label = new QLabel(this);
    m_label->setObjectName(QString::number(IDC_LISTLABEL));
    m_chooser = new QComboBox(this);
    m_chooser->setObjectName(QString::number(IDC_LISTCHOOSER));
    m_chooser->setMinimumWidth(200);
    m_chooser->setEnabled(false);
    m_deleteList = new CustomUICtrls::CMFCButtonEx(this);
    m_deleteList->setObjectName(QString::number(IDC_DELETELIST));
    m_deleteList->setEnabled(false);
    auto* band = new QHBoxLayout;
    band->addStretch(1);
    band->addWidget(m_label);
    band->addWidget(m_chooser);
    band->addWidget(m_deleteList);
    DialogLayout()->insertLayout(1, band);
    m_grid = new CUDMAccessoryListGrid(this);
    m_grid->setObjectName(QString::number(IDC_GRID));
    DialogLayout()->addWidget(m_grid, 1);
    connect(m_chooser, &QComboBox::activated, this, [this] { OnListChosen(); });
    connect(m_deleteList, &QPushButton::clicked, this, [this] { OnDeleteList(); });
    // 463 x 327 dialog units.
    resize(926, 654);
}

void CUDMAccessoryListsTabDlg::OnInitDialog()
{
    CUDMToolbarDlg::OnInitDialog();
    m_deleteList->SetImage(DeleteListBitmap);
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (m_grid->InitGrid(true)) {
        CImageDownloadCache* cache = services ? services->GetDownloadImageCache() : nullptr;
        if (cache && cache->RegisterNotifyWindow(this))
            m_grid->SetDownloadImageCache(cache);
    }
    Refresh();
}

void CUDMAccessoryListsTabDlg::TranslateStaticCtrls()
{
    CUDMToolbarDlg::TranslateStaticCtrls();
    m_label->setText(Text("LABEL_ACCLIST", "Accessory List"));
}

QString CUDMAccessoryListsTabDlg::Text(const char* key, const char* english)
{
    return IAppInterface::TextOf(MovrekUi, QString::fromLatin1(key), QString::fromLatin1(english));
}

// ---------------------------------------------------------------- state

UniversalDb::CProductDatabase* CUDMAccessoryListsTabDlg::OpenDatabase() const { return ActiveOpenDatabase(); }

UniversalDb::CProductDatabase* CUDMAccessoryListsTabDlg::ListDatabase() const
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services || m_listFile.isEmpty())
        return nullptr;
    for (UniversalDb::CProductDatabase* database : services->GetUDMLibraryManager().GetLibraries())
        if (database->GetFileName() == m_listFile)
            return database->IsOpen() ? database : nullptr;
    return nullptr;
}

bool CUDMAccessoryListsTabDlg::UserMayEdit() { return ActiveUserCanEdit(); }

UniversalDb::CProductDatabase* CUDMAccessoryListsTabDlg::ChangeableDatabase() const
{
    return EditableActiveDatabase([](UniversalDb::CProductDatabase& database) {
        return database.AllowAccesoryListChanges();
    });
}

bool CUDMAccessoryListsTabDlg::IsGridEditing() const { return m_grid->IsInPlaceEditActive(); }

void CUDMAccessoryListsTabDlg::ClearEntries()
{
    // The rows point into the entries: they go first.
    m_grid->DeleteNonFixedRows();
    m_entries.clear();
}

void CUDMAccessoryListsTabDlg::TellTabs(bool listsDeleted) const
{
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget())
        if (auto* tabs = qobject_cast<CUDMTabs*>(parent)) {
            if (listsDeleted)
                tabs->SetProductsNeedRefresh(true);
            else
                tabs->SetAccessoriesNeedRefresh(true);
            return;
        }
}

// ---------------------------------------------------------------- loading and saving

int CUDMAccessoryListsTabDlg::Refresh()
{
    // The list shown is left first, also when its database is no longer the active one.
    SaveListEntries(m_currentList, false);
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    UniversalDb::CProductDatabase* database = services ? services->GetUDMActiveDb() : nullptr;
    if (!database) {
        m_chooser->clear();
        m_lists.clear();
        m_currentList = nullptr;
        m_listFile.clear();
        m_chooser->setEnabled(false);
        m_deleteList->setEnabled(false);
        m_grid->DeleteAllRows(true);
        m_entries.clear();
        return 0;
    }
    if (database->IsOpen())
        m_grid->SetFamilies(CUDMFamiliesDlg::ReadFamilies(*database));
    ReloadLists(database);
    return LoadChosenList();
}

void CUDMAccessoryListsTabDlg::ReloadLists(UniversalDb::CProductDatabase* database)
{
    // The chooser and the rows refer to the lists and entries about to be replaced.
    m_currentList = nullptr;
    ClearEntries();
    m_chooser->setUpdatesEnabled(false);
    m_chooser->clear();
    m_lists.clear();
    if (database->IsOpen())
        m_lists = database->QueryAllAccessoryLists({}, UniversalDb::ProductDbNames::NameOfList);
    for (const CAccessoryListReg& list : m_lists)
        m_chooser->addItem(list.GetListName(), list.GetListId());
    if (m_chooser->count() > 0)
        m_chooser->setCurrentIndex(0);
    m_chooser->setUpdatesEnabled(true);
    m_chooser->update();
    const bool any = m_chooser->count() > 0;
    m_chooser->setEnabled(any);
    m_deleteList->setEnabled(any);
}

int CUDMAccessoryListsTabDlg::LoadChosenList()
{
    const CWaitCursor wait;
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    UniversalDb::CProductDatabase* database = services ? services->GetUDMActiveDb() : nullptr;
    if (!database)
        return 0;
    m_currentList = nullptr;
    const qint64 chosen = m_chooser->currentIndex() >= 0 ? m_chooser->currentData().toLongLong() : 0;
    const auto found = std::find_if(m_lists.begin(), m_lists.end(),
                                    [chosen](const CAccessoryListReg& list) { return list.GetListId() == chosen; });
    if (found != m_lists.end())
        m_currentList = &*found;
    m_listFile = m_currentList ? database->GetFileName() : QString();
    std::list<CAccessoryEntry> read;
    try {
        if (m_currentList && database->IsOpen())
            read = database->QueryAccessoryEntries(m_currentList->GetListId());
    } catch (const CppSQLite3Exception& e) {
        // The database has shown its error. A list that could not be read is not taken as the
        // current one: it is shown empty, and nothing is added to it or written over it.
        qDebug().noquote() << "\nERROR: CUDMAccessoryListsTabDlg: reading list" << chosen << ":" << e.errorMessage();
        m_currentList = nullptr;
    }
    ClearEntries();
    m_entries = std::move(read);
    const bool editable = m_currentList && database->IsOpen() && database->AllowAccesoryListChanges() && UserMayEdit();
    return m_grid->FillGrid(m_entries, editable);
}

int CUDMAccessoryListsTabDlg::SaveListEntries(const CAccessoryListReg* list, bool clear)
{
    // The entries belong to the database they were read from: another one made active since
    // must not receive them.
    UniversalDb::CProductDatabase* database = ListDatabase();
    if (!database || !list) {
        ClearEntries();
        return 0;
    }
    int written = 0;
    // A user who may not edit, or a locked database, cannot have changed the entries: nothing
    // is written for them.
    if (database->AllowAccesoryListChanges() && UserMayEdit()) {
        try {
            written = database->SaveListModifications(list->GetListId(), m_entries);
        } catch (const CppSQLite3Exception& e) {
            // The database has told the user and left the list as stored.
            qDebug().noquote() << "\nERROR: CUDMAccessoryListsTabDlg: saving list" << list->GetListId() << ":"
                               << e.errorMessage();
        }
    }
    if (clear)
        ClearEntries();
    if (written > 0)
        TellTabs(false);
    return written;
}

void CUDMAccessoryListsTabDlg::OnListChosen()
{
    SaveListEntries(m_currentList, false);
    LoadChosenList();
}

void CUDMAccessoryListsTabDlg::RefreshPage(bool) { Refresh(); }

void CUDMAccessoryListsTabDlg::hideEvent(QHideEvent* event)
{
    CUDMToolbarDlg::hideEvent(event);
    // Another page shown or the window closed: the other pages and the list editor read the
    // list as the user left it here.
    const UniversalDb::CProductDatabase* database = ListDatabase();
    if (m_currentList && database && database == OpenDatabase() && SaveListEntries(m_currentList, false) > 0)
        LoadChosenList();
}

// ---------------------------------------------------------------- editing

void CUDMAccessoryListsTabDlg::OnAddAccessory()
{
    UniversalDb::CProductDatabase* database = ChangeableDatabase();
    if (!database || !m_currentList)
        return;
    CUDMAddAccessoryDlg dialog(database, this);
    if (dialog.DoModal() != MsgBox::IDOK)
        return;
    CAccessoryEntry entry = dialog.GetEntry();
    if (entry.GetId() != 0) {
        const auto onList = std::find_if(m_entries.begin(), m_entries.end(),
                                         [&entry](const CAccessoryEntry& held) { return held.GetId() == entry.GetId(); });
        if (onList != m_entries.end()) {
            AskPageUser(Text("MSG_UDMACCONLIST", "The accessory is already on the list!"),
                         MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
            if (const unsigned row = m_grid->FindRowByAccessoryId(entry.GetId()); row != 0)
                m_grid->SelectRow(row, true);
            return;
        }
        // The stored accessory joins this list as itself when the list is written.
        entry.SetWorkDone(CAccessoryEntry::Added);
    }
    m_entries.push_back(entry);
    m_grid->AddEntryRow(entry, &m_entries.back());
}

int CUDMAccessoryListsTabDlg::RemoveRow(int row, bool removeRow, bool askUser, bool redraw, bool focus)
{
    CAccessoryEntry* entry = m_grid->GetRowEntry(row);
    int removed = 0;
    // An accessory not stored yet has nothing to take off the list.
    if (entry && entry->GetId() > 0 && OpenDatabase()
        && (!askUser
            || AskPageUser(Text("MSG_UDMASKDELITEM", "Are you sure you want to delete the selected item?"),
                            MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
                   == MsgBox::IDYES)) {
        entry->SetWorkDone(CAccessoryEntry::Removed);
        removed = 1;
        if (removeRow && m_grid->DeleteRow(quint32(row), redraw) && focus && row > 1)
            m_grid->SelectRow(unsigned(row - 1), redraw);
    }
    if (focus)
        m_grid->setFocus();
    return removed;
}

void CUDMAccessoryListsTabDlg::OnRemoveSelected()
{
    if (!ChangeableDatabase())
        return;
    const std::vector<quint32> selected = m_grid->GetSelectedRows(true);
    const int count = int(selected.size());
    if (count == 0)
        return;
    if (count > 1
        && AskPageUser(SafeFormat(Text("MSG_UDMASKDELACC",
                                        "You've selected %d accesories.\nAre you sure you want to delete all of them?"),
                                   {count}),
                        MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
               != MsgBox::IDYES)
        return;
    const bool single = count == 1;
    int removed = 0;
    for (const quint32 row : selected)
        removed += RemoveRow(int(row), true, single, single, single);
    if (removed > 1) {
        m_grid->viewport()->update();
        m_grid->setFocus();
    }
}

void CUDMAccessoryListsTabDlg::OnDeleteList()
{
    UniversalDb::CProductDatabase* database = ChangeableDatabase();
    const int index = m_chooser->currentIndex();
    if (!database || !m_currentList || index < 0)
        return;
    const CAccessoryListReg list = *m_currentList;
    if (AskPageUser(SafeFormat(Text("MSG_UDMDELLIST", "Delete accessory list: '%s'?"), {list.GetListName()}),
                     MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
        != MsgBox::IDYES)
        return;
    SaveListEntries(m_currentList, false);
    m_chooser->removeItem(index);
    TellTabs(true);
    if (database->DeleteAccessoryList(list.GetListId(), true))
        Refresh();
}

void CUDMAccessoryListsTabDlg::OnExportCSV()
{
    ExportGridToCSV(window(), [this](const QString& path, const QString& separator) {
        return m_grid->SaveToCSV(path, separator);
    });
}

// ---------------------------------------------------------------- tool bar

bool CUDMAccessoryListsTabDlg::IsButtonIdNotUsed(int command) const
{
    switch (command) {
    case CmdFitColumns:
    case CmdFitRows:
    case CmdAddAccessory:
    // Without its button the removal of several rows could not be reached.
    case CmdRemoveSelected:
    case CmdRefresh:
    case CmdExportCSV: return false;
    default: return true;
    }
}

bool CUDMAccessoryListsTabDlg::IsMultiSelectMode() const { return m_grid->IsMultiSelectMode(); }

bool CUDMAccessoryListsTabDlg::IsCommandEnabled(int command) const
{
    const bool open = OpenDatabase() != nullptr;
    const bool editing = IsGridEditing();
    const bool hasRows = m_grid->GetNonFixedRowCount() > 0;
    switch (command) {
    case CmdAddAccessory: return open && m_currentList && !editing && UserMayEdit();
    case CmdRemoveSelected: return open && !editing && hasRows && UserMayEdit();
    case CmdFitColumns: return m_grid->GetColCount() > 0 && !editing;
    case CmdFitRows: return m_grid->GetRowCount() > 0 && !editing;
    case CmdSelectAll:
    case CmdInvertSelection: return hasRows && !editing;
    case CmdUnselectAll: return m_grid->GetSelectedRowsCount() > 0;
    case CmdRefresh: return open && !editing;
    case CmdExportCSV: return hasRows;
    default: return false;
    }
}

std::vector<CUDMToolbarDlg::ToolBarCommand> CUDMAccessoryListsTabDlg::ToolBarSteps()
{
    return {
        {CmdAddAccessory, [this] { OnAddAccessory(); }},
        {CmdRemoveSelected, [this] { OnRemoveSelected(); }},
        {CmdFitColumns, [this] { m_grid->AutoFitColumns(true); }},
        {CmdFitRows, [this] { m_grid->AutoSizeAllRowsHeight(true, unsigned(-1), false); }},
        {CmdSelectAll, [this] { m_grid->SelectAllRows(true); }},
        {CmdInvertSelection, [this] { m_grid->InvertSelection(true); }},
        {CmdUnselectAll, [this] { m_grid->UnSelectAll(true); }},
        {CmdRefresh, [this] { Refresh(); }},
        {CmdExportCSV, [this] { OnExportCSV(); }},
    };
}

// ---------------------------------------------------------------- notifications and events

long CUDMAccessoryListsTabDlg::OnTableNotify(CustomUICtrls::NMTABLECELL& record)
{
    if (record.hdr.code != CustomUICtrls::TableNotify::DeleteRow)
        return 0;
    // The grid deletes the row itself on 1.
    if (!ChangeableDatabase())
        return 0;
    return RemoveRow(record.row, false, true, true, true);
}

long CUDMAccessoryListsTabDlg::OnTableHeaderClick(CustomUICtrls::NMHEADER&) { return 1; }

void CUDMAccessoryListsTabDlg::OnTableMenuCommand(unsigned, QMenu*) {}

void CUDMAccessoryListsTabDlg::resizeEvent(QResizeEvent* event)
{
    CUDMToolbarDlg::resizeEvent(event);
    if (m_grid->isVisible() && m_grid->GetColCount() > 0)
        m_grid->AutoFitColumns(true);
}

} // namespace UniversalDbUI
