#include "DocumentLayoutBuilder.h"
#include "MatrixLayoutFixture.h"
#include "StepValidationFixture.h"

#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "modules/checkmatrix/dialogs/CStepCheckCell.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

namespace StepMatrixTest {

using namespace LayoutMatrixSpace;
using Dlg = CEasyValidationDlg;

class StepMatrix : public StepValidationFixture
{
protected:
    MatrixLayout project;
};

TEST_F(StepMatrix, HeaderColumnsTestRowsAndOneColumnPerOutput)
{
    const auto dialog = open(project.document, project.doorSwitch);
    CustomUICtrls::CTableCtrl& table = grid(*dialog);

    ASSERT_EQ(dialog->OutputColumnCount(), 3);
    ASSERT_EQ(table.GetColCount(), Dlg::FirstOutputColumn + 3);
    ASSERT_EQ(table.GetRowCount(), Dlg::FirstTestRow + 2);
    // At least as wide as given; "Test Number" needs more than its 40 pixels.
    EXPECT_GT(table.GetColWidth(0), 40);
    EXPECT_EQ((std::vector<long>{table.GetColWidth(1), table.GetColWidth(2), table.GetColWidth(Dlg::StatusColumn)}),
              (std::vector<long>{75, 325, 75}));
    EXPECT_EQ((QStringList{cell(*dialog, 2, 0)->GetText(), cell(*dialog, 2, 1)->GetText(),
                           cell(*dialog, 2, 2)->GetText(), cell(*dialog, 2, 3)->GetText()}),
              (QStringList{"Test Number", "Type", "Functional Description", "Status"}));
    EXPECT_EQ(cell(*dialog, 3, 0)->GetText(), QStringLiteral("1"));
    EXPECT_EQ(cell(*dialog, 3, 1)->GetText(), QStringLiteral("Abnormal"));
    EXPECT_EQ(cell(*dialog, 4, 2)->GetText(), QStringLiteral("Channel fault\r\nShort-circuit both channels"));
    // Outputs by id; the valve lies in its island; each is reached through the logic block.
    EXPECT_TRUE(cell(*dialog, 1, 4)->GetText().startsWith(QStringLiteral("9001\r\n")));
    EXPECT_TRUE(cell(*dialog, 1, 6)->GetText().startsWith(QStringLiteral("34001\r\n(11001)\r\n")));
    EXPECT_EQ(cell(*dialog, 1, 5)->GetTipText(), QStringLiteral("Press drive"));
    EXPECT_EQ(cell(*dialog, 4, 4)->GetBkColor(), project.contactor->GetLabelColor());
}

TEST_F(StepMatrix, StatusShowsWhetherATestPassedOnEveryOutputAndSetsItsRow)
{
    const auto dialog = open(project.document, project.doorSwitch);
    const quint32 green = RGBValue(0, 255, 0);
    const quint32 red = RGBValue(255, 0, 0);

    // The first test passed on the contactor and the drive; the valve's steps are new.
    EXPECT_EQ((std::vector<int>{checked(*dialog, 3, 4), checked(*dialog, 3, 5), checked(*dialog, 3, 6)}),
              (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(checked(*dialog, 3, Dlg::StatusColumn), 0);
    EXPECT_EQ(cell(*dialog, 3, Dlg::StatusColumn)->GetBkColor(), red);
    EXPECT_EQ(cell(*dialog, 3, Dlg::StatusColumn)->GetText(), QStringLiteral("Fail"));

    click(*dialog, 3, Dlg::StatusColumn);

    EXPECT_EQ(checked(*dialog, 3, Dlg::StatusColumn), 1);
    EXPECT_EQ(cell(*dialog, 3, Dlg::StatusColumn)->GetBkColor(), green);
    EXPECT_EQ(cell(*dialog, 3, Dlg::StatusColumn)->GetText(), QStringLiteral("Pass"));
    EXPECT_EQ((std::vector<int>{checked(*dialog, 3, 4), checked(*dialog, 3, 5), checked(*dialog, 3, 6)}),
              (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(dialog->IsMatrixModified());

    // A step is not ticked by itself; a click on one that is ticked only checks the row again.
    click(*dialog, 4, 4);
    EXPECT_EQ(checked(*dialog, 4, 4), 0);
    click(*dialog, 3, 5);
    EXPECT_EQ(checked(*dialog, 3, 5), 1);
    EXPECT_EQ(checked(*dialog, 3, Dlg::StatusColumn), 1);
}

TEST_F(StepMatrix, IOCheckStepsOfferNoBoxButFollowTheirStatus)
{
    project.doorSwitch->GetValidationParams()[1]->SetType(ValidationParam::IOCheck);
    const auto dialog = open(project.document, project.doorSwitch);

    EXPECT_EQ(cell(*dialog, 4, 1)->GetText(), QStringLiteral("IO-Check"));
    for (int col = Dlg::FirstOutputColumn; col < Dlg::FirstOutputColumn + 3; ++col) {
        EXPECT_TRUE(dynamic_cast<CheckMatrixDialogs::CStepCheckCell*>(cell(*dialog, 3, col))->IsBoxShown());
        EXPECT_FALSE(dynamic_cast<CheckMatrixDialogs::CStepCheckCell*>(cell(*dialog, 4, col))->IsBoxShown());
    }
    click(*dialog, 4, Dlg::StatusColumn);
    EXPECT_EQ(checked(*dialog, 4, 6), 1);
}

TEST_F(StepMatrix, HeaderRowGrowsForFarElementsAndDetectionFields)
{
    CMovrekDoc direct;
    DocumentLayoutBuilder layout(direct);
    auto& input = layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
    layout.link(input, layout.place<CLayoutOutputElement>(2, FixtureTypes::Output));
    const struct
    {
        CMovrekDoc* document;
        CLayoutElement* input;
        long height;
    } cases[] = {
        {&direct, &input, 40},
        {&project.document, project.doorSwitch, 72},
        {&project.document, project.lightCurtain, 80},
    };
    for (const auto& c : cases) {
        const auto dialog = open(*c.document, c.input);
        EXPECT_EQ(grid(*dialog).GetRowHeight(1), c.height) << c.input->GetId();
        EXPECT_EQ(grid(*dialog).GetRowHeight(2), 20);
    }
}

TEST_F(StepMatrix, ThePictureRowTakesWhatItsPictureNeedsAndLeavesTheTestsInSight)
{
    const auto dialog = open(project.document, project.doorSwitch);
    CustomUICtrls::CTableCtrl& table = grid(*dialog);
    ASSERT_EQ(table.GetRowCount(), Dlg::FirstTestRow + 2);

    // The pictures are 32 pixels high, with two cell margins above and below.
    EXPECT_EQ(table.GetRowHeight(0), 32 + 8);
    const QRect lastTest = table.GetCellRect(Dlg::FirstTestRow + 1, 0);
    EXPECT_TRUE(table.viewport()->rect().contains(lastTest))
        << "the headers take " << table.GetRowYPos(Dlg::FirstTestRow) << " of " << table.viewport()->height()
        << " pixels";
}

TEST_F(StepMatrix, EveryHeadingAndOutputLabelFitsItsColumnByIdAsByUserCode)
{
    for (const int labelOption : {0, 1}) {
        const auto dialog = open(project.document, project.doorSwitch, labelOption);
        for (int col = 0; col < grid(*dialog).GetColCount(); ++col) {
            CustomUICtrls::base_cell_table* label = cell(*dialog, col < Dlg::FirstOutputColumn ? 2 : 1, col);
            const QFont font = grid(*dialog).font();
            EXPECT_GE(grid(*dialog).GetColWidth(col), label->MeasureCellWidth(&font, QRect()))
                << labelOption << ": " << label->GetText().toStdString();
        }
    }
}
TEST_F(StepMatrix, UserCodesWhereThereAreAndTheMissingOnesInRed)
{
    const auto dialog = open(project.document, project.doorSwitch, 1);

    EXPECT_TRUE(cell(*dialog, 1, 4)->GetText().startsWith(QStringLiteral("K1\r\n")));
    EXPECT_TRUE(cell(*dialog, 1, 5)->GetText().startsWith(QStringLiteral("!NO USERCODE!\r\n")));
    EXPECT_EQ(cell(*dialog, 1, 5)->GetTextColor(), RGBValue(255, 0, 0));
    EXPECT_NE(cell(*dialog, 1, 4)->GetTextColor(), RGBValue(255, 0, 0));
    EXPECT_GE(grid(*dialog).GetColWidth(5), 32 + 8);
}

TEST_F(StepMatrix, AStaleListIsRenewedInTheDialogOnlyAndCancelKeepsEveryLink)
{
    const QByteArray before = links(project.document);
    const long valve = project.valve->GetId();
    const auto dialog = open(project.document, project.doorSwitch);

    // The door's link held no steps for the valve: the column shows fresh, failed steps.
    EXPECT_EQ(checked(*dialog, 3, 6), 0);
    EXPECT_EQ(project.doorToLogic->GetStepByStepValParamCount(valve), -1);
    click(*dialog, 3, Dlg::StatusColumn);
    host->boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    dialog->reject();
    EXPECT_TRUE(dialog->isVisible()) << "No keeps the dialog open";
    dialog->reject();

    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONERROR));
    EXPECT_EQ(links(project.document), before);
}

TEST_F(StepMatrix, AListOfTheRightCountHoldingOtherTestsIsRenewed)
{
    const long contactor = project.contactor->GetId();
    ValidationParamList& stored = *project.doorToLogic->GetStepbyStepValParams(contactor, 0);
    stored[1]->SetDescription(QStringLiteral("A test the switch no longer has"));
    stored[1]->SetPassed(1);
    const auto dialog = open(project.document, project.doorSwitch);

    EXPECT_EQ(checked(*dialog, 3, 4), 0) << "a renewed list starts failed";
    EXPECT_EQ(checked(*dialog, 4, 4), 0);
    EXPECT_EQ(checked(*dialog, 3, 5), 1) << "a list of the input's tests is kept";
    dialog->accept();

    EXPECT_EQ(CompareValidationLists(*project.doorToLogic->GetStepbyStepValParams(contactor, 0),
                                     project.doorSwitch->GetValidationParams()),
              1);
    EXPECT_EQ(project.doorToLogic->GetStepbyStepValParams(contactor, 0)->at(1)->GetPassed(), 0);
}

} // namespace StepMatrixTest
