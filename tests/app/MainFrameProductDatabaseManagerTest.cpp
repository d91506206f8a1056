// The product database manager window from the main frame's Tools menu.
#include "MainFrameFixture.h"
#include "DialogControl.h"
#include "NextModalDialog.h"
#include "PopupMenuAnswer.h"
#include "ScriptedFileChooser.h"
// The product database manager's tests end their cell edits the same way.
#include "tests/udmmanager/GridEditNotices.h"
#include "controls/CInputDlg.h"
#include "controls/grid/TableNotify.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/button_cell_data.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CAccessoryReg.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/CUDMAccesoriesTabDlg.h"
#include "productdb/manager/CUDMAccessoryGrid.h"
#include "productdb/manager/CUDMAccessoryListGrid.h"
#include "productdb/manager/CUDMAccessoryListsTabDlg.h"
#include "productdb/manager/CUDMDlg.h"
#include "productdb/manager/CUDMEditAccessoryListDlg.h"
#include "productdb/manager/CUDMFamiliesDlg.h"
#include "productdb/manager/CUDMGrid.h"
#include "productdb/manager/CUDMProductsDlgTab.h"
#include "productdb/manager/CUDMLibManager.h"
#include "productdb/manager/CUDMQueryBuilderDlg.h"
#include "riskui/CUserPathManagerDlg.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <gtest/gtest.h>

#include <tuple>

namespace {

constexpr int ManagerCommand = 32795;

// The frame with its main menu, before any product database was loaded.
class MainFrameNoProductDatabase : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        // The manager's sections of texts, without rows: the English defaults show.
        for (const char* section : {"RODEDEZAV_UI", "REPORT_MSG", "AUDIT_UI"})
            exec(QStringLiteral("CREATE TABLE [%1_EN] (CtrlID TEXT, Descripcion TEXT)").arg(QLatin1String(section)));
        exec(QStringLiteral("CREATE TABLE [UDM_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, "
                            "Descripcion TEXT)"));
        makeFrameWithMainMenu();
    }

    // The window's menu item of the command, brought up to date as its popup opens, then chosen.
    static void chooseMenuItem(UniversalDbUI::CUDMDlg& window, int command)
    {
        for (QAction* top : window.GetMenu()->actions())
            for (QAction* item : top->menu()->actions())
                if (CModelessWithMenu::ItemId(item) == command) {
                    window.OnInitMenuPopup(top->menu());
                    ASSERT_TRUE(item->isEnabled()) << command;
                    item->trigger();
                    return;
                }
        FAIL() << "no menu item " << command;
    }

    // The page's tool bar button, brought up to date as at idle time, then clicked.
    static void clickToolBar(UniversalDbUI::CUDMToolbarDlg& page, int command)
    {
        page.OnIdleUpdateCmdUI();
        QAction* action = page.GetToolBarAction(command);
        ASSERT_NE(action, nullptr) << command;
        ASSERT_TRUE(action->isEnabled()) << command;
        action->trigger();
    }

    // Select ACTIVE DB answered with the folder's database of that name.
    void selectActiveDatabase(UniversalDbUI::CUDMDlg& window, const QString& name)
    {
        host->modal = [name](QDialog& dialog) {
            auto* names = dialog.findChild<QListWidget*>(QStringLiteral("2016"));
            const QList<QListWidgetItem*> found = names->findItems(name, Qt::MatchExactly);
            if (found.isEmpty())
                return int(MsgBox::IDCANCEL);
            names->setCurrentItem(found.front());
            dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
            return dialog.result() == QDialog::Accepted ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
        };
        chooseMenuItem(window, UniversalDbUI::CUDMDlg::CmdSelectActive);
        host->modal = nullptr;
    }

    // The Tools menu's item of the command.
    QAction* toolsItem() const
    {
        for (QAction* top : mainMenu->actions()) {
            if (!top->menu())
                continue;
            for (QAction* item : top->menu()->actions())
                if (item->data().toInt() == ManagerCommand)
                    return item;
        }
        return nullptr;
    }

    // The window the Tools menu's item opens, the item brought up to date first.
    UniversalDbUI::CUDMDlg* openManager()
    {
        QAction* item = toolsItem();
        if (!item)
            return nullptr;
        frame->UpdateCommandUI();
        if (!item->isEnabled())
            return nullptr;
        item->trigger();
        return frame->GetProductDatabaseManager();
    }
};

// With the product databases of the folder loaded.
class MainFrameProductDatabaseManager : public MainFrameNoProductDatabase
{
protected:
    void SetUp() override
    {
        MainFrameNoProductDatabase::SetUp();
        setLibrariesLoaded(true, false);
    }
};

// A new user's start: the folder of the product databases is there and empty, so start-up
// loaded nothing. The manager opens all the same, says so and makes the first database.
TEST_F(MainFrameNoProductDatabase, TheManagerOpensWithoutADatabaseAndMakesTheFirstOne)
{
    const QString folder = QDir(libraries.path()).filePath(QStringLiteral("udm"));
    ASSERT_TRUE(QDir().mkpath(folder));
    host->SetUserUDMFolder(folder);
    ASSERT_EQ(host->LoadUDMLibraries(15, nullptr, 0), 0);

    UniversalDbUI::CUDMDlg* window = openManager();
    ASSERT_NE(window, nullptr) << "the Tools menu's item is enabled";
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(window->GetNoDatabaseText()->isVisible());
    EXPECT_EQ(window->GetNoDatabaseText()->text(),
              QStringLiteral("There is no product database in the folder %1 yet. Create one with File > New..., or "
                             "with the button here.")
                  .arg(QDir::toNativeSeparators(folder)));
    QPushButton* action = window->GetNoDatabaseAction();
    ASSERT_TRUE(action->isVisible());
    EXPECT_EQ(action->text(), "New database...");

    ScriptedFileChooser chooser;
    const QString created = QDir(folder).filePath(QStringLiteral("first.db"));
    chooser.answers = {created};
    host->boxAnswers = {MsgBox::IDYES};
    host->taskAnswers.push_back({MsgBox::IDOK, MsgBox::FirstTaskOptionId});
    action->click();

    ASSERT_NE(host->GetUDMActiveDb(), nullptr);
    EXPECT_EQ(host->GetUDMActiveDb()->GetFileName(), created);
    EXPECT_EQ(window->windowTitle(), "Universal Database Manager: " + created);
    EXPECT_FALSE(window->GetNoDatabaseText()->isVisible()) << "a database is open";
    EXPECT_EQ(host->AreUDMLibrariesLoaded(), 1) << "the program's product database lists take it";
}

// Without a folder for the product databases the window says so and opens the folders dialog,
// where the user sets one; the window then works on that folder.
TEST_F(MainFrameNoProductDatabase, WithoutAFolderTheManagerAsksForItFirst)
{
    host->SetUserUDMFolder(QString());
    UniversalDbUI::CUDMDlg* window = openManager();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetNoDatabaseText()->text(),
              "No product database is open, and no product database folder is set. Set the folder of the product "
              "databases first; a new database is then made there.");
    EXPECT_EQ(window->GetNoDatabaseAction()->text(), "Set folders...");
    window->OnInitMenuPopup(window->GetMenu()->actions().at(0)->menu());
    for (QAction* item : window->GetMenu()->actions().at(0)->menu()->actions()) {
        if (CModelessWithMenu::ItemId(item) == UniversalDbUI::CUDMDlg::CmdFileNew) {
            EXPECT_FALSE(item->isEnabled()) << "no folder to make it in";
        }
    }

    const QString folder = QDir(libraries.path()).filePath(QStringLiteral("chosen"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(UniversalDb::CProductDatabase::Create(QDir(folder).filePath(QStringLiteral("kept.db"))));
    bool asked = false;
    ModalDialogScript script;
    script.then<RiskAssessmentUI::CUserPathManagerDlg>([&](RiskAssessmentUI::CUserPathManagerDlg& dialog) {
        asked = true;
        // The user's other folders are there, as the log-on makes them.
        for (const QLineEdit* other : dialog.findChildren<QLineEdit*>())
            if (!other->text().isEmpty())
                QDir().mkpath(other->text());
        DialogControl::control<QLineEdit>(dialog, RiskAssessmentUI::CUserPathManagerDlg::IDC_UDM)->setText(folder);
        // Going on without a folder for the component libraries.
        host->boxAnswers = {MsgBox::IDYES};
        DialogControl::control<QPushButton>(dialog, RiskAssessmentUI::CUserPathManagerDlg::IDC_OK)->click();
        // The dialog has handed the folders to the application; this fixture's users database
        // has no row for the user to store them in, so the dialog stays open and is closed.
        if (dialog.isVisible())
            dialog.reject();
    });
    window->GetNoDatabaseAction()->click();

    EXPECT_TRUE(asked);
    EXPECT_EQ(host->GetUserUDMFolder(), folder);
    EXPECT_EQ(host->GetUDMLibraryManager().GetCount(), 1) << "the folder's database is open";
    EXPECT_EQ(host->AreUDMLibrariesLoaded(), 1);
    EXPECT_FALSE(window->GetNoDatabaseText()->isVisible());
}

TEST_F(MainFrameProductDatabaseManager, OneWindowOpensFromTheToolsMenuAndIsForgottenWhenClosed)
{
    QAction* item = toolsItem();
    ASSERT_NE(item, nullptr);
    frame->UpdateCommandUI();
    ASSERT_TRUE(item->isEnabled());
    EXPECT_EQ(frame->GetProductDatabaseManager(), nullptr);

    item->trigger();
    const QPointer<UniversalDbUI::CUDMDlg> first = frame->GetProductDatabaseManager();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->parentWidget(), frame.get());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Universal Database Manager: Not Connected"));

    first->hide();
    item->trigger();
    EXPECT_EQ(frame->GetProductDatabaseManager(), first.data()) << "the same window is shown again";
    EXPECT_TRUE(first->isVisible());

    first->reject();
    EXPECT_EQ(frame->GetProductDatabaseManager(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    host->window = frame.get();
    host->ShowUDMProductDatabase();
    EXPECT_NE(frame->GetProductDatabaseManager(), nullptr) << "the application's entry opens it too";
    EXPECT_NE(frame->GetProductDatabaseManager(), first.data());
    host->window = nullptr;
}

// The road through the manager's own menus and tool bar: a new database, two products typed in,
// filtered by a query, copied into the other database and exported.
TEST_F(MainFrameProductDatabaseManager, ProductsMadeInANewDatabaseArePastedIntoAnotherAndExported)
{
    insert(QStringLiteral("MATRIX_ELEMENTS"), {{14, 114, 0, 1, 0, 0, QStringLiteral("Contactor"), QStringLiteral("K")}});
    host->LoadReferenceCaches();
    const QString folder = host->GetUserUDMFolder();
    ScriptedFileChooser chooser;

    toolsItem()->trigger();
    UniversalDbUI::CUDMDlg* window = frame->GetProductDatabaseManager();
    ASSERT_NE(window, nullptr);
    const QString created = QDir(folder).filePath(QStringLiteral("new.db"));
    chooser.answers = {created};
    // Open it, and leave it empty.
    host->boxAnswers = {MsgBox::IDYES};
    host->taskAnswers.push_back({MsgBox::IDOK, MsgBox::FirstTaskOptionId});
    chooseMenuItem(*window, UniversalDbUI::CUDMDlg::CmdFileNew);
    ASSERT_NE(host->GetUDMActiveDb(), nullptr);
    EXPECT_EQ(host->GetUDMActiveDb()->GetFileName(), created);
    EXPECT_EQ(window->windowTitle(), "Universal Database Manager: " + created);

    auto* page = qobject_cast<UniversalDbUI::CUDMProductsDlgTab*>(window->GetTabs().GetProductsTab());
    ASSERT_NE(page, nullptr);
    UniversalDbUI::CUDMGrid* grid = page->GetGrid();
    page->OnIdleUpdateCmdUI();
    QAction* newProduct = page->GetToolBarAction(UniversalDbUI::CUDMProductsDlgTab::CmdNewProduct);
    ASSERT_TRUE(newProduct->isEnabled());
    newProduct->trigger();
    newProduct->trigger();
    ASSERT_EQ(grid->GetNonFixedRowCount(), 2) << host->prompts().size();
    const auto endEdit = [grid](int row, int columnId, const QString& text, quint32 data, int code) {
        EndCellEditor(*grid, row, grid->GetColumnIndex(columnId), text, code, data);
    };
    using CustomUICtrls::TableNotify::EndInPlaceEdit;
    using CustomUICtrls::TableNotify::EndInPlaceTree;
    endEdit(1, UniversalDbUI::CUDMGrid::colImageAndReference, QStringLiteral("K-100"), 0, EndInPlaceEdit);
    endEdit(2, UniversalDbUI::CUDMGrid::colImageAndReference, QStringLiteral("K-200"), 0, EndInPlaceEdit);
    for (const int row : {1, 2})
        endEdit(row, UniversalDbUI::CUDMGrid::colType, QStringLiteral("Contactor"), 14, EndInPlaceTree);
    UniversalDb::CProductDatabase* first = host->GetUDMActiveDb();
    const qint64 list = first->AddAccessoryList(QStringLiteral("Mounting"), 14, true);
    UniversalDb::CAccessoryReg bracket;
    bracket.SetReference(QStringLiteral("Bracket"));
    ASSERT_TRUE(first->AddAccessoryListEntry(list, first->AddAccessory(bracket, true), 2, true));
    first->GetDatabase().execDML(QStringLiteral("UPDATE PRODUCTS SET IdOfAccList = %1").arg(list));

    // A query keeps both contactors.
    using Builder = UniversalDbUI::CUDMQueryBuilderDlg;
    {
        NextModalDialog<Builder> query([](Builder& builder) {
            DialogControl::control<QPlainTextEdit>(builder, Builder::IDC_QUERY)
                ->setPlainText(QStringLiteral("[ElementType] = 14 AND [Reference] LIKE 'K-%'"));
            DialogControl::control<QPushButton>(builder, Builder::IDC_OK)->click();
        });
        page->GetToolBarAction(UniversalDbUI::CUDMProductsDlgTab::CmdQueryBuilder)->trigger();
    }
    ASSERT_TRUE(page->IsQueryActive());
    ASSERT_EQ(grid->GetNonFixedRowCount(), 2);

    grid->SelectAllRows(false);
    host->boxes.clear();
    EXPECT_TRUE(page->OnGridContextCommand(grid->GetContextMenu(), CustomUICtrls::CTableCtrl::cmdEditCopy, 0, 1));

    // Select ACTIVE DB: the other database of the folder.
    host->boxAnswers = {MsgBox::IDYES};
    selectActiveDatabase(*window, QStringLiteral("products.db"));
    UniversalDb::CProductDatabase* second = host->GetUDMActiveDb();
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(QFileInfo(second->GetFileName()).fileName(), "products.db");
    EXPECT_TRUE(page->OnGridContextCommand(grid->GetContextMenu(), CustomUICtrls::CTableCtrl::cmdEditPaste, 0, 1));

    const QString csv = QDir(folder).filePath(QStringLiteral("products.csv"));
    chooser.answers = {csv};
    host->boxAnswers = {MsgBox::IDYES};
    page->GetToolBarAction(UniversalDbUI::CUDMProductsDlgTab::CmdExportCSV)->trigger();

    CppSQLite3Query rows = second->GetDatabase().execQuery(
        QStringLiteral("SELECT p.Reference, p.ElementType, l.NameOfList, "
                       "(SELECT COUNT(*) FROM ACCLISTS_CONTENTS c WHERE c.IdOfAccList = p.IdOfAccList) "
                       "FROM PRODUCTS p JOIN ACCESSORIES_LISTS l ON l.IdOfAccList = p.IdOfAccList ORDER BY p.Reference"));
    QStringList stored;
    while (!rows.eof()) {
        stored << QStringLiteral("%1 %2 %3 %4").arg(rows.getStringField(0)).arg(rows.getIntField(1))
                      .arg(rows.getStringField(2)).arg(rows.getIntField(3));
        rows.nextRow();
    }
    EXPECT_EQ(stored, (QStringList{"K-100 14 Mounting 1", "K-200 14 Mounting 1"}));
    QFile written(csv);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
    // Type, reference, maker, description, data, PL source, accessories, tests, certificate.
    EXPECT_EQ(lines.mid(1), (QStringList{R"csv("14";"K-100";"";"";"";"<Not defined>";"( 2 )";"<Not defined>";"";)csv",
                                         R"csv("14";"K-200";"";"";"";"<Not defined>";"( 2 )";"<Not defined>";"";)csv"}));
    EXPECT_EQ(host->prompts().back(), "File exported successfully");
}

// The road through the accessories, the lists and the products pages: a family and two of its
// accessories, a list of them with a quantity changed, a product given that list; all of it is
// read back from the file after the database was closed and the libraries loaded again.
TEST_F(MainFrameProductDatabaseManager, AccessoriesListedAndGivenToAProductAreThereAfterReopening)
{
    using UniversalDbUI::CUDMAccesoriesTabDlg;
    using UniversalDbUI::CUDMAccessoryGrid;
    using UniversalDbUI::CUDMAccessoryListGrid;
    using UniversalDbUI::CUDMAccessoryListsTabDlg;
    using UniversalDbUI::CUDMEditAccessoryListDlg;
    using UniversalDbUI::CUDMFamiliesDlg;
    // Nothing was refused or failed up to there.
    const auto checkpoint = [this](const char* where) {
        EXPECT_EQ(host->prompts(), std::vector<QString>{}) << where;
        host->boxes.clear();
    };
    const auto pagesOf = [](UniversalDbUI::CUDMDlg& window) {
        return std::make_tuple(qobject_cast<UniversalDbUI::CUDMProductsDlgTab*>(window.GetTabs().GetProductsTab()),
                               qobject_cast<CUDMAccesoriesTabDlg*>(window.GetTabs().GetAccessoriesTab()),
                               qobject_cast<CUDMAccessoryListsTabDlg*>(window.GetTabs().GetAccessoryListsTab()));
    };
    toolsItem()->trigger();
    UniversalDbUI::CUDMDlg* window = frame->GetProductDatabaseManager();
    ASSERT_NE(window, nullptr);
    selectActiveDatabase(*window, QStringLiteral("products.db"));
    ASSERT_NE(host->GetUDMActiveDb(), nullptr);
    const QString file = host->GetUDMActiveDb()->GetFileName();
    auto [products, accessories, lists] = pagesOf(*window);
    ASSERT_TRUE(products && accessories && lists);
    checkpoint("opened");

    // The accessories page: a family, chosen as the filter, which the new accessories take.
    chooseMenuItem(*window, UniversalDbUI::CUDMDlg::CmdViewAccessories);
    {
        NextModalDialog<CUDMFamiliesDlg> families([](CUDMFamiliesDlg& dialog) {
            DialogControl::control<QPushButton>(dialog, CUDMFamiliesDlg::IDC_ADD)->click();
            DialogControl::control<QPushButton>(dialog, CUDMFamiliesDlg::IDC_OK)->click();
        });
        clickToolBar(*accessories, CUDMAccesoriesTabDlg::CmdFamilies);
    }
    CUDMAccessoryGrid* accessoryGrid = accessories->GetGrid();
    ASSERT_EQ(accessoryGrid->GetFamilyName(129), "Family 129");
    checkpoint("family");
    {
        PopupMenuAnswer family([](const QAction& action) { return action.text() == "Family 129"; });
        CustomUICtrls::NMHEADER header;
        header.iItem = accessoryGrid->GetColumnIndex(CUDMAccessoryGrid::colFamily);
        header.iButton = 1;
        header.item.mask = CustomUICtrls::HDITEM::HDI_LPARAM;
        header.item.lParam = accessoryGrid->GetCell(0, unsigned(header.iItem));
        accessories->OnTableHeaderClick(header);
    }
    ASSERT_EQ(accessories->GetFamilyFilter(), 129);
    const int reference = accessoryGrid->GetColumnIndex(CUDMAccessoryGrid::colImageAndReference);
    for (const char* typed : {"BR-1", "BR-2"}) {
        clickToolBar(*accessories, CUDMAccesoriesTabDlg::CmdNewAccessory);
        EndCellEditor(*accessoryGrid, accessoryGrid->GetRowCount() - 1, reference, QString::fromLatin1(typed));
    }
    ASSERT_EQ(accessoryGrid->GetNonFixedRowCount(), 2);
    checkpoint("accessories");
    clickToolBar(*accessories, CUDMAccesoriesTabDlg::CmdSelectAll);
    {
        NextModalDialog<CustomUICtrls::CInputDlg> name([](CustomUICtrls::CInputDlg& dialog) {
            dialog.findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("Brackets"));
            dialog.accept();
        });
        clickToolBar(*accessories, CUDMAccesoriesTabDlg::CmdNewListFromSelection);
    }

    checkpoint("new list");
    // The lists page shows the new list; the second bracket is needed four times.
    chooseMenuItem(*window, UniversalDbUI::CUDMDlg::CmdViewAccessoryLists);
    ASSERT_NE(lists->GetCurrentList(), nullptr);
    const qint64 listId = lists->GetCurrentList()->GetListId();
    EXPECT_EQ(lists->GetListChooser()->currentText(), "Brackets");
    CUDMAccessoryListGrid* listGrid = lists->GetGrid();
    ASSERT_EQ(listGrid->GetNonFixedRowCount(), 2);
    const int secondRow = int(listGrid->FindRowByAccessoryId(accessoryGrid->GetRowId(2)));
    ASSERT_GT(secondRow, 0);
    EndCellEditor(*listGrid, secondRow, listGrid->GetColumnIndex(CUDMAccessoryListGrid::colQuantity), QStringLiteral("4"));

    checkpoint("lists page");
    // The products page: a new product takes the list in the list editor.
    chooseMenuItem(*window, UniversalDbUI::CUDMDlg::CmdViewProducts);
    UniversalDbUI::CUDMGrid* productGrid = products->GetGrid();
    clickToolBar(*products, UniversalDbUI::CUDMProductsDlgTab::CmdNewProduct);
    ASSERT_EQ(productGrid->GetNonFixedRowCount(), 1);
    EndCellEditor(*productGrid, 1, productGrid->GetColumnIndex(UniversalDbUI::CUDMGrid::colImageAndReference),
                QStringLiteral("K-100"));
    const int accessoriesColumn = productGrid->GetColumnIndex(UniversalDbUI::CUDMGrid::colAccessories);
    auto* button = dynamic_cast<CustomUICtrls::button_cell_data*>(productGrid->GetCell(1, unsigned(accessoriesColumn)));
    ASSERT_NE(button, nullptr);
    checkpoint("new product");
    QString editorShowed;
    {
        ModalDialogScript script;
        script.then<CUDMEditAccessoryListDlg>([&editorShowed](CUDMEditAccessoryListDlg& editor) {
            DialogControl::control<QAbstractButton>(editor, CUDMEditAccessoryListDlg::IDC_USEEXISTING)->click();
            auto* existing = DialogControl::control<QComboBox>(editor, CUDMEditAccessoryListDlg::IDC_EXISTINGLISTS);
            const int index = existing->findText(QStringLiteral("Brackets"));
            ASSERT_GE(index, 0);
            existing->setCurrentIndex(index);
            emit existing->activated(index);
            for (const UniversalDb::CAccessoryEntry& entry : editor.GetNewList())
                editorShowed += QStringLiteral("%1 x%2 ").arg(entry.GetAccessory().GetReference()).arg(entry.GetQuantity());
            DialogControl::control<QPushButton>(editor, CUDMEditAccessoryListDlg::IDC_OK)->click();
        });
        const CustomUICtrls::CellPos place{1, accessoriesColumn};
        button->OnClick(0, productGrid->GetCellRect(place.row, place.col), place, QPoint(4, 4), productGrid);
    }
    EXPECT_EQ(editorShowed, "BR-1 x1 BR-2 x4 ") << "the editor reads the list as the lists page left it";
    EXPECT_EQ(productGrid->GetCell(1, unsigned(accessoriesColumn))->GetText(), "( 5 )");

    checkpoint("product given the list");
    // Disconnected, the window closed, the program's databases closed and loaded again.
    chooseMenuItem(*window, UniversalDbUI::CUDMDlg::CmdDisconnect);
    ASSERT_EQ(host->GetUDMActiveDb(), nullptr);
    window->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    host->UnLoadUDMLibraries();
    ASSERT_EQ(host->LoadUDMLibraries(15, nullptr, 0), 1);
    toolsItem()->trigger();
    window = frame->GetProductDatabaseManager();
    ASSERT_NE(window, nullptr);
    selectActiveDatabase(*window, QStringLiteral("products.db"));
    ASSERT_NE(host->GetUDMActiveDb(), nullptr);
    EXPECT_EQ(host->GetUDMActiveDb()->GetFileName(), file);
    std::tie(products, accessories, lists) = pagesOf(*window);
    ASSERT_TRUE(products && accessories && lists);

    chooseMenuItem(*window, UniversalDbUI::CUDMDlg::CmdViewAccessories);
    EXPECT_EQ(accessories->GetGrid()->GetFamilyName(129), "Family 129");
    QStringList shownAccessories;
    for (const UniversalDb::CAccessoryReg& accessory : accessories->GetAccessories())
        shownAccessories << QStringLiteral("%1 %2").arg(accessory.GetReference()).arg(accessory.GetFamilyId());
    EXPECT_EQ(shownAccessories, (QStringList{"BR-1 129", "BR-2 129"}));

    chooseMenuItem(*window, UniversalDbUI::CUDMDlg::CmdViewAccessoryLists);
    EXPECT_EQ(lists->GetListChooser()->currentText(), "Brackets");
    QStringList listed;
    for (const UniversalDb::CAccessoryEntry& entry : lists->GetEntries())
        listed << QStringLiteral("%1 x%2").arg(entry.GetAccessory().GetReference()).arg(entry.GetQuantity());
    EXPECT_EQ(listed, (QStringList{"BR-1 x1", "BR-2 x4"}));

    chooseMenuItem(*window, UniversalDbUI::CUDMDlg::CmdViewProducts);
    productGrid = products->GetGrid();
    ASSERT_EQ(productGrid->GetNonFixedRowCount(), 1);
    EXPECT_EQ(productGrid->GetProductOfRow(1)->GetReference(), "K-100");
    EXPECT_EQ(productGrid->GetProductOfRow(1)->GetAccListId(), listId);
    EXPECT_EQ(productGrid->GetCell(1, unsigned(accessoriesColumn))->GetText(), "( 5 )");
    EXPECT_EQ(host->GetUDMActiveDb()->GetAccessoryListName(listId), "Brackets");
    EXPECT_EQ(host->prompts(), std::vector<QString>{}) << "nothing was refused or failed";
}

} // namespace
