// The accessory picker: the accessories listed for an element type, the search on a field, the
// database chosen, the accessories handed back, and the program's way to it from a layout element.
#include "DialogControl.h"
#include "NextModalDialog.h"
#include "UdmManagerFixture.h"
#include "controls/CColorStaticST.h"
#include "controls/CComboBoxImg.h"
#include "layoutui/IAccessorySources.h"
#include "platform/ColorRef.h"
#include "productdb/CUsedReferences.h"
#include "productdb/manager/CUDMAccessoryBrowserDlg.h"
#include "productdb/manager/CUDMAccessoryGrid.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using DialogControl::control;
using UniversalDbUI::CUDMAccessoryBrowserDlg;

namespace {

using Picker = CUDMAccessoryBrowserDlg;

TEST(UdmAccessoryPickerCondition, BindsTheTypeAndTheSearchText)
{
    const QString either = QStringLiteral("WHERE ([AppliesToElementType] = ? OR [AppliesToElementType] = ?)");
    const QString like = QStringLiteral(" AND [Reference] LIKE ? ESCAPE '\\'");
    const struct
    {
        elementDbTypes type;
        const char* field;
        const char* text;
        int mode;
        QString condition;
        QVariantList values;
    } cases[] = {
        {5, "Description", "", Picker::Contains, either, {5, -1}},
        {-1, "Description", "", Picker::StartsWith, QStringLiteral("WHERE [AppliesToElementType] >= ?"), {-1}},
        {5, "Reference", "abc", Picker::Contains, either + like, {5, -1, "%abc%"}},
        {5, "Reference", "abc", Picker::StartsWith, either + like, {5, -1, "abc%"}},
        {5, "Reference", "5%_o'k\\", Picker::StartsWith, either + like, {5, -1, "5\\%\\_o'k\\\\%"}},
        {5, "Manufacturer", "M", Picker::StartsWith, either + QStringLiteral(" AND [Manufacturer] LIKE ? ESCAPE '\\'"),
         {5, -1, "M%"}},
        {5, "Id] = 1 OR [Id", "x", Picker::StartsWith, either, {5, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Picker::AccessoryQuery query = Picker::BuildCondition(c.type, QString::fromLatin1(c.field),
                                                                   QString::fromLatin1(c.text), c.mode);
        EXPECT_EQ(query.condition, c.condition);
        EXPECT_EQ(query.values, c.values);
    }
}

class UdmAccessoryPicker : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        knowOnlyElementTypes({1, 5, 7});
    }

    void TearDown() override
    {
        UniversalDb::CUsedReferences::Accessories().Clear();
        // The search option is the run's: every test starts where the program starts.
        if (Picker::GetSearchOption() != Picker::StartsWith) {
            Picker reset(&libManager(), 1, nullptr, Picker::singleRow);
            reset.OnInitDialog();
            control<QRadioButton>(reset, Picker::IDC_STARTSWITH)->click();
        }
        UdmManagerFixture::TearDown();
    }

    qint64 addAccessory(elementDbTypes type, const QString& reference, const QString& description,
                        UniversalDb::CProductDatabase* target = nullptr)
    {
        UniversalDb::CAccessoryReg accessory(0, type);
        accessory.SetReference(reference);
        accessory.SetDescription(description);
        return (target ? target : database)->AddAccessory(accessory, true);
    }

    std::unique_ptr<Picker> open(elementDbTypes type, Picker::browseMode mode = Picker::multipleRows)
    {
        auto picker = std::make_unique<Picker>(&libManager(), type, nullptr, mode);
        picker->OnInitDialog();
        return picker;
    }

    static QStringList listed(const Picker& picker)
    {
        QStringList references;
        for (int row = 1; row < picker.GetGrid()->GetRowCount(); ++row)
            references << picker.GetGrid()->GetRowRecord(row)->GetReference();
        return references;
    }

    static void searchReference(Picker& picker, const QString& text)
    {
        auto* fields = control<QComboBox>(picker, Picker::IDC_FIELDS);
        fields->setCurrentIndex(fields->findText(QStringLiteral("Reference")));
        control<QComboBox>(picker, Picker::IDC_SEARCHTEXT)->setEditText(text);
        control<QPushButton>(picker, Picker::IDC_SEARCH)->click();
    }

    static CustomUICtrls::CColorStaticST* status(Picker& picker)
    {
        return control<CustomUICtrls::CColorStaticST>(picker, Picker::IDC_STATUS);
    }
};

TEST_F(UdmAccessoryPicker, ListsTheTypesAndEveryTypesAccessoriesByDescription)
{
    addAccessory(5, QStringLiteral("R-b"), QStringLiteral("b"));
    addAccessory(-1, QStringLiteral("R-a"), QStringLiteral("a"));
    addAccessory(7, QStringLiteral("R-7"), QStringLiteral("c"));
    addAccessory(5, QStringLiteral("R-d"), QStringLiteral("d"));
    const auto picker = open(5);
    auto* fields = control<QComboBox>(*picker, Picker::IDC_FIELDS);
    ASSERT_EQ(fields->count(), 3);
    EXPECT_EQ(fields->currentText(), "Description");
    EXPECT_EQ(fields->itemText(1), "Manufacturer");
    EXPECT_EQ(fields->itemText(2), "Reference");
    EXPECT_EQ(listed(*picker), QStringList({"R-a", "R-b", "R-d"}));
    EXPECT_EQ(status(*picker)->text(), "There are 3 elements of type 'Type 5' on the selected database");
    EXPECT_NE(status(*picker)->GetBkColor(), RGBValue(255, 0, 0));

    auto* types = control<CustomUICtrls::CComboBoxImg>(*picker, Picker::IDC_TYPES);
    types->setCurrentIndex(types->findText(QStringLiteral("Type 7")));
    EXPECT_EQ(listed(*picker), QStringList({"R-a", "R-7"}));
    EXPECT_EQ(status(*picker)->text(), "There are 2 elements of type 'Type 5' on the selected database")
        << "the type the picker was opened for";
}

TEST_F(UdmAccessoryPicker, SearchesTheReferenceAndSearchesAgainOnlyWhenTheOptionChanges)
{
    for (const char* reference : {"abc-1", "x-abc", "abd"})
        addAccessory(5, QString::fromLatin1(reference), QString::fromLatin1(reference));
    const auto picker = open(5);
    searchReference(*picker, QStringLiteral("abc"));
    EXPECT_EQ(listed(*picker), QStringList({"abc-1"}));
    EXPECT_EQ(status(*picker)->text(),
              "There are 1 elements of type 'Type 5' on the selected database with Reference similar to 'abc'");

    control<QRadioButton>(*picker, Picker::IDC_CONTAINS)->click();
    EXPECT_EQ(listed(*picker), QStringList({"abc-1", "x-abc"}));
    EXPECT_EQ(Picker::GetSearchOption(), Picker::Contains);

    addAccessory(5, QStringLiteral("y-abc"), QStringLiteral("y"));
    control<QRadioButton>(*picker, Picker::IDC_CONTAINS)->click();
    EXPECT_EQ(listed(*picker), QStringList({"abc-1", "x-abc"})) << "the selected option does not search";
    control<QPushButton>(*picker, Picker::IDC_SEARCH)->click();
    EXPECT_EQ(listed(*picker), QStringList({"abc-1", "x-abc", "y-abc"}));
    control<QRadioButton>(*picker, Picker::IDC_STARTSWITH)->click();
    EXPECT_EQ(listed(*picker), QStringList({"abc-1"}));
}

TEST_F(UdmAccessoryPicker, MatchesWildcardsAndQuotesLiterally)
{
    for (const char* reference : {"50%", "500", "a_b", "axb", "O'Neil"})
        addAccessory(5, QString::fromLatin1(reference), QString::fromLatin1(reference));
    const auto picker = open(5);
    control<QRadioButton>(*picker, Picker::IDC_CONTAINS)->click();
    const struct
    {
        const char* text;
        QStringList expected;
    } cases[] = {{"50%", {"50%"}}, {"a_b", {"a_b"}}, {"O'N", {"O'Neil"}}, {"%", {"50%"}}};
    for (const auto& searched : cases) {
        searchReference(*picker, QString::fromLatin1(searched.text));
        EXPECT_EQ(listed(*picker), searched.expected) << searched.text;
    }
}

TEST_F(UdmAccessoryPicker, TheDatabaseChosenStaysActiveAfterCancel)
{
    addAccessory(5, QStringLiteral("First"), QStringLiteral("f"));
    UniversalDb::CProductDatabase* second = openDatabase(QStringLiteral("second.db"));
    ASSERT_NE(second, nullptr);
    addAccessory(5, QStringLiteral("Second"), QStringLiteral("s"), second);
    ASSERT_TRUE(libManager().SetActiveLibrary(database->GetFileName()));

    const auto picker = open(5);
    auto* databases = control<QComboBox>(*picker, Picker::IDC_DATABASES);
    ASSERT_EQ(databases->count(), 2);
    EXPECT_EQ(databases->currentText(), "products.db");
    EXPECT_EQ(listed(*picker), QStringList({"First"}));
    databases->setCurrentIndex(databases->findText(QStringLiteral("second.db")));
    EXPECT_EQ(listed(*picker), QStringList({"Second"}));
    control<QPushButton>(*picker, Picker::IDC_CANCEL)->click();
    EXPECT_EQ(picker->result(), QDialog::Rejected);
    EXPECT_EQ(host->GetUDMActiveDb(), second);
    EXPECT_TRUE(picker->GetSelectedAccessories().empty());
    EXPECT_EQ(picker->GetSelectedElementType(), 5);
}

TEST_F(UdmAccessoryPicker, OkHandsBackTheSelectedRowsInRowOrderAndSuggestsTheSearchNextTime)
{
    for (const char* reference : {"A-1", "A-2", "A-3", "A-4"})
        addAccessory(5, QString::fromLatin1(reference), QString::fromLatin1(reference));
    {
        const auto picker = open(5);
        control<QPushButton>(*picker, Picker::IDC_OK)->click();
        EXPECT_NE(picker->result(), QDialog::Accepted) << "nothing chosen";
        searchReference(*picker, QStringLiteral("A-"));
        for (const quint32 row : {4u, 1u, 3u})
            picker->GetGrid()->AddRowToMultipleSelectionSet(row);
        control<QPushButton>(*picker, Picker::IDC_OK)->click();
        EXPECT_EQ(picker->result(), QDialog::Accepted);
        QStringList references;
        for (const UniversalDb::CAccessoryReg& accessory : picker->GetSelectedAccessories())
            references << accessory.GetReference();
        EXPECT_EQ(references, QStringList({"A-1", "A-3", "A-4"}));
        EXPECT_EQ(picker->GetSelectedDatabase(), "products.db");
        EXPECT_EQ(picker->GetSelectedElementType(), 5);
    }
    const auto later = open(5);
    auto* box = control<QComboBox>(*later, Picker::IDC_SEARCHTEXT);
    EXPECT_NE(box->findText(QStringLiteral("A-")), -1);
}

TEST_F(UdmAccessoryPicker, NothingListedShowsZeroOnRedAndOffersOnlyWhatTheModeUses)
{
    addAccessory(7, QStringLiteral("Other"), QStringLiteral("o"));
    const auto empty = open(5, Picker::singleRow);
    EXPECT_TRUE(listed(*empty).isEmpty());
    EXPECT_EQ(status(*empty)->text(), "There are 0 elements of type 'Type 5' on the selected database");
    EXPECT_EQ(status(*empty)->GetBkColor(), RGBValue(255, 0, 0));
    EXPECT_FALSE(empty->GetToolBarAction(Picker::CmdFitRows)->isEnabled());
    EXPECT_TRUE(empty->GetToolBarAction(Picker::CmdFitColumns)->isEnabled());
    EXPECT_EQ(empty->GetToolBarAction(Picker::CmdSelectAll), nullptr);
    EXPECT_EQ(empty->GetToolBarAction(33022), nullptr);

    const auto several = open(7);
    EXPECT_TRUE(several->GetToolBarAction(Picker::CmdFitRows)->isEnabled());
    ASSERT_NE(several->GetToolBarAction(Picker::CmdSelectAll), nullptr);
    several->GetToolBarAction(Picker::CmdSelectAll)->trigger();
    EXPECT_EQ(several->GetGrid()->GetSelectedIds().size(), 1u);
}

TEST_F(UdmAccessoryPicker, OpensEmptyWithoutTheSetOfDatabases)
{
    addAccessory(5, QStringLiteral("A"), QStringLiteral("a"));
    Picker picker(nullptr, 5, nullptr, Picker::multipleRows);
    picker.OnInitDialog();
    EXPECT_EQ(control<QComboBox>(picker, Picker::IDC_DATABASES)->count(), 0);
    EXPECT_EQ(picker.GetGrid()->GetRowCount(), 0);
    picker.OnOk();
    EXPECT_NE(picker.result(), QDialog::Accepted);
}

TEST_F(UdmAccessoryPicker, TheProgramHandsTheAccessoriesPickedToTheLayout)
{
    addAccessory(5, QStringLiteral("P-1"), QStringLiteral("first"));
    addAccessory(-1, QStringLiteral("P-2"), QStringLiteral("second"));
    addAccessory(7, QStringLiteral("P-7"), QStringLiteral("other"));
    std::list<LayoutMatrixSpace::CProductGenericData> chosen;
    {
        NextModalDialog<Picker> pick([](Picker& shown) {
            ASSERT_EQ(listed(shown), QStringList({"P-1", "P-2"}));
            shown.GetGrid()->SelectAllRows(false);
            control<QPushButton>(shown, Picker::IDC_OK)->click();
        });
        EXPECT_TRUE(LayoutMatrixUI::IAccessorySources::Current().BrowseDatabaseAccessories(nullptr, 5, chosen));
    }
    QStringList references;
    for (const LayoutMatrixSpace::CProductGenericData& accessory : chosen)
        references << accessory.GetReference() + QLatin1Char('/') + accessory.GetDescription();
    EXPECT_EQ(references, QStringList({"P-1/first", "P-2/second"}));

    NextModalDialog<Picker> cancel([](Picker& shown) { shown.reject(); });
    std::list<LayoutMatrixSpace::CProductGenericData> none;
    EXPECT_FALSE(LayoutMatrixUI::IAccessorySources::Current().BrowseDatabaseAccessories(nullptr, 5, none));
    EXPECT_TRUE(none.empty());
}

} // namespace
