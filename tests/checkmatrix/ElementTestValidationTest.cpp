#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "DialogControl.h"
#include "DocumentLayoutBuilder.h"
#include "MatrixLayoutFixture.h"
#include "ValidationTestInput.h"
#include "controls/CListCtrlEx.h"
#include "controls/grid/checkbox_cell_data.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "modules/checkmatrix/dialogs/CElTestValidation.h"
#include "modules/checkmatrix/dialogs/CElViewParamsDlg.h"
#include "modules/checkmatrix/dialogs/CTestValidationGrid.h"
#include "platform/MessageBoxStyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

using namespace LayoutMatrixSpace;
using CustomUICtrls::checkbox_cell_data;
using DialogControl::control;

namespace {

struct Test
{
    int type;
    int passed;
};

// Tests numbered from 1 with their types and results, replacing the element's own.
void giveTests(CValidableElement& element, std::initializer_list<Test> tests)
{
    element.ClearValidationParams();
    long number = 1;
    for (const Test& t : tests)
        ValidationTestInput::AddTest(element, number++, ValidationParam::testType(t.type), t.passed);
}

std::vector<int> passedOf(const CValidableElement& element)
{
    std::vector<int> passed;
    for (const auto& test : element.GetValidationParams())
        passed.push_back(test->GetPassed());
    return passed;
}

} // namespace

class ElementTestValidation : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
    }

    std::unique_ptr<CElTestValidation> open(CLayoutElement* element, int method = 1)
    {
        auto dialog = std::make_unique<CElTestValidation>(&layout.document);
        dialog->SetElement(element);
        dialog->SetValidationMethod(method);
        dialog->show();
        return dialog;
    }
    static CTestValidationGrid& grid(CElTestValidation& dialog)
    {
        return *control<CTestValidationGrid>(dialog, CElTestValidation::IDC_GRID);
    }
    static QCheckBox& check(CElTestValidation& dialog, int id) { return *control<QCheckBox>(dialog, id); }
    static QPlainTextEdit& edit(CElTestValidation& dialog, int id) { return *control<QPlainTextEdit>(dialog, id); }
    static QString cellText(const CTestValidationGrid& table, int row, unsigned col)
    {
        return table.GetCell(unsigned(row), col)->GetText();
    }
    static int checkOf(const CTestValidationGrid& table, int row)
    {
        return dynamic_cast<const checkbox_cell_data&>(*table.GetCell(unsigned(row), CTestValidationGrid::ColStatus))
            .GetCheck();
    }
    static void ok(CElTestValidation& dialog)
    {
        QTest::mouseClick(control<QPushButton>(dialog, CElTestValidation::IDC_OK), Qt::LeftButton);
    }

    QByteArray layoutBytes()
    {
        return storedBytes([this](CArchive& ar) { layout.document.SerializeLayoutMatrix(ar); });
    }

    MatrixLayout layout;
};

TEST_F(ElementTestValidation, FastModeListsOnlyType0TestsAndStepByStepAllOfThemUnderTheirHeaders)
{
    giveTests(*layout.contactor, {{0, 1}, {1, 0}, {2, 1}, {0, 0}});
    struct Case
    {
        int method;
        std::vector<QString> numbers;
    };
    for (const Case& c : {Case{0, {"1", "4"}}, Case{1, {"1", "2", "3", "4"}}}) {
        auto dialog = open(layout.contactor, c.method);
        CTestValidationGrid& table = grid(*dialog);
        ASSERT_EQ(table.GetColCount(), 5);
        const char* headers[] = {"Test Number", "Type", "Description", "Method", "Status"};
        for (unsigned col = 0; col < 5; ++col)
            EXPECT_EQ(cellText(table, 0, col), QString::fromUtf8(headers[col]));
        std::vector<QString> numbers;
        for (int row = 1; row < table.GetRowCount(); ++row)
            numbers.push_back(cellText(table, row, CTestValidationGrid::ColNumber));
        EXPECT_EQ(numbers, c.numbers) << "method " << c.method;
    }
}

TEST_F(ElementTestValidation, RowsShowTypeNamesAndStatusesOnGreenOrRedAndFillTheGridsWidth)
{
    giveTests(*layout.contactor, {{0, 1}, {1, 0}, {2, 1}, {3, 0}});
    auto dialog = open(layout.contactor);
    dialog->resize(1000, 700);
    dialog->layout()->activate();
    CTestValidationGrid& table = grid(*dialog);
    struct Row
    {
        const char* type;
        const char* status;
        quint32 colour;
    };
    const Row expected[] = {{"Abnormal", "Pass", CTestValidationGrid::PassedColour},
                            {"Normal", "Fail", CTestValidationGrid::FailedColour},
                            {"IO-Check", "Pass", CTestValidationGrid::PassedColour},
                            {"", "Fail", CTestValidationGrid::FailedColour}};
    ASSERT_EQ(table.GetRowCount(), 5);
    for (int row = 1; row <= 4; ++row) {
        const Row& r = expected[row - 1];
        EXPECT_EQ(cellText(table, row, CTestValidationGrid::ColType), QString::fromUtf8(r.type)) << row;
        EXPECT_EQ(cellText(table, row, CTestValidationGrid::ColStatus), QString::fromUtf8(r.status)) << row;
        EXPECT_EQ(table.GetCell(unsigned(row), CTestValidationGrid::ColStatus)->GetBkColor(), r.colour) << row;
        EXPECT_EQ(cellText(table, row, CTestValidationGrid::ColDescription), QStringLiteral("Test %1").arg(row));
        EXPECT_EQ(cellText(table, row, CTestValidationGrid::ColMethod), QStringLiteral("Method of test %1").arg(row));
    }
    EXPECT_EQ(table.GetAllColumnsWidth(), table.viewport()->width());
    EXPECT_GT(table.GetColWidth(CTestValidationGrid::ColMethod), table.GetColWidth(CTestValidationGrid::ColDescription));
}

TEST_F(ElementTestValidation, AStatusClickIsStoredAtOnceAndCancellingKeepsIt)
{
    giveTests(*layout.drive, {{0, 0}, {0, 1}});
    auto dialog = open(layout.drive, 0);
    CTestValidationGrid& table = grid(*dialog);
    ValidationTestInput::ClickStatus(table, 1);
    EXPECT_EQ(passedOf(*layout.drive), (std::vector<int>{1, 1}));
    EXPECT_EQ(cellText(table, 1, CTestValidationGrid::ColStatus), QStringLiteral("Pass"));
    EXPECT_EQ(table.GetCell(1, CTestValidationGrid::ColStatus)->GetBkColor(), CTestValidationGrid::PassedColour);
    ValidationTestInput::ClickStatus(table, 2);
    EXPECT_EQ(checkOf(table, 2), 0);
    EXPECT_EQ(table.GetCell(2, CTestValidationGrid::ColStatus)->GetBkColor(), CTestValidationGrid::FailedColour);
    dialog->reject();
    EXPECT_EQ(passedOf(*layout.drive), (std::vector<int>{1, 0}));
    EXPECT_EQ(layout.drive->GetFuncvalidation(), 0);
}

TEST_F(ElementTestValidation, OKWritesChecksCommentsAndAnOutputsValidationWhileCancelWritesNone)
{
    for (const bool accepted : {false, true}) {
        giveTests(*layout.drive, {{0, 1}, {1, 1}});
        layout.drive->SetFuncValidation(0);
        auto dialog = open(layout.drive, 0);
        check(*dialog, CElTestValidation::IDC_DRAWING).setChecked(true);
        edit(*dialog, CElTestValidation::IDC_TESTCOMMENT).setPlainText(QStringLiteral("All channels"));
        edit(*dialog, CElTestValidation::IDC_OTHERCOMMENT).setPlainText(QStringLiteral("Seen by the operator"));
        if (accepted)
            ok(*dialog);
        else
            dialog->reject();
        EXPECT_EQ(layout.drive->GetDrawingValidation(), accepted ? 1 : 0);
        EXPECT_EQ(layout.drive->GetSoftValidation(), 0);
        EXPECT_EQ(layout.drive->GetTestValComment(), accepted ? QStringLiteral("All channels") : QString());
        EXPECT_EQ(layout.drive->GetTestOtherComment(), accepted ? QStringLiteral("Seen by the operator") : QString());
        // A hidden test of another type counts too: every test passed.
        EXPECT_EQ(layout.drive->GetFuncvalidation(), accepted ? 1 : 0);
    }
    giveTests(*layout.drive, {{0, 1}, {1, 0}});
    ok(*open(layout.drive, 0));
    EXPECT_EQ(layout.drive->GetFuncvalidation(), 0);
}

TEST_F(ElementTestValidation, OKKeepsTheFeedbackFlagOfAnOutputAndAnAuxiliaryRelay)
{
    const std::pair<CLayoutElement*, COutputFeedbackInfo*> elements[] = {{layout.contactor, layout.contactor},
                                                                         {layout.auxRelay, layout.auxRelay}};
    for (const auto& [shown, element] : elements) {
        element->SetFeedbackVal(1);
        auto dialog = open(shown);
        EXPECT_TRUE(check(*dialog, CElTestValidation::IDC_FEEDBACK).isChecked());
        check(*dialog, CElTestValidation::IDC_FEEDBACK).setChecked(false);
        ok(*dialog);
        EXPECT_EQ(element->GetFeebackVal(), 0);
    }
}

TEST_F(ElementTestValidation, APLCOrSafetyRelayIsValidatedOnlyWithBothChecksAndPassedTests)
{
    struct Case
    {
        bool drawing, software;
        int lastPassed;
        int validated;
    };
    const Case cases[] = {{true, true, 1, 1}, {true, false, 1, 0}, {false, true, 1, 0}, {true, true, 0, 0}};
    for (CValidableElement* element : std::initializer_list<CValidableElement*>{layout.plc, layout.relay}) {
        for (const Case& c : cases) {
            giveTests(*element, {{0, 1}, {1, c.lastPassed}});
            element->SetFuncValidation(1 - c.validated);
            auto dialog = open(dynamic_cast<CLayoutElement*>(element));
            check(*dialog, CElTestValidation::IDC_DRAWING).setChecked(c.drawing);
            check(*dialog, CElTestValidation::IDC_SOFTWARE).setChecked(c.software);
            ok(*dialog);
            EXPECT_EQ(element->GetFuncvalidation(), c.validated) << c.drawing << c.software << c.lastPassed;
            EXPECT_EQ(element->GetSoftValidation(), c.software ? 1 : 0);
        }
    }
    giveTests(*layout.plc, {});
    auto dialog = open(layout.plc);
    check(*dialog, CElTestValidation::IDC_DRAWING).setChecked(true);
    check(*dialog, CElTestValidation::IDC_SOFTWARE).setChecked(true);
    ok(*dialog);
    EXPECT_EQ(layout.plc->GetFuncvalidation(), 1);
}

TEST_F(ElementTestValidation, ASafetyRelaysSecondCheckIsItsDeviceConfigurationAndNeitherKindViewsPLCParameters)
{
    struct Case
    {
        CLayoutElement* element;
        const char* label;
        bool parametersShown;
    };
    for (const Case& c : {Case{layout.relay, "Device Configuration:", false}, Case{layout.plc, "Software Validation:", false},
                          Case{layout.contactor, "Software Validation:", true}}) {
        auto dialog = open(c.element);
        EXPECT_EQ(check(*dialog, CElTestValidation::IDC_SOFTWARE).text(), QString::fromUtf8(c.label));
        EXPECT_EQ(control<QPushButton>(*dialog, CElTestValidation::IDC_PLC_PARAMS)->isVisible(), c.parametersShown);
        EXPECT_FALSE(check(*dialog, CElTestValidation::IDC_FEEDBACK).isVisible());
    }
}

TEST_F(ElementTestValidation, TheCaptionAndInformationListNameTheElement)
{
    layout.contactor->SetManufacturer(QStringLiteral("Contacts Inc"));
    layout.contactor->SetReference(QStringLiteral("C-40"));
    auto dialog = open(layout.contactor);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Element Test Validations 9001-Main contactor"));
    auto& info = *control<CustomUICtrls::CListCtrlEx>(*dialog, CElTestValidation::IDC_INFO);
    ASSERT_EQ(info.GetItemCount(), 4);
    const char* rows[][2] = {{"Code:", "9001"}, {"User Code", "K1"}, {"Manufacturer:", "Contacts Inc"}, {"Reference:", "C-40"}};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(info.GetItemText(row, 0), QString::fromUtf8(rows[row][0]));
        EXPECT_EQ(info.GetItemText(row, 1), QString::fromUtf8(rows[row][1]));
    }
    EXPECT_FALSE(control<QComboBox>(*dialog, CElTestValidation::IDC_CONTAINED)->isEnabled());
}

TEST_F(ElementTestValidation, AContainerShowsItsElementsOneAtATimeAndSavesEachWhenLeftAndTheLastOnOK)
{
    DocumentLayoutBuilder builder(layout.document);
    // Not validable: skipped by the list, but counted in the container's positions.
    builder.place<CLayoutIOModule>(32002, MatrixTypes::IOModule, layout.valveIsland);
    auto& second = builder.place<CLayoutOutputElement>(11002, MatrixTypes::Valve, layout.valveIsland);
    second.SetDescription(QStringLiteral("Release valve"));
    second.SetPLC(-1, 0);
    layout.valve->SetPLC(layout.plc->GetId(), 0);
    giveTests(*layout.valve, {{0, 0}});
    giveTests(second, {{0, 1}, {0, 1}});
    auto dialog = open(layout.valveIsland);
    auto& contained = *control<QComboBox>(*dialog, CElTestValidation::IDC_CONTAINED);
    EXPECT_TRUE(contained.isEnabled());
    ASSERT_EQ(contained.count(), 2);
    EXPECT_TRUE(contained.itemText(0).endsWith(QStringLiteral(" - Clamp valve")));
    EXPECT_TRUE(contained.itemText(1).endsWith(QStringLiteral(" - Release valve")));
    EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("-Valve island")));
    CTestValidationGrid& table = grid(*dialog);
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_TRUE(control<QPushButton>(*dialog, CElTestValidation::IDC_PLC_PARAMS)->isEnabled());

    check(*dialog, CElTestValidation::IDC_DRAWING).setChecked(true);
    edit(*dialog, CElTestValidation::IDC_TESTCOMMENT).setPlainText(QStringLiteral("Clamps"));
    contained.setCurrentIndex(1);
    EXPECT_EQ(layout.valve->GetDrawingValidation(), 1);
    EXPECT_EQ(layout.valve->GetTestValComment(), QStringLiteral("Clamps"));
    // Its failed test keeps it not validated.
    EXPECT_EQ(layout.valve->GetFuncvalidation(), 0);
    EXPECT_EQ(table.GetRowCount(), 3);
    EXPECT_FALSE(check(*dialog, CElTestValidation::IDC_DRAWING).isChecked());
    EXPECT_TRUE(edit(*dialog, CElTestValidation::IDC_TESTCOMMENT).toPlainText().isEmpty());
    EXPECT_FALSE(control<QPushButton>(*dialog, CElTestValidation::IDC_PLC_PARAMS)->isEnabled());

    check(*dialog, CElTestValidation::IDC_SOFTWARE).setChecked(true);
    ok(*dialog);
    EXPECT_EQ(second.GetSoftValidation(), 1);
    EXPECT_EQ(second.GetFuncvalidation(), 1);
    EXPECT_EQ(layout.valve->GetSoftValidation(), 0);
}

// An output of a container is judged by its tests when the engineer moves on to the next
// element, as on OK: a status changed there must not leave the old verdict standing.
TEST_F(ElementTestValidation, AContainedOutputLeftForTheNextElementIsJudgedByItsTests)
{
    DocumentLayoutBuilder builder(layout.document);
    auto& second = builder.place<CLayoutOutputElement>(11002, MatrixTypes::Valve, layout.valveIsland);
    giveTests(second, {{0, 1}});
    const struct
    {
        int passed, validated, clickedTo;
    } cases[] = {{1, 1, 0}, {0, 0, 1}};
    for (const auto& c : cases) {
        giveTests(*layout.valve, {{0, c.passed}});
        layout.valve->SetFuncValidation(c.validated);
        auto dialog = open(layout.valveIsland, 0);
        ValidationTestInput::ClickStatus(grid(*dialog), 1);
        ASSERT_EQ(passedOf(*layout.valve), (std::vector<int>{c.clickedTo}));
        control<QComboBox>(*dialog, CElTestValidation::IDC_CONTAINED)->setCurrentIndex(1);
        ok(*dialog);
        EXPECT_EQ(layout.valve->GetFuncvalidation(), c.clickedTo) << "tests passed before: " << c.passed;
    }
}

TEST_F(ElementTestValidation, AContainerWithoutValidableElementsListsAndSavesNothing)
{
    DocumentLayoutBuilder builder(layout.document);
    auto& cabinet = builder.place<CLayoutContainer>(34002, MatrixTypes::Container);
    builder.place<CLayoutIOModule>(32002, MatrixTypes::IOModule, &cabinet);
    const QByteArray before = layoutBytes();
    auto dialog = open(&cabinet);
    EXPECT_EQ(control<QComboBox>(*dialog, CElTestValidation::IDC_CONTAINED)->count(), 0);
    EXPECT_EQ(grid(*dialog).GetRowCount(), 1);
    check(*dialog, CElTestValidation::IDC_DRAWING).setChecked(true);
    ok(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(layoutBytes(), before);
}

TEST_F(ElementTestValidation, TheParametersButtonShowsTheElementsPLCParameters)
{
    QString shownValue;
    host->modal = [&shownValue](QDialog& shown) {
        auto& parameters = dynamic_cast<CElViewParamsDlg&>(shown);
        shownValue = control<CustomUICtrls::CListCtrlEx>(parameters, CElViewParamsDlg::IDC_PARAMS)->GetItemText(0, 1);
        return MsgBox::IDCANCEL;
    };
    auto dialog = open(layout.doorSwitch);
    QTest::mouseClick(control<QPushButton>(*dialog, CElTestValidation::IDC_PLC_PARAMS), Qt::LeftButton);
    EXPECT_EQ(shownValue, QStringLiteral("I0.0"));
}

TEST_F(ElementTestValidation, WhoMayNotEditSeesTheValidationsAndChangesNothing)
{
    giveTests(*layout.contactor, {{0, 0}});
    layout.contactor->SetTestValComment(QStringLiteral("Kept"));
    asEachWhoMayNotEdit(layout.document, [&] {
        const QByteArray before = layoutBytes();
        auto dialog = open(layout.contactor);
        EXPECT_EQ(edit(*dialog, CElTestValidation::IDC_TESTCOMMENT).toPlainText(), QStringLiteral("Kept"));
        EXPECT_FALSE(check(*dialog, CElTestValidation::IDC_DRAWING).isEnabled());
        ValidationTestInput::ClickStatus(grid(*dialog), 1);
        EXPECT_EQ(checkOf(grid(*dialog), 1), 0);
        edit(*dialog, CElTestValidation::IDC_TESTCOMMENT).setPlainText(QStringLiteral("Changed"));
        ok(*dialog);
        EXPECT_EQ(passedOf(*layout.contactor), std::vector<int>{0});
        EXPECT_EQ(layout.contactor->GetTestValComment(), QStringLiteral("Kept"));
        EXPECT_EQ(layout.contactor->GetFuncvalidation(), 0);
        EXPECT_EQ(layoutBytes(), before);
    });
}

TEST_F(ElementTestValidation, WithoutAnElementTheDialogDoesNotOpen)
{
    CElTestValidation dialog(&layout.document);
    EXPECT_FALSE(dialog.OnInitDialog());
    EXPECT_EQ(grid(dialog).GetRowCount(), 1);
}
