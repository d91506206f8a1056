// The ODBC import dialog on SQLite sources: its destination fields and defaults, the type classes
// of the columns it offers, the rows it reads and the choices it keeps for the run.
#include "OdbcImportFixture.h"

#include "platform/MessageBoxStyles.h"
#include "productdb/CFamilyReg.h"
#include "productdb/ProductDbNames.h"

#include <QLabel>
#include <QSignalBlocker>

#include <gtest/gtest.h>

using DialogControl::control;

namespace {

class OdbcImportDialog : public OdbcImportFixture
{
protected:
    std::vector<CppSQLLite3FieldInfo> productFields()
    {
        using namespace UniversalDb::ProductDbNames;
        return database->GetFieldsInfo({Reference, Manufacturer, Description, ElementType, ImagePathOrURL,
                                        DocumentationURL, CertificateURL},
                                       PRODUCTS);
    }
    std::vector<CppSQLLite3FieldInfo> accessoryFields()
    {
        using namespace UniversalDb::ProductDbNames;
        return database->GetFieldsInfo({Reference, Manufacturer, Description, IdOfFamily, AppliesToElementType,
                                        DocumentationURL, ImagePathOrURL},
                                       ACCESSORIES);
    }
    static CppSQLLite3FieldInfo field(const char* name, const char* type)
    {
        CppSQLLite3FieldInfo info;
        info.columnName = QString::fromLatin1(name);
        info.typeName = QString::fromLatin1(type);
        return info;
    }
    static QStringList offered(Dlg& dialog, int editorId)
    {
        QStringList names;
        auto* editor = control<QComboBox>(dialog, editorId);
        for (int item = 0; item < editor->count(); ++item)
            names << editor->itemText(item);
        return names;
    }
    // The dialog shown modally, the action done on it while it is open; its result.
    static int run(Dlg& dialog, std::function<void(Dlg&)> action)
    {
        NextModalDialog<Dlg> answer(std::move(action));
        return dialog.DoModal();
    }

    QString itemsSource()
    {
        return source("CREATE TABLE Items (Ref TEXT, Maker VARCHAR, Count INTEGER, Price REAL, Stamp DATETIME, "
                      "Raw BLOB);"
                      "INSERT INTO Items VALUES ('A-1', 'Acme', 3, 1.5, NULL, NULL);");
    }
};

TEST_F(OdbcImportDialog, ProductFieldsShowTheElementTypeBoxAndAccessoryFieldsTheFamiliesOnlyWhenThereAreSome)
{
    Dlg products(productFields());
    run(products, [](Dlg& dialog) {
        EXPECT_EQ(dialog.GetAssignmentList()->GetItemCount(), 7);
        EXPECT_EQ(dialog.GetAssignmentList()->GetItemText(0, 0), "CertificateURL");
        EXPECT_EQ(dialog.GetAssignmentList()->GetItemText(6, 0), "Reference");
        EXPECT_EQ(dialog.GetAssignmentList()->GetItemText(6, 1), "<>");
        auto* types = control<QComboBox>(dialog, Dlg::IDC_ELEMENTTYPE);
        EXPECT_TRUE(types->isVisible());
        EXPECT_EQ(types->currentIndex(), 0);
        EXPECT_EQ(types->currentText(), "<>");
        EXPECT_GT(types->count(), 1);
        EXPECT_FALSE(control<QComboBox>(dialog, Dlg::IDC_FAMILY)->isVisible());
        EXPECT_FALSE(control<QLabel>(dialog, Dlg::IDC_FAMILYLABEL)->isVisible());
        dialog.reject();
    });

    for (const bool withFamilies : {false, true}) {
        SCOPED_TRACE(withFamilies);
        Dlg accessories(accessoryFields());
        if (withFamilies) {
            UniversalDb::CFamilyReg family;
            family.SetId(129);
            family.SetName(QStringLiteral("Brackets"));
            accessories.SetFamilies({family});
        }
        run(accessories, [withFamilies](Dlg& dialog) {
            EXPECT_FALSE(control<QComboBox>(dialog, Dlg::IDC_ELEMENTTYPE)->isVisible());
            EXPECT_FALSE(control<QLabel>(dialog, Dlg::IDC_ELEMENTTYPELABEL)->isVisible());
            auto* families = control<QComboBox>(dialog, Dlg::IDC_FAMILY);
            EXPECT_EQ(families->isVisible(), withFamilies);
            EXPECT_EQ(families->isEnabled(), withFamilies);
            if (withFamilies) {
                EXPECT_EQ(families->currentText(), "Brackets");
            }
            dialog.reject();
        });
        EXPECT_EQ(accessories.GetDefaultFamily(), 0);
    }
}

TEST_F(OdbcImportDialog, TypeClassesCompareTheTypeNamesExactly)
{
    const struct
    {
        const char* name;
        Dlg::TypeClass typeClass;
    } cases[] = {
        {"TEXT", Dlg::TextClass},       {"VARCHAR", Dlg::TextClass},   {"MEDIUMTEXT", Dlg::TextClass},
        {"TINYTEXT", Dlg::TextClass},   {"CHAR", Dlg::TextClass},      {"INTEGER", Dlg::IntegerClass},
        {"NUMBER", Dlg::IntegerClass},  {"BYTE", Dlg::IntegerClass},   {"SHORT", Dlg::IntegerClass},
        {"INT", Dlg::IntegerClass},     {"LONG", Dlg::IntegerClass},   {"CURRENCY", Dlg::RealClass},
        {"DECIMAL", Dlg::RealClass},    {"REAL", Dlg::RealClass},      {"DATE", Dlg::RealClass},
        {"TIME", Dlg::RealClass},       {"FLOAT", Dlg::RealClass},     {"DOUBLE", Dlg::RealClass},
        {"BLOB", Dlg::BlobClass},       {"VARBINARY", Dlg::BlobClass}, {"text", Dlg::NoClass},
        {"Integer", Dlg::NoClass},      {"DATETIME", Dlg::NoClass},    {"BOOLEAN", Dlg::NoClass},
        {"", Dlg::NoClass},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dlg::GetTypeClass(QString::fromLatin1(c.name)), c.typeClass) << c.name;

    // Each destination field is offered the columns of its own class only, in the table's order.
    Dlg dialog({field("Name", "TEXT"), field("Amount", "INTEGER"), field("Cost", "REAL"), field("Data", "BLOB"),
                field("When", "DATETIME"), field("Lower", "text")});
    const QString path = itemsSource();
    run(dialog, [&](Dlg& shown) {
        selectDriver(shown, SQLiteDriver);
        control<QLineEdit>(shown, Dlg::IDC_FILE)->setText(path);
        EXPECT_EQ(control<QComboBox>(shown, Dlg::IDC_TABLE)->currentText(), "Items");
        EXPECT_EQ(offered(shown, Dlg::IDC_TEXTEDITOR), (QStringList{"<>", "Ref", "Maker"}));
        EXPECT_EQ(offered(shown, Dlg::IDC_INTEGEREDITOR), (QStringList{"<>", "Count"}));
        EXPECT_EQ(offered(shown, Dlg::IDC_REALEDITOR), (QStringList{"<>", "Price"}));
        EXPECT_EQ(offered(shown, Dlg::IDC_BLOBEDITOR), (QStringList{"<>", "Raw"}));
        // A field of no class has no editor at all.
        EXPECT_FALSE(shown.GetAssignmentList()->DisplayEditor(shown.FindDestinationField("When"), 1));
        EXPECT_FALSE(shown.GetAssignmentList()->DisplayEditor(shown.FindDestinationField("Lower"), 1));
        assign(shown, "Amount", "Count");
        EXPECT_EQ(shown.GetAssignmentList()->GetItemText(1, 1), "Count");
        EXPECT_EQ(shown.GetAssignments()[1].second.columnName, "Count");
        shown.reject();
    });
}

TEST_F(OdbcImportDialog, AManufacturerColumnDisablesTheDefaultUntilItIsUnassigned)
{
    Dlg dialog(productFields());
    const QString path = itemsSource();
    run(dialog, [&](Dlg& shown) {
        auto* manufacturer = control<QLineEdit>(shown, Dlg::IDC_MANUFACTURER);
        auto* types = control<QComboBox>(shown, Dlg::IDC_ELEMENTTYPE);
        selectDriver(shown, SQLiteDriver);
        control<QLineEdit>(shown, Dlg::IDC_FILE)->setText(path);
        EXPECT_TRUE(manufacturer->isEnabled());
        assign(shown, "Manufacturer", "Maker");
        EXPECT_FALSE(manufacturer->isEnabled());
        EXPECT_TRUE(shown.IsManufacturerAssigned());
        EXPECT_TRUE(types->isVisible());
        assign(shown, "ElementType", "Count");
        EXPECT_FALSE(types->isVisible());
        assign(shown, "Manufacturer", "<>");
        EXPECT_TRUE(manufacturer->isEnabled());
        EXPECT_FALSE(shown.IsManufacturerAssigned());
        // Another table or file forgets every assignment.
        control<QLineEdit>(shown, Dlg::IDC_FILE)->clear();
        control<QLineEdit>(shown, Dlg::IDC_FILE)->setText(path);
        EXPECT_FALSE(shown.IsElementTypeAssigned());
        EXPECT_EQ(shown.GetAssignmentList()->GetItemText(3, 1), "<>");
        shown.reject();
    });
}

TEST_F(OdbcImportDialog, RowsHoldAValuePerDestinationAndNullWhereNothingIsAssigned)
{
    Dlg dialog({field("First", "TEXT"), field("Second", "TEXT"), field("Third", "INTEGER")});
    const QString path = itemsSource();
    ASSERT_EQ(run(dialog,
                  [&](Dlg& shown) {
                      accept(shown, {path, {{"Second", "Maker"}}, QStringLiteral("Default"), Dlg::DoNotImport, true});
                  }),
              MsgBox::IDOK);
    EXPECT_EQ(dialog.GetTableName(), "Items");
    EXPECT_EQ(dialog.GetDefaultManufacturer(), "Default");
    // Without an ElementType destination there is no default type.
    EXPECT_EQ(dialog.GetDefaultElementType(), -1);
    UniversalDb::ODBCRows rows;
    ASSERT_EQ(dialog.ReadSourceRows(rows), 1u);
    ASSERT_EQ(rows[0].size(), 3u);
    EXPECT_TRUE(rows[0][0].isNull());
    EXPECT_EQ(rows[0][1].toString(), "Acme");
    EXPECT_TRUE(rows[0][2].isNull());
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(OdbcImportDialog, OkRefusesWithoutAssignmentOrManufacturerAndSilentlyWithoutTable)
{
    Dlg dialog(productFields());
    const QString path = itemsSource();
    run(dialog, [&](Dlg& shown) {
        selectDriver(shown, SQLiteDriver);
        control<QLineEdit>(shown, Dlg::IDC_FILE)->setText(path);
        auto* ok = control<QPushButton>(shown, Dlg::IDC_OK);
        ok->click();
        assign(shown, "Reference", "Ref");
        ok->click();
        EXPECT_EQ(host->prompts(),
                  (std::vector<QString>{
                      "To continue, you must assign at least one source field to another destination field",
                      "To continue, you must define the default Manufacturer or assign a manufacturer field"}));
        control<QLineEdit>(shown, Dlg::IDC_MANUFACTURER)->setText(QStringLiteral("Acme"));
        {
            // The assignment stays while no table is chosen.
            const QSignalBlocker quiet(control<QComboBox>(shown, Dlg::IDC_TABLE));
            control<QComboBox>(shown, Dlg::IDC_TABLE)->setCurrentIndex(-1);
        }
        ok->click();
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(host->boxes.size(), 2u);
        shown.reject();
    });
}

TEST_F(OdbcImportDialog, ADriverOrFileThatCannotOpenListsNoTable)
{
    Dlg dialog(productFields());
    const QString path = itemsSource();
    run(dialog, [&](Dlg& shown) {
        auto* tables = control<QComboBox>(shown, Dlg::IDC_TABLE);
        control<QLineEdit>(shown, Dlg::IDC_FILE)->setText(path);
        EXPECT_EQ(host->prompts(), (std::vector<QString>{"ODBC Driver name is empty!"}));
        selectDriver(shown, BrokenDriver);
        control<QLineEdit>(shown, Dlg::IDC_FILE)->clear();
        control<QLineEdit>(shown, Dlg::IDC_FILE)->setText(path);
        EXPECT_EQ(tables->count(), 0);
        ASSERT_EQ(host->boxes.size(), 2u);
        EXPECT_TRUE(host->boxes[1].prompt.startsWith("Database connection error:")) << host->boxes[1].prompt.toStdString();
        // A path that names no file reaches no driver.
        selectDriver(shown, SQLiteDriver);
        control<QLineEdit>(shown, Dlg::IDC_FILE)->setText(dir.filePath(QStringLiteral("missing.db")));
        EXPECT_EQ(tables->count(), 0);
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing.db"))));
        shown.reject();
    });
    EXPECT_EQ(host->boxes.size(), 2u);
}

TEST_F(OdbcImportDialog, TheRunKeepsTheDriverTheCheckBoxAndTheExistingReferenceChoice)
{
    const QString path = itemsSource();
    {
        Dlg first(productFields());
        ASSERT_EQ(run(first,
                      [&](Dlg& shown) {
                          accept(shown, {path, {{"Reference", "Ref"}}, QStringLiteral("Acme"), Dlg::UpdateExisting,
                                         false});
                      }),
                  MsgBox::IDOK);
    }
    EXPECT_TRUE(Dlg::UpdateExistingReferences());
    EXPECT_FALSE(Dlg::SkipExistingReferences());
    EXPECT_FALSE(Dlg::AutoSelectImported());
    Dlg second(productFields());
    run(second, [&](Dlg& shown) {
        EXPECT_TRUE(control<QRadioButton>(shown, Dlg::IDC_UPDATE)->isChecked());
        EXPECT_FALSE(control<QCheckBox>(shown, Dlg::IDC_AUTOSELECT)->isChecked());
        auto* file = control<QLineEdit>(shown, Dlg::IDC_FILE);
        // Typed before a driver is chosen: the driver of the last dialog keeps the text.
        file->setText(path);
        selectDriver(shown, SQLiteDriver);
        EXPECT_EQ(file->text(), path);
        selectDriver(shown, BrokenDriver);
        EXPECT_TRUE(file->text().isEmpty());
        // Put back for the tests that follow in this run.
        control<QRadioButton>(shown, Dlg::IDC_DONTIMPORT)->setChecked(true);
        control<QCheckBox>(shown, Dlg::IDC_AUTOSELECT)->setChecked(true);
        selectDriver(shown, SQLiteDriver);
        accept(shown, {path, {{"Reference", "Ref"}}, QStringLiteral("Acme"), Dlg::DoNotImport, true});
    });
    EXPECT_TRUE(Dlg::SkipExistingReferences());
    EXPECT_TRUE(Dlg::AutoSelectImported());
}

} // namespace
