#include "LinkDialogScene.h"

#include "controls/CColorStaticST.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "layoutui/CIOModuleAddLinkDlg.h"
#include "platform/ColorRef.h"

#include <QComboBox>

using namespace LinkDialogTesting;
using LayoutMatrixUI::CIOModuleAddLinkDlg;

namespace {

constexpr int In = CIOModuleAddLinkDlg::ColumnInSignal;
constexpr int Out = CIOModuleAddLinkDlg::ColumnOutSignal;

class IOModuleAddLink : public LinkDialogScene
{
protected:
    void open()
    {
        dialog.SetElement(&module);
        dialog.SetDocument(&document);
        dialog.SetLayoutView(&view);
        dialog.OnInitDialog();
    }
    // The row of the list whose request names the element.
    int rowOf(CustomUICtrls::CListCtrlEx* list, long id) const
    {
        for (int row = 0; row < list->GetItemCount(); ++row) {
            const auto* record = reinterpret_cast<const linkData*>(list->GetItemData(row));
            if ((record->pSubElement ? record->pSubElement : record->pElement)->GetId() == id)
                return row;
        }
        return -1;
    }
    void pick(CustomUICtrls::CListCtrlEx* list, long id, int column, long code)
    {
        dialog.AddSignal(list, code, column, rowOf(list, id));
    }
    static bool green(const CustomUICtrls::CColorStaticST* counter)
    {
        return counter->GetBkColor() == RGBValue(0, 255, 0);
    }

    CIOModuleAddLinkDlg dialog;
};

TEST_F(IOModuleAddLink, ListsInputsAndOutputsTheModuleMayStillTake)
{
    layout.link(module, contained2).SetSWType(CLayoutLink::IOLink);
    open();
    EXPECT_EQ(rowsOf(*dialog.GetLinkLst()), (std::vector<RequestRow>{{0, 100, 0, 0, 0, -1}, {0, 101, 0, 0, 0, -1}}));
    CustomUICtrls::CListCtrlExMultiLine* outputs = dialog.GetOutputList();
    ASSERT_EQ(outputs->GetItemCount(), 2) << "the output with a signal link is left out";
    EXPECT_GE(rowOf(outputs, 200), 0);
    EXPECT_EQ(outputs->GetItemText(rowOf(outputs, 200), 0), output.ComposeTag(0, nullptr) + QStringLiteral("\nMotor"));
    EXPECT_EQ(outputs->GetItemText(rowOf(outputs, 201), 0), contained1.ComposeTag(0, &container));
    EXPECT_EQ(dialog.GetInputCounter()->text(), QStringLiteral("Number of used inputs 0 of 2"));
    EXPECT_EQ(dialog.GetOutputCounter()->text(), QStringLiteral("Number of used outputs 0 of 2"));
}

TEST_F(IOModuleAddLink, SignalChoicesBecomeRequests)
{
    open();
    const struct
    {
        long code;
        RequestRow request;
    } cases[] = {
        {CIOModuleAddLinkDlg::Signal1, {1, 100, 0, 3, 1, -1}},
        {CIOModuleAddLinkDlg::Signal2, {1, 100, 0, 3, 2, -1}},
        {CIOModuleAddLinkDlg::SignalFeedback, {1, 100, 0, 4, 1, -1}},
        {CIOModuleAddLinkDlg::SignalEmpty, {0, 100, 0, 2, 0, -1}},
        {CIOModuleAddLinkDlg::SignalOutput, {0, 100, 0, 2, 0, -1}},
    };
    for (const auto& c : cases) {
        pick(dialog.GetInputList(), 100, In, c.code);
        EXPECT_EQ(rowsOf(*dialog.GetLinkLst()).front(), c.request) << "code " << c.code;
    }
}

TEST_F(IOModuleAddLink, TheBudgetsLockOKWhileExceeded)
{
    open();
    pick(dialog.GetInputList(), 100, In, CIOModuleAddLinkDlg::Signal2);
    EXPECT_EQ(dialog.GetInputCounter()->text(), QStringLiteral("Number of used inputs 2 of 2"));
    EXPECT_TRUE(green(dialog.GetInputCounter())) << "the maximum is within";
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    // A feedback takes a module input.
    pick(dialog.GetOutputList(), 200, In, CIOModuleAddLinkDlg::SignalFeedback);
    EXPECT_EQ(dialog.GetInputCounter()->text(), QStringLiteral("Number of used inputs 3 of 2"));
    EXPECT_FALSE(green(dialog.GetInputCounter()));
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    EXPECT_EQ(dialog.GetOutputCounter()->text(), QStringLiteral("Number of used outputs 0 of 2"));
    dialog.OnBnClickedOk();
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    pick(dialog.GetOutputList(), 200, In, CIOModuleAddLinkDlg::SignalEmpty);
    pick(dialog.GetOutputList(), 200, Out, CIOModuleAddLinkDlg::Signal2);
    pick(dialog.GetOutputList(), 201, Out, CIOModuleAddLinkDlg::Signal1);
    EXPECT_TRUE(green(dialog.GetInputCounter()));
    EXPECT_FALSE(green(dialog.GetOutputCounter()));
    dialog.OnBnClickedOk();
    EXPECT_NE(dialog.result(), QDialog::Accepted) << "both budgets must hold";

    pick(dialog.GetOutputList(), 201, Out, CIOModuleAddLinkDlg::SignalEmpty);
    pick(dialog.GetOutputList(), 202, In, CIOModuleAddLinkDlg::SignalEmpty);
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    dialog.OnBnClickedOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(rowsOf(*dialog.GetLinkLst()), (std::vector<RequestRow>{{1, 100, 0, 3, 2, -1},
                                                                      {0, 101, 0, 0, 0, -1},
                                                                      {1, 200, 0, 3, 2, -1}}));
}

TEST_F(IOModuleAddLink, AFullModuleTakesNoInputs)
{
    module.SetMaxInputs(0);
    open();
    EXPECT_FALSE(dialog.GetInputList()->isEnabled());
    EXPECT_TRUE(dialog.GetOutputList()->IsColumnReadOnly(In));
    EXPECT_FALSE(dialog.GetOutputList()->IsColumnReadOnly(Out));
}

TEST_F(IOModuleAddLink, AZoneChangeDropsThePicks)
{
    open();
    pick(dialog.GetInputList(), 100, In, CIOModuleAddLinkDlg::Signal1);
    pick(dialog.GetOutputList(), 200, Out, CIOModuleAddLinkDlg::Signal1);
    dialog.GetZoneCombo()->setCurrentIndex(1);
    EXPECT_EQ(dialog.GetUserRequiredInputCount(), 0u);
    EXPECT_EQ(dialog.GetUserRequiredOutputCount(), 0u);
    EXPECT_EQ(dialog.GetInputCounter()->text(), QStringLiteral("Number of used inputs 0 of 2"));
    EXPECT_EQ(rowsOf(*dialog.GetLinkLst()), (std::vector<RequestRow>{{0, 100, 0, 0, 0, -1}}));
}

TEST_F(IOModuleAddLink, TheCellEditorsOfferTheirSignals)
{
    open();
    const auto entries = [](const QComboBox* box) {
        QStringList texts;
        for (int index = 0; index < box->count(); ++index)
            texts << box->itemText(index);
        return texts;
    };
    EXPECT_EQ(entries(dialog.GetSignalCombo(CIOModuleAddLinkDlg::IDC_INPUT_SIGNAL_COMBO)),
              (QStringList{"<Empty>", "1 Signal", "2 Signal"}));
    EXPECT_EQ(entries(dialog.GetSignalCombo(CIOModuleAddLinkDlg::IDC_FEEDBACK_COMBO)),
              (QStringList{"<Empty>", "Feedback"}));
    QComboBox* outputs = dialog.GetSignalCombo(CIOModuleAddLinkDlg::IDC_OUTPUT_SIGNAL_COMBO);
    QString cell = QStringLiteral("2 Signal");
    const int row = rowOf(dialog.GetOutputList(), 200);
    dialog.InitInputEditor(dialog.GetOutputList(), Out, cell);
    EXPECT_EQ(outputs->currentIndex(), 2);
    outputs->setCurrentIndex(1);
    EXPECT_EQ(dialog.EndInputEditor(dialog.GetOutputList(), row, Out, cell), 1);
    EXPECT_EQ(cell, QStringLiteral("1 Signal"));
    EXPECT_EQ(dialog.GetUserRequiredOutputCount(), 1u);
    EXPECT_EQ(dialog.EndInputEditor(dialog.GetOutputList(), row, CIOModuleAddLinkDlg::ColumnElement, cell), 0);
}

} // namespace
