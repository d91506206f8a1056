#include "../document/DocumentTestHost.h"
#include "MainFrameFixture.h"
#include "controls/CModelessWithMenu.h"
#include "layoutui/CCustomToolTipCtrl.h"
#include "layoutui/CLayoutViewBasic.h"
#include "riskui/CMovrekView.h"
#include "riskui/CZoneViewFrm.h"
#include "serialization/CPicture.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

constexpr int ViewGridCommand = RiskAssessmentUI::CDocumentDrawingView::ShowGridCommand;
constexpr int ViewLabelsFontCommand = RiskAssessmentUI::CDocumentDrawingView::LabelsFontCommand;

// A layout view whose grid the test switches.
class GridSwitchLayoutView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    using CLayoutViewBasic::CLayoutViewBasic;
    void SetGrid(bool on) { EnableGrid(on); }
};

// A view that rules every command of a toolbar it would embed, but not the frame's.
class ToolBarOnlyView : public QWidget, public RiskAssessmentUI::IViewCommandUI
{
public:
    using QWidget::QWidget;
    bool OnUpdateCommandUI(CCmdUI&) override { return true; }
};

} // namespace

class MainFrameViewCommandsTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        makeFrame();
        setUserCanEdit(true);
        frame->SetActiveDocument(&document);
        project.SetDialogs(&dialogs);
    }
    void TearDown() override
    {
        frame.reset();
        MainFrameFixture::TearDown();
    }

    DocumentTestHost::FixedClock clock;
    DocumentTestHost::ScriptedDialogs dialogs;
    CMovrekDoc project{&clock};
};

TEST_F(MainFrameViewCommandsTest, TheActiveDrawingViewRulesTheGridItemAndRunsTheLabelsFont)
{
    auto* view = new GridSwitchLayoutView(frame->GetMainView(PLDiagramCommand - 10));
    view->SetDocument(&project);
    // The frame's document would take the font command when no view has it.
    document.ownCommands[ViewLabelsFontCommand] = true;
    // Neither a form nor a view that rules only its own toolbar takes the frame's commands.
    // Then no one takes it, and it is disabled.
    frame->SetActiveView(frame->GetMainView(0));
    EXPECT_FALSE(frame->GetCommandState(ViewGridCommand).enabled);
    auto* toolBarView = new ToolBarOnlyView(frame->GetMainView(0));
    frame->SetActiveView(toolBarView);
    EXPECT_FALSE(frame->GetCommandState(ViewGridCommand).enabled);
    frame->OnCommand(ViewLabelsFontCommand);
    EXPECT_EQ(document.ranCommands, std::vector<int>{ViewLabelsFontCommand});

    frame->SetActiveView(view);
    for (bool on : {true, false, true}) {
        view->SetGrid(on);
        const CMainFrame::CommandState state = frame->GetCommandState(ViewGridCommand);
        EXPECT_TRUE(state.ruled);
        EXPECT_TRUE(state.enabled);
        EXPECT_TRUE(state.checkable);
        EXPECT_EQ(state.checked, on);
    }
    frame->UpdateCommandUI();
    const QList<QAction*> fontButtons = frame->GetCommandActions(ViewLabelsFontCommand);
    ASSERT_FALSE(fontButtons.isEmpty());
    for (const QAction* button : fontButtons)
        EXPECT_TRUE(button->isEnabled());
    frame->OnCommand(ViewLabelsFontCommand);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(document.ranCommands.size(), 1u);

    // Without a document the view keeps the command and disables it.
    view->SetDocument(nullptr);
    EXPECT_FALSE(frame->GetCommandState(ViewLabelsFontCommand).enabled);
    frame->OnCommand(ViewLabelsFontCommand);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(document.ranCommands.size(), 1u);
}

TEST_F(MainFrameViewCommandsTest, TheZoneFormsGridItemIsItsDrawings)
{
    auto* form = qobject_cast<RiskAssessmentUI::CZoneViewFrm*>(frame->GetZoneViewFrm());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetDrawView(), frame->GetZoneDrawView());
    // Activating the form activates its drawing, which rules the grid item.
    frame->SetActiveView(form);
    EXPECT_EQ(frame->GetActiveView(), frame->GetZoneDrawView());
    const CMainFrame::CommandState grid = frame->GetCommandState(ViewGridCommand);
    EXPECT_TRUE(grid.ruled);
    EXPECT_TRUE(grid.checkable);
    EXPECT_FALSE(grid.checked); // the drawing starts without its grid
}

TEST_F(MainFrameViewCommandsTest, TheLayoutTooltipAsksTheFramesActiveLayoutView)
{
    auto* view = new LayoutMatrixUI::CLayoutViewBasic(frame->GetMainView(PLDiagramCommand - 10));
    frame->SetActiveView(frame->GetZoneDrawView());
    EXPECT_EQ(LayoutMatrixUI::CCustomToolTipCtrl::ActiveLayoutView(), nullptr);
    frame->SetActiveView(view);
    EXPECT_EQ(LayoutMatrixUI::CCustomToolTipCtrl::ActiveLayoutView(), view);
}

TEST_F(MainFrameViewCommandsTest, TheLayoutViewsTakeTheAccessPointSwitch)
{
    auto* view = new LayoutMatrixUI::CLayoutViewBasic(frame->GetMainView(PLDiagramCommand - 10));
    ASSERT_EQ(frame->GetPLDiagramLayoutView(), view);
    EXPECT_EQ(view->IsDisplayAccessPointsEnabled(), 1);
    frame->EnableDrawAccessPointsOnLayoutViews(0);
    EXPECT_EQ(view->IsDisplayAccessPointsEnabled(), 0);
    frame->EnableDrawAccessPointsOnLayoutViews(1);
    EXPECT_EQ(view->IsDisplayAccessPointsEnabled(), 1);
}

TEST_F(MainFrameViewCommandsTest, TheActiveLayoutViewTakesTheBackgroundCommands)
{
    constexpr int ChangeImage = LayoutMatrixUI::CLayoutViewBasic::ChangeLayoutImageCommand;
    constexpr int ExportImage = LayoutMatrixUI::CLayoutViewBasic::ExportBackgroundCommand;
    auto* view = new LayoutMatrixUI::CLayoutViewBasic(frame->GetMainView(PLDiagramCommand - 10));
    view->SetDocument(&project);
    // Elsewhere the frame's document would take both.
    document.ownCommands[ChangeImage] = true;
    document.ownCommands[ExportImage] = true;
    frame->SetActiveView(frame->GetMainView(0));
    frame->OnCommand(ChangeImage);
    EXPECT_EQ(document.ranCommands, std::vector<int>{ChangeImage});

    frame->SetActiveView(view);
    const CMainFrame::CommandState none = frame->GetCommandState(ExportImage);
    EXPECT_TRUE(none.ruled);
    EXPECT_FALSE(none.enabled) << "no background";
    const CPicture picture(QImage(4, 4, QImage::Format_RGB32));
    ASSERT_EQ(project.SetBkImage(&picture), 1);
    project.SetBkgImageType(1);
    EXPECT_TRUE(frame->GetCommandState(ExportImage).enabled);

    EXPECT_TRUE(frame->GetCommandState(ChangeImage).enabled);
    frame->OnCommand(ChangeImage);
    EXPECT_EQ(dialogs.shown, 1) << "the background dialog, cancelled";
    EXPECT_EQ(document.ranCommands.size(), 1u);
}
