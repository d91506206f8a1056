#include "DialogControl.h"
#include "ListCellBackground.h"
#include "DocumentLayoutBuilder.h"

#include "controls/CListCtrlEx.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CMatrixValDlg.h"
#include "platform/ColorRef.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace SafetyMatrixDlgTest {

using namespace LayoutMatrixSpace;
using CustomUICtrls::CListCtrlEx;
using DialogControl::control;
using Dlg = CMatrixValDlg;

// One input switching an output directly and, through a logic block, that output off and a
// second one on; a block switching nothing; a reset acting directly and one through a reset
// logic block; a second input switching the second output too. The validation view of the
// module shows the document.
class SafetyMatrixDlg : public ::testing::Test
{
protected:
    void SetUp() override
    {
        input = &layout.place<CLayoutInputElement>(3001, FixtureTypes::Input);
        input->SetDescription(QStringLiteral("Door switch"));
        otherInput = &layout.place<CLayoutInputElement>(3002, FixtureTypes::Input);
        contactor = &layout.place<CLayoutOutputElement>(4001, FixtureTypes::Output);
        contactor->SetDescription(QStringLiteral("Contactor"));
        valve = &layout.place<CLayoutOutputElement>(4002, FixtureTypes::Output);
        valve->SetDescription(QStringLiteral("Valve"));
        block = &layout.place<CLayoutLogicBlock>(5001, FixtureTypes::Logic);
        block->SetDescription(QStringLiteral("Stop logic"));
        idleBlock = &layout.place<CLayoutLogicBlock>(5002, FixtureTypes::Logic);
        reset = &layout.place<CLayoutResetElement>(10001, FixtureTypes::Reset);
        reset->SetDescription(QStringLiteral("Reset button"));
        blockReset = &layout.place<CLayoutResetElement>(10002, FixtureTypes::Reset);
        resetBlock = &layout.place<CLayoutResetLogicBlock>(5003, FixtureTypes::Logic);

        direct = &layout.link(*input, *contactor);
        toBlock = &layout.link(*input, *block);
        blockOff = &layout.link(*block, *contactor);
        blockOff->SetSWType(CLayoutLink::SwitchedOffLink);
        blockOn = &layout.link(*block, *valve);
        blockOn->SetSWType(CLayoutLink::LogicOnLink);
        toIdle = &layout.link(*input, *idleBlock);
        resetDirect = &layout.link(*reset, *input);
        resetToBlock = &layout.link(*blockReset, *resetBlock);
        resetBlockToInput = &layout.link(*resetBlock, *input);
        otherToValve = &layout.link(*otherInput, *valve);

        view.SetDocument(&document);
        g_pValidationViewPane = &view;
    }

    void TearDown() override { g_pValidationViewPane = nullptr; }

    std::unique_ptr<Dlg> open()
    {
        auto dialog = std::make_unique<Dlg>();
        dialog->SetElement(input);
        dialog->OnInitDialog();
        return dialog;
    }

    static CListCtrlEx& list(Dlg& dialog, int id) { return *control<CListCtrlEx>(dialog, id); }

    static int rowOf(CListCtrlEx& list, const CLayoutLink* link)
    {
        for (int row = 0; row < list.GetItemCount(); ++row)
            if (list.GetItemData(row) == reinterpret_cast<quintptr>(link))
                return row;
        return -1;
    }

    static QString tag(const CLayoutTypedElement& element)
    {
        QString text;
        element.GetTagId(text, 0);
        return text;
    }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    CValidationView view;
    CLayoutInputElement* input = nullptr;
    CLayoutInputElement* otherInput = nullptr;
    CLayoutOutputElement* contactor = nullptr;
    CLayoutOutputElement* valve = nullptr;
    CLayoutLogicBlock* block = nullptr;
    CLayoutLogicBlock* idleBlock = nullptr;
    CLayoutResetElement* reset = nullptr;
    CLayoutResetElement* blockReset = nullptr;
    CLayoutResetLogicBlock* resetBlock = nullptr;
    CLayoutLink* direct = nullptr;
    CLayoutLink* toBlock = nullptr;
    CLayoutLink* blockOff = nullptr;
    CLayoutLink* blockOn = nullptr;
    CLayoutLink* toIdle = nullptr;
    CLayoutLink* resetDirect = nullptr;
    CLayoutLink* resetToBlock = nullptr;
    CLayoutLink* resetBlockToInput = nullptr;
    CLayoutLink* otherToValve = nullptr;
};

TEST_F(SafetyMatrixDlg, AnOutputSwitchedDirectlyAndThroughABlockIsListedOncePerLink)
{
    direct->SetValidation(1);
    const auto dialog = open();
    CListCtrlEx& outputs = list(*dialog, Dlg::IDC_OUTPUTS);
    ASSERT_EQ(outputs.GetItemCount(), 3);
    const struct
    {
        CLayoutLink* link;
        const CLayoutOutputElement* output;
        QString state;
        quint32 colour;
        bool checked;
    } rows[] = {
        {direct, contactor, "ON", RGBValue(0, 255, 0), true},
        {blockOff, contactor, "OFF", RGBValue(255, 0, 0), false},
        {blockOn, valve, "ON", RGBValue(0, 255, 0), false},
    };
    for (const auto& expected : rows) {
        const int row = rowOf(outputs, expected.link);
        ASSERT_GE(row, 0);
        EXPECT_EQ(outputs.GetItemText(row, 0), tag(*expected.output));
        EXPECT_EQ(outputs.GetItemText(row, 1), expected.output->GetDescription());
        EXPECT_EQ(outputs.GetItemText(row, 2), expected.state);
        EXPECT_EQ(ListCellBackground(outputs, row, 2), expected.colour);
        EXPECT_EQ(ListCellBackground(outputs, row, 0), expected.output->GetLabelColor());
        EXPECT_EQ(outputs.GetCheck(row), expected.checked);
    }
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QString::number(Dlg::IDC_TAG))->text(), tag(*input));
    EXPECT_EQ(control<QPlainTextEdit>(*dialog, Dlg::IDC_DESCRIPTION)->toPlainText(), "Door switch");
}

TEST_F(SafetyMatrixDlg, BlocksShowTheOutputsTheySwitchAndResetsTheirBlock)
{
    const auto dialog = open();
    CListCtrlEx& logic = list(*dialog, Dlg::IDC_LOGIC);
    ASSERT_EQ(logic.GetItemCount(), 3);
    const int switching = rowOf(logic, toBlock);
    ASSERT_GE(switching, 0);
    EXPECT_EQ(logic.GetItemText(switching, 0), "L5001");
    EXPECT_TRUE(logic.GetItemText(switching, 1).endsWith(" > ON(" + valve->ComposeTag(0, nullptr) + "), OFF(" +
                                                          contactor->ComposeTag(0, nullptr) + ")"))
        << logic.GetItemText(switching, 1).toStdString();
    EXPECT_EQ(logic.GetItemText(switching, 2), "Stop logic");
    const int idle = rowOf(logic, toIdle);
    ASSERT_GE(idle, 0);
    EXPECT_FALSE(logic.GetItemText(idle, 1).contains("ON(")) << "a block switching nothing";
    EXPECT_FALSE(logic.GetItemText(idle, 1).contains("OFF("));
    EXPECT_GE(rowOf(logic, resetBlockToInput), 0);

    CListCtrlEx& resets = list(*dialog, Dlg::IDC_RESETS);
    ASSERT_EQ(resets.GetItemCount(), 2);
    const int directRow = rowOf(resets, resetDirect);
    const int throughBlock = rowOf(resets, resetToBlock);
    ASSERT_GE(directRow, 0);
    ASSERT_GE(throughBlock, 0);
    EXPECT_EQ(resets.GetItemText(directRow, 0), tag(*reset));
    EXPECT_EQ(resets.GetItemText(directRow, 1), "Reset button");
    EXPECT_EQ(resets.GetItemText(directRow, 2), "") << "no direct text without the language database";
    EXPECT_EQ(resets.GetItemText(throughBlock, 2), "RL5003") << "the reset block by its own tag";
    EXPECT_EQ(resets.model()->headerData(2, Qt::Horizontal).toString(), "Logic");
}

TEST_F(SafetyMatrixDlg, AnOutputIsValidatedOnlyWhenAllItsLinksAre)
{
    const struct
    {
        bool direct;
        bool throughBlock;
        bool toValve;
        bool otherToValve;
        int contactorValidated;
        int valveValidated;
    } cases[] = {
        {true, false, true, false, 0, 0},
        {true, true, true, false, 1, 0},
        {true, true, true, true, 1, 1},
        {false, true, false, true, 0, 0},
    };
    for (const auto& c : cases) {
        otherToValve->SetValidation(c.otherToValve ? 1 : 0);
        toBlock->SetValidation(1);
        const auto dialog = open();
        CListCtrlEx& outputs = list(*dialog, Dlg::IDC_OUTPUTS);
        outputs.SetCheck(rowOf(outputs, direct), c.direct);
        outputs.SetCheck(rowOf(outputs, blockOff), c.throughBlock);
        outputs.SetCheck(rowOf(outputs, blockOn), c.toValve);
        dialog->OnOK();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(direct->GetValidation(), c.direct ? 1 : 0);
        EXPECT_EQ(blockOff->GetValidation(), c.throughBlock ? 1 : 0);
        EXPECT_EQ(contactor->GetFuncvalidation(), c.contactorValidated);
        EXPECT_EQ(valve->GetFuncvalidation(), c.valveValidated);
    }
}

TEST_F(SafetyMatrixDlg, OKReEvaluatesResetsAndBlocks)
{
    const auto dialog = open();
    CListCtrlEx& resets = list(*dialog, Dlg::IDC_RESETS);
    CListCtrlEx& logic = list(*dialog, Dlg::IDC_LOGIC);
    resets.SetCheck(rowOf(resets, resetDirect), true);
    resets.SetCheck(rowOf(resets, resetToBlock), true);
    logic.SetCheck(rowOf(logic, resetBlockToInput), true);
    logic.SetCheck(rowOf(logic, toBlock), true);
    dialog->OnOK();
    EXPECT_EQ(resetDirect->GetValidation(), 1);
    EXPECT_EQ(reset->GetFuncvalidation(), 1);
    EXPECT_EQ(blockReset->GetFuncvalidation(), 1);
    EXPECT_EQ(resetBlockToInput->GetValidation(), 1);
    EXPECT_EQ(resetBlock->GetFuncvalidation(), 1) << "both of its links are validated";
    EXPECT_EQ(toBlock->GetValidation(), 1);
    EXPECT_EQ(block->GetFuncvalidation(), 0) << "the block's links are its input's, not its own";
    EXPECT_EQ(input->GetFuncvalidation(), 0) << "the input is the opener's";
}

TEST_F(SafetyMatrixDlg, CancelWritesNothingAndTheFunctionalBoxStandsAlone)
{
    const auto dialog = open();
    dialog->SetFunctional(0);
    dialog->SetComment(QStringLiteral("before"));
    CListCtrlEx& outputs = list(*dialog, Dlg::IDC_OUTPUTS);
    for (int row = 0; row < outputs.GetItemCount(); ++row)
        outputs.SetCheck(row, true);
    control<QCheckBox>(*dialog, Dlg::IDC_FUNCTIONAL)->setChecked(true);
    control<QPlainTextEdit>(*dialog, Dlg::IDC_COMMENT)->setPlainText(QStringLiteral("after"));
    dialog->reject();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(direct->GetValidation(), 0);
    EXPECT_EQ(blockOn->GetValidation(), 0);
    EXPECT_EQ(contactor->GetFuncvalidation(), 0);
    EXPECT_EQ(dialog->GetFunctional(), 0);
    EXPECT_EQ(dialog->GetComment(), "before");

    const auto accepted = open();
    accepted->SetFunctional(0);
    control<QCheckBox>(*accepted, Dlg::IDC_FUNCTIONAL)->setChecked(true);
    control<QPlainTextEdit>(*accepted, Dlg::IDC_COMMENT)->setPlainText(QStringLiteral("works"));
    accepted->OnOK();
    EXPECT_EQ(accepted->GetFunctional(), 1) << "no link checked, the box decides";
    EXPECT_EQ(accepted->GetComment(), "works");
    EXPECT_EQ(direct->GetValidation(), 0);
}

TEST_F(SafetyMatrixDlg, WithoutTheViewOrForAnInputLinkedToNothingTheListsStayEmpty)
{
    auto& lonely = layout.place<CLayoutInputElement>(3003, FixtureTypes::Input);
    for (const bool withView : {false, true}) {
        g_pValidationViewPane = withView ? &view : nullptr;
        Dlg dialog;
        dialog.SetElement(withView ? static_cast<CLayoutElement*>(&lonely) : input);
        dialog.OnInitDialog();
        for (const int id : {Dlg::IDC_OUTPUTS, Dlg::IDC_LOGIC, Dlg::IDC_RESETS})
            EXPECT_EQ(list(dialog, id).GetItemCount(), 0) << id;
        dialog.OnOK();
    }
    EXPECT_EQ(direct->GetValidation(), 0);
}

TEST(SafetyMatrixStates, TextAndColourOfEachState)
{
    const struct
    {
        int state;
        QString text;
        quint32 colour;
    } cases[] = {
        {Dlg::SwitchedDirectly, "ON", RGBValue(0, 255, 0)},
        {CLayoutLink::SwitchedOffLink, "OFF", RGBValue(255, 0, 0)},
        {CLayoutLink::LogicOnLink, "ON", RGBValue(0, 255, 0)},
        {CLayoutLink::SwitchedOnLink, "?", RGBValue(128, 128, 128)},
        {CLayoutLink::IOLink, "", RGBValue(0, 255, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Dlg::StateText(c.state), c.text) << c.state;
        EXPECT_EQ(Dlg::StateColour(c.state), c.colour) << c.state;
    }
}

} // namespace SafetyMatrixDlgTest
