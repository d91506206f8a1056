// The accessories page of the manager: its filters, deletions, new accessories, the clipboard,
// the lists made of the selection, the families, the CSV export and its place in the window.
#include "CancellingManagerDialogs.h"
#include "GoldenFile.h"
#include "GridContextCommand.h"
#include "NextModalDialog.h"
#include "PopupMenuAnswer.h"
#include "ScriptedFileChooser.h"
#include "UdmManagerFixture.h"

#include "app/CMovrekAppServices.h"
#include "controls/CInputDlg.h"
#include "controls/CListCtrlEx.h"
#include "controls/grid/CTableCtrlFindReplaceDialog.h"
#include "controls/grid/TableNotify.h"
#include "controls/grid/base_cell_table.h"
#include "platform/CArchive.h"
#include "platform/CppSQLite3DB.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CAccessoryReg.h"
#include "productdb/CFamilyReg.h"
#include "productdb/manager/CUDMAccesoriesTabDlg.h"
#include "productdb/manager/CUDMAccessoryGrid.h"
#include "productdb/manager/CUDMDlg.h"
#include "productdb/manager/CUDMFamiliesDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <gtest/gtest.h>

using UniversalDb::CAccessoryReg;
using UniversalDbUI::CUDMAccesoriesTabDlg;
using UniversalDbUI::CUDMAccessoryGrid;
using AccTab = CUDMAccesoriesTabDlg;

namespace {

class AccessoriesPage : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        logOnEditor();
        addFamily(129, QStringLiteral("Brackets"));
    }

    qint64 addAccessory(const QString& reference, qint64 family = 129, elementDbTypes type = 1,
                        const QString& manufacturer = {})
    {
        CAccessoryReg accessory(family, type);
        accessory.SetReference(reference);
        accessory.SetManufacturer(manufacturer);
        return database->AddAccessory(accessory, true);
    }

    std::unique_ptr<AccTab> open()
    {
        auto page = std::make_unique<AccTab>();
        page->OnInitDialog();
        return page;
    }

    static std::set<qint64> shownIds(const AccTab& page)
    {
        std::set<qint64> ids;
        for (int row = 1; row < page.GetGrid()->GetRowCount(); ++row)
            ids.insert(page.GetGrid()->GetRowId(row));
        return ids;
    }
    static QStringList shownReferences(const AccTab& page)
    {
        QStringList references;
        for (int row = 1; row < page.GetGrid()->GetRowCount(); ++row)
            references << page.GetGrid()->GetRowRecord(row)->GetReference();
        return references;
    }
    std::set<qint64> idsWhere(const QString& clause)
    {
        std::set<qint64> ids;
        CppSQLite3Query rows =
            database->GetDatabase().execQuery(QStringLiteral("SELECT IdOfAccessory FROM [ACCESSORIES] ") + clause);
        for (; !rows.eof(); rows.nextRow())
            ids.insert(rows.getInt64Field(0));
        return ids;
    }
    QStringList storedReferences()
    {
        QStringList references;
        CppSQLite3Query rows = database->GetDatabase().execQuery(
            QStringLiteral("SELECT Reference FROM ACCESSORIES ORDER BY IdOfAccessory"));
        for (; !rows.eof(); rows.nextRow())
            references << rows.getStringField(0);
        return references;
    }
    int count(const char* sql) { return database->GetDatabase().execScalar(QString::fromLatin1(sql)); }
    static void selectRows(AccTab& page, std::initializer_list<int> rows)
    {
        page.GetGrid()->UnSelectAll(false);
        for (const int row : rows)
            page.GetGrid()->AddRowToMultipleSelectionSet(quint32(row));
    }
    // A click on the icon of the header cell of the key, as the grid reports it.
    static long clickHeaderIcon(AccTab& page, int key)
    {
        CustomUICtrls::NMHEADER header;
        header.iItem = page.GetGrid()->GetColumnIndex(key);
        header.iButton = 1;
        header.item.mask = CustomUICtrls::HDITEM::HDI_LPARAM;
        header.item.lParam = page.GetGrid()->GetCell(0, unsigned(header.iItem));
        return page.OnGridHeaderClick(header);
    }
    void exec(const QString& sql) { database->GetDatabase().execDML(sql); }
};

TEST_F(AccessoriesPage, TheFiltersReadExactlyTheRowsOfTheirClauseAndTheMakerIsBound)
{
    knowOnlyElementTypes({1, 7, 8});
    addAccessory(QStringLiteral("match 1"), 3, 7, QStringLiteral("Alpha"));
    addAccessory(QStringLiteral("other maker"), 3, 7, QStringLiteral("Beta"));
    addAccessory(QStringLiteral("other type"), 3, 8, QStringLiteral("Alpha"));
    addAccessory(QStringLiteral("other family"), 4, 7, QStringLiteral("Alpha"));
    addAccessory(QStringLiteral("match 2"), 3, 7, QStringLiteral("Alpha"));
    addAccessory(QStringLiteral("quoted 1"), 3, 7, QStringLiteral("O'Neil"));
    addAccessory(QStringLiteral("quoted 2"), 4, 8, QStringLiteral("O'Neil"));
    auto page = open();
    EXPECT_EQ(page->GetGrid()->GetNonFixedRowCount(), 7);

    const struct
    {
        qint32 family;
        elementDbTypes type;
        const char* maker;
        const char* clause;
    } cases[] = {
        {3, 7, "Alpha", "WHERE [IdOfFamily] = 3 AND [AppliesToElementType] = 7 AND [Manufacturer] = 'Alpha'"},
        {-1, 0, "O'Neil", "WHERE [Manufacturer] = 'O''Neil'"},
        {-1, -1, "O'Neil", "WHERE [Manufacturer] = 'O''Neil'"},
        {4, -1, "", "WHERE [IdOfFamily] = 4"},
        {-1, 8, "", "WHERE [AppliesToElementType] = 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clause);
        page->SetFilters(c.family, c.type, QString::fromUtf8(c.maker));
        const int shown = page->ReloadAccessories(false);
        const std::set<qint64> expected = idsWhere(QString::fromUtf8(c.clause));
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(shownIds(*page), expected);
        EXPECT_EQ(shown, int(expected.size()));
        EXPECT_EQ(page->GetStatusLine()->text(), QStringLiteral("Total records: %1").arg(expected.size()));
        EXPECT_EQ(QStringLiteral("WHERE ") + AccTab::ClauseAsText(page->GetFilterClause()), c.clause);
    }
    // A reset empties only the maker.
    page->SetFilters(3, 7, QStringLiteral("Alpha"));
    page->ReloadAccessories(true);
    EXPECT_EQ(shownIds(*page), idsWhere(QStringLiteral("WHERE IdOfFamily = 3 AND AppliesToElementType = 7")));
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(AccessoriesPage, OneRowAsksForItselfAndSelectsTheRowAboveSeveralAskOnceInOneTransaction)
{
    for (const char* reference : {"A", "B", "C", "D", "E", "F"})
        addAccessory(QString::fromLatin1(reference));
    auto page = open();
    selectRows(*page, {3});
    host->boxAnswers = {MsgBox::IDYES};
    page->OnToolBarCommand(AccTab::CmdDeleteSelected);
    EXPECT_EQ(host->prompts(), std::vector<QString>{"Are you sure you want to delete the selected item?"});
    EXPECT_EQ(shownReferences(*page), (QStringList{"A", "B", "D", "E", "F"}));
    EXPECT_EQ(page->GetGrid()->GetSelectedRows(false), std::vector<quint32>{2});
    EXPECT_EQ(storedReferences(), (QStringList{"A", "B", "D", "E", "F"}));

    // Three rows: one question with the count, and one transaction (a failure in it leaves all).
    host->boxes.clear();
    selectRows(*page, {1, 3, 5});
    int commits = 0;
    sqlite3_commit_hook(database->GetDatabase().handle(), [](void* counted) { return ++*static_cast<int*>(counted), 0; },
                        &commits);
    host->boxAnswers = {MsgBox::IDYES};
    page->OnToolBarCommand(AccTab::CmdDeleteSelected);
    sqlite3_commit_hook(database->GetDatabase().handle(), nullptr, nullptr);
    EXPECT_EQ(host->prompts(),
              std::vector<QString>{"You've selected 3 accesories.\nAre you sure you want to delete all of them?"});
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(storedReferences(), (QStringList{"B", "E"}));
    EXPECT_EQ(shownReferences(*page), (QStringList{"B", "E"}));
    EXPECT_EQ(page->GetAccessories().size(), 2u);
    EXPECT_EQ(page->GetProgressBar()->value(), 0);

    // No keeps them.
    selectRows(*page, {1, 2});
    host->boxAnswers = {MsgBox::IDNO};
    page->OnToolBarCommand(AccTab::CmdDeleteSelected);
    EXPECT_EQ(storedReferences(), (QStringList{"B", "E"}));
}

TEST_F(AccessoriesPage, TheGridsRowRemovalAsksAndChecksTheRightAndTheLock)
{
    addAccessory(QStringLiteral("A"));
    addAccessory(QStringLiteral("B"));
    auto page = open();
    CustomUICtrls::NMTABLECELL notice;
    notice.hdr.code = CustomUICtrls::TableNotify::DeleteRow;
    notice.row = 2;
    notice.col = -1;

    logOnViewer();
    EXPECT_EQ(page->OnTableNotify(notice), 0);
    logOnEditor();
    database->SetAllowAccesoryChanges(false);
    EXPECT_EQ(page->OnTableNotify(notice), 0);
    ASSERT_EQ(host->boxes.size(), 2u);
    for (const auto& box : host->boxes)
        EXPECT_TRUE(box.prompt.startsWith("This UDM database is locked")) << box.prompt.toStdString();
    EXPECT_EQ(storedReferences(), (QStringList{"A", "B"}));

    database->SetAllowAccesoryChanges(true);
    host->boxes.clear();
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(page->OnTableNotify(notice), 1);
    EXPECT_EQ(host->prompts(), std::vector<QString>{"Are you sure you want to delete the selected item?"});
    EXPECT_EQ(storedReferences(), QStringList{"A"});
}

TEST_F(AccessoriesPage, ANewAccessoryTakesTheFiltersOrFamilyZeroAndEveryType)
{
    auto page = open();
    page->OnToolBarCommand(AccTab::CmdNewAccessory);
    ASSERT_EQ(page->GetGrid()->GetNonFixedRowCount(), 1);
    const CAccessoryReg* shown = page->GetGrid()->GetRowRecord(1);
    ASSERT_NE(shown, nullptr);
    const CAccessoryReg stored = database->QueryAccessory(shown->GetId());
    EXPECT_GT(shown->GetId(), 0);
    EXPECT_EQ(stored.GetFamilyId(), 0);
    EXPECT_EQ(quint32(stored.GetApplyToElementType()), 0xFFFFFFFFu);

    page->SetFilters(129, 2, QStringLiteral("Acme"));
    page->ReloadAccessories(false);
    page->OnNewAccessory();
    ASSERT_EQ(page->GetGrid()->GetNonFixedRowCount(), 1);
    const CAccessoryReg filtered = database->QueryAccessory(page->GetGrid()->GetRowRecord(1)->GetId());
    EXPECT_EQ(filtered.GetFamilyId(), 129);
    EXPECT_EQ(filtered.GetApplyToElementType(), 2);
    EXPECT_EQ(filtered.GetManufacturer(), "Acme");

    database->SetAllowAccesoryChanges(false);
    page->OnNewAccessory();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCESSORIES"), 2);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.startsWith("This UDM database is locked"));
}

TEST_F(AccessoriesPage, ProductsAndAccessoriesOnTheClipboardPasteAsNewAccessories)
{
    UniversalDb::CProductDataReg product(2, QStringLiteral("Acme"));
    product.SetReference(QStringLiteral("GS-100"));
    product.SetDescription(QStringLiteral("Guard switch"));
    QByteArray record;
    {
        CArchive ar(record, CArchive::store);
        product.Serialize(ar);
    }
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(CMovrekAppServices::UDMProductMimeType), record);
    QApplication::clipboard()->setMimeData(data);

    auto page = open();
    EXPECT_EQ(page->Paste(), 1u);
    EXPECT_EQ(storedReferences(), QStringList{"GS-100"});
    EXPECT_EQ(shownReferences(*page), QStringList{"GS-100"});
    const CAccessoryReg pasted = database->QueryAccessory(page->GetGrid()->GetRowId(1));
    EXPECT_EQ(pasted.GetManufacturer(), "Acme");
    EXPECT_EQ(pasted.GetDescription(), "Guard switch");

    // The page's own copy pastes under a new id.
    page->GetGrid()->SelectAllRows(false);
    ASSERT_EQ(page->CopySelection(), 1u);
    EXPECT_EQ(page->Paste(), 1u);
    EXPECT_EQ(storedReferences(), (QStringList{"GS-100", "GS-100"}));
    EXPECT_EQ(count("SELECT COUNT(DISTINCT IdOfAccessory) FROM ACCESSORIES"), 2);
    EXPECT_TRUE(host->boxes.empty());

    database->SetAllowAccesoryChanges(false);
    EXPECT_EQ(page->Paste(), 0u);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCESSORIES"), 2);
}

TEST_F(AccessoriesPage, AccessoriesPastedIntoAnotherDatabaseLandInTheFamilyOfTheirName)
{
    addAccessory(QStringLiteral("BR-1"));
    addAccessory(QStringLiteral("TE-1"), UniversalDb::FamilyTerminals);
    auto source = open();
    source->GetGrid()->SelectAllRows(false);
    ASSERT_TRUE(RunGridContextCommand(*source->GetGrid(), CUDMAccessoryGrid::cmdEditCopy));

    // Family 129 is another family there.
    database = openDatabase(QStringLiteral("other.db"));
    ASSERT_NE(database, nullptr);
    addFamily(129, QStringLiteral("Hinges"));
    auto target = open();
    ASSERT_TRUE(RunGridContextCommand(*target->GetGrid(), CUDMAccessoryGrid::cmdEditPaste));
    EXPECT_EQ(shownReferences(*target), (QStringList{"BR-1", "TE-1"}));
    EXPECT_EQ(idsWhere(QStringLiteral("WHERE Reference = 'BR-1' AND IdOfFamily = 130")).size(), 1u);
    EXPECT_EQ(idsWhere(QStringLiteral("WHERE Reference = 'TE-1' AND IdOfFamily = 4")).size(), 1u);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FAMILY_ACCESSORIES WHERE IdOfFamily = 130 AND Name = 'Brackets'"), 1);
    // The row names the family the paste added.
    const int familyColumn = target->GetGrid()->GetColumnIndex(CUDMAccessoryGrid::colFamily);
    ASSERT_GE(familyColumn, 0);
    EXPECT_EQ(target->GetGrid()->GetCell(1, unsigned(familyColumn))->GetText(), "Brackets");

    // Pasted again, the accessory finds the family it brought.
    ASSERT_TRUE(RunGridContextCommand(*target->GetGrid(), CUDMAccessoryGrid::cmdEditPaste));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCESSORIES WHERE IdOfFamily = 130"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FAMILY_ACCESSORIES WHERE IdOfFamily > 128"), 2);
}

TEST_F(AccessoriesPage, TheTypeMenuDismissedResetsAFilterAndTheSameFamilyAgainDoesNotReload)
{
    knowOnlyElementTypes({1, 7});
    addAccessory(QStringLiteral("seven"), 129, 7);
    addAccessory(QStringLiteral("one"), 129, 1);
    auto page = open();
    page->SetFilters(-1, 7, {});
    ASSERT_EQ(page->ReloadAccessories(false), 1);
    {
        PopupMenuAnswer dismiss([](const QAction&) { return false; });
        EXPECT_EQ(clickHeaderIcon(*page, CUDMAccessoryGrid::colAppliesTo), 0);
    }
    EXPECT_EQ(page->GetElementTypeFilter(), 0);
    EXPECT_EQ(page->GetGrid()->GetNonFixedRowCount(), 2);
    {
        PopupMenuAnswer dismiss([](const QAction&) { return false; });
        EXPECT_EQ(clickHeaderIcon(*page, CUDMAccessoryGrid::colAppliesTo), 1) << "no filter stays no filter";
    }
    EXPECT_EQ(page->GetElementTypeFilter(), 0);

    page->SetFilters(129, 0, {});
    page->ReloadAccessories(false);
    const CAccessoryReg* first = page->GetGrid()->GetRowRecord(1);
    {
        PopupMenuAnswer same([](const QAction& action) { return action.data().toInt() == 129 + 1 || action.data().toInt() == 129; });
        EXPECT_EQ(clickHeaderIcon(*page, CUDMAccessoryGrid::colFamily), 1);
    }
    EXPECT_EQ(page->GetFamilyFilter(), 129);
    EXPECT_EQ(page->GetGrid()->GetRowRecord(1), first) << "the rows were not reloaded";
}

TEST_F(AccessoriesPage, DeletingTheFilteredFamilyResetsTheFilter)
{
    addAccessory(QStringLiteral("bracket"), 129);
    addAccessory(QStringLiteral("loose"), 0);
    auto page = open();
    page->SetFilters(129, 0, {});
    ASSERT_EQ(page->ReloadAccessories(false), 1);
    {
        NextModalDialog<UniversalDbUI::CUDMFamiliesDlg> answer([this](UniversalDbUI::CUDMFamiliesDlg& dialog) {
            auto& list = *dialog.findChild<CustomUICtrls::CListCtrlEx*>(
                QString::number(UniversalDbUI::CUDMFamiliesDlg::IDC_LIST));
            list.clearSelection();
            list.SelectItem(list.FindItem(0, QStringLiteral("129"), 0), true);
            host->boxAnswers.push_back(MsgBox::IDYES);
            dialog.OnDelete();
            dialog.OnOK();
        });
        page->OnToolBarCommand(AccTab::CmdFamilies);
    }
    EXPECT_EQ(page->GetFamilyFilter(), -1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FAMILY_ACCESSORIES WHERE IdOfFamily = 129"), 0);
    EXPECT_EQ(page->GetGrid()->GetNonFixedRowCount(), 2);
    EXPECT_TRUE(page->GetGrid()->GetFamilyName(129).isEmpty());
}

TEST_F(AccessoriesPage, ANewListFromTwoRowsListsThoseAccessoriesAndNeedsTheListRight)
{
    const qint64 a = addAccessory(QStringLiteral("A"));
    addAccessory(QStringLiteral("B"));
    const qint64 c = addAccessory(QStringLiteral("C"));
    auto page = open();
    selectRows(*page, {1, 3});
    const auto typeName = [](const char* name) {
        return [name](CustomUICtrls::CInputDlg& dialog) {
            dialog.findChild<QPlainTextEdit*>()->setPlainText(QString::fromLatin1(name));
            dialog.accept();
        };
    };
    {
        NextModalDialog<CustomUICtrls::CInputDlg> answer(typeName("Mounting"));
        page->OnToolBarCommand(AccTab::CmdNewListFromSelection);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCESSORIES"), 3);
    const std::list<UniversalDb::CAccessoryListReg> lists = database->QueryAllAccessoryLists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists.front().GetListName(), "Mounting");
    std::map<qint64, qint32> entries;
    for (const UniversalDb::CAccessoryEntry& entry : database->QueryAccessoryEntries(lists.front().GetListId()))
        entries[entry.GetId()] = entry.GetQuantity();
    EXPECT_EQ(entries, (std::map<qint64, qint32>{{a, 1}, {c, 1}}));

    // A name taken is refused.
    {
        NextModalDialog<CustomUICtrls::CInputDlg> answer(typeName("Mounting"));
        page->OnNewListFromSelection();
    }
    EXPECT_EQ(host->prompts(), std::vector<QString>{"A list with that name already exists."});
    EXPECT_EQ(database->QueryAllAccessoryLists().size(), 1u);

    // Without the list right, or as a viewer, nothing is asked and nothing made.
    host->boxes.clear();
    database->SetAllowAccesoryListChanges(false);
    page->OnNewListFromSelection();
    database->SetAllowAccesoryListChanges(true);
    logOnViewer();
    page->OnNewListFromSelection();
    ASSERT_EQ(host->boxes.size(), 2u);
    for (const auto& box : host->boxes)
        EXPECT_TRUE(box.prompt.startsWith("This UDM database is locked")) << box.prompt.toStdString();
    EXPECT_EQ(database->QueryAllAccessoryLists().size(), 1u);
}

TEST_F(AccessoriesPage, TheCsvOfOneAccessoryHoldsTheHeaderAndItsRow)
{
    CAccessoryReg accessory(129, -1);
    accessory.SetReference(QStringLiteral("BR-1"));
    accessory.SetManufacturer(QStringLiteral("O'Neil"));
    accessory.SetDescription(QStringLiteral("Angle bracket\nzinc plated"));
    ASSERT_TRUE(accessory.SetDocumentationURL(QStringLiteral("https://docs.example/br-1")));
    ASSERT_EQ(database->AddAccessory(accessory, true), 1);
    auto page = open();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("accessories.csv"));
    ScriptedFileChooser chooser;
    chooser.answers = {path};
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_TRUE(page->IsCommandEnabled(AccTab::CmdExportCSV));
    page->OnToolBarCommand(AccTab::CmdExportCSV);
    EXPECT_EQ(chooser.request.initialDirectory, "products");
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[1].prompt, "File exported successfully");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(GoldenFile::Matches(file.readAll(), QStringLiteral("productdb/accessories.csv")));

    // A file that cannot be written is reported, not announced as exported.
    host->boxes.clear();
    chooser.answers = {dir.filePath(QStringLiteral("missing/accessories.csv"))};
    host->boxAnswers = {MsgBox::IDYES};
    page->OnExportCSV();
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_TRUE(host->boxes[1].prompt.startsWith("The file could not be written")) << host->boxes[1].prompt.toStdString();

    libManager().ClearActiveLibrary();
    EXPECT_FALSE(page->IsCommandEnabled(AccTab::CmdExportCSV)) << "no database, no export";
}

TEST_F(AccessoriesPage, CtrlBOpensTheFindDialogOnTheActiveColumnOnlyWithCtrlDown)
{
    addAccessory(QStringLiteral("A"));
    auto page = open();
    page->GetGrid()->SetSearchText(CUDMAccessoryGrid::colDescription, QStringLiteral("zinc"));
    page->GetGrid()->SelectCell({1, page->GetGrid()->GetColumnIndex(CUDMAccessoryGrid::colDescription)});
    bool ctrlDown = false;
    page->SetKeyState([&ctrlDown](Qt::Key key) { return key == Qt::Key_Control && ctrlDown; });
    QTest::keyClick(page->GetGrid(), Qt::Key_B);
    EXPECT_EQ(page->GetFindDialog(), nullptr);
    ctrlDown = true;
    QTest::keyClick(page->GetGrid(), Qt::Key_B);
    QPointer<CustomUICtrls::CTableCtrlFindReplaceDialog> dialog = page->GetFindDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetFindString(), "zinc");
    EXPECT_FALSE(page->OpenFindDialog(CUDMAccessoryGrid::colTechData)) << "one at a time";
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page->GetFindDialog(), nullptr);
}

TEST_F(AccessoriesPage, TheManagerWindowShowsThePageOnTheActiveDatabase)
{
    addAccessory(QStringLiteral("A"));
    exec(QStringLiteral("CREATE TABLE [UDM_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);"));
    CancellingManagerDialogs dialogs;
    UniversalDbUI::IUDMManagerDialogs::Install(&dialogs);
    {
        UniversalDbUI::CUDMDlg window;
        auto* page = qobject_cast<AccTab*>(window.GetTabs().GetAccessoriesTab());
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(UniversalDbUI::CUDMDlg::IsCommandEnabled(UniversalDbUI::CUDMDlg::CmdViewAccessories,
                                                             window.CurrentContext()));
        window.GetTabs().SetActiveTab(UniversalDbUI::CUDMTabs::AccessoriesPage);
        EXPECT_EQ(window.GetTabs().currentWidget(), page);
        EXPECT_EQ(shownReferences(*page), QStringList{"A"});
    }
    UniversalDbUI::IUDMManagerDialogs::Install(nullptr);
}

} // namespace
