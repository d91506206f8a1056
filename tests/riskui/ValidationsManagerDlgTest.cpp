#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "QtPrinters.h"
#include "TestData.h"
#include "controls/CListCtrlEx.h"
#include "platform/CppSQLite3DB.h"
#include "productdb/CValidationsDb.h"
#include "riskui/measures/CValidationsManagerDlg.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using MyDAODatabases::CValidationsDb;
using MyDAODatabases::valdata;
using RiskAssessmentUI::CValidationsManagerDlg;

namespace {

constexpr int SwitchType = 1;    // named "Switch" among the types with inputs and outputs
constexpr int ContactorType = 2; // "Contactor"
// A PLC: it takes tests but is no type with inputs and outputs, so the list has no name for it.
constexpr int NamelessType = 20;

// A validation database of four tests, the third of a type without a name, opened as the
// application's; the dialog over it, its file dialogs scripted.
class ValidationsManager : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("MATRIX_ELEMENTS", {{NamelessType, 900, 0, 7, 0, 0, "Safety PLC", "P"}});
        host->LoadReferenceCaches();
        path = QDir(dir.path()).filePath(QStringLiteral("tests.sqlite"));
        ASSERT_EQ(CValidationsDb::Create(path), 1);
        ASSERT_EQ(database().Open(path), 1);
        for (valdata test : {valdata{SwitchType, 0, 1, QStringLiteral("Open the door"), QStringLiteral("Look at it")},
                             valdata{ContactorType, 0, 2, QStringLiteral("Drop out"), QStringLiteral("Meter")},
                             valdata{NamelessType, 0, 0, QStringLiteral("Hidden"), QString()},
                             valdata{SwitchType, 0, 0, QStringLiteral("Short the wires"), QStringLiteral("Fault <test>")}})
            ASSERT_EQ(database().AddValidation(&test), 1);
    }
    void TearDown() override { database().Close(); }

    CValidationsDb& database() { return host->GetValidationDb(); }
    std::unique_ptr<CValidationsManagerDlg> dialog(int selectMode = 0)
    {
        auto made = std::make_unique<CValidationsManagerDlg>(&files);
        made->SetDatabase(database());
        made->SetSelectMode(selectMode);
        made->show();
        return made;
    }
    static QPushButton* button(QWidget* dialog, int id) { return dialog->findChild<QPushButton*>(QString::number(id)); }
    // Each row as "element|number|type|description|method".
    static QStringList rows(const CValidationsManagerDlg& dialog)
    {
        QStringList shown;
        const CustomUICtrls::CListCtrlEx& list = *dialog.ValidationList();
        for (int row = 0; row < list.GetItemCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 5; ++column)
                cells << list.GetItemText(row, column);
            shown << cells.join(QLatin1Char('|'));
        }
        return shown;
    }
    // The tests the file holds, read through a connection of their own, as "type|number|kind|description|method".
    QStringList stored() const
    {
        QStringList records;
        CppSQLite3DB connection;
        connection.open(path, CppSQLite3DB::OpenReadOnly);
        for (CppSQLite3Query row = connection.execQuery(
                 QStringLiteral("SELECT ElementType, TestNum, TestType, Descripcion, Comments FROM VALIDATIONS ORDER BY "
                                "TestNum"));
             !row.eof(); row.nextRow())
            records << QStringLiteral("%1|%2|%3|%4|%5")
                           .arg(row.getIntField(0))
                           .arg(row.getIntField(1))
                           .arg(row.getIntField(2))
                           .arg(row.getStringField(3), row.getStringField(4));
        return records;
    }
    void execOnFile(const QString& sql) const
    {
        CppSQLite3DB connection;
        connection.open(path, CppSQLite3DB::OpenReadWrite);
        connection.execDML(sql);
    }
    static void selectRows(CValidationsManagerDlg& shown, std::initializer_list<int> selected)
    {
        shown.ValidationList()->clearSelection();
        for (int row : selected)
            shown.ValidationList()->SelectItem(row, true);
    }
    // Ends an edit of the cell with the editor's value as the user left it.
    static void editCell(CValidationsManagerDlg& shown, int row, int column, const std::function<void()>& choose)
    {
        ASSERT_TRUE(shown.ValidationList()->DisplayEditor(row, column));
        choose();
        shown.ValidationList()->HideEditor(1);
    }

    QString path;
    DocumentTestHost::ScriptedDialogs files;
    const QStringList original = {"1|1|1|Open the door|Look at it", "2|2|2|Drop out|Meter", "20|3|0|Hidden|",
                                  "1|4|0|Short the wires|Fault <test>"};
};

TEST_F(ValidationsManager, ListsTheNamedTestsAndFiltersThemByElementType)
{
    auto shown = dialog();
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Validations database manager:"));
    EXPECT_EQ(rows(*shown), (QStringList{"Switch|1|Normal|Open the door|Look at it", "Contactor|2|IO-Check|Drop out|Meter",
                                         "Switch|4|Abormal|Short the wires|Fault <test>"}));
    auto* filter = shown->findChild<QComboBox*>(QStringLiteral("1041"));
    ASSERT_GE(filter->count(), 3);
    EXPECT_EQ(filter->itemText(0), QStringLiteral("<Show All>"));
    EXPECT_EQ(filter->itemData(0).toInt(), -1);
    filter->setCurrentIndex(filter->findData(SwitchType));
    shown->OnFilterChange();
    EXPECT_EQ(rows(*shown), (QStringList{"Switch|1|Normal|Open the door|Look at it",
                                         "Switch|4|Abormal|Short the wires|Fault <test>"}));
    filter->setCurrentIndex(0);
    shown->OnFilterChange();
    EXPECT_EQ(rows(*shown).size(), 3);
    EXPECT_TRUE(button(shown.get(), CValidationsManagerDlg::IDC_EXPORT)->isEnabled());
    EXPECT_TRUE(button(shown.get(), CValidationsManagerDlg::IDC_ADD)->isEnabled());
    EXPECT_FALSE(button(shown.get(), CValidationsManagerDlg::IDC_DELETE)->isEnabled());
    selectRows(*shown, {1});
    EXPECT_TRUE(button(shown.get(), CValidationsManagerDlg::IDC_DELETE)->isEnabled());
}

TEST_F(ValidationsManager, CellEditsAreStoredInTheDatabaseAtOnce)
{
    auto shown = dialog();
    editCell(*shown, 0, CValidationsManagerDlg::ColumnDescription,
             [&] { shown->DescriptionEditor()->setText(QStringLiteral("Open the guard")); });
    editCell(*shown, 0, CValidationsManagerDlg::ColumnMethod,
             [&] { shown->MethodEditor()->setText(QStringLiteral("It's 'quoted'")); });
    editCell(*shown, 1, CValidationsManagerDlg::ColumnElement,
             [&] { shown->ElementTypeEditor()->setCurrentIndex(shown->ElementTypeEditor()->findData(SwitchType)); });
    editCell(*shown, 1, CValidationsManagerDlg::ColumnType, [&] { shown->TestTypeEditor()->setCurrentIndex(0); });
    // No choice in a combo is no edit; the number is never edited.
    editCell(*shown, 2, CValidationsManagerDlg::ColumnType, [&] { shown->TestTypeEditor()->setCurrentIndex(-1); });
    EXPECT_FALSE(shown->ValidationList()->DisplayEditor(2, CValidationsManagerDlg::ColumnTestNum));

    EXPECT_EQ(rows(*shown), (QStringList{"Switch|1|Normal|Open the guard|It's 'quoted'", "Switch|2|Abormal|Drop out|Meter",
                                         "Switch|4|Abormal|Short the wires|Fault <test>"}));
    EXPECT_EQ(stored(), (QStringList{"1|1|1|Open the guard|It's 'quoted'", "1|2|0|Drop out|Meter", "20|3|0|Hidden|",
                                     "1|4|0|Short the wires|Fault <test>"}));
}

TEST_F(ValidationsManager, AddedTestsAreNormalTestsOfTheFirstTypeWithTheirEditorOpen)
{
    auto shown = dialog();
    button(shown.get(), CValidationsManagerDlg::IDC_ADD)->click();
    ASSERT_EQ(rows(*shown).size(), 4);
    EXPECT_EQ(rows(*shown).back(), QStringLiteral("Switch|5|Normal||"));
    EXPECT_EQ(shown->ValidationList()->GetEditRow(), 3);
    EXPECT_EQ(shown->ValidationList()->GetEditColumn(), CValidationsManagerDlg::ColumnElement);
    shown->ElementTypeEditor()->setCurrentIndex(shown->ElementTypeEditor()->findData(ContactorType));
    shown->ValidationList()->HideEditor(1);
    EXPECT_EQ(stored().back(), QStringLiteral("2|5|1||"));
}

TEST_F(ValidationsManager, DeletingAsksWithTheCountAndRemovesExactlyTheSelectedTests)
{
    auto shown = dialog();
    selectRows(*shown, {2, 0});
    host->boxAnswers = {MsgBox::IDNO};
    button(shown.get(), CValidationsManagerDlg::IDC_DELETE)->click();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("Do you want to delete the 2 selected tests from the database?"));
    EXPECT_EQ(stored(), original);
    EXPECT_EQ(rows(*shown).size(), 3);

    selectRows(*shown, {2, 0});
    host->boxAnswers = {MsgBox::IDYES};
    button(shown.get(), CValidationsManagerDlg::IDC_DELETE)->click();
    EXPECT_EQ(rows(*shown), QStringList{"Contactor|2|IO-Check|Drop out|Meter"});
    EXPECT_EQ(stored(), (QStringList{"2|2|2|Drop out|Meter", "20|3|0|Hidden|"}));
    EXPECT_FALSE(button(shown.get(), CValidationsManagerDlg::IDC_DELETE)->isEnabled());
}

TEST_F(ValidationsManager, ARefusingDatabaseLeavesTheListAndTheFileAsTheyWere)
{
    auto shown = dialog();
    execOnFile(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON VALIDATIONS WHEN OLD.TestNum=4 "
                              "BEGIN SELECT RAISE(ABORT, 'test 4 is kept'); END;"
                              "CREATE TRIGGER fixed BEFORE UPDATE ON VALIDATIONS "
                              "BEGIN SELECT RAISE(ABORT, 'tests are fixed'); END;"));
    const QStringList before = rows(*shown);
    selectRows(*shown, {0, 2});
    host->boxAnswers = {MsgBox::IDYES};
    button(shown.get(), CValidationsManagerDlg::IDC_DELETE)->click();
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_TRUE(host->boxes[1].prompt.contains(QStringLiteral("test 4 is kept")));
    EXPECT_EQ(rows(*shown), before);
    EXPECT_EQ(stored(), original) << "test 1 was not deleted alone";

    host->boxes.clear();
    editCell(*shown, 1, CValidationsManagerDlg::ColumnDescription,
             [&] { shown->DescriptionEditor()->setText(QStringLiteral("Changed")); });
    editCell(*shown, 1, CValidationsManagerDlg::ColumnType, [&] { shown->TestTypeEditor()->setCurrentIndex(1); });
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_TRUE(host->boxes[0].prompt.contains(QStringLiteral("tests are fixed")));
    EXPECT_EQ(rows(*shown), before);
    EXPECT_EQ(stored(), original);

    // A database that went away: the edit is refused, nothing is shown as stored.
    button(shown.get(), CValidationsManagerDlg::IDC_EXIT)->click();
    valdata orphan{SwitchType, 1, 1, QStringLiteral("x"), QString()};
    EXPECT_FALSE(shown->SetDescription(&orphan, QStringLiteral("y")));
    EXPECT_EQ(orphan.Descripcion, QStringLiteral("x"));
}

TEST_F(ValidationsManager, OpenCreateAndExitSwitchTheDatabase)
{
    auto shown = dialog();
    button(shown.get(), CValidationsManagerDlg::IDC_EXIT)->click();
    EXPECT_FALSE(database().IsOpen());
    EXPECT_TRUE(rows(*shown).isEmpty());
    for (int id : {CValidationsManagerDlg::IDC_ADD, CValidationsManagerDlg::IDC_EXIT, CValidationsManagerDlg::IDC_EXPORT})
        EXPECT_FALSE(button(shown.get(), id)->isEnabled()) << id;

    // Not a database: the box, the database closed, the list empty.
    files.openFile = writeFileBytes(dir.path(), QStringLiteral("notes.sqlite"), "just some notes");
    button(shown.get(), CValidationsManagerDlg::IDC_OPEN)->click();
    ASSERT_FALSE(host->boxes.empty());
    EXPECT_EQ(host->boxes.back().prompt,
              QStringLiteral("The selected database has an invalid format. Database could not be opened"));
    EXPECT_FALSE(database().IsOpen());
    EXPECT_TRUE(rows(*shown).isEmpty());
    EXPECT_TRUE(files.openFileRequests.back().startsWith(QStringLiteral("Validation Databases (*.sqlite;*.db;*.mdb)")));

    files.openFile = path;
    button(shown.get(), CValidationsManagerDlg::IDC_OPEN)->click();
    EXPECT_EQ(rows(*shown).size(), 3);
    EXPECT_TRUE(button(shown.get(), CValidationsManagerDlg::IDC_ADD)->isEnabled());

    // A new database, taken when the user says so.
    const QString created = QDir(dir.path()).filePath(QStringLiteral("new.sqlite"));
    files.saveFile = created;
    host->boxes.clear();
    host->boxAnswers = {MsgBox::IDNO};
    button(shown.get(), CValidationsManagerDlg::IDC_CREATE)->click();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("Use the newly created database as your current database?"));
    EXPECT_TRUE(QFileInfo::exists(created));
    EXPECT_EQ(QFileInfo(database().GetPath()), QFileInfo(path));
    EXPECT_TRUE(files.saveFileRequests.back().contains(QStringLiteral("|*.sqlite|")));
    host->boxAnswers = {MsgBox::IDYES};
    button(shown.get(), CValidationsManagerDlg::IDC_CREATE)->click();
    EXPECT_EQ(QFileInfo(database().GetPath()), QFileInfo(created));
    EXPECT_TRUE(rows(*shown).isEmpty());

    // Creating over the file in use closes it first: the new one is empty and usable.
    files.saveFile = path;
    files.openFile = path;
    button(shown.get(), CValidationsManagerDlg::IDC_OPEN)->click();
    host->boxAnswers = {MsgBox::IDYES};
    button(shown.get(), CValidationsManagerDlg::IDC_CREATE)->click();
    EXPECT_TRUE(database().IsOpen());
    EXPECT_TRUE(rows(*shown).isEmpty());
    EXPECT_TRUE(stored().isEmpty());
    button(shown.get(), CValidationsManagerDlg::IDC_ADD)->click();
    EXPECT_EQ(stored(), QStringList{"1|1|1||"});
}

TEST_F(ValidationsManager, SelectModeHandsBackCopiesOfTheSelectedTestsInRowOrder)
{
    struct Case
    {
        const char* what;
        int selectMode;
        std::vector<int> selected;
        bool ok;
        std::vector<qint32> numbers;
    };
    const Case cases[] = {
        {"two rows", 1, {2, 0}, true, {1, 4}},
        {"no row", 1, {}, true, {}},
        {"cancelled", 1, {1}, false, {}},
        {"manage mode", 0, {1}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto shown = dialog(c.selectMode);
        shown->ValidationList()->clearSelection();
        for (int row : c.selected)
            shown->ValidationList()->SelectItem(row, true);
        if (c.ok)
            button(shown.get(), CValidationsManagerDlg::IDC_OK)->click();
        else
            shown->reject();
        std::vector<qint32> numbers;
        for (const valdata& test : shown->GetValidations())
            numbers.push_back(test.TestNum);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(shown->result(), c.ok ? QDialog::Accepted : QDialog::Rejected);
    }
    auto shown = dialog(1);
    selectRows(*shown, {1});
    button(shown.get(), CValidationsManagerDlg::IDC_OK)->click();
    ASSERT_EQ(shown->GetValidations().size(), 1u);
    const valdata& copy = shown->GetValidations()[0];
    EXPECT_EQ(copy.ElementType, ContactorType);
    EXPECT_EQ(copy.TestType, 2);
    EXPECT_EQ(copy.Descripcion, QStringLiteral("Drop out"));
    EXPECT_EQ(copy.Comments, QStringLiteral("Meter"));
}

TEST_F(ValidationsManager, ExportWritesEveryTestAsAValidationLibrary)
{
    auto shown = dialog();
    files.saveFile = QDir(dir.path()).filePath(QStringLiteral("exported.xml"));
    button(shown.get(), CValidationsManagerDlg::IDC_EXPORT)->click();
    ASSERT_EQ(files.saveFileRequests.size(), 1);
    EXPECT_TRUE(files.saveFileRequests[0].startsWith(QDir(host->GetValidationsPath()).filePath(QStringLiteral("tests|*.xml|"))));
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("The file was exported successfully."));
    EXPECT_EQ(fileBytes(files.saveFile), fileBytes(testDataPath(QStringLiteral("riskui/validation-tests.xml"))))
        << "the test without a type name is written too";

    files.saveFile = QDir(dir.path()).filePath(QStringLiteral("missing/exported.xml"));
    button(shown.get(), CValidationsManagerDlg::IDC_EXPORT)->click();
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[1].prompt, QStringLiteral("ERROR: Could not save XML file."));
}

} // namespace
