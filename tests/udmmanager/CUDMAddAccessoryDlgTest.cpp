#include "DialogControl.h"
#include "UdmManagerFixture.h"
#include "controls/CListCtrlEx.h"
#include "controls/CSpellCheckEdit.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/ProductDbNames.h"
#include "productdb/manager/CUDMAddAccessoryDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using DialogControl::control;
using DialogControl::retype;
using UniversalDbUI::CUDMAddAccessoryDlg;

namespace {

using Dlg = CUDMAddAccessoryDlg;

TEST(UdmAddAccessorySearch, BindsTheTextLiterallyAndFiltersFamilyAndType)
{
    const struct
    {
        qint64 family;
        int field;
        elementDbTypes type;
        const char* text;
        const char* condition;
        QVariantList values;
    } cases[] = {
        {-1, Dlg::SearchReference, -1, "ab", "WHERE [Reference] LIKE ? ESCAPE '\\'", {"%ab%"}},
        {-1, Dlg::SearchReference, 0, "a%b_c'\\", "WHERE [Reference] LIKE ? ESCAPE '\\'", {"%a\\%b\\_c'\\\\%"}},
        {3, Dlg::SearchManufacturer, 7, "O'Neil",
         "WHERE [IdOfFamily] = ? AND [AppliesToElementType] = ? AND [Manufacturer] LIKE ? ESCAPE '\\'",
         {3, 7, "%O'Neil%"}},
        {-1, Dlg::SearchDescription, 5, "x", "WHERE [AppliesToElementType] = ? AND [Description] LIKE ? ESCAPE '\\'",
         {5, "%x%"}},
        {0, Dlg::SearchReference, -1, "", "WHERE [IdOfFamily] = ?", {0}},
        {-1, Dlg::SearchManufacturer, -1, "", "", {}},
    };
    for (const auto& search : cases) {
        SCOPED_TRACE(search.condition);
        const auto query =
            Dlg::BuildSearchQuery(search.family, search.field, search.type, QString::fromUtf8(search.text));
        ASSERT_TRUE(query.has_value());
        EXPECT_EQ(query->condition, search.condition);
        EXPECT_EQ(query->values, search.values);
    }
    EXPECT_FALSE(Dlg::BuildSearchQuery(-1, 3, -1, QStringLiteral("ab")).has_value());
    EXPECT_FALSE(Dlg::BuildSearchQuery(-1, -1, -1, QString()).has_value());
}

class UdmAddAccessory : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        // The other sections the dialog reads, without rows: the English defaults show.
        exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        exec(QStringLiteral("CREATE TABLE [AUDIT_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
    }

    void TearDown() override
    {
        // The mode and the search field are the run's: every test starts where the program starts.
        {
            Dlg reset(database);
            control<QRadioButton>(reset, Dlg::IDC_EXISTINGACCESSORY)->click();
            auto* fields = control<QComboBox>(reset, Dlg::IDC_SEARCHBY);
            fields->setCurrentIndex(fields->findData(int(Dlg::SearchReference)));
        }
        UdmManagerFixture::TearDown();
    }

    qint64 addAccessory(const QString& reference, qint64 family = UniversalDb::FamilyCables, elementDbTypes type = 1,
                        const QString& manufacturer = QStringLiteral("Alpha"))
    {
        UniversalDb::CAccessoryReg accessory(family, type);
        accessory.SetReference(reference);
        accessory.SetManufacturer(manufacturer);
        accessory.SetDescription(QStringLiteral("About ") + reference);
        return database->AddAccessory(accessory, true);
    }

    qint64 accessoryCount()
    {
        CppSQLite3Query rows = UniversalDb::CProductDatabase::QueryAllRecordsOnTable(
            database->GetDatabase(), UniversalDb::ProductDbNames::ACCESSORIES);
        qint64 count = 0;
        UniversalDb::CAccessoryReg accessory;
        while (!rows.isNull() && UniversalDb::CProductDatabase::FillAccessoriesRecord(rows, accessory)) {
            ++count;
            rows.nextRow();
        }
        return count;
    }

    static void choose(QWidget& dialog, int comboId, const QVariant& value)
    {
        auto* combo = control<QComboBox>(dialog, comboId);
        const int index = combo->findData(value);
        ASSERT_GE(index, 0) << "no item " << value.toString().toStdString() << " in " << comboId;
        combo->setCurrentIndex(index);
    }

    static QStringList listed(QWidget& dialog)
    {
        auto* results = control<CustomUICtrls::CListCtrlEx>(dialog, Dlg::IDC_RESULTS);
        QStringList references;
        for (int row = 0; row < results->GetItemCount(); ++row)
            references << results->GetItemText(row, 0);
        return references;
    }

    static void clickOk(QWidget& dialog) { control<QPushButton>(dialog, Dlg::IDC_OK)->click(); }

    // A new accessory described in the dialog; the reference and family the test gives.
    static void describeNew(QWidget& dialog, const QString& reference, qint64 family)
    {
        control<QRadioButton>(dialog, Dlg::IDC_NEWACCESSORY)->click();
        choose(dialog, Dlg::IDC_FAMILY, family);
        retype(dialog, Dlg::IDC_REFERENCE, reference);
    }
};

TEST_F(UdmAddAccessory, FirstOpeningSearchesExistingByReferenceAndANewAccessoryMakesTheNextOpenNew)
{
    {
        Dlg dialog(database);
        EXPECT_EQ(dialog.windowTitle(), "Add Accessory");
        EXPECT_TRUE(control<QRadioButton>(dialog, Dlg::IDC_EXISTINGACCESSORY)->isChecked());
        EXPECT_EQ(control<QComboBox>(dialog, Dlg::IDC_SEARCHBY)->currentText(), "Reference");
        EXPECT_EQ(control<QComboBox>(dialog, Dlg::IDC_FILTERFAMILY)->currentText(), "<All>");
        EXPECT_EQ(control<QComboBox>(dialog, Dlg::IDC_FILTERFAMILY)->count(), 1 + 9);
        for (int id : {Dlg::IDC_SEARCHBY, Dlg::IDC_FILTERFAMILY, Dlg::IDC_SEARCHTEXT, Dlg::IDC_FILTERAPPLIESTO,
                       Dlg::IDC_RESULTS})
            EXPECT_TRUE(control<QWidget>(dialog, id)->isEnabled()) << id;
        for (int id : {Dlg::IDC_FAMILY, Dlg::IDC_REFERENCE, Dlg::IDC_MANUFACTURER, Dlg::IDC_DESCRIPTION,
                       Dlg::IDC_APPLIESTO})
            EXPECT_FALSE(control<QWidget>(dialog, id)->isEnabled()) << id;

        describeNew(dialog, QStringLiteral("CAB-10"), UniversalDb::FamilyCables);
        for (int id : {Dlg::IDC_FAMILY, Dlg::IDC_REFERENCE, Dlg::IDC_DESCRIPTION, Dlg::IDC_APPLIESTO})
            EXPECT_TRUE(control<QWidget>(dialog, id)->isEnabled()) << id;
        EXPECT_FALSE(control<QWidget>(dialog, Dlg::IDC_SEARCHTEXT)->isEnabled());
        EXPECT_TRUE(control<QWidget>(dialog, Dlg::IDC_RESULTS)->isEnabled());
        retype(dialog, Dlg::IDC_MANUFACTURER, QStringLiteral("Beta"));
        control<CustomUICtrls::CSpellCheckEdit>(dialog, Dlg::IDC_DESCRIPTION)->setPlainText(QStringLiteral("Cable"));
        choose(dialog, Dlg::IDC_APPLIESTO, 2);
        clickOk(dialog);

        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(host->boxes.empty());
        const UniversalDb::CAccessoryEntry& entry = dialog.GetEntry();
        EXPECT_EQ(entry.GetWorkDone(), UniversalDb::CAccessoryEntry::Added);
        EXPECT_EQ(entry.GetId(), 0);
        EXPECT_EQ(entry.GetQuantity(), 1);
        EXPECT_EQ(entry.GetAccessory().GetReference(), "CAB-10");
        EXPECT_EQ(entry.GetAccessory().GetManufacturer(), "Beta");
        EXPECT_EQ(entry.GetAccessory().GetDescription(), "Cable");
        EXPECT_EQ(entry.GetAccessory().GetFamilyId(), UniversalDb::FamilyCables);
        EXPECT_EQ(entry.GetAccessory().GetApplyToElementType(), 2);
    }
    EXPECT_EQ(accessoryCount(), 0) << "the dialog itself writes nothing";
    Dlg next(database);
    EXPECT_TRUE(control<QRadioButton>(next, Dlg::IDC_NEWACCESSORY)->isChecked());
    EXPECT_TRUE(control<QWidget>(next, Dlg::IDC_REFERENCE)->isEnabled());
}

TEST_F(UdmAddAccessory, TheAppliesToLabelsTakeTheColumnNameOnlyWhenTheLanguageHasIt)
{
    const int labels[] = {Dlg::IDC_APPLIESTOLABEL, Dlg::IDC_FILTERAPPLIESTOLABEL};
    {
        Dlg dialog(database);
        for (int id : labels)
            EXPECT_EQ(control<QLabel>(dialog, id)->text(), "Applies to:");
        EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_SEARCHBYLABEL)->text(), "Search by:");
    }
    exec(QStringLiteral("INSERT INTO [MOVREK_UI_EN] VALUES ('COL_APPLYTO', 'Used with');"));
    Dlg dialog(database);
    for (int id : labels)
        EXPECT_EQ(control<QLabel>(dialog, id)->text(), "Used with:");
}

TEST_F(UdmAddAccessory, SearchFieldIsKeptForTheNextOpening)
{
    {
        Dlg dialog(database);
        choose(dialog, Dlg::IDC_SEARCHBY, int(Dlg::SearchDescription));
    }
    EXPECT_EQ(Dlg::GetRememberedSearchField(), Dlg::SearchDescription);
    Dlg next(database);
    EXPECT_EQ(control<QComboBox>(next, Dlg::IDC_SEARCHBY)->currentText(), "Manufacturer's Description");
}

TEST_F(UdmAddAccessory, WildcardsTypedAreMatchedLiterally)
{
    for (const char* reference : {"xa%by", "aXb", "a%b", "ab", "a_b", "A%B2"})
        ASSERT_GT(addAccessory(QString::fromLatin1(reference)), 0);
    Dlg dialog(database);
    retype(dialog, Dlg::IDC_SEARCHTEXT, QStringLiteral("a%b"));
    EXPECT_EQ(listed(dialog), QStringList({"xa%by", "a%b", "A%B2"}));
    EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_FOUND)->text(), "Found 3");
    retype(dialog, Dlg::IDC_SEARCHTEXT, QStringLiteral("a_b"));
    EXPECT_EQ(listed(dialog), QStringList({"a_b"}));
    retype(dialog, Dlg::IDC_SEARCHTEXT, QStringLiteral("'"));
    EXPECT_TRUE(listed(dialog).isEmpty());
    EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_FOUND)->text(), "Found 0");
    EXPECT_EQ(accessoryCount(), 6);
}

TEST_F(UdmAddAccessory, ASingleResultIsSelectedAndOkTakesItAsStored)
{
    addAccessory(QStringLiteral("TUBE-4"));
    const qint64 id = addAccessory(QStringLiteral("PLUG-7"), UniversalDb::FamilyElectricConnectors, 2,
                                   QStringLiteral("Gamma"));
    Dlg dialog(database);
    retype(dialog, Dlg::IDC_SEARCHTEXT, QStringLiteral("plug"));
    auto* results = control<CustomUICtrls::CListCtrlEx>(dialog, Dlg::IDC_RESULTS);
    ASSERT_EQ(results->GetItemCount(), 1);
    EXPECT_TRUE(results->IsItemSelected(0));
    EXPECT_EQ(results->GetItemText(0, 1), "Gamma");
    EXPECT_EQ(results->GetItemText(0, 2), "About PLUG-7");
    clickOk(dialog);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(host->boxes.empty());
    const UniversalDb::CAccessoryEntry& entry = dialog.GetEntry();
    EXPECT_EQ(entry.GetId(), id);
    EXPECT_EQ(entry.GetWorkDone(), UniversalDb::CAccessoryEntry::Unchanged);
    EXPECT_EQ(entry.GetQuantity(), 1);
    EXPECT_EQ(entry.GetAccessory(), database->QueryAccessory(id));
    EXPECT_EQ(entry.GetAccessory().GetApplyToElementType(), 2) << "the filter <All> is no element type";
}

TEST_F(UdmAddAccessory, OkInExistingModeWithoutAChosenResultRefuses)
{
    addAccessory(QStringLiteral("TUBE-4"));
    addAccessory(QStringLiteral("TUBE-6"));
    const QString refusal = QStringLiteral("You must select an existing accessory from the list.");
    Dlg dialog(database);
    retype(dialog, Dlg::IDC_SEARCHTEXT, QStringLiteral("nothing like it"));
    clickOk(dialog);
    retype(dialog, Dlg::IDC_SEARCHTEXT, QStringLiteral("TUBE"));
    ASSERT_EQ(listed(dialog).size(), 2);
    EXPECT_FALSE(control<CustomUICtrls::CListCtrlEx>(dialog, Dlg::IDC_RESULTS)->IsItemSelected(0));
    clickOk(dialog);

    ASSERT_EQ(host->boxes.size(), 2u);
    for (const auto& box : host->boxes) {
        EXPECT_EQ(box.prompt, refusal);
        EXPECT_EQ(box.style, MsgBox::MB_ICONEXCLAMATION);
    }
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(UdmAddAccessory, ARecordDeletedAfterTheSearchIsNotTaken)
{
    const qint64 id = addAccessory(QStringLiteral("GONE-1"));
    Dlg dialog(database);
    retype(dialog, Dlg::IDC_SEARCHTEXT, QStringLiteral("GONE"));
    ASSERT_EQ(listed(dialog).size(), 1);
    ASSERT_TRUE(database->DeleteAccessory(id, true));
    clickOk(dialog);
    EXPECT_EQ(host->prompts(), std::vector<QString>{"You must select an existing accessory from the list."});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(UdmAddAccessory, ANewAccessoryNeedsAFamilyOtherThanNoneAndAReference)
{
    const struct
    {
        qint64 family;
        const char* reference;
        const char* refusal;
    } cases[] = {
        {UniversalDb::FamilyNotAssigned, "CAB-1", "You must pick a family from the families list."},
        {UniversalDb::FamilySockets, "", "The Reference could not be empty."},
        {UniversalDb::FamilySockets, "   ", "The Reference could not be empty."},
    };
    for (const auto& attempt : cases) {
        SCOPED_TRACE(attempt.reference);
        host->boxes.clear();
        Dlg dialog(database);
        describeNew(dialog, QString::fromLatin1(attempt.reference), attempt.family);
        clickOk(dialog);
        control<QComboBox>(dialog, Dlg::IDC_FAMILY)->hidePopup();
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_EQ(host->boxes[0].prompt, attempt.refusal);
        EXPECT_EQ(host->boxes[0].style, MsgBox::MB_ICONEXCLAMATION);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(UdmAddAccessory, WithoutADatabaseNoFamilyCanBeChosenAndNothingIsFound)
{
    Dlg dialog(nullptr);
    EXPECT_EQ(control<QComboBox>(dialog, Dlg::IDC_FILTERFAMILY)->count(), 1);
    EXPECT_EQ(control<QComboBox>(dialog, Dlg::IDC_FAMILY)->count(), 0);
    EXPECT_EQ(dialog.OnSearch(), 0);
    control<QRadioButton>(dialog, Dlg::IDC_NEWACCESSORY)->click();
    retype(dialog, Dlg::IDC_REFERENCE, QStringLiteral("CAB-1"));
    clickOk(dialog);
    control<QComboBox>(dialog, Dlg::IDC_FAMILY)->hidePopup();
    EXPECT_EQ(host->prompts(), std::vector<QString>{"You must pick a family from the families list."});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(UdmAddAccessory, AnEmptySearchListsEveryRecordOfTheFamilyAndType)
{
    addAccessory(QStringLiteral("C1-T1"), UniversalDb::FamilyCables, 1);
    addAccessory(QStringLiteral("C1-T1-nomaker"), UniversalDb::FamilyCables, 1, QString());
    addAccessory(QStringLiteral("C1-T2"), UniversalDb::FamilyCables, 2);
    addAccessory(QStringLiteral("C2-T1"), UniversalDb::FamilyElectricConnectors, 1);
    Dlg dialog(database);
    EXPECT_EQ(listed(dialog).size(), 4) << "the opening lists every record";
    EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_FOUND)->text(), "Found 4");
    choose(dialog, Dlg::IDC_SEARCHBY, int(Dlg::SearchManufacturer));
    EXPECT_EQ(listed(dialog).size(), 4) << "<All> families and types";
    choose(dialog, Dlg::IDC_FILTERFAMILY, qint64(UniversalDb::FamilyCables));
    EXPECT_EQ(listed(dialog), QStringList({"C1-T1", "C1-T1-nomaker", "C1-T2"}));
    choose(dialog, Dlg::IDC_FILTERAPPLIESTO, 1);
    EXPECT_EQ(listed(dialog), QStringList({"C1-T1", "C1-T1-nomaker"}));
    EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_FOUND)->text(), "Found 2");
    retype(dialog, Dlg::IDC_SEARCHTEXT, QStringLiteral("alp"));
    EXPECT_EQ(listed(dialog), QStringList({"C1-T1"}));
}

} // namespace
