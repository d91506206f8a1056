#include "DialogControl.h"
#include "GridEditNotices.h"
#include "NextModalDialog.h"
#include "ScriptedFileChooser.h"
#include "UdmManagerFixture.h"
#include "controls/grid/TableNotify.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/manager/CUDMAccessoryListGrid.h"
#include "productdb/manager/CUDMAccessoryListsTabDlg.h"
#include "productdb/manager/CUDMAddAccessoryDlg.h"
#include "productdb/manager/CUDMDlg.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using DialogControl::control;
using DialogControl::retype;
using UniversalDb::CAccessoryEntry;
using UniversalDbUI::CUDMAccessoryListGrid;
using UniversalDbUI::CUDMAddAccessoryDlg;
using UniversalDbUI::CUDMAccessoryListsTabDlg;
using ListsPage = CUDMAccessoryListsTabDlg;

namespace {

const QString RemoveOneQuestion = QStringLiteral("Are you sure you want to delete the selected item?");
const QString LockedMessage = QStringLiteral(
    "This UDM database is locked for writing to avoid potential update problems.\nYou can still copy paste "
    "records to your own database in case you need to re-use the information on it.");

class UdmListsPage : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        // The other sections the add-accessory dialog reads, without rows.
        exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        exec(QStringLiteral("CREATE TABLE [AUDIT_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        logOnEditor();
    }

    void TearDown() override
    {
        // The add-accessory dialog keeps its mode for the run: every test starts in the program's.
        {
            CUDMAddAccessoryDlg reset(database);
            control<QRadioButton>(reset, CUDMAddAccessoryDlg::IDC_EXISTINGACCESSORY)->click();
        }
        UdmManagerFixture::TearDown();
    }

    std::unique_ptr<ListsPage> open()
    {
        auto page = std::make_unique<ListsPage>();
        page->OnInitDialog();
        return page;
    }

    qint64 addAccessory(const QString& reference)
    {
        UniversalDb::CAccessoryReg accessory(UniversalDb::FamilyCables, 1);
        accessory.SetReference(reference);
        accessory.SetManufacturer(QStringLiteral("Acme"));
        return database->AddAccessory(accessory, true);
    }

    // A stored list holding the references, each with its quantity 1, 2, 3, ...
    qint64 addList(const QString& name, const QStringList& references = {})
    {
        const qint64 list = database->AddAccessoryList(name, -1, true);
        qint32 quantity = 0;
        for (const QString& reference : references)
            database->AddAccessoryListEntry(list, addAccessory(reference), ++quantity, true);
        return list;
    }

    qint64 count(const QString& sql)
    {
        CppSQLite3Query query = database->GetDatabase().execQuery(sql);
        return query.eof() ? -1 : query.getInt64Field(0);
    }
    qint64 accessoryRows() { return count(QStringLiteral("SELECT COUNT(*) FROM ACCESSORIES")); }
    qint64 entriesOf(qint64 list)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM ACCLISTS_CONTENTS WHERE IdOfAccList = %1").arg(list));
    }

    static QStringList shown(const ListsPage& page)
    {
        QStringList references;
        for (int row = 1; row < page.GetGrid()->GetRowCount(); ++row)
            references << page.GetGrid()->GetRowEntry(row)->GetAccessory().GetReference();
        return references;
    }

    // The add-accessory dialog answered with the stored accessory its search finds alone.
    static void pickExisting(CUDMAddAccessoryDlg& dialog, const QString& reference)
    {
        retype(dialog, CUDMAddAccessoryDlg::IDC_SEARCHTEXT, reference);
        control<QPushButton>(dialog, CUDMAddAccessoryDlg::IDC_OK)->click();
    }
    // The add-accessory dialog answered with a new accessory of that reference.
    static void describeNew(CUDMAddAccessoryDlg& dialog, const QString& reference)
    {
        control<QRadioButton>(dialog, CUDMAddAccessoryDlg::IDC_NEWACCESSORY)->click();
        auto* families = control<QComboBox>(dialog, CUDMAddAccessoryDlg::IDC_FAMILY);
        families->setCurrentIndex(families->findData(qint64(UniversalDb::FamilySockets)));
        retype(dialog, CUDMAddAccessoryDlg::IDC_REFERENCE, reference);
        control<QPushButton>(dialog, CUDMAddAccessoryDlg::IDC_OK)->click();
    }

    static void addThrough(ListsPage& page, std::function<void(CUDMAddAccessoryDlg&)> answer)
    {
        NextModalDialog<CUDMAddAccessoryDlg> dialog(std::move(answer));
        page.OnToolBarCommand(ListsPage::CmdAddAccessory);
    }

    static void choose(ListsPage& page, int index)
    {
        page.GetListChooser()->setCurrentIndex(index);
        emit page.GetListChooser()->activated(index);
    }
};

TEST_F(UdmListsPage, WithoutListsTheChooserDeleteAndAddAreDisabled)
{
    {
        const auto page = open();
        EXPECT_FALSE(page->GetListChooser()->isEnabled());
        EXPECT_FALSE(control<QPushButton>(*page, ListsPage::IDC_DELETELIST)->isEnabled());
        EXPECT_FALSE(page->IsCommandEnabled(ListsPage::CmdAddAccessory));
        EXPECT_EQ(page->GetGrid()->GetNonFixedRowCount(), 0);
        EXPECT_EQ(page->GetCurrentList(), nullptr);
        EXPECT_EQ(control<QLabel>(*page, ListsPage::IDC_LISTLABEL)->text(), "Accessory List");
        EXPECT_TRUE(page->IsCommandEnabled(ListsPage::CmdRefresh));
    }
    addList(QStringLiteral("Only"), {QStringLiteral("CAB-1")});
    const auto page = open();
    EXPECT_TRUE(page->GetListChooser()->isEnabled());
    EXPECT_TRUE(control<QPushButton>(*page, ListsPage::IDC_DELETELIST)->isEnabled());
    EXPECT_TRUE(page->IsCommandEnabled(ListsPage::CmdAddAccessory));
    EXPECT_EQ(shown(*page), QStringList({"CAB-1"}));
}

TEST_F(UdmListsPage, TheToolBarKeepsItsCommandsAndTheSelectionOnes)
{
    const auto page = open();
    for (const int command : {32994, 32995, 33022, 33023, 33035, 33070, 33041, 33043, 33057})
        EXPECT_NE(page->GetToolBarAction(command), nullptr) << command;
    for (const int command : {33045, 33042, 33048, 33055, 33063, 33030, 33039, 33038, 33044})
        EXPECT_EQ(page->GetToolBarAction(command), nullptr) << command;
}

TEST_F(UdmListsPage, AnAccessoryAlreadyOnTheListSelectsItsRowAndAddsNothing)
{
    addList(QStringLiteral("L"), {QStringLiteral("CAB-1"), QStringLiteral("CAB-2")});
    const auto page = open();
    ASSERT_EQ(shown(*page), QStringList({"CAB-1", "CAB-2"}));
    addThrough(*page, [](CUDMAddAccessoryDlg& dialog) { pickExisting(dialog, QStringLiteral("CAB-2")); });
    EXPECT_EQ(host->prompts(), std::vector<QString>{"The accessory is already on the list!"});
    EXPECT_EQ(host->boxes.at(0).style, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    EXPECT_EQ(page->GetEntries().size(), 2u);
    EXPECT_EQ(page->GetGrid()->GetSelectedRows(false), std::vector<quint32>{2});
}

TEST_F(UdmListsPage, AnExistingAccessoryIsSavedOnTheListUnderItsOwnId)
{
    const qint64 list = addList(QStringLiteral("L"), {QStringLiteral("CAB-1")});
    const qint64 plug = addAccessory(QStringLiteral("PLUG-7"));
    const auto page = open();
    addThrough(*page, [](CUDMAddAccessoryDlg& dialog) { pickExisting(dialog, QStringLiteral("PLUG")); });
    ASSERT_EQ(shown(*page), QStringList({"CAB-1", "PLUG-7"}));
    EXPECT_EQ(entriesOf(list), 1) << "nothing is written before the list is left";

    page->Refresh();
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(count(QStringLiteral("SELECT Quantity FROM ACCLISTS_CONTENTS WHERE IdOfAccList = %1 AND "
                                   "IdOfAccessory = %2")
                        .arg(list)
                        .arg(plug)),
              1);
    EXPECT_EQ(accessoryRows(), 2) << "no copy of the accessory";
    EXPECT_EQ(shown(*page), QStringList({"CAB-1", "PLUG-7"}));
}

TEST_F(UdmListsPage, TwoNewAccessoriesAreBothKeptAndBecomeRecordsWhenSaved)
{
    const qint64 list = addList(QStringLiteral("L"));
    auto page = open();
    for (const char* reference : {"NEW-1", "NEW-2"})
        addThrough(*page, [reference](CUDMAddAccessoryDlg& dialog) { describeNew(dialog, QString::fromLatin1(reference)); });
    EXPECT_TRUE(host->boxes.empty());
    ASSERT_EQ(shown(*page), QStringList({"NEW-1", "NEW-2"}));
    for (const CAccessoryEntry& entry : page->GetEntries()) {
        EXPECT_EQ(entry.GetId(), 0);
        EXPECT_EQ(entry.GetWorkDone(), CAccessoryEntry::Added);
    }
    EXPECT_EQ(accessoryRows(), 0);
    // Closing the page leaves the list.
    page.reset();
    EXPECT_EQ(accessoryRows(), 2);
    EXPECT_EQ(entriesOf(list), 2);
}

TEST_F(UdmListsPage, ThreeRemovalsAskOnceAndAreGoneAfterTheNextSave)
{
    const qint64 list =
        addList(QStringLiteral("L"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    const auto page = open();
    for (const unsigned row : {1u, 2u, 4u})
        page->GetGrid()->AddRowToMultipleSelectionSet(row);
    host->boxAnswers = {MsgBox::IDNO};
    page->OnToolBarCommand(ListsPage::CmdRemoveSelected);
    EXPECT_EQ(shown(*page).size(), 4) << "No keeps them";

    host->boxes.clear();
    host->boxAnswers = {MsgBox::IDYES};
    page->OnToolBarCommand(ListsPage::CmdRemoveSelected);
    EXPECT_EQ(host->prompts(),
              std::vector<QString>{"You've selected 3 accesories.\nAre you sure you want to delete all of them?"});
    EXPECT_EQ(shown(*page), QStringList({"C"}));
    EXPECT_EQ(entriesOf(list), 4);
    page->Refresh();
    EXPECT_EQ(entriesOf(list), 1);
    EXPECT_EQ(shown(*page), QStringList({"C"}));
    EXPECT_EQ(accessoryRows(), 4) << "the accessories themselves stay";
}

TEST_F(UdmListsPage, OneRowRemovedByTheGridAsksAndOnlyAStoredAccessoryCanGo)
{
    const qint64 list = addList(QStringLiteral("L"), {QStringLiteral("A"), QStringLiteral("B")});
    const auto page = open();
    addThrough(*page, [](CUDMAddAccessoryDlg& dialog) { describeNew(dialog, QStringLiteral("NEW")); });
    ASSERT_EQ(shown(*page), QStringList({"A", "B", "NEW"}));

    CustomUICtrls::NMTABLECELL request;
    request.hdr.code = CustomUICtrls::TableNotify::DeleteRow;
    request.row = 3;
    EXPECT_EQ(page->OnTableNotify(request), 0);
    EXPECT_EQ(page->RemoveRow(3, true, false, true, false), 0);
    EXPECT_TRUE(host->boxes.empty()) << "nothing to ask about";
    EXPECT_EQ(shown(*page), QStringList({"A", "B", "NEW"}));

    host->boxAnswers = {MsgBox::IDYES};
    request.row = 2;
    EXPECT_EQ(page->OnTableNotify(request), 1);
    EXPECT_EQ(host->prompts(), std::vector<QString>{RemoveOneQuestion});
    EXPECT_EQ(page->GetGrid()->GetRowEntry(2)->GetWorkDone(), CAccessoryEntry::Removed)
        << "the grid deletes the row itself on 1";
    page->Refresh();
    EXPECT_EQ(shown(*page), QStringList({"A", "NEW"}));
    EXPECT_EQ(entriesOf(list), 2);
}

TEST_F(UdmListsPage, SwitchingListsWritesTheQuantitiesFirst)
{
    const qint64 first = addList(QStringLiteral("First"), {QStringLiteral("A")});
    addList(QStringLiteral("Second"), {QStringLiteral("B"), QStringLiteral("C")});
    const auto page = open();
    ASSERT_EQ(page->GetCurrentList()->GetListId(), first);
    CUDMAccessoryListGrid& grid = *page->GetGrid();
    const int quantity = grid.GetColumnIndex(CUDMAccessoryListGrid::colQuantity);
    EndCellEditor(grid, 1, quantity, QStringLiteral("9"));
    ASSERT_EQ(page->GetEntries().front().GetWorkDone(), CAccessoryEntry::QuantityChanged);

    choose(*page, 1);
    EXPECT_EQ(page->GetCurrentList()->GetListName(), "Second");
    EXPECT_EQ(shown(*page), QStringList({"B", "C"}));
    EXPECT_EQ(count(QStringLiteral("SELECT Quantity FROM ACCLISTS_CONTENTS WHERE IdOfAccList = %1").arg(first)), 9);
    choose(*page, 0);
    EXPECT_EQ(page->GetEntries().front().GetQuantity(), 9);
}

TEST_F(UdmListsPage, AfterADeleteTheFirstRemainingListShows)
{
    addList(QStringLiteral("Alpha"), {QStringLiteral("A")});
    const qint64 beta = addList(QStringLiteral("Beta"), {QStringLiteral("B")});
    addList(QStringLiteral("Gamma"), {QStringLiteral("C")});
    const qint64 product = addProduct(1, QStringLiteral("P1"));
    ASSERT_TRUE(database->UpdateProductAccesoryList(product, beta, true));
    const auto page = open();
    choose(*page, 1);
    ASSERT_EQ(page->GetCurrentList()->GetListId(), beta);

    host->boxAnswers = {MsgBox::IDNO};
    control<QPushButton>(*page, ListsPage::IDC_DELETELIST)->click();
    EXPECT_EQ(page->GetListChooser()->count(), 3);
    host->boxAnswers = {MsgBox::IDYES};
    control<QPushButton>(*page, ListsPage::IDC_DELETELIST)->click();
    EXPECT_EQ(host->prompts(), std::vector<QString>(2, QStringLiteral("Delete accessory list: 'Beta'?")));
    EXPECT_EQ(host->boxes.at(1).style, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION);
    EXPECT_EQ(page->GetListChooser()->count(), 2);
    EXPECT_EQ(page->GetListChooser()->currentText(), "Alpha");
    EXPECT_EQ(page->GetCurrentList()->GetListName(), "Alpha");
    EXPECT_EQ(shown(*page), QStringList({"A"}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ACCESSORIES_LISTS WHERE IdOfAccList = %1").arg(beta)), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT IdOfAccList FROM PRODUCTS WHERE IdOfProduct = %1").arg(product)), 0);
}

TEST_F(UdmListsPage, AUserWhoMayNotEditChangesNothing)
{
    const qint64 list = addList(QStringLiteral("L"), {QStringLiteral("A"), QStringLiteral("B")});
    logOnViewer();
    const auto page = open();
    ASSERT_EQ(shown(*page), QStringList({"A", "B"}));
    EXPECT_FALSE(page->GetGrid()->IsEditable());
    EXPECT_FALSE(page->IsCommandEnabled(ListsPage::CmdAddAccessory));
    EXPECT_FALSE(page->IsCommandEnabled(ListsPage::CmdRemoveSelected));
    {
        NoModalDialog none;
        page->OnAddAccessory();
    }
    page->GetGrid()->SelectAllRows(false);
    host->boxAnswers = {MsgBox::IDYES, MsgBox::IDYES, MsgBox::IDYES, MsgBox::IDYES};
    page->OnRemoveSelected();
    CustomUICtrls::NMTABLECELL request;
    request.hdr.code = CustomUICtrls::TableNotify::DeleteRow;
    request.row = 1;
    EXPECT_EQ(page->OnTableNotify(request), 0);
    control<QPushButton>(*page, ListsPage::IDC_DELETELIST)->click();
    EXPECT_EQ(host->prompts(), std::vector<QString>(4, LockedMessage));

    // A quantity changed in memory regardless is not written when the list is left.
    CAccessoryEntry* entry = page->GetGrid()->GetRowEntry(1);
    entry->SetQuantity(7);
    entry->SetWorkDone(CAccessoryEntry::QuantityChanged);
    EXPECT_EQ(page->SaveListEntries(page->GetCurrentList(), false), 0);
    page->Refresh();
    EXPECT_EQ(shown(*page), QStringList({"A", "B"}));
    EXPECT_EQ(entriesOf(list), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT SUM(Quantity) FROM ACCLISTS_CONTENTS")), 3);
    EXPECT_EQ(page->GetListChooser()->count(), 1);
}

// What the stored list of that database holds: accessory id → quantity.
std::map<qint64, qint32> storedQuantities(UniversalDb::CProductDatabase& database, qint64 list)
{
    std::map<qint64, qint32> quantities;
    for (const CAccessoryEntry& entry : database.QueryAccessoryEntries(list))
        quantities[entry.GetId()] = entry.GetQuantity();
    return quantities;
}

void typeQuantity(ListsPage& page, int row, const char* typed)
{
    CUDMAccessoryListGrid& grid = *page.GetGrid();
    EndCellEditor(grid, row, grid.GetColumnIndex(CUDMAccessoryListGrid::colQuantity), QString::fromLatin1(typed));
}

TEST_F(UdmListsPage, AListLeftForAnotherDatabaseOrNoneIsWrittenIntoItsOwn)
{
    const qint64 list = addList(QStringLiteral("L"), {QStringLiteral("A")});
    const qint64 a = database->QueryAccessoryEntries(list).front().GetId();
    UniversalDb::CProductDatabase* first = database;
    UniversalDb::CProductDatabase* other = openDatabase(QStringLiteral("other.db"));
    ASSERT_NE(other, nullptr);
    UniversalDb::CAccessoryReg stranger(UniversalDb::FamilyCables, 1);
    stranger.SetReference(QStringLiteral("X"));
    const qint64 otherList = other->AddAccessoryList(QStringLiteral("M"), -1, true);
    ASSERT_EQ(otherList, list) << "both lists share an id";
    ASSERT_TRUE(other->AddAccessoryListEntry(otherList, other->AddAccessory(stranger, true), 1, true));
    const auto otherBefore = storedQuantities(*other, otherList);

    ASSERT_TRUE(libManager().SetActiveLibrary(first->GetFileName()));
    const auto page = open();
    typeQuantity(*page, 1, "9");
    // The manager makes another database active, then refreshes its pages.
    ASSERT_TRUE(libManager().SetActiveLibrary(other->GetFileName()));
    page->RefreshPage(true);
    EXPECT_EQ(storedQuantities(*first, list), (std::map<qint64, qint32>{{a, 9}}));
    EXPECT_EQ(storedQuantities(*other, otherList), otherBefore) << "the other database's list is not touched";
    EXPECT_EQ(shown(*page), QStringList({"X"}));

    ASSERT_TRUE(libManager().SetActiveLibrary(first->GetFileName()));
    page->RefreshPage(true);
    typeQuantity(*page, 1, "4");
    // Disconnected: no database is active.
    libManager().ClearActiveLibrary();
    page->RefreshPage(true);
    EXPECT_EQ(storedQuantities(*first, list), (std::map<qint64, qint32>{{a, 4}}));
    EXPECT_EQ(page->GetGrid()->GetNonFixedRowCount(), 0);
    EXPECT_EQ(page->GetCurrentList(), nullptr);
    EXPECT_EQ(storedQuantities(*other, otherList), otherBefore);
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(UdmListsPage, LeavingThePageWritesTheListAndShowsItAsStored)
{
    const qint64 list = addList(QStringLiteral("L"), {QStringLiteral("A"), QStringLiteral("B")});
    const auto page = open();
    page->show();
    addThrough(*page, [](CUDMAddAccessoryDlg& dialog) { describeNew(dialog, QStringLiteral("NEW")); });
    typeQuantity(*page, 2, "6");
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(page->RemoveRow(1, true, true, true, false), 1);
    ASSERT_EQ(shown(*page), QStringList({"B", "NEW"}));

    page->hide();
    std::map<QString, qint32> stored;
    for (const CAccessoryEntry& entry : database->QueryAccessoryEntries(list))
        stored[entry.GetAccessory().GetReference()] = entry.GetQuantity();
    EXPECT_EQ(stored, (std::map<QString, qint32>{{"B", 6}, {"NEW", 1}}));
    // Read back: nothing is pending, so the next leave writes nothing again.
    for (const CAccessoryEntry& entry : page->GetEntries()) {
        EXPECT_EQ(entry.GetWorkDone(), CAccessoryEntry::Unchanged);
        EXPECT_GT(entry.GetId(), 0);
    }
    EXPECT_EQ(shown(*page), QStringList({"B", "NEW"}));
    page->show();
    page->hide();
    EXPECT_EQ(accessoryRows(), 3);
    EXPECT_EQ(entriesOf(list), 2);
}

TEST_F(UdmListsPage, TheCsvHoldsTheShownListAndAFailedExportKeepsWhatWasThere)
{
    addList(QStringLiteral("First"), {QStringLiteral("A"), QStringLiteral("B")});
    addList(QStringLiteral("Second"), {QStringLiteral("C")});
    const auto page = open();
    choose(*page, 1);
    ASSERT_EQ(shown(*page), QStringList({"C"}));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("lists.csv"));
    ScriptedFileChooser chooser;
    chooser.answers = {path};
    host->boxAnswers = {MsgBox::IDYES};
    ASSERT_TRUE(page->IsCommandEnabled(ListsPage::CmdExportCSV));
    page->OnToolBarCommand(ListsPage::CmdExportCSV);
    EXPECT_EQ(chooser.request.initialDirectory, "products");
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[1].prompt, "File exported successfully");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    ASSERT_TRUE(written.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(written.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3) << written.toStdString();
    EXPECT_EQ(lines[0].toStdString(), std::string("\"Reference\";\"Family\";\"Applies To\";\"Manufacturer\";\"Manufacturer's Description\";\"Quantity\";"));
    EXPECT_EQ(lines[1].toStdString(), std::string("\"C\";\"Cables\";\"Switch\";\"Acme\";\"\";\"1\";"));
    EXPECT_TRUE(lines[2].isEmpty());

    // A folder that is not there, a file taken for a folder and a folder in the file's place.
    const QString taken = dir.filePath(QStringLiteral("taken.csv"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.csv")));
    {
        QFile keep(taken);
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        keep.write("kept");
    }
    for (const QString& unwritable : {dir.filePath(QStringLiteral("missing/lists.csv")), taken + QStringLiteral("/lists.csv"),
                                      dir.filePath(QStringLiteral("folder.csv"))}) {
        SCOPED_TRACE(unwritable.toStdString());
        host->boxes.clear();
        chooser.answers = {unwritable};
        host->boxAnswers = {MsgBox::IDYES};
        page->OnToolBarCommand(ListsPage::CmdExportCSV);
        ASSERT_EQ(host->boxes.size(), 2u);
        EXPECT_EQ(host->boxes[1].prompt, "The file could not be written:\n" + unwritable);
        EXPECT_EQ(host->boxes[1].style, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    }
    QFile kept(taken);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("folder.csv"))).isEmpty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), written) << "the earlier export stays";

    // A No to the warning writes nothing.
    host->boxes.clear();
    chooser.answers = {dir.filePath(QStringLiteral("refused.csv"))};
    host->boxAnswers = {MsgBox::IDNO};
    page->OnToolBarCommand(ListsPage::CmdExportCSV);
    EXPECT_EQ(host->boxes.size(), 1u);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("refused.csv"))));
}

TEST_F(UdmListsPage, TheManagerWindowShowsTheListsPageThird)
{
    addList(QStringLiteral("L"), {QStringLiteral("A")});
    UniversalDbUI::CUDMDlg window;
    auto* lists = qobject_cast<ListsPage*>(window.GetTabs().GetAccessoryListsTab());
    ASSERT_NE(lists, nullptr);
    EXPECT_EQ(window.GetTabs().tabText(window.GetTabs().indexOf(lists)), "Lists of Accessories");
    EXPECT_EQ(window.GetTabs().indexOf(lists), window.GetTabs().count() - 1);
    EXPECT_EQ(shown(*lists), QStringList({"A"}));
}

TEST_F(UdmListsPage, ColumnsTheFileAddsUnderAnyNameDoNotStopTheListFromShowing)
{
    database->GetDatabase().execDML(QStringLiteral("ALTER TABLE ACCLISTS_CONTENTS ADD COLUMN \"Part No\" TEXT DEFAULT 'X-1';"
                                                   "ALTER TABLE ACCESSORIES ADD COLUMN \"Say \"\"hi\"\"\" TEXT;"));
    addList(QStringLiteral("L"), {QStringLiteral("CAB-1"), QStringLiteral("CAB-2")});
    const auto page = open();
    EXPECT_EQ(shown(*page), QStringList({"CAB-1", "CAB-2"}));
    EXPECT_TRUE(host->boxes.empty()) << host->boxes.front().prompt.toStdString();
    EXPECT_TRUE(page->IsCommandEnabled(ListsPage::CmdAddAccessory));
}

TEST_F(UdmListsPage, AListWithADamagedRowShowsItsErrorAndIsNeitherEditedNorWrittenOver)
{
    const qint64 damaged = addList(QStringLiteral("A damaged"), {QStringLiteral("CAB-1")});
    addList(QStringLiteral("B sound"), {QStringLiteral("CAB-2")});
    database->GetDatabase().execDML(QStringLiteral("UPDATE ACCESSORIES SET IdOfFamily = 'one' WHERE Reference = 'CAB-1'"));
    {
        const auto page = open();
        ASSERT_EQ(host->boxes.size(), 1u);
        const QString text = host->boxes.front().prompt;
        EXPECT_TRUE(text.contains(QStringLiteral("\nDatabase: '%1'\nTable: 'ACCLISTS_CONTENTS'\n")
                                      .arg(database->GetDatabase().fileName())))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Column ACCESSORIES.IdOfFamily holds 'one' where a number is expected")))
            << text.toStdString();
        EXPECT_EQ(page->GetCurrentList(), nullptr);
        EXPECT_TRUE(shown(*page).isEmpty());
        EXPECT_FALSE(page->IsCommandEnabled(ListsPage::CmdAddAccessory));

        choose(*page, 1);
        EXPECT_EQ(shown(*page), QStringList({"CAB-2"}));
        EXPECT_EQ(host->boxes.size(), 1u);
    }
    EXPECT_EQ(entriesOf(damaged), 1) << "leaving the page wrote nothing over the list";
}

} // namespace
