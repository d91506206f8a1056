#include "LinkDialogScene.h"

#include "controls/CListCtrlEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "layoutui/COutputAddLinkDlg.h"

#include <QComboBox>

using namespace LinkDialogTesting;
using LayoutMatrixUI::COutputAddLinkDlg;

namespace {

class OutputAddLink : public LinkDialogScene
{
protected:
    OutputAddLink()
    {
        module2.SetMaxInputs(1);
        module2.SetMaxOutputs(1);
        dialog.SetElement(&output);
        dialog.SetDocument(&document);
        dialog.SetLayoutView(&view);
        dialog.OnInitDialog();
    }

    // The cell editor of the grid closed on the entry: the list's answer, the cell as the list
    // then shows it.
    int choose(int row, int column, int entry)
    {
        QComboBox* editor = column == COutputAddLinkDlg::ColumnInSignal ? dialog.GetFeedbackCombo()
                                                                        : dialog.GetOutputCombo();
        CustomUICtrls::CListCtrlEx* grid = dialog.GetIOGrid();
        QString cell = grid->GetItemText(row, column);
        dialog.InitEditor(column, cell);
        editor->setCurrentIndex(entry);
        const int taken = dialog.EndEditor(row, column, cell);
        if (taken)
            grid->SetItemText(row, column, cell);
        return taken;
    }
    std::vector<RequestRow> requests() { return rowsOf(*dialog.GetLinkLst()); }

    LayoutMatrixSpace::CLayoutIOModule& module2 =
        layout.place<LayoutMatrixSpace::CLayoutIOModule>(1201, FixtureTypes::IOModule);
    COutputAddLinkDlg dialog;
};

TEST_F(OutputAddLink, ListsTheDrivingInputsAndTheModulesWithTheirFreeSignals)
{
    EXPECT_EQ(requests(), (std::vector<RequestRow>{{0, 100, 0, 0, 0, -1}, {0, 101, 0, 0, 0, -1}}));
    CustomUICtrls::CListCtrlEx* grid = dialog.GetIOGrid();
    ASSERT_EQ(grid->GetItemCount(), 2);
    EXPECT_EQ(grid->GetItemText(0, COutputAddLinkDlg::ColumnInputs), QStringLiteral("2"));
    EXPECT_EQ(grid->GetItemText(0, COutputAddLinkDlg::ColumnOutSignal), QStringLiteral("<Empty>"));

    layout.link(module2, contained1).SetIOOutConsume(1);
    dialog.OnCbnSelchangeCbselzone();
    EXPECT_EQ(grid->GetItemText(1, COutputAddLinkDlg::ColumnOutputs), QStringLiteral("0"));
    EXPECT_TRUE(grid->IsCellReadOnly(1, COutputAddLinkDlg::ColumnOutSignal)) << "no free output";
    EXPECT_FALSE(grid->IsCellReadOnly(1, COutputAddLinkDlg::ColumnInSignal));
}

TEST_F(OutputAddLink, OneModuleCarriesTheOutputAndOneTheFeedback)
{
    EXPECT_EQ(choose(0, COutputAddLinkDlg::ColumnOutSignal, 1), 1);
    EXPECT_EQ(choose(1, COutputAddLinkDlg::ColumnOutSignal, 1), 0) << "another module";
    EXPECT_EQ(choose(0, COutputAddLinkDlg::ColumnOutSignal, 2), 0) << "another choice on the same module";
    EXPECT_EQ(dialog.GetIOGrid()->GetItemText(0, COutputAddLinkDlg::ColumnOutSignal), QStringLiteral("1 Signal"));
    EXPECT_EQ(choose(0, COutputAddLinkDlg::ColumnOutSignal, 0), 1);
    EXPECT_EQ(dialog.GetOutputLink(), nullptr);
    EXPECT_EQ(choose(1, COutputAddLinkDlg::ColumnOutSignal, 2), 1);
    EXPECT_EQ(choose(0, COutputAddLinkDlg::ColumnInSignal, 1), 1);
    EXPECT_EQ(choose(1, COutputAddLinkDlg::ColumnInSignal, 1), 0);

    dialog.GetElementList()->SetCheck(1, true);
    dialog.OnBnClickedOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(requests(), (std::vector<RequestRow>{{0, 100, 0, 0, 0, -1},
                                                   {1, 101, 0, 2, 0, -1},
                                                   {1, 1200, 0, 4, 1, -1},
                                                   {1, 1201, 0, 3, 2, -1}}));
}

TEST_F(OutputAddLink, OKWithNothingChosenHandsBackNoLink)
{
    dialog.OnBnClickedOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    for (const RequestRow& row : requests())
        EXPECT_EQ(std::get<0>(row), 0);
}

TEST_F(OutputAddLink, AZoneChangeDropsTheGridChoices)
{
    choose(0, COutputAddLinkDlg::ColumnOutSignal, 1);
    choose(1, COutputAddLinkDlg::ColumnInSignal, 1);
    dialog.GetZoneCombo()->setCurrentIndex(1);
    EXPECT_EQ(dialog.GetOutputLink(), nullptr);
    EXPECT_EQ(dialog.GetFeedbackLink(), nullptr);
    dialog.OnBnClickedOk();
    EXPECT_EQ(requests(), (std::vector<RequestRow>{{0, 100, 0, 0, 0, -1}})) << "A01 holds one input";
}

TEST_F(OutputAddLink, AContainedModuleNamesItsContainer)
{
    auto& held = layout.place<LayoutMatrixSpace::CLayoutIOModule>(1202, FixtureTypes::IOModule, &container);
    held.SetMaxInputs(1);
    held.SetMaxOutputs(1);
    dialog.OnCbnSelchangeCbselzone();
    CustomUICtrls::CListCtrlEx* grid = dialog.GetIOGrid();
    ASSERT_EQ(grid->GetItemCount(), 3);
    EXPECT_TRUE(grid->GetItemText(1, 0).startsWith(held.ComposeTag(0, &container)));
    choose(1, COutputAddLinkDlg::ColumnOutSignal, 1);
    dialog.OnBnClickedOk();
    EXPECT_EQ(requests().back(), (RequestRow{1, 300, 1202, 3, 1, -1}));
    EXPECT_EQ(dialog.GetSourceContainer(), nullptr) << "the output is on the layout";
}

} // namespace
