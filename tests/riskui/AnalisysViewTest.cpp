#include "../document/DocumentTestHost.h"
#include "app/CViewMessage.h"
#include "platform/CImageList.h"
#include "riskui/CAnalisysView.h"
#include "riskui/CAssessmentByHazardsFrm.h"
#include "riskui/CAssessmentByTasksFrm.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <QTabWidget>

#include <gtest/gtest.h>

using DocumentTestHost::RecordingFrame;
using RiskAssessmentUI::CAnalisysView;

namespace {

// Writes down the view messages a window receives: "message sender lParam".
struct AnalysisMessageLog : QObject
{
    QStringList received;
    const QWidget* expectedSender = nullptr;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (const auto* message = dynamic_cast<const CViewMessage*>(event))
            received << QStringLiteral("%1 %2 %3")
                            .arg(message->message(), 0, 16)
                            .arg(message->sender() == expectedSender ? QStringLiteral("sender") : QStringLiteral("other"))
                            .arg(message->lParam());
        return false;
    }
};

class AnalisysViewTest : public ::testing::Test
{
protected:
    AnalisysViewTest() { document.SetFrame(&frame); }
    ~AnalisysViewTest() override { document.SetFrame(nullptr); }

    // A project of the assessment type, set while it has no access point.
    void AnalysisProjectOfType(int type)
    {
        document.DeleteContents();
        document.SetAssessmentType(type);
        ASSERT_EQ(document.GetAssessmentType(), type);
    }

    RecordingApp app;
    RecordingFrame frame;
    CMovrekDoc document;
    CAnalisysView view;
    QTabWidget& tabs = *view.GetTabs();
};

} // namespace

TEST_F(AnalisysViewTest, TheTwoTabsCarryTheirLabelsAndIcons)
{
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_EQ(view.GetHazardsTabIndex(), 0);
    EXPECT_EQ(view.GetTasksTabIndex(), 1);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Assessment by Hazard"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("Assessment by Task"));
    EXPECT_FALSE(tabs.tabsClosable());

    const CImageList& icons = view.GetTabImages();
    ASSERT_EQ(icons.GetImageCount(), 2);
    EXPECT_EQ(icons.CellSize(), QSize(16, 16));
    // The tasks icon is drawn on white, which the list makes transparent.
    const QImage tasksIcon = icons.Image(1);
    EXPECT_EQ(qAlpha(tasksIcon.pixel(0, 0)), 0);
    EXPECT_GT(qAlpha(tasksIcon.pixel(8, 8)), 0);
    EXPECT_FALSE(icons.Image(0).isNull());
    EXPECT_FALSE(tabs.tabIcon(0).isNull());
    EXPECT_FALSE(tabs.tabIcon(1).isNull());

    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_TASKTAB")}] = QStringLiteral("Bewertung nach Aufgabe");
    CAnalisysView translated;
    EXPECT_EQ(translated.GetTabs()->tabText(1), QStringLiteral("Bewertung nach Aufgabe"));
    EXPECT_EQ(translated.GetTabs()->tabText(0), QStringLiteral("Assessment by Hazard"));
}

TEST_F(AnalisysViewTest, OnlyTheTabOfTheAssessmentTypeIsShownAndActivatedWhenAsked)
{
    struct Case
    {
        int type;
        bool activate;
        int currentBefore;
        bool hazardsShown;
        bool tasksShown;
        int current;
    };
    const Case cases[] = {
        {1, true, 0, false, true, 1},
        {0, true, 1, true, false, 0},
        {1, false, 1, false, true, 1},
        {0, false, 0, true, false, 0},
    };
    for (const Case& test : cases) {
        tabs.setTabVisible(0, true);
        tabs.setTabVisible(1, true);
        tabs.setCurrentIndex(test.currentBefore);
        view.ShowTabsForAssessmentType(test.type, test.activate);
        EXPECT_EQ(tabs.isTabVisible(0), test.hazardsShown) << test.type << test.activate;
        EXPECT_EQ(tabs.isTabVisible(1), test.tasksShown) << test.type << test.activate;
        EXPECT_EQ(tabs.currentIndex(), test.current) << test.type << test.activate;
    }
}

TEST_F(AnalisysViewTest, TheDocumentsAssessmentTypeChoosesTheTabShown)
{
    for (int type : {1, 0}) {
        AnalysisProjectOfType(type);
        view.SetDocument(&document);
        EXPECT_EQ(tabs.isTabVisible(0), type == 0) << type;
        EXPECT_EQ(tabs.isTabVisible(1), type == 1) << type;
        EXPECT_EQ(view.GetDocument(), &document);
    }
}

TEST_F(AnalisysViewTest, EachTabIsItsAssessmentViewOpeningInItsInitialStage)
{
    auto* byTasks = qobject_cast<RiskAssessmentUI::CAssessmentByTasksFrm*>(view.GetTasksTabView());
    auto* byHazards = qobject_cast<RiskAssessmentUI::CAssessmentByHazardsFrm*>(view.GetHazardsTabView());
    ASSERT_NE(byTasks, nullptr);
    ASSERT_NE(byHazards, nullptr);
    AnalysisProjectOfType(1);
    view.SetDocument(&document);
    for (RiskAssessmentUI::CAssessmentFormView* tab : {static_cast<RiskAssessmentUI::CAssessmentFormView*>(byTasks),
                                                       static_cast<RiskAssessmentUI::CAssessmentFormView*>(byHazards)}) {
        EXPECT_EQ(tab->GetDocument(), &document);
        EXPECT_EQ(tab->GetGrid().GetDocument(), &document);
    }
    EXPECT_EQ(byTasks->GetGrid().GetGridMode(), RiskAssessmentUI::CHazardsGrid::HRNi_Tasks);
    EXPECT_EQ(byHazards->GetGrid().GetGridMode(), RiskAssessmentUI::CHazardsGrid::HRNi_Hazards);
    view.SetDocument(nullptr);
    EXPECT_EQ(byTasks->GetDocument(), nullptr);
    EXPECT_EQ(byHazards->GetDocument(), nullptr);
}

TEST_F(AnalisysViewTest, ViewMessagesReachBothAssessmentTabsEvenWhenOneIsHidden)
{
    AnalysisProjectOfType(1);
    view.SetDocument(&document);
    ASSERT_FALSE(tabs.isTabVisible(0));
    QWidget sender;
    AnalysisMessageLog hazardsLog, tasksLog;
    hazardsLog.expectedSender = tasksLog.expectedSender = &sender;
    view.GetHazardsTabView()->installEventFilter(&hazardsLog);
    view.GetTasksTabView()->installEventFilter(&tasksLog);

    for (int message : {CViewMessage::UpdateView, CViewMessage::ContentsDeleted, CViewMessage::DocumentNotification,
                        CViewMessage::MeasuresReviewed})
        CViewMessage::Send(&view, message, &sender, 7);
    const QStringList relayed = {QStringLiteral("8001 sender 7"), QStringLiteral("8002 sender 7"),
                                 QStringLiteral("8006 sender 7")};
    EXPECT_EQ(hazardsLog.received, relayed);
    EXPECT_EQ(tasksLog.received, relayed);
}

TEST_F(AnalisysViewTest, ActivationFromOutsideShowsTheTabOfTheAssessmentType)
{
    QWidget outside;
    view.OnActivateView(true, &view, &outside);
    EXPECT_TRUE(frame.steps.isEmpty()) << "without a document the view activates as any view";

    AnalysisProjectOfType(1);
    view.SetDocument(&document);
    tabs.setCurrentIndex(0);
    frame.steps.clear();
    view.OnActivateView(true, &view, &outside);
    EXPECT_EQ(tabs.currentIndex(), view.GetTasksTabIndex());
    EXPECT_EQ(frame.steps, QStringList{QStringLiteral("ActivateView 1")});

    // Switching between its own tabs is not an activation from outside.
    tabs.setCurrentIndex(0);
    frame.steps.clear();
    view.OnActivateView(true, view.GetHazardsTabView(), view.GetTasksTabView());
    view.OnActivateView(true, &view, view.GetTasksTabView());
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_TRUE(frame.steps.isEmpty());

    view.OnActivateView(false, &outside, &view);
    EXPECT_EQ(tabs.currentIndex(), 0);
}
