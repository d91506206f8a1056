#include "../layout/ValidationTestSupport.h"
#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "controls/CComboBoxImg.h"
#include "controls/CInputDlg.h"
#include "layout/libraries/CXMLValidations.h"
#include "layoutui/CEditValidationDlg.h"
#include "layoutui/CValidationTestGrid.h"
#include "productdb/ValData.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace ValidationTest;
using LayoutMatrixUI::CEditValidationDlg;
using LayoutMatrixUI::CValidationTestGrid;

namespace {

constexpr int EditorSwitchType = 3;
constexpr int EditorContactorType = 4;

// The element types "door switch" and "Contactor" by name, a library with two switch tests
// and none of the contactor, and a list of the tests 3 and 7 to edit.
class ValidationEditor : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("DELETE FROM [MATRIX_ELEMENTS_EN];"
                            "CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("MATRIX_ELEMENTS", {{EditorSwitchType, 1000, 0, 0, 0, 0, "door switch", "S"},
                                   {EditorContactorType, 2000, 0, 1, 0, 0, "Contactor", "K"}});
        insert("RODEDEZAV_UI", {{"FILE_FILTER_CTP", "Validation templates (*.ctp)|*.ctp||"}});
        host->LoadReferenceCaches();
        host->SetTPLPath(dir.path());
        library.Add(MyDAODatabases::valdata{EditorSwitchType, 1, 1, QStringLiteral("Open the door"), QStringLiteral("Look")});
        library.Add(MyDAODatabases::valdata{EditorSwitchType, 2, 2, QStringLiteral("Wiring"), QStringLiteral("Meter")});
        library.Add(EditorContactorType);
    }
    static ValidationParamList twoTests()
    {
        ValidationParamList list;
        list.push_back(makeTest(3, ValidationParam::Normal, "Drop out"));
        list.push_back(makeTest(7, ValidationParam::Abnormal, "Weld"));
        return list;
    }

    QStringList numbers() const
    {
        QStringList texts;
        for (int row = 0; row < dialog.GetGrid()->rowCount(); ++row)
            texts << dialog.GetGrid()->item(row, CValidationTestGrid::ColumnNumber)->text();
        return texts;
    }
    static QStringList numbersOf(const ValidationParamList& list)
    {
        QStringList texts;
        for (const auto& test : list)
            texts << QString::number(test->GetTestNum());
        return texts;
    }
    QStringList types() const
    {
        QStringList texts;
        for (int item = 0; item < dialog.GetTypes()->GetCount(); ++item)
            texts << dialog.GetTypes()->itemText(item);
        return texts;
    }

    LayoutMatrixSpace::CXMLValidations library;
    ValidationParamList tests = twoTests();
    CEditValidationDlg dialog{&tests, &library};
};

TEST_F(ValidationEditor, TestsAreNumberedInListOrderAndTheListTakesThemOnlyOnOK)
{
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle(), "Validation Editor");
    EXPECT_EQ(dialog.GetGrid()->horizontalHeaderItem(CValidationTestGrid::ColumnDescription)->text(), "Description");
    EXPECT_EQ(numbers(), (QStringList{"1", "2"}));
    dialog.OnAdd();
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(numbersOf(tests), (QStringList{"3", "7"})) << "nothing reaches the list before OK";

    dialog.reject();
    EXPECT_EQ(numbersOf(tests), (QStringList{"3", "7"}));

    CEditValidationDlg confirmed(&tests, &library);
    confirmed.OnInitDialog();
    confirmed.OnAdd();
    confirmed.GetGrid()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 3), true);
    confirmed.OnDelete();
    confirmed.accept();
    EXPECT_EQ(confirmed.result(), QDialog::Accepted);
    EXPECT_EQ(numbersOf(tests), (QStringList{"1", "2"}));
    EXPECT_EQ(tests[0]->GetDescription(), "Weld");
}

TEST_F(ValidationEditor, DescriptionsAndMethodsTakeUpTo512Characters)
{
    dialog.OnInitDialog();
    for (const int column : {CValidationTestGrid::ColumnDescription, CValidationTestGrid::ColumnMethod}) {
        NextModalDialog<CustomUICtrls::CInputDlg> answer([](CustomUICtrls::CInputDlg& input) {
            auto* field = input.findChild<QPlainTextEdit*>(QStringLiteral("1493"));
            const QString before = field->toPlainText();
            field->setPlainText(QString(513, QLatin1Char('m')));
            EXPECT_EQ(field->toPlainText(), before) << "refused whole, never cut";
            field->setPlainText(QString(512, QLatin1Char('m')));
            input.accept();
        });
        EXPECT_TRUE(dialog.GetGrid()->OnCellClick(0, column));
    }
    EXPECT_EQ(dialog.GetTests()[0]->GetDescription().size(), 512);
    EXPECT_EQ(dialog.GetTests()[0]->GetMethod().size(), 512);
}

TEST_F(ValidationEditor, TheTestsOfAnotherTypeReplaceTheListOnlyAfterYes)
{
    dialog.OnInitDialog();
    EXPECT_EQ(types(), (QStringList{"Contactor", "door switch"})) << "the types the library has a test set for";
    EXPECT_TRUE(dialog.GetTypes()->isEnabled());
    const int doorSwitch = dialog.GetTypes()->findText(QStringLiteral("door switch"));

    host->boxAnswers = {MsgBox::IDNO};
    dialog.GetTypes()->SetCurSel(doorSwitch);
    dialog.OnCopyFromType(doorSwitch);
    EXPECT_EQ(dialog.GetTypes()->GetCurSel(), -1);
    EXPECT_EQ(dialog.GetTests()[0]->GetDescription(), "Drop out");
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, "Replace existing validations?");
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL));

    host->boxAnswers = {MsgBox::IDYES};
    dialog.OnCopyFromType(doorSwitch);
    ASSERT_EQ(dialog.GetTests().size(), 2u);
    EXPECT_EQ(dialog.GetTests()[1]->GetDescription(), "Wiring");
    EXPECT_EQ(numbers(), (QStringList{"1", "2"}));

    LayoutMatrixSpace::CXMLValidations empty;
    CEditValidationDlg withoutTypes(&tests, &empty);
    withoutTypes.OnInitDialog();
    EXPECT_FALSE(withoutTypes.GetTypes()->isEnabled());
}

TEST_F(ValidationEditor, WithoutAListNothingIsAdded)
{
    CEditValidationDlg nothing(nullptr, &library);
    nothing.OnInitDialog();
    nothing.OnAdd();
    EXPECT_TRUE(nothing.GetTests().empty());
}

TEST_F(ValidationEditor, AFileLoadsIntoTheListAndADamagedOneChangesNothing)
{
    LayoutMatrixSpace::CValidableElement written;
    written.GetValidationParams() = threeTests();
    const QString file = QDir(dir.path()).filePath(QStringLiteral("three.ctp"));
    ASSERT_EQ(host->SaveElementValidation(written, file), 1);
    dialog.OnInitDialog();

    const QString damaged = QDir(dir.path()).filePath(QStringLiteral("damaged.ctp"));
    ASSERT_TRUE(QFile::copy(file, damaged));
    ASSERT_TRUE(QFile::resize(damaged, 9));
    host->openPath = damaged;
    dialog.OnFromFile();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, "ERROR: Could not load template file.");
    EXPECT_EQ(dialog.GetTests().size(), 2u);

    host->openPath = file;
    dialog.OnFromFile();
    EXPECT_EQ(dialog.GetTests().size(), 3u);
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(dialog.GetTests()[2]->GetDescription(), "Input wiring");
}

} // namespace
