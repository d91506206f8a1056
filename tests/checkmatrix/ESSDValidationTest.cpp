#include "DialogControl.h"
#include "ListCellBackground.h"
#include "DocumentLayoutBuilder.h"
#include "TestStatusClick.h"

#include "controls/CListCtrlExMultiLine.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/checkbox_cell_data.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CTestValidationGrid.h"
#include "modules/checkmatrix/dialogs/CValESDDeviceStepByStep.h"
#include "platform/ColorRef.h"
#include "plcalc/SubsistemaPLGfx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ESSDValidationTest {

using namespace LayoutMatrixSpace;
using Dlg = CValESDDeviceStepByStep;
using DialogControl::control;

void addTest(CValidableElement& owner, long number, ValidationParam::testType type, int passed)
{
    auto test = std::make_unique<ValidationParam>();
    test->SetTestNum(number);
    test->SetType(type);
    test->SetDescription(QStringLiteral("test %1").arg(number));
    test->SetMethod(QStringLiteral("method %1").arg(number));
    test->SetPassed(passed);
    owner.GetValidationParams().push_back(std::move(test));
}

// The validation view as the module holds it, writing down the elements it is asked to edit.
class RecordingValidationView : public CValidationView
{
public:
    struct Call
    {
        CLayoutElement* element;
        QWidget* parent;
        int mode;
        QWidget* view;
    };
    int EditElement(CLayoutElement* element, QWidget* parent, int mode, QWidget* view) override
    {
        calls.push_back({element, parent, mode, view});
        return 0;
    }
    std::vector<Call> calls;
};

// A device with an embedded input and output, tests of its own and references to subsystems
// of the graphic PL model, one of which the model does not hold.
class ESSDValidation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        device = &layout.place<CLayoutESSElement>(26001, FixtureTypes::Embedded);
        device->SetDescription(QStringLiteral("Light curtain"));
        input = &layout.place<CLayoutInputElement>(3001, FixtureTypes::Input, device);
        input->SetDescription(QStringLiteral("Beam"));
        output = &layout.place<CLayoutOutputElement>(4001, FixtureTypes::Output, device);
        output->SetDescription(QStringLiteral("OSSD"));
        addTest(*input, 1, ValidationParam::Abnormal, 1);
        addTest(*input, 2, ValidationParam::Normal, 1);
        addTest(*input, 3, ValidationParam::Normal, 0);
    }

    void addSubsystem(long id, const QString& name, int tests)
    {
        layout.subsystem(id, true, {device});
        auto& subsystem = document.GetPLGfxData().GetMapOfSubsystems()[id];
        subsystem.SetName(name);
        for (int number = 1; number <= tests; ++number)
            addTest(subsystem, number, ValidationParam::Normal, 0);
    }

    std::unique_ptr<Dlg> open(int method = 0)
    {
        auto dialog = std::make_unique<Dlg>();
        dialog->SetElement(device);
        dialog->SetDocument(&document);
        dialog->SetValidationMethod(method);
        dialog->OnInitDialog();
        return dialog;
    }

    static QStringList entries(QComboBox& combo)
    {
        QStringList texts;
        for (int i = 0; i < combo.count(); ++i)
            texts << combo.itemText(i) + QLatin1Char('=') + combo.itemData(i).toString();
        return texts;
    }

    static int testRows(Dlg& dialog)
    {
        return control<CTestValidationGrid>(dialog, Dlg::IDC_TESTGRID)->GetNonFixedRowCount();
    }

    // A left click on a row's status box, as the user gives it.
    static void clickStatus(Dlg& dialog, int row) { ClickTestStatus(*control<CTestValidationGrid>(dialog, Dlg::IDC_TESTGRID), row); }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    CLayoutESSElement* device = nullptr;
    CLayoutInputElement* input = nullptr;
    CLayoutOutputElement* output = nullptr;
};

TEST_F(ESSDValidation, SubsystemsFollowTheGenericTestsSortedByName)
{
    addSubsystem(5, QStringLiteral("Zeta"), 1);
    addSubsystem(9, QStringLiteral("Alpha"), 2);
    addSubsystem(7, QStringLiteral("beta"), 3);
    device->GetSBRefs()->IdRefAdd(12);
    const auto dialog = open();
    auto* subsystems = control<QComboBox>(*dialog, Dlg::IDC_SUBSYSTEMS);
    EXPECT_EQ(entries(*subsystems), (QStringList{"Generic Tests=-1", "Alpha=9", "Zeta=5", "beta=7"}));
    EXPECT_EQ(subsystems->currentIndex(), 0);

    subsystems->setCurrentIndex(3);
    dialog->OnSelchangeLogicSubsystem();
    EXPECT_EQ(testRows(*dialog), 3);
    subsystems->setCurrentIndex(1);
    dialog->OnSelchangeLogicSubsystem();
    EXPECT_EQ(testRows(*dialog), 2);
}

TEST_F(ESSDValidation, OpeningShowsEveryTestOfTheDeviceWhateverTheMethod)
{
    addTest(*device, 1, ValidationParam::Abnormal, 0);
    addTest(*device, 2, ValidationParam::Normal, 1);
    addTest(*device, 3, ValidationParam::IOCheck, 0);
    for (const int method : {0, 1}) {
        const auto dialog = open(method);
        EXPECT_EQ(entries(*control<QComboBox>(*dialog, Dlg::IDC_SUBSYSTEMS)), QStringList{"Generic Tests=-1"});
        ASSERT_EQ(testRows(*dialog), 3) << "method " << method;
        auto* grid = control<CTestValidationGrid>(*dialog, Dlg::IDC_TESTGRID);
        EXPECT_EQ(grid->GetCell(0, CTestValidationGrid::ColDescription)->GetText(), "Functional Description");
        EXPECT_EQ(grid->GetCell(2, CTestValidationGrid::ColNumber)->GetText(), "2");
        EXPECT_EQ(grid->GetCell(2, CTestValidationGrid::ColMethod)->GetText(), "method 2");
        EXPECT_EQ(grid->GetCell(1, CTestValidationGrid::ColType)->GetText(), "Abnormal");
        EXPECT_EQ(grid->GetCell(3, CTestValidationGrid::ColType)->GetText(), "IO-Check");
        EXPECT_EQ(grid->GetCell(2, CTestValidationGrid::ColStatus)->GetText(), "Pass");
        EXPECT_EQ(grid->GetCell(2, CTestValidationGrid::ColStatus)->GetBkColor(), RGBValue(0, 255, 0));
        EXPECT_EQ(grid->GetCell(3, CTestValidationGrid::ColStatus)->GetText(), "Fail");
        EXPECT_EQ(grid->GetCell(3, CTestValidationGrid::ColStatus)->GetBkColor(), RGBValue(255, 0, 0));
        EXPECT_EQ(grid->TestOfRow(2), device->GetValidationParams()[1].get());
    }
}

TEST_F(ESSDValidation, EmbeddedInputsShowTheOutputTextOnYellowAndOutputsTheInputTextOnCyan)
{
    const auto dialog = open();
    auto* list = control<CustomUICtrls::CListCtrlExMultiLine>(*dialog, Dlg::IDC_IOLIST);
    ASSERT_EQ(list->GetItemCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const bool isInput = list->GetItemData(row) == 0;
        EXPECT_EQ(list->GetItemText(row, 1), isInput ? "Output" : "Input");
        EXPECT_EQ(ListCellBackground(*list, row, 1), isInput ? RGBValue(255, 255, 0) : RGBValue(0, 255, 255));
        EXPECT_EQ(list->GetItemText(row, 2), isInput ? "Beam" : "OSSD");
        EXPECT_EQ(list->GetItemText(row, 3), isInput ? "Fail 1 / Pass 2" : "Fail 0 / Pass 0");
    }
}

TEST_F(ESSDValidation, AStatusClickIsStoredAtOnceAndEscapeKeepsOnlyIt)
{
    addSubsystem(5, QStringLiteral("Logic"), 2);
    addTest(*device, 1, ValidationParam::Abnormal, 0);
    device->SetTestValComment(QStringLiteral("kept"));
    const auto dialog = open();
    dialog->resize(900, 700);
    dialog->show();
    EXPECT_FALSE(dialog->HasChanged());

    auto* subsystems = control<QComboBox>(*dialog, Dlg::IDC_SUBSYSTEMS);
    subsystems->setCurrentIndex(1);
    dialog->OnSelchangeLogicSubsystem();
    clickStatus(*dialog, 2);
    const auto& subsystemTests = document.GetPLGfxData().GetMapOfSubsystems()[5].GetValidationParams();
    EXPECT_EQ(subsystemTests[1]->GetPassed(), 1);
    EXPECT_EQ(subsystemTests[0]->GetPassed(), 0);
    auto* grid = control<CTestValidationGrid>(*dialog, Dlg::IDC_TESTGRID);
    EXPECT_EQ(grid->GetCell(2, CTestValidationGrid::ColStatus)->GetText(), "Pass");
    EXPECT_EQ(grid->GetCell(2, CTestValidationGrid::ColStatus)->GetBkColor(), RGBValue(0, 255, 0));
    EXPECT_TRUE(dialog->HasChanged());

    clickStatus(*dialog, 2);
    EXPECT_EQ(subsystemTests[1]->GetPassed(), 0) << "a second click fails the test again";
    EXPECT_EQ(grid->GetCell(2, CTestValidationGrid::ColStatus)->GetBkColor(), RGBValue(255, 0, 0));

    subsystems->setCurrentIndex(0);
    dialog->OnSelchangeLogicSubsystem();
    clickStatus(*dialog, 1);
    EXPECT_EQ(device->GetValidationParams()[0]->GetPassed(), 1);

    control<QPlainTextEdit>(*dialog, Dlg::IDC_TESTVALCOMMENT)->setPlainText(QStringLiteral("dropped"));
    control<QCheckBox>(*dialog, Dlg::IDC_DRAWVAL)->setChecked(true);
    dialog->reject();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(device->GetTestValComment(), "kept");
    EXPECT_EQ(device->GetDrawingValidation(), 0);
    EXPECT_EQ(device->GetFuncvalidation(), 0) << "only OK judges the device";
    EXPECT_EQ(device->GetValidationParams()[0]->GetPassed(), 1);
}

TEST_F(ESSDValidation, OKValidatesTheDeviceByItsOwnTestsAndStoresChecksAndComments)
{
    struct Case
    {
        std::vector<int> devicePassed;
        int subsystemPassed;
        bool checks;
        int validated;
    };
    const Case cases[] = {
        {{}, 0, false, 1},
        {{1, 1}, 0, false, 1},
        {{1, 0}, 1, true, 0},
    };
    for (const Case& c : cases) {
        device->GetValidationParams().clear();
        document.GetPLGfxData().GetMapOfSubsystems().clear();
        device->GetSBRefs()->IdRefGetSetNonConst().clear();
        addSubsystem(5, QStringLiteral("Logic"), 1);
        document.GetPLGfxData().GetMapOfSubsystems()[5].GetValidationParams()[0]->SetPassed(c.subsystemPassed);
        for (std::size_t i = 0; i < c.devicePassed.size(); ++i)
            addTest(*device, long(i + 1), ValidationParam::Normal, c.devicePassed[i]);
        const auto dialog = open();
        control<QCheckBox>(*dialog, Dlg::IDC_DRAWVAL)->setChecked(c.checks);
        control<QCheckBox>(*dialog, Dlg::IDC_SOFTVAL)->setChecked(c.checks);
        control<QPlainTextEdit>(*dialog, Dlg::IDC_TESTVALCOMMENT)->setPlainText(QStringLiteral("tests ok"));
        control<QPlainTextEdit>(*dialog, Dlg::IDC_OTHERCOMMENT)->setPlainText(QStringLiteral("other"));
        dialog->OnOK();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(dialog->HasChanged());
        EXPECT_EQ(device->GetFuncvalidation(), c.validated) << c.devicePassed.size() << " tests";
        EXPECT_EQ(device->GetDrawingValidation(), c.checks ? 1 : 0);
        EXPECT_EQ(device->GetSoftValidation(), c.checks ? 1 : 0);
        EXPECT_EQ(device->GetTestValComment(), "tests ok");
        EXPECT_EQ(device->GetTestOtherComment(), "other");
        EXPECT_EQ(document.GetPLGfxData().GetMapOfSubsystems()[5].GetFuncvalidation(), 0);
    }
}

TEST_F(ESSDValidation, ADoubleClickAsksTheValidationViewToEditTheEmbeddedElement)
{
    const auto dialog = open();
    auto* list = control<CustomUICtrls::CListCtrlExMultiLine>(*dialog, Dlg::IDC_IOLIST);
    dialog->OnDblclkIOList(0);
    RecordingValidationView view;
    g_pValidationViewPane = &view;
    for (int row = 0; row < list->GetItemCount(); ++row)
        dialog->OnDblclkIOList(row);
    dialog->OnDblclkIOList(list->GetItemCount());
    g_pValidationViewPane = nullptr;
    ASSERT_EQ(view.calls.size(), 2u) << "nothing without a view, and nothing for a row that is not there";
    for (int row = 0; row < 2; ++row) {
        const auto& call = view.calls[std::size_t(row)];
        EXPECT_EQ(call.element, list->GetItemData(row) == 0 ? static_cast<CLayoutElement*>(input) : output);
        EXPECT_EQ(call.parent, dialog.get());
        EXPECT_EQ(call.mode, 1);
        EXPECT_EQ(call.view, nullptr);
    }
}

TEST_F(ESSDValidation, TheCaptionNamesTheDevice)
{
    const auto dialog = open();
    QString tag;
    device->GetTagId(tag, 0);
    EXPECT_EQ(dialog->windowTitle(), "Embedded Safety Device Validation: " + tag + "-Light curtain");
}

} // namespace ESSDValidationTest
