#include "../document/DocumentTestHost.h"
#include "../riskdata/ZoneTestSupport.h"
#include "MainFrameFixture.h"
#include "PLTreeProject.h"
#include "app/CDocumentDialogs.h"
#include "app/CExModuleManager.h"
#include "app/ExModuleExports.h"
#include "app/CMenuResources.h"
#include "app/COutlookBar.h"
#include "app/CQentarModulesPane.h"
#include "app/CViewMessage.h"
#include "app/MenuTranslator.h"
#include "controls/CListCtrlEx.h"
#include "document/CMovrekDoc.h"
#include "layoutui/CDetailImgFinalPane.h"
#include "layoutui/CESDCatalogsPane.h"
#include "layoutui/CElementPropPane.h"
#include "layoutui/CElementsBasicAndComplexPane.h"
#include "layoutui/CGenericViewPane.h"
#include "layoutui/CLogicPane.h"
#include "layoutui/COtherPane.h"
#include "layoutui/COutputElementsPane.h"
#include "layoutui/CTabbedPaneClose.h"
#include "layoutui/CZoneImgPane.h"
#include "platform/CObject.h"
#include "riskdata/CRiskZone.h"
#include "riskui/measures/CMCTreePane.h"
#include "riskui/measures/MCTree.h"
#include "controls/CComboBoxImg.h"
#include "riskui/CAssessmentByHazardsFrm.h"
#include "riskui/CAssessmentFormView.h"
#include "riskui/hazards/CElementsLstCtrl.h"
#include "riskui/hazards/CHazardsGrid.h"
#include "layoutui/CLayoutViewBasic.h"
#include "riskui/CAnalisysView.h"
#include "riskui/CMovrekView.h"
#include "riskui/CZoneViewFrm.h"
#include "riskui/CZubProjectInfoFrm.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QPainter>
#include <QDockWidget>
#include <QChildEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

class MainFrameTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        makeFrame();
    }

    QWidget* shownView() const { return static_cast<QStackedWidget*>(frame->centralWidget())->currentWidget(); }
    // A new frame on the project, which it has begun anew; the frame it replaces goes.
    void makeFrameOn(CMovrekDoc& project)
    {
        frame.reset();
        frame = std::make_unique<CMainFrame>(*host, *settings, secrets, &project);
        project.SetFrame(frame.get());
        frame->SetActiveDocument(&project);
        ASSERT_TRUE(project.OnNewDocument());
    }
    // Two rectangles, ids 1 and 2, added to the project.
    static std::vector<RisksAssessmentSpace::CRiskZone*> addTwoAccessPoints(CMovrekDoc& project)
    {
        using RisksAssessmentSpace::CRiskZone;
        std::vector<CRiskZone*> points;
        for (const QRect& box : {QRect(100, 100, 400, 400), QRect(1500, 2800, 1000, 700)}) {
            auto point = std::make_unique<CRiskZone>(CRiskZone::Rectangle, box.left(), box.top(), box.right(), box.bottom());
            point->SetID(int(points.size()) + 1);
            points.push_back(point.get());
            project.AddAccessPoint(std::move(point));
        }
        return points;
    }
    // A shown frame, at its start view, on the project with the two access points added.
    void showFrameWithTwoAccessPoints(CMovrekDoc& project, std::vector<RisksAssessmentSpace::CRiskZone*>& points)
    {
        makeFrameOn(project);
        points = addTwoAccessPoints(project);
        project.UpdateAllViews(nullptr, 1);
        frame->show();
        frame->ActivateStartView();
    }
    QWidget* pluginFramework() const { return frame->GetMainView(PLDiagramCommand - 10); }
    // The main views a message to the plain main views reaches: the analysis view hands it on
    // to its two assessment tabs.
    std::vector<QObject*> plainViewsAndAnalysisTabs() const
    {
        const RiskAssessmentUI::CAnalisysView* analysis = frame->GetAnalisysView();
        return {frame->GetMainView(0),       frame->GetMainView(2), analysis->GetHazardsTabView(),
                analysis->GetTasksTabView(), frame->GetMainView(3), frame->GetMainView(5)};
    }
};

TEST_F(MainFrameTest, StatusBarHoldsTheIndicatorsInOrder)
{
    QStringList ids;
    for (QWidget* pane : frame->statusBar()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!pane->objectName().isEmpty())
            ids << pane->objectName();
    EXPECT_EQ(ids, QStringList({"0", "17", "130", "131", "129", "59137", "59138", "59139"}));
    EXPECT_EQ(frame->statusBar()->findChild<QLabel*>(QStringLiteral("130"))->text(), QStringLiteral("EN"));
    auto* progress = frame->statusBar()->findChild<QProgressBar*>(QStringLiteral("17"));
    EXPECT_EQ(progress->maximum(), 100);
    EXPECT_FALSE(progress->isTextVisible());
    EXPECT_EQ(progress->width(), 400);
}

TEST_F(MainFrameTest, ProgressAndStatusText)
{
    auto* progress = frame->statusBar()->findChild<QProgressBar*>(QStringLiteral("17"));
    for (int position : {0, 37, 100}) {
        frame->SetProgressBar(position);
        EXPECT_EQ(progress->value(), position);
    }
    frame->SetStatusBarText(QStringLiteral("Calculating safety functions..."));
    EXPECT_EQ(frame->statusBar()->findChild<QLabel*>(QStringLiteral("0"))->text(),
              QStringLiteral("Calculating safety functions..."));
}

TEST_F(MainFrameTest, CommandsSelectTheirMainViews)
{
    // Three standard views, then the modules in tab order: PL tree, PL diagram, requirements matrix.
    ASSERT_EQ(frame->GetMainViewCount(), 6);
    EXPECT_TRUE(qobject_cast<RiskAssessmentUI::CZubProjectInfoFrm*>(frame->GetMainView(0)));
    EXPECT_EQ(frame->GetMainView(1)->findChild<QSplitter*>(QStringLiteral("Splitter1"))->count(), 2);
    EXPECT_EQ(frame->GetMainView(2), frame->GetAnalisysView());
    EXPECT_EQ(frame->GetMainView(3), host->GetModuleManager().GetModuleInfo(0)->view);
    EXPECT_EQ(pluginFramework()->objectName(), QString::number(0xE900 + 4)) << "the create context reached the module";

    frame->ActivateStartView();
    for (int command : {11, 12, PLTreeCommand, PLDiagramCommand, ReqMatrixCommand, 10, 12}) {
        frame->OnSelectView(command);
        EXPECT_EQ(frame->GetShownViewIndex(), command - 10) << command;
        EXPECT_EQ(shownView(), frame->GetMainView(command - 10)) << command;
    }
    // Commands past the list change nothing.
    for (int command : {16, 18, 9, 19}) {
        frame->OnSelectView(command);
        EXPECT_EQ(frame->GetShownViewIndex(), 2) << command;
    }
}

// A module's framework costs the start more than any other view: the frame builds it, with the
// window id of its place, when the user first opens its tab, and keeps it. (Of the test modules
// the PL diagram's alone makes a framework.)
TEST_F(MainFrameTest, AModuleFrameworkIsBuiltWhenItsTabIsFirstOpened)
{
    CExModuleManager& modules = host->GetModuleManager();
    for (int i = 0; i < modules.GetModuleCount(); ++i)
        EXPECT_EQ(modules.GetModuleFrameWork(i), nullptr) << "module " << i;
    frame->show();
    frame->ActivateStartView();
    QToolButton* diagramButton = frame->GetModulesPane()->GetButtonByCommand(PLDiagramCommand);
    ASSERT_NE(diagramButton, nullptr);
    diagramButton->click();
    QWidget* framework = modules.GetModuleFrameWork(1);
    ASSERT_NE(framework, nullptr);
    EXPECT_EQ(framework->objectName(), QString::number(0xE900 + 4)) << "the create context reached the module";
    EXPECT_EQ(shownView(), framework);
    EXPECT_TRUE(framework->isVisible());

    frame->GetModulesPane()->GetButtonByCommand(ReqMatrixCommand)->click();
    EXPECT_EQ(shownView(), frame->GetMainView(ReqMatrixCommand - 10));
    EXPECT_FALSE(framework->isVisible());
    diagramButton->click();
    EXPECT_EQ(modules.GetModuleFrameWork(1), framework) << "built once";
    EXPECT_EQ(shownView(), framework);
    EXPECT_TRUE(framework->isVisible());
}

TEST_F(MainFrameTest, ModuleButtonsFollowTheKindsInsertionPlaces)
{
    CQentarModulesPane* pane = frame->GetModulesPane();
    std::vector<int> commands;
    for (int i = 0; i < pane->GetCount(); ++i)
        commands.push_back(pane->GetCommandId(i));
    // The requirements matrix goes to place 3; the PL diagram finds fewer than 5 buttons and is appended.
    EXPECT_EQ(commands, (std::vector<int>{10, 11, 12, ReqMatrixCommand, PLTreeCommand, PLDiagramCommand}));
    EXPECT_EQ(pane->GetButtonByCommand(PLTreeCommand)->text(), QStringLiteral(" TestPLTree "));
    EXPECT_EQ(pane->GetButtonByCommand(10)->text(), QStringLiteral(" General Info "));
    EXPECT_EQ(frame->GetOutlookBar()->GetTabLabel(0), QStringLiteral("Standard Modules"));
    EXPECT_EQ(host->GetModuleManager().GetModuleCommandId(2), ReqMatrixCommand);
}

// The standard views' buttons show the program's own pictures, whatever the desktop's theme.
TEST_F(MainFrameTest, TheStandardViewsButtonsShowTheProgramsPictures)
{
    const QSize size(32, 32);
    std::vector<QImage> shown;
    for (const auto& [command, bitmap] : {std::pair{10, 294}, {11, 291}, {12, 725}}) {
        QToolButton* button = frame->GetModulesPane()->GetButtonByCommand(command);
        ASSERT_NE(button, nullptr) << command;
        EXPECT_EQ(button->iconSize(), size) << command;
        QSvgRenderer file(QStringLiteral(":/BITMAP/%1").arg(bitmap));
        ASSERT_TRUE(file.isValid()) << bitmap;
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        file.render(&painter);
        painter.end();
        const QImage picture = button->icon().pixmap(size).toImage().convertToFormat(drawn.format());
        EXPECT_EQ(picture, drawn) << "command " << command << " shows bitmap " << bitmap;
        shown.push_back(picture);
    }
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
}

TEST_F(MainFrameTest, ModuleToolBarShowsWithItsTab)
{
    QToolBar* bar = host->GetModuleManager().GetModuleToolBar(1);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->objectName(), QStringLiteral("59432"));
    frame->show();
    frame->OnSelectView(PLDiagramCommand);
    EXPECT_TRUE(bar->isVisible());
    frame->OnSelectView(PLTreeCommand);
    EXPECT_FALSE(bar->isVisible());
    frame->OnSelectView(PLDiagramCommand);
    frame->OnSelectView(11);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(MainFrameTest, RequirementsMatrixTabDocksTheElementsOnTheRight)
{
    frame->show();
    frame->ShowImagePanes(true);
    frame->OnSelectView(ReqMatrixCommand);
    QDockWidget* elements = frame->GetElementsPane();
    EXPECT_TRUE(elements->isVisible());
    EXPECT_FALSE(elements->isFloating());
    EXPECT_EQ(frame->dockWidgetArea(elements), Qt::RightDockWidgetArea);
    EXPECT_FALSE(frame->GetPane(CMainFrame::ZoneSelectionPaneId)->isVisible());
    frame->OnSelectView(11);
    EXPECT_FALSE(elements->isVisible());
}

// The group starts hidden with no page made; a page fills its lists, drops onto the layout views
// included, when the user first sees it: the current one with the group, another when its tab is
// clicked.
TEST_F(MainFrameTest, TheElementsPaneHoldsTheElementPanesAsTabsEachMadeWhenFirstShown)
{
    auto* elements = dynamic_cast<PropertyPanels::CTabbedPaneClose*>(frame->GetElementsPane());
    ASSERT_NE(elements, nullptr);
    EXPECT_FALSE(elements->CanBeAttached());
    QTabWidget* tabs = elements->GetTabs();
    ASSERT_EQ(tabs->count(), 7);
    EXPECT_EQ(tabs->currentIndex(), 0);
    auto* inputs = qobject_cast<PropertyPanels::CElementsBasicAndComplexPane*>(tabs->widget(0));
    ASSERT_NE(inputs, nullptr);
    EXPECT_NE(qobject_cast<PropertyPanels::CLogicPane*>(tabs->widget(1)), nullptr);
    EXPECT_NE(qobject_cast<PropertyPanels::COutputElementsPane*>(tabs->widget(2)), nullptr);
    EXPECT_NE(qobject_cast<PropertyPanels::COtherPane*>(tabs->widget(3)), nullptr);
    auto* catalogs = qobject_cast<PropertyPanels::CESDCatalogsPane*>(tabs->widget(4));
    ASSERT_NE(catalogs, nullptr);
    EXPECT_EQ(tabs->widget(6), frame->GetVisualizationPane());
    for (int page = 0; page < tabs->count(); ++page)
        EXPECT_FALSE(qobject_cast<PropertyPanels::CPaneDialog*>(tabs->widget(page))->IsCreated()) << page;

    frame->show();
    frame->GetModulesPane()->GetButtonByCommand(ReqMatrixCommand)->click();
    ASSERT_TRUE(elements->isVisible());
    ASSERT_NE(inputs->GetBasicList(), nullptr);
    ASSERT_NE(inputs->GetComplexList(), nullptr);
    EXPECT_TRUE(inputs->GetBasicList()->isVisible());
    EXPECT_TRUE(inputs->GetComplexList()->isVisible());
    EXPECT_EQ(inputs->GetBasicList()->GetDropViewClass(), &LayoutMatrixUI::CLayoutBase::staticMetaObject);
    EXPECT_EQ(inputs->GetComplexList()->GetDropViewClass(), &LayoutMatrixUI::CLayoutBase::staticMetaObject);
    EXPECT_FALSE(catalogs->IsCreated());

    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(4).center());
    ASSERT_EQ(tabs->currentIndex(), 4);
    ASSERT_NE(catalogs->GetList(), nullptr);
    EXPECT_TRUE(catalogs->GetList()->isVisible());
    EXPECT_GT(catalogs->GetList()->width(), 0);
    EXPECT_EQ(catalogs->GetList()->GetDropViewClass(), &LayoutMatrixUI::CLayoutBase::staticMetaObject);
    for (int page : {1, 2, 3, 5, 6})
        EXPECT_FALSE(qobject_cast<PropertyPanels::CPaneDialog*>(tabs->widget(page))->IsCreated()) << page;
}

TEST_F(MainFrameTest, PanesSitWhereTheFramePutsThem)
{
    const std::vector<std::pair<int, Qt::DockWidgetArea>> places = {
        {CMainFrame::MCTreePaneId, Qt::BottomDockWidgetArea},
        {CMainFrame::ZoneSelectionPaneId, Qt::TopDockWidgetArea},
        {CMainFrame::GeneralViewPaneId, Qt::TopDockWidgetArea},
        {CMainFrame::DetailPaneId, Qt::TopDockWidgetArea},
        {CMainFrame::FinalDetailPaneId, Qt::TopDockWidgetArea},
    };
    for (const auto& [id, area] : places) {
        EXPECT_EQ(frame->dockWidgetArea(frame->GetPane(id)), area) << id;
        EXPECT_TRUE(frame->GetPane(id)->isHidden()) << id;
    }
    EXPECT_EQ(frame->dockWidgetArea(frame->GetOutlookBar()), Qt::LeftDockWidgetArea);
    // A missing title keeps the text of the lookup before it.
    EXPECT_EQ(frame->GetPane(CMainFrame::MCTreePaneId)->windowTitle(), QStringLiteral("General View:"));
    EXPECT_TRUE(frame->GetElementPropPane()->isFloating());
}

TEST_F(MainFrameTest, ActiveViewOfClassIsFoundInTheActiveFramework)
{
    frame->OnSelectView(11);
    // The framework's last view, the list, hands its activation to the drawing; the list is found
    // beside it.
    EXPECT_EQ(frame->GetActiveView(), frame->GetZoneDrawView());
    EXPECT_EQ(frame->GetActiveViewOfClass(RiskAssessmentUI::CMovrekView::staticMetaObject), frame->GetZoneDrawView());
    EXPECT_EQ(frame->GetActiveViewOfClass(RiskAssessmentUI::CZoneViewFrm::staticMetaObject), frame->GetZoneViewFrm());
    EXPECT_EQ(frame->GetActiveViewOfClass(RiskAssessmentUI::CAnalisysView::staticMetaObject), nullptr);
    frame->OnSelectView(12);
    EXPECT_EQ(frame->GetActiveViewOfClass(RiskAssessmentUI::CMovrekView::staticMetaObject), nullptr);
    frame->SetActiveView(nullptr);
    EXPECT_EQ(frame->GetActiveViewOfClass(RiskAssessmentUI::CAnalisysView::staticMetaObject), nullptr);
}

TEST_F(MainFrameTest, LayoutViewOfAModuleFrameworkBecomesActive)
{
    auto* layoutView = new LayoutMatrixUI::CLayoutViewBasic(pluginFramework());
    new QWidget(pluginFramework());
    EXPECT_EQ(frame->GetPLDiagramLayoutView(), layoutView);
    frame->OnSelectView(PLDiagramCommand);
    EXPECT_EQ(frame->GetActiveView(), layoutView);
    const std::vector<QWidget*> layoutViews = frame->GetModuleLayoutViews();
    // Validation missing; the requirements matrix is a plain view, found whatever its class.
    EXPECT_EQ(layoutViews, (std::vector<QWidget*>{nullptr, frame->GetMainView(5), layoutView}));
}

TEST_F(MainFrameTest, UpdatesReachTheModuleViewsAndOnRequestTheMainViews)
{
    auto* moduleView = new QWidget(pluginFramework());
    auto* splitter = new QSplitter(pluginFramework());
    auto* splitView = new QWidget;
    splitter->addWidget(splitView);
    QWidget* sender = frame->GetMainView(0);

    // Module views, then the plain main views made so far but the sender (the analysis view,
    // once made, handing the message on to its tabs), then the views of every framework made so far.
    const auto mainViews = [&](bool viewsMade) {
        std::vector<QObject*> views{moduleView, splitView};
        if (viewsMade)
            views.insert(views.end(), {frame->GetMainView(2), frame->GetAnalisysView()->GetHazardsTabView(),
                                       frame->GetAnalisysView()->GetTasksTabView()});
        views.insert(views.end(), {frame->GetMainView(3), frame->GetMainView(5)});
        if (viewsMade)
            views.insert(views.end(), {frame->GetZoneDrawView(), frame->GetZoneViewFrm()});
        views.insert(views.end(), {moduleView, splitView});
        return views;
    };
    for (bool viewsMade : {false, true}) {
        if (viewsMade) {
            frame->GetModulesPane()->GetButtonByCommand(12)->click();
            frame->GetModulesPane()->GetButtonByCommand(11)->click();
        }
        for (qintptr hint : {0, 1, 2}) {
            ViewMessageRecorder moduleOnly;
            frame->UpdateModuleViews(sender, hint, false);
            EXPECT_EQ(moduleOnly.receiversOf(CViewMessage::UpdateView), (std::vector<QObject*>{moduleView, splitView}));
            for (const auto& message : moduleOnly.messages)
                EXPECT_TRUE(message.sender == sender && message.lParam == hint);

            ViewMessageRecorder all;
            frame->UpdateModuleViews(sender, hint, true);
            EXPECT_EQ(all.receiversOf(CViewMessage::UpdateView), mainViews(viewsMade)) << viewsMade;
        }
    }
}

TEST_F(MainFrameTest, NotificationsReachThePlainMainViews)
{
    const std::vector<QObject*> plainViews = plainViewsAndAnalysisTabs();
    ViewMessageRecorder recorder;
    frame->NotifyMainViews(7);
    frame->NotifyViewsOfReset(0);
    EXPECT_EQ(recorder.receiversOf(CViewMessage::DocumentNotification), plainViews);
    EXPECT_EQ(recorder.receiversOf(CViewMessage::ContentsDeleted), plainViews);
    EXPECT_EQ(recorder.messages.front().lParam, 7);
}

TEST_F(MainFrameTest, MenuOfTheApplicationRoutesItsCommands)
{
    frame.reset();
    std::unique_ptr<QMenuBar> menu = CMenuResources::BuildMainMenu();
    host->SetMenus(menu.get(), nullptr);
    makeFrame();
    ASSERT_EQ(frame->menuBar()->actions().size(), 6);
    std::vector<int> routed;
    QObject::connect(frame.get(), &CMainFrame::commandTriggered, [&routed](int command) { routed.push_back(command); });
    const std::vector<int> applicationCommands = {57664, 57601, 32867, 32870, 32896, 57600, 57603};
    for (int command : applicationCommands) {
        ASSERT_FALSE(frame->GetCommandActions(command).isEmpty()) << command;
        frame->GetCommandActions(command).front()->trigger();
    }
    EXPECT_EQ(routed, applicationCommands);
    // The frame's own commands stay in the frame.
    frame->show();
    frame->GetCommandActions(9).front()->trigger();
    EXPECT_FALSE(frame->GetOutlookBar()->isVisible());
    EXPECT_EQ(routed.size(), applicationCommands.size());
    frame.reset();
}

TEST_F(MainFrameTest, ClosingAsksTheDocumentAndKeepsTheWorkspace)
{
    frame->SetActiveDocument(&document);
    frame->show();
    frame->ShowProjectNotes(QStringLiteral("Check the guards"), true);
    document.keepOpen = true;
    frame->OnClose();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(settings->KeyExists(QStringLiteral("Workspace")));

    document.keepOpen = false;
    frame->setGeometry(QRect(40, 50, 900, 600));
    frame->OnClose();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(frame->findChild<QDialog*>(QStringLiteral("280"))->isVisible());
    EXPECT_TRUE(settings->ValueExists(QStringLiteral("Workspace"), QStringLiteral("State")));
    // The next frame comes back where this one was, still hidden.
    makeFrame();
    EXPECT_EQ(frame->geometry(), QRect(40, 50, 900, 600));
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MainFrameTest, AProjectDocumentReachesTheViewsThroughTheFrame)
{
    CMovrekDoc project;
    project.SetFrame(frame.get());
    frame->SetActiveDocument(&project);
    frame->SetActiveView(frame->GetMainView(2));
    QWidget* drawing = frame->GetZoneDrawView();
    const std::vector<QObject*> plainViews = plainViewsAndAnalysisTabs();
    ViewMessageRecorder recorder;

    EXPECT_TRUE(project.OnNewDocument());
    EXPECT_EQ(recorder.receiversOf(CViewMessage::DocumentNotification), plainViews);
    const std::vector<QObject*> updated = recorder.receiversOf(CViewMessage::UpdateView);
    EXPECT_NE(std::find(updated.begin(), updated.end(), drawing), updated.end());
    EXPECT_EQ(frame->GetActiveView(), frame->GetMainView(0));
    EXPECT_EQ(project.GetInfoFrm(), frame->GetMainView(0));
    EXPECT_EQ(project.GetDrawView(), frame->GetZoneDrawView());

    project.SetFrame(nullptr);
    frame->SetActiveDocument(nullptr);
}

// The analysis view is not shown at start: it is made when the user first opens it, on the
// project the frame was given, with its tabs as the project's assessment type says, and brought up
// to date as start-up would have.
TEST_F(MainFrameTest, TheAnalysisViewIsMadeWhenFirstOpenedOnTheFramesProject)
{
    CMovrekDoc project;
    project.SetAssessmentType(1);
    frame.reset();
    frame = std::make_unique<CMainFrame>(*host, *settings, secrets, &project);
    frame->show();
    EXPECT_EQ(frame->findChild<RiskAssessmentUI::CAnalisysView*>(), nullptr);
    ViewMessageRecorder recorder;

    frame->GetModulesPane()->GetButtonByCommand(12)->click();
    auto* analysis = frame->findChild<RiskAssessmentUI::CAnalisysView*>();
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(shownView(), analysis);
    EXPECT_TRUE(analysis->isVisible());
    EXPECT_EQ(frame->GetAnalisysView(), analysis);
    EXPECT_EQ(analysis->GetDocument(), &project);
    EXPECT_FALSE(analysis->GetTabs()->isTabVisible(analysis->GetHazardsTabIndex()));
    EXPECT_TRUE(analysis->GetTabs()->isTabVisible(analysis->GetTasksTabIndex()));
    EXPECT_EQ(analysis->GetTabs()->currentWidget(), analysis->GetTasksTabView());
    std::vector<qintptr> hints;
    for (const auto& message : recorder.messages)
        if (message.receiver == analysis && message.message == CViewMessage::UpdateView)
            hints.push_back(message.lParam);
    EXPECT_EQ(hints, (std::vector<qintptr>{0, 1}));
    frame.reset();
}

// The access point the user chose in the access points' view is the one the analysis view shows
// when it is first opened after the choice: made then, it refills its selector, which is no choice
// of the user's. With none chosen, it shows the first.
TEST_F(MainFrameTest, TheAnalysisViewFirstOpenedShowsTheAccessPointChosenBefore)
{
    for (const int chosenRow : {1, -1}) {
        SCOPED_TRACE(chosenRow);
        DocumentTestHost::FixedClock clock;
        CMovrekDoc project{&clock};
        std::vector<RisksAssessmentSpace::CRiskZone*> points;
        showFrameWithTwoAccessPoints(project, points);

        frame->GetModulesPane()->GetButtonByCommand(11)->click();
        auto* list = frame->findChild<RiskAssessmentUI::CZoneViewFrm*>();
        ASSERT_NE(list, nullptr);
        CustomUICtrls::CListCtrlEx& rows = list->GetList();
        ASSERT_EQ(rows.GetItemCount(), 2);
        if (chosenRow >= 0)
            QTest::mouseClick(rows.viewport(), Qt::LeftButton, Qt::NoModifier,
                              rows.visualRect(rows.model()->index(chosenRow, 0)).center());
        ASSERT_EQ(project.GetWorkAccessPoint(), chosenRow >= 0 ? points[size_t(chosenRow)] : nullptr);
        EXPECT_EQ(frame->findChild<RiskAssessmentUI::CAnalisysView*>(), nullptr);

        frame->GetModulesPane()->GetButtonByCommand(12)->click();
        auto* analysis = frame->findChild<RiskAssessmentUI::CAnalisysView*>();
        ASSERT_NE(analysis, nullptr);
        auto* byHazards = qobject_cast<RiskAssessmentUI::CAssessmentByHazardsFrm*>(analysis->GetHazardsTabView());
        ASSERT_NE(byHazards, nullptr);
        ASSERT_TRUE(byHazards->isVisible());
        RisksAssessmentSpace::CRiskZone* shown = points[chosenRow >= 0 ? size_t(chosenRow) : 0];
        const CustomUICtrls::CComboBoxImg& selector = byHazards->GetAccessPointSelector();
        ASSERT_GE(selector.currentIndex(), 0);
        EXPECT_EQ(selector.GetItemData(selector.currentIndex()), shown->GetID());
        EXPECT_EQ(project.GetWorkAccessPoint(), shown);
        project.SetFrame(nullptr);
        frame.reset();
    }
}

namespace {

// Puts a layout view in each module framework the moment the module hands it to the frame,
// as the PL diagram module's framework holds one; the test modules' frameworks hold none.
class FrameworkLayoutViews : public QObject
{
public:
    // The filter goes with this object, whichever of the two goes first.
    explicit FrameworkLayoutViews(QWidget& frame) : m_frame(&frame) { frame.installEventFilter(this); }

    std::vector<LayoutMatrixUI::CLayoutViewBasic*> views;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_frame && event->type() == QEvent::ChildAdded) {
            auto* framework = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
            const auto* object = dynamic_cast<const CObject*>(framework);
            if (object && QLatin1String(object->GetRuntimeClass()->ClassName()) == QLatin1String(VisualFrameworkClassName))
                views.push_back(new LayoutMatrixUI::CLayoutViewBasic(framework));
        }
        return false;
    }

private:
    const QObject* m_frame;
};

} // namespace

// A module's tab is built when the user first shows it, after the project's choices: its
// layout view takes the switch that draws the access points on layouts as it was set then,
// and the access point the user chose stays the project's working one.
TEST_F(MainFrameTest, AModuleTabFirstShownTakesTheAccessPointSwitchAndChoiceMadeBefore)
{
    DocumentTestHost::FixedClock clock;
    CMovrekDoc project{&clock};
    std::vector<RisksAssessmentSpace::CRiskZone*> points;
    showFrameWithTwoAccessPoints(project, points);
    const FrameworkLayoutViews placed(*frame);

    frame->GetModulesPane()->GetButtonByCommand(11)->click();
    auto* list = frame->findChild<RiskAssessmentUI::CZoneViewFrm*>();
    ASSERT_NE(list, nullptr);
    CustomUICtrls::CListCtrlEx& rows = list->GetList();
    ASSERT_EQ(rows.GetItemCount(), 2);
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, Qt::NoModifier,
                      rows.visualRect(rows.model()->index(1, 0)).center());
    ASSERT_EQ(project.GetWorkAccessPoint(), points[1]);
    project.EnableDrawAccessPointsOnLayoutView(0);
    ASSERT_TRUE(placed.views.empty()) << "the switch builds no tab";

    QToolButton* diagramButton = frame->GetModulesPane()->GetButtonByCommand(PLDiagramCommand);
    ASSERT_NE(diagramButton, nullptr);
    diagramButton->click();
    ASSERT_EQ(placed.views.size(), 1u) << "the PL diagram's framework, built as its tab showed";
    LayoutMatrixUI::CLayoutViewBasic* view = placed.views.front();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(frame->GetPLDiagramLayoutView(), view);
    EXPECT_EQ(view->IsDisplayAccessPointsEnabled(), 0) << "the switch set before the tab was built";
    EXPECT_EQ(project.GetWorkAccessPoint(), points[1]) << "building the tab keeps the user's choice";

    project.EnableDrawAccessPointsOnLayoutView(1);
    EXPECT_EQ(view->IsDisplayAccessPointsEnabled(), 1) << "a built tab takes the switches after";
    project.SetFrame(nullptr);
    frame.reset();
}

// Made when first opened, the analysis view is filled before its tables have a width of their
// own: the hazard table of the tab shown still fits its columns to the table's width.
TEST_F(MainFrameTest, TheHazardTableOfTheAnalysisFirstOpenedFillsItsWidth)
{
    DocumentTestHost::FixedClock clock;
    CMovrekDoc project{&clock};
    frame.reset();
    frame = std::make_unique<CMainFrame>(*host, *settings, secrets, &project);
    project.SetFrame(frame.get());
    frame->SetActiveDocument(&project);
    ASSERT_TRUE(project.OnNewDocument());
    project.SetAssessmentType(0);
    project.AddAccessPoint(ZoneTest::makeZone({{10, 1}}));
    project.UpdateAllViews(nullptr, 1);
    frame->resize(1200, 800);
    frame->show();

    frame->GetModulesPane()->GetButtonByCommand(12)->click();
    auto* analysis = frame->findChild<RiskAssessmentUI::CAnalisysView*>();
    ASSERT_NE(analysis, nullptr);
    auto* byHazards = qobject_cast<RiskAssessmentUI::CAssessmentFormView*>(analysis->GetHazardsTabView());
    ASSERT_NE(byHazards, nullptr);
    RiskAssessmentUI::CHazardsGrid& hazards = byHazards->GetGrid();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(hazards.isVisible());
    ASSERT_GT(hazards.GetColCount(), 1);
    ASSERT_GT(hazards.viewport()->width(), 600);
    long width = 0;
    for (int column = 0; column < hazards.GetColCount(); ++column)
        width += hazards.GetColWidth(unsigned(column));
    EXPECT_NEAR(width, hazards.viewport()->width(), hazards.GetColCount()) << "the columns fill the table's width";
    project.SetFrame(nullptr);
    frame->SetActiveDocument(nullptr);
    analysis->SetDocument(nullptr);
    frame.reset();
}

// A new project has no access point, so the selector shows no picture: the buttons beside it
// still get the height they need, one under the other, and the tool bar starts below them.
TEST_F(MainFrameTest, TheAnalysisOfANewProjectKeepsItsModeButtonsWhole)
{
    DocumentTestHost::FixedClock clock;
    CMovrekDoc project{&clock};
    frame.reset();
    frame = std::make_unique<CMainFrame>(*host, *settings, secrets, &project);
    project.SetFrame(frame.get());
    frame->SetActiveDocument(&project);
    ASSERT_TRUE(project.OnNewDocument());
    project.SetAssessmentType(0);
    frame->resize(1200, 800);
    frame->show();

    frame->GetModulesPane()->GetButtonByCommand(12)->click();
    auto* analysis = frame->findChild<RiskAssessmentUI::CAnalisysView*>();
    ASSERT_NE(analysis, nullptr);
    QWidget* view = analysis->GetHazardsTabView();
    ASSERT_NE(view, nullptr);
    using Controls = RiskAssessmentUI::CAssessmentByHazardsFrm;
    int bottom = 0;
    for (const int id : {Controls::IDC_ADDMODE, Controls::IDC_DELETEMODE, Controls::IDC_EDITMODE}) {
        auto* button = view->findChild<QWidget*>(QString::number(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_GE(button->height(), button->sizeHint().height()) << id;
        EXPECT_GE(button->y(), bottom) << id << " lies under the one above";
        bottom = button->geometry().bottom() + 1;
    }
    auto* form = qobject_cast<RiskAssessmentUI::CAssessmentFormView*>(view);
    const QRect stage = form->GetStageSelector().geometry();
    EXPECT_GE(form->GetGrid().y(), bottom) << "the table starts below the band";
    EXPECT_GT(form->GetToolBar().y(), stage.bottom()) << "the tool bar starts below the stage selector";
    project.SetFrame(nullptr);
    frame->SetActiveDocument(nullptr);
    analysis->SetDocument(nullptr);
    frame.reset();
}

// Nor is the access points' view: the drawing and the list are made in their framework when the
// user first opens it, on the project the frame was given, as start-up would have left them.
TEST_F(MainFrameTest, TheAccessPointViewIsMadeWhenFirstOpenedOnTheFramesProject)
{
    DocumentTestHost::FixedClock clock;
    CMovrekDoc project{&clock};
    frame.reset();
    frame = std::make_unique<CMainFrame>(*host, *settings, secrets, &project);
    project.SetFrame(frame.get());
    frame->SetActiveDocument(&project);
    ASSERT_TRUE(project.OnNewDocument());
    project.SetGridStatus(1);
    std::vector<RisksAssessmentSpace::CRiskZone*> points;
    for (const QRect& box : {QRect(100, 100, 400, 400), QRect(1500, 2800, 1000, 700)}) {
        using RisksAssessmentSpace::CRiskZone;
        auto point = std::make_unique<CRiskZone>(CRiskZone::Rectangle, box.left(), box.top(), box.right(), box.bottom());
        point->SetID(int(points.size()) + 1);
        points.push_back(point.get());
        project.AddAccessPoint(std::move(point));
    }
    project.UpdateAllViews(nullptr, 1);
    frame->show();
    frame->ActivateStartView();
    frame->UpdateCommandUI(); // the rules of the tool bar's buttons ask about the views, not for them
    EXPECT_EQ(frame->findChild<RiskAssessmentUI::CMovrekView*>(), nullptr);
    EXPECT_EQ(frame->findChild<RiskAssessmentUI::CZoneViewFrm*>(), nullptr);
    EXPECT_EQ(frame->GetSelectedAccessPointIds(), std::set<long>()) << "asking for the selection makes nothing";
    EXPECT_EQ(frame->findChild<RiskAssessmentUI::CZoneViewFrm*>(), nullptr);
    ViewMessageRecorder recorder;

    frame->GetModulesPane()->GetButtonByCommand(11)->click();
    auto* drawing = frame->findChild<RiskAssessmentUI::CMovrekView*>();
    auto* list = frame->findChild<RiskAssessmentUI::CZoneViewFrm*>();
    ASSERT_NE(drawing, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(shownView(), frame->GetMainView(1));
    EXPECT_TRUE(drawing->isVisible());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(frame->GetActiveView(), drawing);
    EXPECT_EQ(frame->GetZoneDrawView(), drawing);
    EXPECT_EQ(frame->GetZoneViewFrm(), list);
    EXPECT_EQ(list->GetDrawView(), drawing);
    EXPECT_EQ(drawing->GetDocument(), &project);
    EXPECT_TRUE(drawing->IsGridShown()) << "the project's grid, which the first update reads";
    ASSERT_EQ(list->GetList().GetItemCount(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(list->GetList().GetItemData(row), quintptr(points[size_t(row)])) << row;
    for (QObject* view : {static_cast<QObject*>(drawing), static_cast<QObject*>(list)}) {
        std::vector<qintptr> hints;
        for (const auto& message : recorder.messages)
            if (message.receiver == view && message.message == CViewMessage::UpdateView)
                hints.push_back(message.lParam);
        EXPECT_EQ(hints, (std::vector<qintptr>{0, 1})) << view->metaObject()->className();
    }

    frame->GetModulesPane()->GetButtonByCommand(10)->click();
    frame->GetModulesPane()->GetButtonByCommand(11)->click();
    EXPECT_EQ(frame->findChildren<RiskAssessmentUI::CMovrekView*>(), QList<RiskAssessmentUI::CMovrekView*>{drawing})
        << "made once";
    EXPECT_EQ(shownView(), frame->GetMainView(1));
    project.SetFrame(nullptr);
    frame.reset();
}

namespace {
// The image panes and the measure tree, each with the class of the page it shows.
struct PanePage
{
    int paneId;
    const QMetaObject* page;
};
const PanePage PanePages[] = {{CMainFrame::GeneralViewPaneId, &PropertyPanels::CGenericViewPane::staticMetaObject},
                              {CMainFrame::ZoneSelectionPaneId, &PropertyPanels::CZoneImgPane::staticMetaObject},
                              {CMainFrame::DetailPaneId, &PropertyPanels::CDetailImgPane::staticMetaObject},
                              {CMainFrame::FinalDetailPaneId, &PropertyPanels::CDetailImgFinalPane::staticMetaObject},
                              {CMainFrame::MCTreePaneId, &RiskAssessmentUI::CMCTreePane::staticMetaObject}};

// The frame's page of exactly that class; null for none.
QWidget* pageOfClass(const QWidget& frame, const QMetaObject& page)
{
    for (QWidget* widget : frame.findChildren<QWidget*>())
        if (widget->metaObject() == &page)
            return widget;
    return nullptr;
}

// The item that gives the command in the menus under these items.
QAction* menuItem(const QList<QAction*>& items, int command)
{
    for (QAction* item : items) {
        if (const QMenu* menu = item->menu()) {
            if (QAction* found = menuItem(menu->actions(), command))
                return found;
        } else if (MenuTranslator::CommandId(item) == command) {
            return item;
        }
    }
    return nullptr;
}
} // namespace

// A project opened before its panes ever showed: each pane's page is made when the user first
// shows it from the View menu, alone, and shows that project.
TEST_F(MainFrameTest, TheImagePanesAndTheMeasureTreeAreMadeWhenFirstShownOnTheOpenProject)
{
    CDocumentDialogs dialogs([this] { return static_cast<QWidget*>(frame.get()); });
    CMovrekDoc project;
    frame.reset();
    mainMenu = CMenuResources::BuildMainMenu();
    host->SetMenus(mainMenu.get(), nullptr);
    frame = std::make_unique<CMainFrame>(*host, *settings, secrets, &project);
    project.SetDialogs(&dialogs);
    project.SetFrame(frame.get());
    frame->SetActiveDocument(&project);
    auto* drawing = qobject_cast<RiskAssessmentUI::CMovrekView*>(frame->GetZoneDrawView());
    ASSERT_NE(drawing, nullptr);
    drawing->SetDocument(&project);
    frame->show();
    ASSERT_TRUE(PLTreeProject::Open(project));
    ASSERT_EQ(project.GetAccessPointsArray().GetSize(), 2);
    for (const PanePage& row : PanePages)
        EXPECT_EQ(pageOfClass(*frame, *row.page), nullptr) << row.page->className() << " made before it shows";

    for (std::size_t shown = 0; shown < std::size(PanePages); ++shown) {
        const PanePage& row = PanePages[shown];
        QDockWidget* pane = frame->GetPane(row.paneId);
        QAction* item = menuItem(frame->menuBar()->actions(), row.paneId);
        ASSERT_NE(item, nullptr) << row.paneId;
        item->trigger();
        ASSERT_TRUE(pane->isVisible()) << row.paneId;
        QWidget* page = pageOfClass(*frame, *row.page);
        ASSERT_NE(page, nullptr) << row.page->className();
        EXPECT_EQ(pane->widget(), page);
        EXPECT_TRUE(page->isVisible()) << row.page->className();
        if (auto* picture = qobject_cast<PropertyPanels::CPaneDialog*>(page))
            EXPECT_TRUE(picture->IsCreated()) << row.page->className();
        for (std::size_t later = shown + 1; later < std::size(PanePages); ++later)
            EXPECT_EQ(pageOfClass(*frame, *PanePages[later].page), nullptr) << PanePages[later].page->className();
        item->trigger();
        EXPECT_FALSE(pane->isVisible()) << row.paneId;
    }

    auto* general = qobject_cast<PropertyPanels::CGenericViewPane*>(frame->GetPane(CMainFrame::GeneralViewPaneId)->widget());
    ASSERT_NE(general, nullptr);
    EXPECT_NE(general->GetDrawingPicture(), nullptr) << "the drawing of the project";
    auto* measures = frame->findChild<RiskAssessmentUI::CMCTreePane*>();
    ASSERT_NE(measures, nullptr);
    EXPECT_EQ(frame->GetMCTreePane(), measures);
    const RiskAssessmentUI::MCTree& tree = *measures->GetTree();
    ASSERT_EQ(tree.topLevelItemCount(), project.GetAccessPointsArray().GetSize());
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        EXPECT_EQ(RiskAssessmentUI::MCTree::DataOf<RisksAssessmentSpace::CRiskZone>(tree.topLevelItem(i)),
                  project.GetAccessPointsArray().GetAt(i));
    const auto* accessPoints = measures->findChild<QComboBox*>(QStringLiteral("1036"));
    ASSERT_NE(accessPoints, nullptr);
    EXPECT_EQ(accessPoints->count(), 1 + project.GetAccessPointsArray().GetSize()) << "all, then each access point";

    drawing->SetDocument(nullptr);
    project.SetFrame(nullptr);
    frame->SetActiveDocument(nullptr);
    frame.reset();
}

namespace {

// A module's layout view that notes what the document asks of it through the frame.
class RecordingLayoutView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    using CLayoutViewBasic::CLayoutViewBasic;
    QPoint ClientToDoc(const QPoint& point) const override { return point * 10; }
    int SelectElement(LayoutMatrixSpace::CLayoutObject*, int add, int notify) override
    {
        calls << QStringLiteral("SelectElement %1 %2").arg(add).arg(notify);
        return 1;
    }
    int UnSelectObject(const LayoutMatrixSpace::CLayoutObject*) override
    {
        calls << QStringLiteral("UnSelectObject");
        return 1;
    }
    void OnViewSelect() override { calls << QStringLiteral("OnViewSelect"); }
    int EditElement(LayoutMatrixSpace::CLayoutElement*, QWidget* parent, int open, QWidget* view) override
    {
        calls << QStringLiteral("EditElement %1 %2 %3").arg(parent ? 1 : 0).arg(open).arg(view ? 1 : 0);
        return 1;
    }
    void UpdateLinkList(const LayoutMatrixSpace::CLayoutObjectList& links) override
    {
        calls << QStringLiteral("UpdateLinkList %1").arg(links.size());
    }

    QStringList calls;
};

} // namespace

TEST_F(MainFrameTest, TheDocumentPlacesAndRemovesLayoutElementsThroughTheLayoutViews)
{
    auto* layoutView = new RecordingLayoutView(pluginFramework());
    QWidget plain;
    IDocumentFrame& documentFrame = *frame;
    EXPECT_TRUE(documentFrame.IsLayoutView(layoutView));
    EXPECT_FALSE(documentFrame.IsLayoutView(&plain));
    EXPECT_FALSE(documentFrame.IsLayoutView(nullptr));
    EXPECT_EQ(documentFrame.LayoutClientToDoc(layoutView, QPoint(3, 4)), QPoint(30, 40));
    EXPECT_EQ(documentFrame.LayoutClientToDoc(&plain, QPoint(3, 4)), QPoint(3, 4));
    documentFrame.ActivateView(layoutView);
    EXPECT_EQ(frame->GetActiveView(), layoutView);

    LayoutMatrixSpace::CLayoutElement element;
    documentFrame.SelectLayoutObject(layoutView, &element, 1, 0);
    documentFrame.ReturnToSelectTool(layoutView);
    documentFrame.EditLayoutElement(layoutView, &element);
    documentFrame.UpdateLayoutLinks(layoutView, LayoutMatrixSpace::CLayoutObjectList(2));
    // The view that deletes has unselected the object itself; the other module views do it now.
    documentFrame.AnnounceLayoutObjectDeletion(layoutView, &element);
    documentFrame.AnnounceLayoutObjectDeletion(nullptr, &element);
    EXPECT_EQ(layoutView->calls, (QStringList{"SelectElement 1 0", "OnViewSelect", "EditElement 0 1 0",
                                              "UpdateLinkList 2", "UnSelectObject"}));
}

TEST_F(MainFrameTest, TheReportGetsTheWholeAccessPointDrawingOffScreen)
{
    CMovrekDoc project;
    project.SetFrame(frame.get());
    frame->SetActiveDocument(&project);
    ASSERT_TRUE(project.OnNewDocument());
    auto* view = qobject_cast<RiskAssessmentUI::CMovrekView*>(frame->GetZoneDrawView());
    ASSERT_NE(view, nullptr);
    const QSize page = view->GetPageSize();
    ASSERT_FALSE(page.isEmpty());
    // The page is in tenths of a millimetre; the report takes the screen as 96 dpi.
    EXPECT_EQ(frame->AccessPointDrawingSize(),
              QSize(qRound(page.width() * 96 / 254.0), qRound(page.height() * 96 / 254.0)));

    const QImage drawn = frame->DrawAccessPoint(QSize(190, 297));
    ASSERT_EQ(drawn.size(), QSize(190, 297));
    QImage printed(drawn.size(), QImage::Format_RGB32);
    printed.fill(Qt::white);
    QPainter painter(&printed);
    view->PrintPage(painter, printed.rect());
    painter.end();
    EXPECT_EQ(drawn, printed) << "the page as it is printed";
    EXPECT_TRUE(frame->DrawAccessPoint(QSize()).isNull());
    EXPECT_FALSE(frame->isVisible());

    project.SetFrame(nullptr);
    frame->SetActiveDocument(nullptr);
}
