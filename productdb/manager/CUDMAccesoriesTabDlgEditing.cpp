// The accessories page's commands that add, delete, copy and paste accessories, make a list of
// the selection, manage the families, select by query and export.

#include "productdb/manager/CUDMAccesoriesTabDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CInputDlg.h"
#include "platform/CArchive.h"
#include "platform/CArchiveException.h"
#include "platform/CppSQLite3DB.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/AccessoryFamilyNames.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/CUDMAccessoryGrid.h"
#include "productdb/manager/CUDMFamiliesDlg.h"
#include "productdb/manager/CUDMGrid.h"
#include "productdb/manager/CUDMQueryBuilderDlg.h"
#include "productdb/manager/UDMGridCsvExport.h"
#include "productdb/manager/UDMPageTools.h"
#include "serialization/SafeFormat.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProgressBar>

namespace UniversalDbUI {

using CustomUICtrls::CTableCtrl;
using UniversalDb::CAccessoryReg;

namespace {

void tellAccessoryPage(const QString& message, unsigned icon) { AskPageUser(message, MsgBox::MB_OK | icon); }

} // namespace

UniversalDb::CProductDatabase* CUDMAccesoriesTabDlg::ChangeableDatabase() const
{
    return EditableActiveDatabase([](const UniversalDb::CProductDatabase& database) {
        return database.AllowAccesoryChanges();
    });
}

// ---------------------------------------------------------------- new

int CUDMAccesoriesTabDlg::AddAccessoryToDatabase(CAccessoryReg accessory)
{
    UniversalDb::CProductDatabase* database = ChangeableDatabase();
    if (!database)
        return 0;
    const qint64 id = database->AddAccessory(accessory, true);
    if (id <= 0)
        return 0;
    accessory.SetId(id);
    m_accessories.push_back(accessory);
    if (m_grid->AddAccessoryRow(m_accessories.back(), &m_accessories.back()) == 0) {
        m_accessories.pop_back();
        return 0;
    }
    return 1;
}

void CUDMAccesoriesTabDlg::OnNewAccessory()
{
    CAccessoryReg accessory(m_familyFilter >= 0 ? qint64(m_familyFilter) : qint64(UniversalDb::FamilyNotAssigned),
                            m_elementTypeFilter == NoTypeFilter ? AllTypes : m_elementTypeFilter);
    accessory.SetManufacturer(m_manufacturerFilter);
    AddAccessoryToDatabase(accessory);
}

// ---------------------------------------------------------------- delete

int CUDMAccesoriesTabDlg::DeleteAccessoryRow(int row, bool removeRow, bool ask, bool redraw, bool single)
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    UniversalDb::CProductDatabase* database = services ? services->GetUDMActiveDb() : nullptr;
    if (!database)
        return 0;
    const auto answer = [this, single](int result) {
        if (single)
            m_grid->setFocus();
        return result;
    };
    const qint64 id = m_grid->GetRowId(row);
    if (id <= 0 || !database->IsOpened())
        return answer(0);
    if (ask
        && AskPageUser(Text("MSG_UDMASKDELITEM", "Are you sure you want to delete the selected item?"),
                            MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
               != MsgBox::IDYES)
        return answer(0);
    if (!database->DeleteAccessory(id, single))
        return answer(0);
    if (row > 0 && removeRow && m_grid->DeleteRow(quint32(row), redraw) && single && row != 1)
        m_grid->SelectRow(unsigned(row - 1), redraw);
    // A row left to the grid goes right after this answer and reads only its id.
    m_accessories.remove_if([id](const CAccessoryReg& accessory) { return accessory.GetId() == id; });
    return answer(1);
}

long CUDMAccesoriesTabDlg::OnGridDeleteRow(int row)
{
    if (!ChangeableDatabase())
        return 0;
    return DeleteAccessoryRow(row, false, true, true, true) == 1 ? 1 : 0;
}

void CUDMAccesoriesTabDlg::OnDeleteSelected()
{
    const std::vector<quint32> rows = m_grid->GetSelectedRows(true);
    UniversalDb::CProductDatabase* database = ChangeableDatabase();
    if (!database || rows.empty())
        return;
    const unsigned count = unsigned(rows.size());
    const bool batch = count > 1;
    if (batch
        && AskPageUser(SafeFormat(Text("MSG_UDMASKDELACC", "You've selected %d accesories.\nAre you sure you want "
                                                                "to delete all of them?"),
                                       {int(count)}),
                            MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
               != MsgBox::IDYES)
        return;
    SetProgress(0);
    if (batch)
        database->BeginTransaction();
    const QString format = Text("LABEL_UDMDELETINGREC", "Deleting record %u of %u...");
    unsigned done = 0;
    for (const quint32 row : rows) {
        ++done;
        if (DeleteAccessoryRow(int(row), true, !batch, !batch, !batch) == 1) {
            ShowStatus(SafeFormat(format, {done, count}));
            SetProgress(int(double(done) * 100.0 / double(count)));
        }
    }
    SetProgress(0);
    ShowStatus({});
    if (batch) {
        database->CommitTransaction();
        m_grid->viewport()->update();
        m_grid->setFocus();
    }
}

// ---------------------------------------------------------------- clipboard

unsigned CUDMAccesoriesTabDlg::CopySelection()
{
    if (!OpenDatabase())
        return 0;
    QByteArray bytes;
    unsigned written = 0;
    try {
        CArchive ar(bytes, CArchive::store);
        written = m_grid->WriteSelection(ar);
    } catch (const CArchiveException& error) {
        tellAccessoryPage(error.message().left(255), MsgBox::MB_ICONERROR);
        return 0;
    }
    if (written == 0)
        return 0;
    auto* data = new QMimeData;
    data->setData(CUDMAccessoryGrid::GetClipboardFormat(), bytes);
    QApplication::clipboard()->setMimeData(data);
    return written;
}

std::vector<CAccessoryReg> CUDMAccesoriesTabDlg::ClipboardAccessories(UniversalDb::AccessoryFamilyNames& families)
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data)
        return {};
    if (data->hasFormat(CUDMAccessoryGrid::GetClipboardFormat())) {
        QByteArray bytes = data->data(CUDMAccessoryGrid::GetClipboardFormat());
        CArchive ar(bytes, CArchive::load);
        return CUDMAccessoryGrid::ReadAccessories(ar, &families);
    }
    std::vector<CAccessoryReg> accessories;
    UniversalDb::CProductDataReg product;
    if (CMovrekAppServices::ReadUDMProduct(data, product)) {
        accessories.push_back(CAccessoryReg::FromProduct(product));
    } else if (data->hasFormat(CUDMGrid::GetRowsClipboardFormat())) {
        // The products page's rows are products too.
        QByteArray bytes = data->data(CUDMGrid::GetRowsClipboardFormat());
        CArchive ar(bytes, CArchive::load);
        std::vector<UniversalDb::CProductDataReg> products;
        std::map<qint64, UniversalDb::CAccessoryListReg> lists;
        std::vector<CUDMGrid::RowsListEntry> entries;
        std::map<qint64, CAccessoryReg> listed;
        if (CUDMGrid::ReadProductRows(products, ar, lists, entries, listed))
            for (const UniversalDb::CProductDataReg& each : products)
                accessories.push_back(CAccessoryReg::FromProduct(each));
    }
    return accessories;
}

unsigned CUDMAccesoriesTabDlg::Paste()
{
    UniversalDb::CProductDatabase* database = ChangeableDatabase();
    if (!database)
        return 0;
    UniversalDb::AccessoryFamilyNames families;
    std::vector<CAccessoryReg> accessories = ClipboardAccessories(families);
    // The families come first, so that the new rows name those the paste adds.
    for (CAccessoryReg& accessory : accessories)
        accessory.SetFamily(families.FamilyIdIn(*database, accessory.GetFamilyId(), true));
    m_grid->LoadFamilies();
    for (CAccessoryReg& accessory : accessories) {
        accessory.SetId(0);
        AddAccessoryToDatabase(accessory);
    }
    return unsigned(accessories.size());
}

bool CUDMAccesoriesTabDlg::OnGridContextCommand(QMenu* menu, quint16 command, unsigned, unsigned)
{
    if (menu != m_grid->GetContextMenu())
        return false;
    switch (command) {
    case CTableCtrl::cmdFileNew: OnNewAccessory(); return true;
    case CTableCtrl::cmdEditClear: OnDeleteSelected(); return true;
    case CTableCtrl::cmdEditCopy:
        if (const unsigned copied = CopySelection())
            tellAccessoryPage(SafeFormat(Text("MSG_UDMCOPIEDROWS", ""), {copied}), MsgBox::MB_ICONINFORMATION);
        return true;
    case CTableCtrl::cmdEditPaste:
        if (const unsigned pasted = Paste())
            tellAccessoryPage(SafeFormat(Text("MSG_UDMPASTEDROWS", ""), {pasted}), MsgBox::MB_ICONINFORMATION);
        return true;
    default: return false;
    }
}

// ---------------------------------------------------------------- lists and families

void CUDMAccesoriesTabDlg::OnNewListFromSelection()
{
    const std::vector<quint32> rows = m_grid->GetSelectedRows(false);
    UniversalDb::CProductDatabase* database =
        rows.empty() ? nullptr : EditableActiveDatabase([](UniversalDb::CProductDatabase& open) {
            return open.AllowAccesoryListChanges();
        });
    if (!database)
        return;
    CustomUICtrls::CInputDlg dialog(this);
    dialog.SetInputType(CustomUICtrls::CInputDlg::AnyText);
    dialog.AllowNullInput(false);
    dialog.AllowNewLine(false);
    dialog.SetLimitText(255);
    dialog.m_prompt = Text("LABEL_NEWLISTNAME", "Enter new accessory list's name:");
    if (dialog.DoModal() != QDialog::Accepted || dialog.m_inputText.isEmpty())
        return;
    if (database->AccesoryListExists(dialog.m_inputText)) {
        tellAccessoryPage(Text("MSG_ACCLISTEXISTS", "A list with that name already exists."),
                          MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    // The selected accessories are listed as themselves; the list and its entries come together.
    database->BeginTransaction();
    const qint64 listId = database->AddAccessoryList(dialog.m_inputText, AllTypes, false);
    bool linked = listId > 0;
    for (auto row = rows.begin(); linked && row != rows.end(); ++row)
        if (const qint64 id = m_grid->GetRowId(int(*row)); id > 0)
            linked = database->AddAccessoryListEntry(listId, id, 1, false);
    if (linked)
        database->CommitTransaction();
    else
        database->RollBackTransaction();
}

void CUDMAccesoriesTabDlg::OnFamilies()
{
    UniversalDb::CProductDatabase* database = ChangeableDatabase();
    if (!database)
        return;
    CUDMFamiliesDlg dialog(CUDMFamiliesDlg::ReadFamilies(*database), this);
    if (dialog.DoModal() != MsgBox::IDOK || dialog.HasChanges() == 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = dialog.WriteChanges(*database);
    if (written && dialog.IsFamilyDeleted(m_familyFilter))
        m_familyFilter = -1;
    m_grid->LoadFamilies();
    QApplication::restoreOverrideCursor();
    if (written)
        ReloadAccessories(false);
}

// ---------------------------------------------------------------- query builder, export

void CUDMAccesoriesTabDlg::OnQueryBuilder()
{
    UniversalDb::CProductDatabase* database = OpenDatabase();
    if (!database)
        return;
    CUDMQueryBuilderDlg::ValueNames families;
    for (const UniversalDb::CFamilyReg& family : CUDMFamiliesDlg::ReadFamilies(*database))
        families.emplace_back(family.GetId(), family.GetName());
    CUDMQueryBuilderDlg builder(database->GetDatabase(), ClauseAsText(m_clause), QStringLiteral("ACCESSORIES"), 0,
                                this);
    builder.SetFieldValueNames(QStringLiteral("IdOfFamily"), families);
    if (builder.DoModal() != MsgBox::IDOK)
        return;
    CppSQLite3Query& found = builder.GetQuery();
    if (found.isNull() || found.eof())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::set<qint64> ids;
    for (; !found.eof(); found.nextRow())
        ids.insert(qint64(found.getIntField(0)));
    m_grid->SelectByIds(ids, builder.GetSelectionMode(), true);
    if (const long first = m_grid->GetSelectedRow(); first > 0)
        m_grid->EnsureRowVisible(unsigned(first));
    QApplication::restoreOverrideCursor();
}

void CUDMAccesoriesTabDlg::OnExportCSV()
{
    if (OpenDatabase())
        ExportGridToCSV(window(), [this](const QString& path, const QString& separator) {
            return m_grid->SaveToCSV(path, separator);
        });
}

} // namespace UniversalDbUI
