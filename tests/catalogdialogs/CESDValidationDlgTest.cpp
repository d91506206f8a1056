#include "AppServicesFixture.h"
#include "DialogControl.h"
#include "NextModalDialog.h"
#include "controls/CInputDlg.h"
#include "layoutui/CValidationTestGrid.h"
#include "productdb/catalog/dialogs/CESDValidationDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using DialogControl::control;
using ESDCatalogData::CESDValidationDlg;
using ESDCatalogData::ESSDValParam;
using LayoutMatrixUI::CValidationTestGrid;

namespace {

// The dialog over the tests 3, 7 and 9 of a solution, opened on screen as the device editor
// opens it.
class ValidationTestsDialog : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // The grid looks its headers up in the validation editors' section.
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT)"));
        dialog.SetSolutionName(QStringLiteral("Door lock"));
        const ESSDValParam tests[] = {{1, 3, QStringLiteral("Drop out"), QStringLiteral("Look")},
                                      {0, 7, QStringLiteral("Weld"), QStringLiteral("Meter")},
                                      {2, 9, QStringLiteral("Wiring"), QStringLiteral("Probe")}};
        for (const ESSDValParam& test : tests)
            dialog.GetValidations().push_back(std::make_unique<ESSDValParam>(test));
        dialog.OnInitDialog();
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    CValidationTestGrid& grid() { return *control<CValidationTestGrid>(dialog, CESDValidationDlg::IDC_GRID); }
    QStringList column(int column)
    {
        QStringList texts;
        for (int row = 0; row < grid().rowCount(); ++row)
            texts << grid().item(row, column)->text();
        return texts;
    }
    void click(int id) { QTest::mouseClick(control<QPushButton>(dialog, id), Qt::LeftButton); }
    void clickCell(int row, int column)
    {
        grid().scrollToItem(grid().item(row, column));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().visualItemRect(grid().item(row, column)).center());
    }
    // The tests the dialog hands back after OK, as number, type and description.
    QStringList acceptedTests()
    {
        click(CESDValidationDlg::IDC_OK);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        QStringList texts;
        for (const auto& test : dialog.GetValidations())
            texts << QStringLiteral("%1 %2 %3").arg(test->TestNum).arg(test->TestType).arg(test->Description);
        return texts;
    }

    CESDValidationDlg dialog;
};

TEST_F(ValidationTestsDialog, OpensWithTheTestsNumberedInListOrder)
{
    EXPECT_EQ(control<QLabel>(dialog, CESDValidationDlg::IDC_HEADER)->text(),
              "Define test validations for solution: Door lock");
    EXPECT_EQ(column(CValidationTestGrid::ColumnNumber), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(CValidationTestGrid::ColumnType), (QStringList{"Normal", "Abnormal", "IO-Check"}));
    EXPECT_EQ(acceptedTests(), (QStringList{"1 1 Drop out", "2 0 Weld", "3 2 Wiring"}));
}

TEST_F(ValidationTestsDialog, DeletingTheMiddleTestRenumbersTheLast)
{
    click(CESDValidationDlg::IDC_DELETE);
    EXPECT_EQ(grid().rowCount(), 3) << "nothing selected, nothing deleted";

    clickCell(1, CValidationTestGrid::ColumnNumber);
    click(CESDValidationDlg::IDC_DELETE);
    EXPECT_EQ(column(CValidationTestGrid::ColumnNumber), (QStringList{"1", "2"}));
    EXPECT_EQ(column(CValidationTestGrid::ColumnDescription), (QStringList{"Drop out", "Wiring"}));
    EXPECT_EQ(acceptedTests(), (QStringList{"1 1 Drop out", "2 2 Wiring"}));
}

TEST_F(ValidationTestsDialog, ANewTestIsAbnormalAndItsTypeFollowsTheDropDown)
{
    click(CESDValidationDlg::IDC_ADD);
    EXPECT_EQ(column(CValidationTestGrid::ColumnNumber), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(column(CValidationTestGrid::ColumnType).last(), "Abnormal");
    auto* types = qobject_cast<QComboBox*>(grid().cellWidget(3, CValidationTestGrid::ColumnType));
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->currentText(), "Abnormal");

    QTest::keyClick(types, Qt::Key_Down);
    EXPECT_EQ(acceptedTests(), (QStringList{"1 1 Drop out", "2 0 Weld", "3 2 Wiring", "4 1 "}));
}

TEST_F(ValidationTestsDialog, AnEmptyDescriptionIsKept)
{
    {
        NextModalDialog<CustomUICtrls::CInputDlg> answer([](CustomUICtrls::CInputDlg& input) {
            EXPECT_EQ(input.m_prompt, "Enter description:");
            control<QPlainTextEdit>(input, CustomUICtrls::CInputDlg::IDC_INPUT)->clear();
            QTest::mouseClick(control<QPushButton>(input, 1), Qt::LeftButton);
        });
        clickCell(1, CValidationTestGrid::ColumnDescription);
    }
    EXPECT_EQ(grid().item(1, CValidationTestGrid::ColumnDescription)->text(), "");
    EXPECT_EQ(acceptedTests(), (QStringList{"1 1 Drop out", "2 0 ", "3 2 Wiring"}));
}

TEST_F(ValidationTestsDialog, CancelAndTheCloseBoxLeaveTheTestsAsGiven)
{
    click(CESDValidationDlg::IDC_ADD);
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(dialog.GetValidations().size(), 3u);
    EXPECT_EQ(dialog.GetValidations()[2]->TestNum, 9);
    EXPECT_TRUE(host->boxes.empty());
}

} // namespace
