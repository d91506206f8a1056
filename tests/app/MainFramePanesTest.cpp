// The frame's side of the property panes, the assessment views, display changes and closing.
#include "MainFrameFixture.h"
#include "controls/CStaticPicture.h"
#include "layoutui/CBasePropertyGrid.h"
#include "layoutui/CDetailImgPane.h"
#include "layoutui/CGenericViewPane.h"
#include "layoutui/CZoneImgPane.h"
#include "riskdata/RiskGenData.h"
#include "layoutui/CElementPropPane.h"
#include "layoutui/CPLPropPane.h"
#include "document/CMovrekDoc.h"
#include "riskui/CAnalisysView.h"
#include "riskui/CAssessmentFormView.h"
#include "riskui/hazards/CHazardsGrid.h"
#include "layout/CLayoutInputElement.h"
#include "layoutui/CComponentsGrid.h"
#include "layoutui/CCustomCtrlView.h"
#include "layoutui/CLayoutViewBasic.h"
#include "riskui/CLogView.h"
#include "riskui/CTabbedViewView.h"
#include "serialization/CPicture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QTabWidget>
#include <functional>

using LayoutMatrixSpace::CLayoutObject;

namespace {
// A grid that notes the calls it gets.
class RecordingGrid : public PropertyPanels::CBasePropertyGrid
{
public:
    QStringList calls;
    void UnSelectLayoutElement() override
    {
        calls << QStringLiteral("unselect");
        CBasePropertyGrid::UnSelectLayoutElement();
    }
    void InvalidateLastPopulatedPLC() override { calls << QStringLiteral("plc"); }
};
} // namespace

class MainFramePanesTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        makeFrame();
    }
    PropertyPanels::CBasePropertyGrid* elementGrid() const { return frame->GetElementPropPane()->GetPropertyGrid(); }

    LayoutMatrixSpace::CLayoutInputElement firstElement;
    LayoutMatrixSpace::CLayoutInputElement secondElement;
    CLayoutObject* const first = &firstElement;
    CLayoutObject* const second = &secondElement;
};

TEST_F(MainFramePanesTest, ElementPaneBuildsItsGridWhenTheUserFirstShowsIt)
{
    PropertyPanels::CElementPropPane* pane = frame->GetElementPropPane();
    frame->show();
    EXPECT_FALSE(pane->HasGrid()) << "the frame's start builds no grid";
    frame->UnSelectLayoutElement();
    frame->InvalidateLastPopulatedPLC();
    frame->NotifyElementSelected(nullptr, 0xFF);
    frame->UpdateElementPropPane();
    EXPECT_FALSE(pane->HasGrid()) << "calls without an element leave it unbuilt";

    // The main window's menu of its panes shows it.
    pane->toggleViewAction()->trigger();
    EXPECT_TRUE(pane->isVisible());
    ASSERT_TRUE(elementGrid());
    EXPECT_FALSE(elementGrid()->isEnabled()) << "no element is selected";
    frame->NotifyElementSelected(first, 0xFF);
    EXPECT_EQ(elementGrid()->GetLayoutElement(), first);
}

TEST_F(MainFramePanesTest, ElementPaneShowsTheSelectedElementUntilItGoes)
{
    EXPECT_FALSE(frame->GetPLPropPane()->HasGrid()) << "the frame never creates the PL pane";

    // Selected while the pane is hidden, the element is there when it opens.
    frame->NotifyElementSelected(first, 0xFF);
    ASSERT_TRUE(elementGrid());
    EXPECT_FALSE(frame->GetElementPropPane()->isVisible());
    EXPECT_EQ(elementGrid()->GetLayoutElement(), first);
    EXPECT_TRUE(elementGrid()->isEnabled());
    frame->NotifyElementDeleted(second);
    EXPECT_EQ(elementGrid()->GetLayoutElement(), first) << "another element's deletion leaves it";
    frame->NotifyElementDeleted(first);
    EXPECT_EQ(elementGrid()->GetLayoutElement(), nullptr);
    EXPECT_FALSE(elementGrid()->isEnabled());

    frame->NotifyElementSelected(second, 0xFF);
    frame->UnSelectLayoutElement();
    EXPECT_EQ(elementGrid()->GetLayoutElement(), nullptr);
    // Calls on the PL pane without a grid pass it by.
    frame->NotifyElementSelected(nullptr, 0xFF);
    EXPECT_FALSE(frame->GetPLPropPane()->HasGrid());
}

TEST_F(MainFramePanesTest, OperationsReachTheirPanes)
{
    auto* element = new RecordingGrid;
    auto* pl = new RecordingGrid;
    frame->GetElementPropPane()->SetPropertyGrid(element);
    frame->GetPLPropPane()->SetPropertyGrid(pl);
    struct Case
    {
        const char* name;
        std::function<void()> operation;
        QStringList elementCalls, plCalls;
    };
    const Case cases[] = {
        {"unselect", [&] { frame->UnSelectLayoutElement(); }, {"unselect"}, {"unselect"}},
        {"PLC", [&] { frame->InvalidateLastPopulatedPLC(); }, {"plc"}, {}},
        {"deleted shown", [&] { frame->NotifyElementDeleted(first); }, {"unselect"}, {"unselect"}},
        {"deleted other", [&] { frame->NotifyElementDeleted(second); }, {}, {}},
    };
    for (const Case& c : cases) {
        element->SetLayoutElement(first, 0xFF);
        pl->SetLayoutElement(first, 0xFF);
        element->calls.clear();
        pl->calls.clear();
        c.operation();
        EXPECT_EQ(element->calls, c.elementCalls) << c.name;
        EXPECT_EQ(pl->calls, c.plCalls) << c.name;
    }
}

TEST_F(MainFramePanesTest, ClosingDropsTheElementsButNotBeforeStartUpHasFinished)
{
    frame->SetActiveDocument(&document);
    frame->show();
    frame->NotifyElementSelected(first, 0xFF);
    host->SetStartupFinished(false);
    document.keepOpen = false;
    frame->OnClose();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(elementGrid()->GetLayoutElement(), first) << "nothing is dropped while the close is refused";

    host->SetStartupFinished(true);
    frame->OnClose();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(elementGrid()->GetLayoutElement(), nullptr);
}

TEST_F(MainFramePanesTest, ActivatingShowsTheFrameOnlyAfterStartUp)
{
    host->SetStartupFinished(false);
    frame->ActivateFrame(false);
    EXPECT_FALSE(frame->isVisible());
    host->SetStartupFinished(true);
    frame->ActivateFrame(false);
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(MainFramePanesTest, AssessmentTypeChoosesTheAnalysisTabs)
{
    RiskAssessmentUI::CAnalisysView* view = frame->GetAnalisysView();
    QTabWidget* tabs = view->GetTabs();
    EXPECT_TRUE(frame->ShowAssessmentSecondSubView());
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(frame->ShowAssessmentFirstSubView());
    EXPECT_EQ(tabs->currentIndex(), 0);

    frame->UpdateAssessmentTypeView(); // no document: nothing changes
    EXPECT_TRUE(tabs->isTabVisible(0) && tabs->isTabVisible(1));
    frame->SetActiveDocument(&document);
    for (int type : {1, 0}) {
        document.assessmentType = type;
        frame->UpdateAssessmentTypeView();
        EXPECT_EQ(tabs->isTabVisible(0), type == 0) << type;
        EXPECT_EQ(tabs->isTabVisible(1), type == 1) << type;
        EXPECT_EQ(tabs->currentIndex(), type) << type;
    }
}

TEST_F(MainFramePanesTest, DisplayChangeRefitsTheGrids)
{
    CMovrekDoc project;
    RiskAssessmentUI::CAnalisysView* analysis = frame->GetAnalisysView();
    analysis->SetDocument(&project);
    // The frame outlives the project: its views let go of it first.
    const std::unique_ptr<RiskAssessmentUI::CAnalisysView, void (*)(RiskAssessmentUI::CAnalisysView*)> detach(
        analysis, [](RiskAssessmentUI::CAnalisysView* view) { view->SetDocument(nullptr); });
    auto* byTasks = qobject_cast<RiskAssessmentUI::CAssessmentFormView*>(analysis->GetTasksTabView());
    ASSERT_NE(byTasks, nullptr);
    RiskAssessmentUI::CHazardsGrid& hazards = byTasks->GetGrid();
    // A table of the mode's columns, each too narrow.
    ASSERT_GT(hazards.GetColumns().size(), 1u);
    ASSERT_TRUE(hazards.SetTableSizes(20, 20, 0, unsigned(hazards.GetColumns().size()), false, true, 0));
    frame->show();
    frame->OnSelectView(12);
    analysis->ActivateTasksTab();
    for (int column = 0; column < hazards.GetColCount(); ++column)
        hazards.SetColWidth(unsigned(column), 20, false);
    ASSERT_LT(20 * hazards.GetColCount(), hazards.viewport()->width() - hazards.GetColCount());

    frame->OnDisplayChange();
    long width = 0;
    for (int column = 0; column < hazards.GetColCount(); ++column)
        width += hazards.GetColWidth(unsigned(column));
    EXPECT_NEAR(width, hazards.viewport()->width(), hazards.GetColCount()) << "the columns fill the table's width";
}

TEST_F(MainFramePanesTest, DisplayChangeFitsTheComponentsGridOfAModuleView)
{
    auto* tabs = new RiskAssessmentUI::CTabbedViewView(frame->GetMainView(PLDiagramCommand - 10));
    // Wide enough for every title, which a column is never made narrower than.
    tabs->setGeometry(0, 0, 4000, 300);
    tabs->GetTabControl()->setCurrentWidget(tabs->GetComponentsGridView());
    frame->show();
    frame->OnSelectView(PLDiagramCommand);
    CMovrekDoc document;
    tabs->SetDocument(&document);
    CustomUICtrls::CComponentsGrid* components = tabs->GetComponentsGrid();
    ASSERT_NE(components, nullptr);
    components->Populate(false, nullptr);
    ASSERT_GT(components->GetColCount(), 0);
    for (int column = 0; column < components->GetColCount(); ++column)
        components->SetColWidth(unsigned(column), 10, false);
    ASSERT_GT(components->viewport()->width(), 20 * components->GetColCount());

    frame->OnDisplayChange();
    long width = 0;
    for (int column = 0; column < components->GetColCount(); ++column)
        width += components->GetColWidth(unsigned(column));
    EXPECT_NEAR(width, components->viewport()->width(), components->GetColCount())
        << "the module's components grid shares its width among its columns";
    tabs->SetDocument(nullptr);
}

namespace {

// A module's layout view with its tabbed view under it.
class TabbedLayoutView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    explicit TabbedLayoutView(QWidget* parent) : CLayoutViewBasic(parent), tabs(new RiskAssessmentUI::CTabbedViewView(parent))
    {
    }
    RiskAssessmentUI::CTabbedViewView* GetTabsView() override { return tabs; }

    RiskAssessmentUI::CTabbedViewView* tabs;
};

} // namespace

TEST_F(MainFramePanesTest, APendingLogIsVerifiedAtTheIdleStepOfTheActiveLayoutView)
{
    CMovrekDoc project;
    auto* input = new LayoutMatrixSpace::CLayoutInputElement;
    input->SetId(1001);
    project.GetLayoutElementLst().push_back(input);
    auto* view = new TabbedLayoutView(frame->GetMainView(PLDiagramCommand - 10));
    RiskAssessmentUI::CLogView* log = view->tabs->GetSRSLogView();
    view->tabs->SetDocument(&project);
    const std::unique_ptr<RiskAssessmentUI::CTabbedViewView, void (*)(RiskAssessmentUI::CTabbedViewView*)> detach(
        view->tabs, [](RiskAssessmentUI::CTabbedViewView* tabs) { tabs->SetDocument(nullptr); });

    frame->UpdatePendingSRSLog();
    EXPECT_EQ(log->GetMessageCount(), 0) << "a log not marked stays as it is";
    frame->MarkSRSLogOutOfDate(view);
    EXPECT_TRUE(log->IsRefreshPending());
    frame->UpdatePendingSRSLog();
    EXPECT_TRUE(log->IsRefreshPending()) << "only the active layout view's log";

    frame->SetActiveView(view);
    frame->UpdatePendingSRSLog();
    EXPECT_FALSE(log->IsRefreshPending());
    EXPECT_EQ(log->GetMessageCount(), 2) << "the input is neither linked nor on an access point";
}

// The general view is a picture of the whole drawing: made anew at every change of the
// project while it shows, and when the user shows it again after changes made while hidden.
TEST_F(MainFramePanesTest, AHiddenGeneralViewIsDrawnWhenItShows)
{
    frame.reset();
    makeFrameWithMainMenu();
    int drawings = 0;
    QImage drawing(40, 20, QImage::Format_RGB32);
    drawing.fill(Qt::blue);
    PropertyPanels::CGenericViewPane* general = frame->GetGeneralViewPane();
    general->SetDrawingSource([&] {
        ++drawings;
        return drawing;
    });
    QDockWidget* pane = frame->GetPane(CMainFrame::GeneralViewPaneId);
    // The View menu's item.
    QAction* toggle = frame->GetCommandActions(CMainFrame::GeneralViewPaneId).value(0);
    ASSERT_TRUE(toggle);
    frame->show();
    ASSERT_FALSE(pane->isVisible());

    frame->UpdateGenericZoneImg();
    EXPECT_EQ(drawings, 0);
    EXPECT_EQ(general->GetDrawingPicture(), nullptr);

    toggle->trigger();
    ASSERT_TRUE(pane->isVisible());
    EXPECT_EQ(drawings, 1);
    ASSERT_NE(general->GetDrawingPicture(), nullptr);
    EXPECT_EQ(general->GetDrawingPicture()->GetImageSize(), QSize(40, 20));
    frame->UpdateGenericZoneImg();
    EXPECT_EQ(drawings, 2) << "a shown general view follows every change";

    toggle->trigger();
    toggle->trigger();
    EXPECT_EQ(drawings, 2) << "nothing changed while it was hidden";
}

TEST_F(MainFramePanesTest, PictureOperationsReachThePicturePanes)
{
    RisksAssessmentSpace::RiskGenData hazard;
    hazard.SetInitialDetailPicture(QImage(30, 10, QImage::Format_RGB32), 320, 240);
    // Asked for, the pages are made in their panes.
    const std::pair<int, QWidget*> pages[] = {{CMainFrame::DetailPaneId, frame->GetDetailImagePane()},
                                              {CMainFrame::FinalDetailPaneId, frame->GetFinalDetailImagePane()},
                                              {CMainFrame::GeneralViewPaneId, frame->GetGeneralViewPane()},
                                              {CMainFrame::ZoneSelectionPaneId, frame->GetZoneImagePane()}};
    for (const auto& [paneId, page] : pages) {
        ASSERT_NE(page, nullptr) << paneId;
        EXPECT_EQ(frame->GetPane(paneId)->widget(), page) << paneId;
    }
    frame->ShowHazardDetailPanes(&hazard);
    EXPECT_EQ(frame->GetDetailImagePane()->GetHazard(), &hazard);
    EXPECT_EQ(frame->GetFinalDetailImagePane()->GetHazard(), &hazard);
    EXPECT_FALSE(frame->GetDetailImagePane()->GetPictureCtrl()->IsEmpty());
    // The document closing goes to every pane of the frame.
    frame->SendMessageToAllViews(CMovrekDoc::DocumentClosingMessage, 0);
    EXPECT_EQ(frame->GetDetailImagePane()->GetHazard(), nullptr);
    EXPECT_TRUE(frame->GetDetailImagePane()->GetPictureCtrl()->IsEmpty());
    frame->ShowHazardDetailPanes(&hazard);
    frame->ClearHazardDetailPanes();
    EXPECT_EQ(frame->GetFinalDetailImagePane()->GetHazard(), nullptr);
}
