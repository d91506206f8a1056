// The product database manager window from the main frame's Tools menu.
#include "MainFrameFixture.h"
#include "DialogControl.h"
#include "NextModalDialog.h"
#include "ScriptedFileChooser.h"
#include "controls/grid/base_cell_table.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CAccessoryReg.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/CUDMDlg.h"
#include "productdb/manager/CUDMGrid.h"
#include "productdb/manager/CUDMProductsDlgTab.h"
#include "productdb/manager/CUDMQueryBuilderDlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

constexpr int ManagerCommand = 32795;

class MainFrameProductDatabaseManager : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        makeFrameWithMainMenu();
        setLibrariesLoaded(true, false);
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
};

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
    for (const char* section : {"RODEDEZAV_UI", "REPORT_MSG"})
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS [%1_EN] (CtrlID TEXT, Descripcion TEXT)").arg(QLatin1String(section)));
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
        CustomUICtrls::base_cell_table* cell = grid->GetCell(unsigned(row), unsigned(grid->GetColumnIndex(columnId)));
        cell->SetEditing(1);
        CustomUICtrls::NMTABLEEDIT end;
        end.hdr.code = code;
        end.row = row;
        end.col = grid->GetColumnIndex(columnId);
        end.text = text;
        end.data = data;
        end.endKey = Qt::Key_Return;
        end.cell = cell;
        grid->OnInPlaceEditNotify(end);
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
    host->modal = [](QDialog& dialog) {
        auto* names = dialog.findChild<QListWidget*>(QStringLiteral("2016"));
        const QList<QListWidgetItem*> found = names->findItems(QStringLiteral("products.db"), Qt::MatchExactly);
        if (found.isEmpty())
            return int(MsgBox::IDCANCEL);
        names->setCurrentItem(found.front());
        dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
        return dialog.result() == QDialog::Accepted ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
    };
    host->boxAnswers = {MsgBox::IDYES};
    chooseMenuItem(*window, UniversalDbUI::CUDMDlg::CmdSelectActive);
    host->modal = nullptr;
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

} // namespace
