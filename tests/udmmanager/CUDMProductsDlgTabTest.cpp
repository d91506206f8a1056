#include "DialogControl.h"
#include "NextModalDialog.h"
#include "UdmManagerFixture.h"
#include "app/dbUserData.h"
#include "platform/CppSQLite3DB.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/manager/CUDMGrid.h"
#include "productdb/manager/CUDMProductsDlgTab.h"
#include "productdb/manager/CUDMQueryBuilderDlg.h"
#include "controls/grid/CTableCtrlFindReplaceDialog.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

#include <gtest/gtest.h>

using UniversalDbUI::CUDMGrid;
using UniversalDbUI::CUDMProductsDlgTab;
using Page = CUDMProductsDlgTab;

namespace {

// The statements the connection runs, with their bound values written in.
class StatementLog
{
public:
    explicit StatementLog(CppSQLite3DB& db) : m_db(db.handle())
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementLog::onStatement, this);
    }
    ~StatementLog() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }

    // The product selects run, in order.
    QStringList selects() const { return m_statements.filter(QStringLiteral("SELECT * FROM [PRODUCTS]")); }

private:
    static int onStatement(unsigned, void* context, void* statement, void*)
    {
        char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        static_cast<StatementLog*>(context)->m_statements << QString::fromUtf8(expanded);
        sqlite3_free(expanded);
        return 0;
    }

    sqlite3* m_db;
    QStringList m_statements;
};

class ProductsPage : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        mayEdit(true);
    }

    // An engineer logged on, or a guest who may only look.
    void mayEdit(bool edit)
    {
        dbUserData user;
        user.Usuario = QStringLiteral("tester");
        user.Perfil = edit ? 1 : 2;
        user.PathUDMFolder = udmFolder();
        host->SetLoggedUser(user, true);
    }

    std::unique_ptr<Page> open()
    {
        auto page = std::make_unique<Page>();
        page->OnInitDialog();
        return page;
    }

    static QStringList listed(const Page& page)
    {
        QStringList references;
        for (int row = 1; row < page.GetGrid()->GetRowCount(); ++row)
            references << page.GetGrid()->GetProductOfRow(row)->GetReference();
        references.sort();
        return references;
    }

    // Types 5 and 6 from two makers.
    void addSample()
    {
        addProduct(5, QStringLiteral("A5"), QStringLiteral("Acme"));
        addProduct(5, QStringLiteral("O5"), QStringLiteral("O'Neil"));
        addProduct(6, QStringLiteral("A6"), QStringLiteral("Acme"));
        addProduct(6, QStringLiteral("O6"), QStringLiteral("O'Neil"));
    }
};

TEST_F(ProductsPage, WithoutFilterOrQueryEveryProductIsSelected)
{
    addSample();
    auto page = open();
    StatementLog log(database->GetDatabase());
    EXPECT_EQ(page->Refresh(0), 4);
    EXPECT_EQ(log.selects(), QStringList{"SELECT * FROM [PRODUCTS] ;"});
    EXPECT_EQ(page->GetStatusLine()->text(), "Total records: 4");
}

TEST_F(ProductsPage, TheQueryStandsInParenthesesBeforeTheFilters)
{
    addSample();
    auto page = open();
    const struct
    {
        const char* query;
        bool active;
        elementDbTypes type;
        const char* manufacturer;
        const char* statement;
        QStringList rows;
    } cases[] = {
        {"[Manufacturer] = 'Acme' OR [Reference] = 'O6'", true, 5,
         "", "SELECT * FROM [PRODUCTS] WHERE ([Manufacturer] = 'Acme' OR [Reference] = 'O6') AND [ElementType] = 5;",
         {"A5"}},
        {"[Manufacturer] = 'Acme' OR [Reference] = 'O6'", true, -1, "",
         "SELECT * FROM [PRODUCTS] WHERE ([Manufacturer] = 'Acme' OR [Reference] = 'O6');", {"A5", "A6", "O6"}},
        // A deactivated query keeps its text and takes no part.
        {"[Manufacturer] = 'Acme'", false, 6, "", "SELECT * FROM [PRODUCTS] WHERE [ElementType] = 6;", {"A6", "O6"}},
        // The maker is bound: a quote in it is only a quote.
        {"", false, -1, "O'Neil", "SELECT * FROM [PRODUCTS] WHERE [Manufacturer] = 'O''Neil';", {"O5", "O6"}},
        {"", false, 5, "O'Neil", "SELECT * FROM [PRODUCTS] WHERE [ElementType] = 5 AND [Manufacturer] = 'O''Neil';",
         {"O5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        page->SetQuery(QString::fromUtf8(c.query), c.active);
        page->SetFilters(c.type, -1, QString::fromUtf8(c.manufacturer));
        StatementLog log(database->GetDatabase());
        page->Refresh(0);
        EXPECT_EQ(log.selects(), QStringList{c.statement});
        // The query builder starts from the clause with its values written as literals.
        const QString statement = QString::fromUtf8(c.statement);
        const qsizetype where = statement.indexOf(QStringLiteral("WHERE "));
        EXPECT_EQ(Page::ClauseAsText(page->GetCurrentClause()), statement.mid(where + 6).chopped(1));
        EXPECT_EQ(listed(*page), c.rows);
        EXPECT_EQ(page->GetQueryText(), c.query);
    }
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(ProductsPage, ResetClearsTheQueryAndTheFiltersAndTheToggleBringsTheQueryBack)
{
    addSample();
    auto page = open();
    page->SetQuery(QStringLiteral("[Manufacturer] = 'Acme'"), true);
    page->SetFilters(5, -1, {});
    EXPECT_EQ(page->Refresh(0), 1);
    page->OnToolBarCommand(Page::CmdToggleQuery);
    EXPECT_FALSE(page->IsQueryActive());
    EXPECT_EQ(listed(*page), (QStringList{"A5", "O5"}));
    page->OnToolBarCommand(Page::CmdToggleQuery);
    EXPECT_TRUE(page->IsQueryActive());
    EXPECT_TRUE(page->IsCommandChecked(Page::CmdToggleQuery));
    EXPECT_EQ(listed(*page), QStringList{"A5"});

    EXPECT_EQ(page->Refresh(1), 4);
    EXPECT_TRUE(page->GetQueryText().isEmpty());
    EXPECT_EQ(page->GetElementTypeFilter(), -1);
    EXPECT_TRUE(page->GetCurrentClause().text.isEmpty());
}

TEST_F(ProductsPage, TheRowsOfTheGivenIdsComeSelected)
{
    addSample();
    const qint64 chosen = addProduct(7, QStringLiteral("Z7"));
    auto page = open();
    const std::set<qint64> ids{chosen};
    page->Refresh(0, &ids);
    ASSERT_EQ(page->GetGrid()->GetSelectedRowsCount(), 1u);
    EXPECT_EQ(page->GetGrid()->GetProductIdOfRow(int(page->GetGrid()->GetSelectedRows(false).front())), chosen);
}

TEST_F(ProductsPage, TheQueryBuildersConditionBecomesTheActiveQuery)
{
    addSample();
    auto page = open();
    page->SetFilters(-1, -1, QStringLiteral("O'Neil"));
    page->Refresh(0);
    using Builder = UniversalDbUI::CUDMQueryBuilderDlg;
    {
        NextModalDialog<Builder> answer([](Builder& builder) {
            auto* edit = DialogControl::control<QPlainTextEdit>(builder, Builder::IDC_QUERY);
            edit->setPlainText(QStringLiteral("[ElementType] = 6"));
            DialogControl::control<QPushButton>(builder, Builder::IDC_OK)->click();
        });
        page->OnToolBarCommand(Page::CmdQueryBuilder);
    }
    EXPECT_TRUE(page->IsQueryActive());
    EXPECT_EQ(page->GetQueryText(), "[ElementType] = 6");
    EXPECT_EQ(listed(*page), QStringList{"O6"});
}

TEST_F(ProductsPage, TheCommandsFollowTheDatabaseTheRightsAndTheRows)
{
    auto page = open();
    const int commands[] = {Page::CmdNewProduct, Page::CmdDeleteSelected, Page::CmdExportCSV, Page::CmdQueryBuilder,
                            Page::CmdSelectAll, Page::CmdUnselectAll, Page::CmdValidations};
    const auto states = [&] {
        std::vector<bool> enabled;
        for (const int command : commands)
            enabled.push_back(page->IsCommandEnabled(command));
        return enabled;
    };
    // Open and editable, no rows.
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false, true, false, false, true}));
    addProduct(5, QStringLiteral("A5"));
    page->Refresh(0);
    page->GetGrid()->SelectRow(1, false);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true, true, true, true}));
    mayEdit(false);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true, true, true, true, true}));
    mayEdit(true);
    libManager().ClearActiveLibrary();
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true, false, true, true, true}));
}

TEST_F(ProductsPage, TheProgressOfLongOperationsDrivesTheBar)
{
    auto page = open();
    page->OnProgress(40);
    EXPECT_EQ(page->GetProgressBar()->value(), 40);
    page->OnProgress(0);
    EXPECT_EQ(page->GetProgressBar()->value(), 0);
}

} // namespace

namespace {

TEST_F(ProductsPage, OneSearchDialogAtATimeStartingFromTheColumnsLastText)
{
    exec(QStringLiteral("INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES ('LABEL_SEARCHON', 'Search on')"));
    addSample();
    auto page = open();
    page->GetGrid()->SetReferenceSearchText(QStringLiteral("O"));
    ASSERT_TRUE(page->SearchOnColumn(CUDMGrid::colImageAndReference));
    QPointer<CustomUICtrls::CTableCtrlFindReplaceDialog> dialog = page->GetFindDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Search on 'Image And Reference'");
    EXPECT_EQ(dialog->GetFindString(), "O");
    EXPECT_FALSE(page->SearchOnColumn(CUDMGrid::colDescription));
    EXPECT_FALSE(page->SearchOnColumn(9));
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page->GetFindDialog(), nullptr);
    EXPECT_TRUE(page->SearchOnColumn(CUDMGrid::colDescription));
}

} // namespace
