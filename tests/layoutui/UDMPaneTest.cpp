#include "AppServicesFixture.h"
#include "controls/CComboBoxImg.h"
#include "controls/dragdrop/COleDataSourceEx.h"
#include "layoutui/CUDMPane.h"
#include "productdb/CProductDatabase.h"
#include "productdb/CUsedReferences.h"
#include "productdb/manager/CUDMProductListCtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using PropertyPanels::CUDMPane;
using UniversalDb::CProductDataReg;

namespace {

// The fixture's language database names the element types 1 "Switch" and 2 "Contactor".
constexpr elementDbTypes SwitchType = 1;
constexpr elementDbTypes ContactorType = 2;

TEST(UDMPaneQuery, ConditionsAndValuesPerOption)
{
    struct Case
    {
        elementDbTypes type;
        int field;
        const char* text;
        int mode;
        int pl;
        const char* condition;
        QVariantList values;
    };
    const Case cases[] = {
        {-1, CUDMPane::FieldReference, "", CUDMPane::Contains, CUDMPane::AnyPLSource, "WHERE [ElementType] >= ?", {0}},
        {3, CUDMPane::FieldReference, "ABC", CUDMPane::Contains, CUDMPane::AnyPLSource,
         "WHERE [ElementType] = ? AND [Reference] LIKE ? ESCAPE '\\'", {3, QStringLiteral("%ABC%")}},
        {3, CUDMPane::FieldReference, "ABC", CUDMPane::StartsWith, CUDMPane::HasPLSource,
         "WHERE [ElementType] = ? AND [Reference] LIKE ? ESCAPE '\\' AND [PLSource] <> 0", {3, QStringLiteral("ABC%")}},
        {-1, CUDMPane::FieldDescription, "door", CUDMPane::Contains, CUDMPane::MissingPLSource,
         "WHERE [ElementType] >= ? AND [Description] LIKE ? ESCAPE '\\' AND [PLSource] = 0",
         {0, QStringLiteral("%door%")}},
        {5, CUDMPane::FieldDescription, "", CUDMPane::StartsWith, CUDMPane::HasPLSource,
         "WHERE [ElementType] = ? AND [PLSource] <> 0", {5}},
        {5, CUDMPane::NoField, "ABC", CUDMPane::Contains, CUDMPane::AnyPLSource, "WHERE [ElementType] = ?", {5}},
        {5, CUDMPane::FieldReference, "50%_o'k\\", CUDMPane::StartsWith, CUDMPane::AnyPLSource,
         "WHERE [ElementType] = ? AND [Reference] LIKE ? ESCAPE '\\'", {5, QStringLiteral("50\\%\\_o'k\\\\%")}},
    };
    for (const Case& c : cases) {
        const CUDMPane::ProductQuery query =
            CUDMPane::BuildProductQuery(c.type, c.field, QString::fromUtf8(c.text), c.mode, c.pl);
        EXPECT_EQ(query.condition, QLatin1String(c.condition)) << c.text;
        EXPECT_EQ(query.values, c.values) << c.text;
    }
}

class UDMPane : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        folder = QDir(dir.path()).filePath(QStringLiteral("udm"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(QStringLiteral("products.db"));
        ASSERT_TRUE(UniversalDb::CProductDatabase::Create(file));
        ASSERT_TRUE(database.Open(file));
        // One transaction: each of its own would wait for the disk.
        database.BeginTransaction();
        add(SwitchType, "O'Brien_1", "Door switch", UniversalDb::PLSourceNone);
        add(SwitchType, "O'BrienX1", "Door switch, other", UniversalDb::PLSourceVDMA);
        add(SwitchType, "SW-50", "50% duty", UniversalDb::PLSourceNone);
        add(SwitchType, "SW-500", "500 duty", UniversalDb::PLSourceESD);
        add(ContactorType, "K-1", "Contactor", UniversalDb::PLSourceNone);
        database.CommitTransaction();
        host->SetUserUDMFolder(folder);
    }
    void TearDown() override
    {
        pane.reset();
        host->UnLoadUDMLibraries();
        database.Close();
    }

    void add(elementDbTypes type, const char* reference, const char* description, UniversalDb::PLSourceFrom source)
    {
        CProductDataReg product(type, QStringLiteral("ACME"));
        product.SetReference(QString::fromUtf8(reference));
        product.SetDescription(QString::fromUtf8(description));
        product.SetPLSource(source);
        ASSERT_GT(database.AddProduct(product, false), 0) << reference;
    }
    void open(bool loaded = true)
    {
        if (loaded) {
            ASSERT_EQ(host->LoadUDMLibraries(0, nullptr, 0), 1);
        }
        pane = std::make_unique<CUDMPane>();
        pane->Create();
    }
    template <class Control>
    Control* control(int id)
    {
        auto* found = pane->findChild<Control*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    void choose(int id, int index)
    {
        auto* box = control<QComboBox>(id);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    void chooseData(int id, int data) { choose(id, control<QComboBox>(id)->findData(data)); }
    // The references the list shows, in its order.
    QStringList found() const
    {
        QStringList references;
        const UniversalDbUI::CUDMProductListCtrl* list = pane->GetProductList();
        for (int row = 0; row < list->GetProductCount(); ++row)
            references << list->GetProductOfRow(row)->GetReference();
        return references;
    }
    void search(const QString& text)
    {
        QComboBox* reference = pane->GetReferenceBox();
        reference->setEditText(text);
        QTest::keyClick(reference->lineEdit(), Qt::Key_Return);
    }

    QString folder;
    UniversalDb::CProductDatabase database;
    std::unique_ptr<CUDMPane> pane;
};

TEST_F(UDMPane, OpensOnTheFirstDatabaseAndItsFirstElementType)
{
    open();
    EXPECT_EQ(control<QComboBox>(2022)->currentText(), QStringLiteral("products.db"));
    auto* types = control<CustomUICtrls::CComboBoxImg>(2025);
    ASSERT_EQ(types->count(), 3) << "the any-type entry and the two types with products";
    EXPECT_EQ(types->GetItemData(0), -1);
    EXPECT_EQ(types->itemText(0), QStringLiteral("<Any>"));
    EXPECT_EQ(pane->GetSelectedType(), ContactorType) << "the first type by name, not the any-type entry";
    EXPECT_EQ(found(), QStringList({QStringLiteral("K-1")}));
    EXPECT_EQ(control<QLabel>(1823)->text(), QStringLiteral("Count: 1"));
    EXPECT_EQ(pane->GetPLOption(), CUDMPane::AnyPLSource);
    EXPECT_EQ(pane->GetSelectedField(), CUDMPane::FieldReference);
    EXPECT_EQ(pane->GetSearchMode(), CUDMPane::Contains);
    for (int id : {2022, 2025, 2034, 1559, 1560, 1009})
        EXPECT_TRUE(control<QWidget>(id)->isEnabled()) << id;
}

// The first database is made in the manager while the pane is hidden behind another tab: shown
// again, the pane lists it without a click on its refresh button.
TEST_F(UDMPane, ADatabaseLoadedWhileThePaneWasHiddenIsListedWhenItShows)
{
    open(false);
    pane->show();
    EXPECT_EQ(control<QComboBox>(2022)->count(), 0);
    pane->hide();
    ASSERT_EQ(host->LoadUDMLibraries(0, nullptr, 0), 1);
    pane->show();
    EXPECT_EQ(control<QComboBox>(2022)->currentText(), QStringLiteral("products.db"));
    EXPECT_EQ(found(), QStringList({QStringLiteral("K-1")}));
    // The same databases keep the user's choice of type.
    choose(2025, 0);
    pane->hide();
    pane->show();
    EXPECT_EQ(found().size(), 5);
}

TEST_F(UDMPane, TheAnyTypeEntryListsEveryProductByReference)
{
    open();
    choose(2025, 0);
    // SQLite orders by code: X before _.
    EXPECT_EQ(found(), QStringList({"K-1", "O'BrienX1", "O'Brien_1", "SW-50", "SW-500"}));
    auto* progress = control<QProgressBar>(1302);
    EXPECT_EQ(progress->value(), 100) << "the list's load ends in the pane's progress bar";
    search(QStringLiteral("no such product"));
    EXPECT_TRUE(found().isEmpty());
    EXPECT_EQ(progress->value(), 100);
}

TEST_F(UDMPane, TextWithQuotesAndWildcardsFindsWhatItLiterallySays)
{
    open();
    choose(2025, 0);
    search(QStringLiteral("O'Brien_1"));
    EXPECT_EQ(found(), QStringList({QStringLiteral("O'Brien_1")}));
    EXPECT_EQ(pane->GetReferenceBox()->lineEdit()->selectedText(), QStringLiteral("O'Brien_1"));
    pane->SelectField(CUDMPane::FieldDescription);
    search(QStringLiteral("50%"));
    EXPECT_EQ(found(), QStringList({QStringLiteral("SW-50")}));
    EXPECT_TRUE(database.IsOpened());
    EXPECT_EQ(database.GetCountOfProducts(), 5) << "the text changed nothing stored";
}

TEST_F(UDMPane, StartsWithAndContainsSearchTheChosenField)
{
    open();
    choose(2025, 0);
    search(QStringLiteral("500"));
    EXPECT_EQ(found(), QStringList({QStringLiteral("SW-500")}));
    control<QRadioButton>(1559)->click();
    EXPECT_TRUE(found().isEmpty()) << "no reference starts with 500";
    chooseData(1970, CUDMPane::FieldDescription);
    EXPECT_EQ(found(), QStringList({QStringLiteral("SW-500")}));
    search(QString());
    EXPECT_EQ(found().size(), 5) << "an empty text searches nothing";
}

TEST_F(UDMPane, PLDataFilter)
{
    open();
    choose(2025, 0);
    chooseData(2034, CUDMPane::MissingPLSource);
    EXPECT_EQ(found(), QStringList({"K-1", "O'Brien_1", "SW-50"}));
    chooseData(2034, CUDMPane::HasPLSource);
    EXPECT_EQ(found(), QStringList({"O'BrienX1", "SW-500"}));
}

TEST_F(UDMPane, ClickingTheChosenSearchModeDoesNotSearchAgain)
{
    open();
    choose(2025, 0);
    add(ContactorType, "K-2", "Contactor", UniversalDb::PLSourceNone);
    control<QRadioButton>(1560)->click();
    EXPECT_EQ(found().size(), 5);
    control<QRadioButton>(1559)->click();
    EXPECT_EQ(found().size(), 6);
}

TEST_F(UDMPane, WithoutProductDatabasesTheBoxesStayEmptyAndClosed)
{
    open(false);
    EXPECT_EQ(control<QComboBox>(2022)->count(), 0);
    auto* types = control<CustomUICtrls::CComboBoxImg>(2025);
    ASSERT_EQ(types->count(), 1);
    EXPECT_EQ(types->currentIndex(), -1);
    EXPECT_EQ(pane->GetSelectedType(), -1);
    EXPECT_TRUE(found().isEmpty());
    for (int id : {2022, 2025, 2034, 1559, 1560, 1009})
        EXPECT_FALSE(control<QWidget>(id)->isEnabled()) << id;
}

TEST_F(UDMPane, ADraggedRowCarriesItsProductRecordAlsoOnTheClipboard)
{
    open();
    choose(2025, 0);
    const std::unique_ptr<COleDataSourceEx> data = pane->GetProductList()->CreateDragData(2);
    ASSERT_NE(data, nullptr);
    const QString format = QString::fromLatin1(CMovrekAppServices::UDMProductMimeType);
    EXPECT_EQ(data->formats().value(0), format);
    CProductDataReg dragged;
    ASSERT_TRUE(CMovrekAppServices::ReadUDMProduct(data.get(), dragged));
    EXPECT_EQ(dragged.GetReference(), QStringLiteral("O'Brien_1"));
    EXPECT_EQ(dragged.GetElementType(), SwitchType);
    CProductDataReg copied;
    ASSERT_TRUE(CMovrekAppServices::ReadUDMProduct(QApplication::clipboard()->mimeData(), copied));
    EXPECT_EQ(copied.GetReference(), QStringLiteral("O'Brien_1"));
    EXPECT_EQ(pane->GetProductList()->CreateDragData(5), nullptr);
}

TEST_F(UDMPane, TheReferenceBoxOffersTheProjectsReferences)
{
    open();
    UniversalDb::CUsedReferences::Products().Replace({QStringLiteral("SW-50"), QStringLiteral("K-1")});
    EXPECT_EQ(CUDMPane::PopulateUsedProductRefs(), 2);
    EXPECT_EQ(pane->GetReferenceBox()->itemText(0), QStringLiteral("K-1"));
    UniversalDb::CUsedReferences::Products().Clear();
}

} // namespace
