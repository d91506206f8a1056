#include "DialogControl.h"
#include "UdmManagerFixture.h"
#include "controls/CColorStaticST.h"
#include "controls/CComboBoxImg.h"
#include "platform/ColorRef.h"
#include "productdb/CUsedReferences.h"
#include "productdb/manager/CUDMGrid.h"
#include "productdb/manager/CUDMProductBrowserDlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using DialogControl::control;
using UniversalDbUI::CUDMProductBrowserDlg;

namespace {

using Browser = CUDMProductBrowserDlg;

TEST(UdmBrowserCondition, BindsTheSearchTextAndAppendsTheFilter)
{
    const struct
    {
        elementDbTypes type;
        const char* text;
        int mode;
        const char* filter;
        const char* condition;
        QVariantList values;
    } cases[] = {
        {-1, "", Browser::StartsWith, "", "WHERE [ElementType] >= ?", {0}},
        {5, "", Browser::Contains, "", "WHERE [ElementType] = ?", {5}},
        {5, "12", Browser::StartsWith, "", "WHERE [ElementType] = ? AND [Reference] LIKE ? ESCAPE '\\'", {5, "12%"}},
        {-1, "12", Browser::Contains, "", "WHERE [ElementType] >= ? AND [Reference] LIKE ? ESCAPE '\\'", {0, "%12%"}},
        {1, "50%_o'k\\", Browser::Contains, "", "WHERE [ElementType] = ? AND [Reference] LIKE ? ESCAPE '\\'",
         {1, "%50\\%\\_o'k\\\\%"}},
        {1, "", Browser::StartsWith, " AND [PLSource] = 1", "WHERE [ElementType] = ? AND [PLSource] = 1", {1}},
    };
    for (const auto& condition : cases) {
        SCOPED_TRACE(condition.condition);
        const Browser::ProductQuery query =
            Browser::BuildCondition(condition.type, QString::fromUtf8(condition.text), condition.mode,
                                    QString::fromLatin1(condition.filter));
        EXPECT_EQ(query.condition, condition.condition);
        EXPECT_EQ(query.values, condition.values);
    }
}

class UdmBrowser : public UdmManagerFixture
{
protected:
    void TearDown() override
    {
        UniversalDb::CUsedReferences::Products().Clear();
        // The search mode is the run's: every test starts where the program starts.
        if (Browser::GetSearchOption() != Browser::StartsWith) {
            Browser reset(&libManager(), 1, nullptr);
            reset.OnInitDialog();
            control<QRadioButton>(reset, Browser::IDC_STARTSWITH)->click();
        }
        UdmManagerFixture::TearDown();
    }

    std::unique_ptr<Browser> open(elementDbTypes type, const QString& filter = {})
    {
        auto browser = std::make_unique<Browser>(&libManager(), type, nullptr);
        browser->SetFilter(filter);
        browser->OnInitDialog();
        return browser;
    }

    static QStringList listed(const Browser& browser)
    {
        QStringList references;
        for (int row = 1; row < browser.GetGrid()->GetRowCount(); ++row)
            references << browser.GetGrid()->GetProductOfRow(row)->GetReference();
        return references;
    }

    static void search(Browser& browser, const QString& text)
    {
        control<QComboBox>(browser, Browser::IDC_REFERENCE)->setEditText(text);
        control<QPushButton>(browser, Browser::IDC_SEARCH)->click();
    }

    static QString statusText(Browser& browser)
    {
        return control<CustomUICtrls::CColorStaticST>(browser, Browser::IDC_STATUS)->text();
    }
    static quint32 statusColor(Browser& browser)
    {
        return control<CustomUICtrls::CColorStaticST>(browser, Browser::IDC_STATUS)->GetBkColor();
    }
};

TEST_F(UdmBrowser, ListsTheTypesProductsStartingWithOrContainingTheText)
{
    for (const char* reference : {"x12y", "120", "B", "A12"})
        addProduct(1, QString::fromLatin1(reference));
    addProduct(2, QStringLiteral("12 other type"));
    const auto browser = open(1);
    EXPECT_EQ(listed(*browser), QStringList({"120", "A12", "B", "x12y"}));
    EXPECT_EQ(statusText(*browser), "There are 4 elements of type 'Switch' on the selected database");

    control<QRadioButton>(*browser, Browser::IDC_CONTAINS)->click();
    EXPECT_EQ(listed(*browser), QStringList({"120", "A12", "B", "x12y"})) << "no text: the same rows";
    search(*browser, QStringLiteral("12"));
    EXPECT_EQ(listed(*browser), QStringList({"120", "A12", "x12y"}));
    EXPECT_EQ(statusText(*browser),
              "There are 3 elements of type 'Switch' on the selected database with Reference similar to '12'");
    control<QRadioButton>(*browser, Browser::IDC_STARTSWITH)->click();
    EXPECT_EQ(listed(*browser), QStringList({"120"}));
}

TEST_F(UdmBrowser, WithoutAKnownTypeEveryTypeIsListed)
{
    addProduct(2, QStringLiteral("K"));
    addProduct(1, QStringLiteral("S"));
    addProduct(-1, QStringLiteral("U"));
    for (const elementDbTypes type : {-1, 33}) {
        const auto browser = open(type);
        EXPECT_EQ(control<CustomUICtrls::CComboBoxImg>(*browser, Browser::IDC_TYPES)->currentIndex(), -1);
        EXPECT_EQ(listed(*browser), QStringList({"K", "S"})) << type;
        browser->GetGrid()->SelectRow(1, false);
        browser->OnOk();
        EXPECT_EQ(browser->GetSelectedElementType(), -1);
    }
}

TEST_F(UdmBrowser, MatchesWildcardsAndQuotesLiterally)
{
    for (const char* reference : {"50%", "500", "a_b", "axb", "O'Neil"})
        addProduct(1, QString::fromLatin1(reference));
    const auto browser = open(1);
    control<QRadioButton>(*browser, Browser::IDC_CONTAINS)->click();
    const struct
    {
        const char* text;
        QStringList expected;
    } cases[] = {{"50%", {"50%"}}, {"a_b", {"a_b"}}, {"O'N", {"O'Neil"}}};
    for (const auto& searched : cases) {
        search(*browser, QString::fromLatin1(searched.text));
        EXPECT_EQ(listed(*browser), searched.expected) << searched.text;
    }
}

TEST_F(UdmBrowser, TheCallersFilterNarrowsTheList)
{
    UniversalDb::CProductDataReg withPL(1);
    withPL.SetReference(QStringLiteral("PL"));
    withPL.SetPLSourceData(UniversalDb::PLSourceVDMA, UniversalDb::CPLSourceLink(QStringLiteral("f.xml"), {}, {}, QStringLiteral("d"), 1));
    database->AddProduct(withPL, true);
    addProduct(1, QStringLiteral("Plain"));
    EXPECT_EQ(listed(*open(1, QStringLiteral("[PLSource] = 1"))), QStringList({"PL"}));
    EXPECT_EQ(listed(*open(1, QString())), QStringList({"PL", "Plain"}));
}

TEST_F(UdmBrowser, ATypeWithoutProductsShowsZeroOnRedWithoutAsking)
{
    addProduct(1, QStringLiteral("A"));
    const auto browser = open(2);
    EXPECT_TRUE(listed(*browser).isEmpty());
    EXPECT_EQ(statusText(*browser), "There are 0 elements of type 'Contactor' on the selected database");
    EXPECT_EQ(statusColor(*browser), RGBValue(255, 0, 0));
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_FALSE(browser->GetToolBarAction(Browser::CmdFitRows)->isEnabled());
    EXPECT_TRUE(browser->GetToolBarAction(Browser::CmdFitColumns)->isEnabled());
    EXPECT_EQ(browser->GetToolBarAction(33022), nullptr);

    const auto found = open(1);
    EXPECT_NE(statusColor(*found), RGBValue(255, 0, 0));
    EXPECT_TRUE(found->GetToolBarAction(Browser::CmdFitRows)->isEnabled());
}

TEST_F(UdmBrowser, AsksBeforeFittingTheRowsOfMoreThanAThousandProducts)
{
    addProducts(1, 1000);
    addProducts(2, 1001);
    open(1);
    EXPECT_TRUE(host->boxes.empty());
    host->boxAnswers = {MsgBox::IDNO};
    const auto large = open(2);
    EXPECT_EQ(large->GetGrid()->GetNonFixedRowCount(), 1001);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.startsWith("The number of records on the database is very large"));
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION));
}

TEST_F(UdmBrowser, ASecondBrowserStartsInTheFirstsSearchMode)
{
    {
        const auto first = open(1);
        control<QRadioButton>(*first, Browser::IDC_CONTAINS)->click();
    }
    const auto second = open(1);
    EXPECT_TRUE(control<QRadioButton>(*second, Browser::IDC_CONTAINS)->isChecked());
    EXPECT_EQ(Browser::GetSearchOption(), Browser::Contains);
}

TEST_F(UdmBrowser, TheDatabaseChosenBecomesTheProgramsActiveOne)
{
    addProduct(1, QStringLiteral("First"));
    UniversalDb::CProductDatabase* second = openDatabase(QStringLiteral("second.db"));
    ASSERT_NE(second, nullptr);
    addProduct(1, QStringLiteral("Second"), {}, second);
    ASSERT_TRUE(libManager().SetActiveLibrary(database->GetFileName()));

    const auto browser = open(1);
    auto* databases = control<QComboBox>(*browser, Browser::IDC_DATABASES);
    ASSERT_EQ(databases->count(), 2);
    EXPECT_EQ(databases->currentText(), "products.db");
    EXPECT_EQ(listed(*browser), QStringList({"First"}));
    databases->setCurrentIndex(databases->findText(QStringLiteral("second.db")));
    EXPECT_EQ(host->GetUDMActiveDb(), second);
    EXPECT_EQ(listed(*browser), QStringList({"Second"}));
}

TEST_F(UdmBrowser, OkHandsBackACopyOfTheChosenProduct)
{
    addProduct(1, QStringLiteral("A"), QStringLiteral("Acme"));
    const auto browser = open(1);
    browser->OnOk();
    EXPECT_NE(browser->result(), QDialog::Accepted) << "no row chosen";
    browser->GetGrid()->SelectRow(1, false);
    browser->OnOk();
    EXPECT_EQ(browser->result(), QDialog::Accepted);
    EXPECT_EQ(browser->GetSelectedProduct().GetReference(), "A");
    EXPECT_EQ(browser->GetSelectedProduct().GetManufacturer(), "Acme");
    EXPECT_EQ(browser->GetSelectedDatabase(), "products.db");
    EXPECT_EQ(browser->GetSelectedElementType(), 1);
}

TEST_F(UdmBrowser, SuggestsTheProjectsReferencesAndTheSearchesConfirmed)
{
    UniversalDb::CUsedReferences::Products().Replace({"K2", "", "A1", "K2"});
    addProduct(1, QStringLiteral("A1"));
    {
        const auto browser = open(1);
        auto* box = control<QComboBox>(*browser, Browser::IDC_REFERENCE);
        ASSERT_EQ(box->count(), 2);
        EXPECT_EQ(box->itemText(0), "A1");
        EXPECT_EQ(box->itemText(1), "K2");
        browser->GetGrid()->SelectRow(1, false);
        browser->OnOk();
    }
    const auto later = open(1);
    auto* box = control<QComboBox>(*later, Browser::IDC_REFERENCE);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), "") << "the empty search confirmed";
}

TEST_F(UdmBrowser, OpensEmptyWithoutTheSetOfDatabases)
{
    Browser browser(nullptr, 1, nullptr);
    browser.OnInitDialog();
    EXPECT_EQ(control<QComboBox>(browser, Browser::IDC_DATABASES)->count(), 0);
    EXPECT_EQ(browser.GetGrid()->GetRowCount(), 0);
    browser.OnOk();
    EXPECT_NE(browser.result(), QDialog::Accepted);
}

} // namespace
