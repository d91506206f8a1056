// The products page's commands that add, delete, copy and paste products, copy one product's
// data to the selection, export the grid and fit its rows.

#include "productdb/manager/CUDMProductsDlgTab.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "app/WindowUtils.h"
#include "platform/CArchive.h"
#include "platform/CArchiveException.h"
#include "platform/EscapeWatch.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/AccessoryFamilyNames.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/CUDMDataCopyOptions.h"
#include "productdb/manager/CUDMGrid.h"
#include "productdb/manager/CUDMTabs.h"
#include "productdb/manager/UDMGridCsvExport.h"
#include "serialization/SafeFormat.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>

#include <optional>

namespace UniversalDbUI {

using CustomUICtrls::CTableCtrl;

namespace {

int ask(const QString& question, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(question, style) : MsgBox::IDCANCEL;
}

void tell(const QString& message, unsigned icon) { ask(message, MsgBox::MB_OK | icon); }

// List names are unique in a database: a pasted list whose name is taken (pasted into its own
// database, or a namesake of another) is numbered, so that its products keep their accessories.
QString FreeListName(UniversalDb::CProductDatabase& database, const QString& name)
{
    const auto taken = [&database](const QString& candidate) {
        return !database.QueryAllAccessoryLists(QStringLiteral("WHERE [NameOfList] = ? LIMIT 1"), {}, {candidate}).empty();
    };
    QString candidate = name;
    for (int number = 2; taken(candidate); ++number)
        candidate = QStringLiteral("%1 (%2)").arg(name).arg(number);
    return candidate;
}

} // namespace

UniversalDb::CProductDatabase* CUDMProductsDlgTab::ChangeableDatabase()
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    UniversalDb::CProductDatabase* database = services ? services->GetUDMActiveDb() : nullptr;
    if (!database)
        return nullptr;
    if (!database->AllowProductChanges() || !UserMayEdit()) {
        services->ShowLockedUDMDatabaseMsg();
        return nullptr;
    }
    return database;
}

// ---------------------------------------------------------------- new

int CUDMProductsDlgTab::AddNewProduct(UniversalDb::CProductDataReg& product)
{
    UniversalDb::CProductDatabase* database = ChangeableDatabase();
    if (!database)
        return 0;
    const qint64 id = database->AddProduct(product, true);
    if (id <= 0)
        return 0;
    product.SetId(id);
    if (!m_products.Insert(product))
        return 0;
    return m_grid->InsertProductRow(product, m_products.Find(id)) != 0 ? 1 : 0;
}

void CUDMProductsDlgTab::OnNewProduct()
{
    UniversalDb::CProductDataReg product(m_elementTypeFilter, m_manufacturerFilter);
    AddNewProduct(product);
}

// ---------------------------------------------------------------- delete

int CUDMProductsDlgTab::DeleteProductRow(int row, bool removeRow, bool askUser, bool redraw, bool single)
{
    const qint64 id = m_grid->GetProductIdOfRow(row);
    UniversalDb::CProductDatabase* database = OpenDatabase();
    if (id <= 0 || !database)
        return 0;
    if (askUser
        && ask(Text("MSG_UDMASKDELITEM", "Are you sure you want to delete the selected item?"),
               MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
               != MsgBox::IDYES) {
        if (single)
            m_grid->setFocus();
        return 0;
    }
    if (!database->DeleteProduct(id, single))
        return 0;
    if (row != 0 && removeRow) {
        m_products.Erase(id);
        m_grid->DeleteRow(quint32(row), redraw);
        if (single && row != 1)
            m_grid->SelectRow(unsigned(row - 1), redraw);
    }
    if (single)
        m_grid->setFocus();
    return 1;
}

long CUDMProductsDlgTab::OnGridDeleteRow(int row)
{
    if (!ChangeableDatabase())
        return 0;
    return DeleteProductRow(row, false, true, true, true) == 1 ? 1 : 0;
}

void CUDMProductsDlgTab::OnDeleteSelected()
{
    if (!ChangeableDatabase())
        return;
    const int rows = m_grid->GetNonFixedRowCount();
    const std::vector<quint32> selected = m_grid->GetSelectedRows(true);
    const unsigned count = unsigned(selected.size());
    if (count == 0)
        return;
    const bool batch = count > 1;
    if (batch
        && ask(SafeFormat(Text("MSG_UDMASKDELPRO", "There are %u selected products.\nDelete all of them?"), {count}),
               MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
               != MsgBox::IDYES)
        return;
    UniversalDb::CProductDatabase* database = OpenDatabase();
    if (!database)
        return;
    OnProgress(0);
    const QString format = Text("MSG_DELROWFMT", "Deleting record %u of %u...Press ESC to interrupt.");
    FlushKeyboardMessages();
    if (batch)
        database->BeginTransaction();
    const bool everyRow = int(count) == rows;
    unsigned deleted = 0;
    bool failed = false;
    bool interrupted = false;
    // The question must reach the user's clicks, which the watch holds back while it lives.
    std::optional<EscapeWatch> watch;
    if (!m_escapeCheck)
        watch.emplace();
    const auto escapePressed = [&] { return m_escapeCheck ? m_escapeCheck() : watch->PressedSinceLastAsk(); };
    const bool readOnly = database->GetDatabase().isReadOnly();
    for (const quint32 row : selected) {
        if (DeleteProductRow(int(row), !everyRow, count == 1, count == 1, !batch) == 1) {
            ++deleted;
            ShowStatus(SafeFormat(format, {deleted, count}));
            OnProgress(int(float(deleted) * 100.0f / float(count)));
        } else {
            failed = true;
            // Nothing more can go from a file open for reading only.
            if (readOnly)
                break;
        }
        if (escapePressed()) {
            if (watch)
                watch.reset();
            const bool stop = ask(Text("MSG_ASKUDMCANCELDEL", "Interrupt deletion procedure?"),
                                  MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION)
                              == MsgBox::IDYES;
            if (stop) {
                interrupted = true;
                break;
            }
            if (!m_escapeCheck)
                watch.emplace();
        }
    }
    watch.reset();
    if (batch)
        database->CommitTransaction();
    OnProgress(0);
    ShowStatus({});
    if (everyRow && !interrupted && !failed) {
        m_grid->DeleteNonFixedRows();
        m_products.clear();
    } else if (everyRow) {
        // Rows were kept for a delete that stopped or failed: show what the database holds.
        Refresh(0);
    }
    if (deleted > 1) {
        m_grid->viewport()->update();
        m_grid->setFocus();
    }
    if (m_grid->GetNonFixedRowCount() == 0 && IsQueryActive()
        && ask(Text("MSG_ASKUDMFILTERERES", "The current selection query does not produce any result. Clear current "
                                            "selection query?"),
               MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION)
               == MsgBox::IDYES) {
        m_queryActive = 0;
        Refresh(1);
    }
}

// ---------------------------------------------------------------- clipboard

unsigned CUDMProductsDlgTab::CopySelectedRows()
{
    if (!OpenDatabase())
        return 0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    unsigned written = 0;
    try {
        CArchive ar(&buffer, CArchive::store);
        written = m_grid->WriteSelectedRows(ar);
    } catch (const CArchiveException& error) {
        tell(error.message().left(255), MsgBox::MB_ICONERROR);
        return 0;
    }
    if (written == 0 || bytes.isEmpty())
        return 0;
    auto* data = new QMimeData;
    data->setData(CUDMGrid::GetRowsClipboardFormat(), bytes);
    QApplication::clipboard()->setMimeData(data);
    return written;
}

unsigned CUDMProductsDlgTab::PasteRows()
{
    if (!OpenDatabase())
        return 0;
    UniversalDb::CProductDatabase* database = ChangeableDatabase();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!database || !data || !data->hasFormat(CUDMGrid::GetRowsClipboardFormat()))
        return 0;
    QByteArray bytes = data->data(CUDMGrid::GetRowsClipboardFormat());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::vector<UniversalDb::CProductDataReg> products;
    std::map<qint64, UniversalDb::CAccessoryListReg> lists;
    std::vector<CUDMGrid::RowsListEntry> entries;
    std::map<qint64, UniversalDb::CAccessoryReg> accessories;
    UniversalDb::AccessoryFamilyNames families;
    {
        CArchive ar(&buffer, CArchive::load);
        if (!CUDMGrid::ReadProductRows(products, ar, lists, entries, accessories, &families))
            return 0;
    }

    // The target gives its own ids; the pasted ones only tie the parts together.
    std::map<qint64, qint64> newAccessories;
    std::map<qint64, qint64> newLists;
    database->BeginTransaction();
    for (auto& [oldId, accessory] : accessories) {
        accessory.SetFamily(families.FamilyIdIn(*database, accessory.GetFamilyId(), false));
        if (const qint64 id = database->AddAccessory(accessory, false); id > 0)
            newAccessories[oldId] = id;
    }
    for (const auto& [oldId, list] : lists)
        if (const qint64 id = database->AddAccessoryList(FreeListName(*database, list.GetListName()),
                                                         list.GetListType(), false);
            id > 0)
            newLists[oldId] = id;
    for (const CUDMGrid::RowsListEntry& entry : entries) {
        const auto list = newLists.find(entry.listId);
        const auto accessory = newAccessories.find(entry.accessoryId);
        if (list != newLists.end() && accessory != newAccessories.end())
            database->AddAccessoryListEntry(list->second, accessory->second, qint32(entry.quantity), false);
    }
    database->CommitTransaction();

    unsigned pasted = 0;
    for (UniversalDb::CProductDataReg& product : products) {
        product.SetId(0);
        if (product.GetAccListId() > 0) {
            const auto list = newLists.find(product.GetAccListId());
            product.SetAccListId(list == newLists.end() ? 0 : list->second);
        }
        if (AddNewProduct(product))
            ++pasted;
    }
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget())
        if (auto* tabs = qobject_cast<CUDMTabs*>(parent)) {
            tabs->SetAccessoriesNeedRefresh(true);
            break;
        }
    return pasted;
}

bool CUDMProductsDlgTab::OnGridContextCommand(QMenu* menu, quint16 command, unsigned, unsigned)
{
    if (menu != m_grid->GetContextMenu() || command < CTableCtrl::cmdFileNew || command > CTableCtrl::cmdEditPaste)
        return false;
    switch (command) {
    case CTableCtrl::cmdFileNew: OnNewProduct(); return true;
    case CTableCtrl::cmdEditClear: OnDeleteSelected(); return true;
    case CTableCtrl::cmdEditCopy:
        if (const unsigned copied = CopySelectedRows())
            tell(SafeFormat(Text("MSG_UDMCOPIEDROWS", ""), {copied}), MsgBox::MB_ICONINFORMATION);
        return true;
    case CTableCtrl::cmdEditPaste:
        if (const unsigned pasted = PasteRows())
            tell(SafeFormat(Text("MSG_UDMPASTEDROWS", ""), {pasted}), MsgBox::MB_ICONINFORMATION);
        return true;
    default: return false;
    }
}

// ---------------------------------------------------------------- data copy, export, rows

void CUDMProductsDlgTab::OnProductDataCopy()
{
    const long row = m_grid->GetSelectedRow();
    if (m_grid->GetSelectedRowsCount() == 0 || row < m_grid->GetFixedRowCount()) {
        tell(Text("MSG_UDMTOOLCOPYHELP",
                  "To use this tool you need to make a selection of products either by using the SQL query tool or "
                  "selecting manually, additionally you should mark the one you want to use as the source data."),
             MsgBox::MB_ICONINFORMATION);
        return;
    }
    const UniversalDb::CProductDataReg* source = m_grid->GetProductOfRow(int(row));
    if (!source || !ChangeableDatabase())
        return;
    CUDMDataCopyOptions options(0x7FE, this);
    if (options.exec() != QDialog::Accepted || CUDMDataCopyOptions::GetCopyOptions() == 0)
        return;
    const QString question = SafeFormat(
        Text("MSG_UDMCOPYDATATOSEL", "All selected data from the selected active row: '%s - %s'\n\nwill be copied to "
                                     "the selected elements.\nDo you wish to continue?"),
        {source->GetReference(), source->GetDescription()});
    if (ask(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return;
    bool allCopied = true;
    // The source's record is copied first: the copy writes into the records of the rows.
    const UniversalDb::CProductDataReg from = *source;
    if (m_grid->CopyProductDataToSelection(from, CUDMDataCopyOptions::GetCopyOptions(), allCopied) <= 0)
        return;
    tell(allCopied ? Text("MSG_UDMALLDATACOPIED", "All information was successfully copied to the selected elements")
                   : IAppInterface::TextOf(PlUi, QStringLiteral("MSG_UDMNOTALLDATACOPIED"),
                                           QStringLiteral("Not all information was copied, PL source data is not "
                                                          "copiable to another destination element due "
                                                          "incompatibilities with the destination element type.")),
         MsgBox::MB_ICONEXCLAMATION);
}

void CUDMProductsDlgTab::OnExportCSV()
{
    ExportGridToCSV(window(), [this](const QString& path, const QString& separator) {
        return m_grid->ExportToCSV(path, separator);
    });
}

void CUDMProductsDlgTab::OnAutoSizeRows()
{
    if (m_grid->GetNonFixedRowCount() > LargeSetRows
        && ask(Text("MSG_UDMLARGESET", "The number of records on the database is very large, this operation will "
                                       "take several seconds to complete.\nContinue?"),
               MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
               != MsgBox::IDYES)
        return;
    m_grid->AutoSizeAllRowsHeight(true, unsigned(-1), false);
}

} // namespace UniversalDbUI
