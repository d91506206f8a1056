#include "PLDiagramLayoutScene.h"

#include "ManualIntervalTimer.h"

#include "app/CViewMessage.h"
#include "controls/CModelessWithMenu.h"
#include "layout/CIdRefList.h"
#include "modules/pldiagram/CPLGfxTabbedView.h"
#include "modules/pldiagram/CPLLogView.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CZoneSelectorDlg.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QTimerEvent>

#include <cmath>
#include <memory>

namespace {

using namespace LayoutMatrixSpace;

constexpr QRgb PictureRed = qRgb(255, 0, 0);
constexpr QRgb AlertGrey = qRgb(60, 60, 60);

QImage filled(QRgb colour)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

bool isGrey(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

using PLDiagramLayoutView = PLDiagramLayoutScene;

TEST_F(PLDiagramLayoutView, DrawsElementsWithoutPLDataInGrey)
{
    for (CLayoutTypedElement* element : std::initializer_list<CLayoutTypedElement*>{input, output, reset})
        element->SetImage(filled(PictureRed));
    view.SetAlertDrawingEnabled(0);
    const QImage image = shown();
    EXPECT_EQ(at(image, view, pictureSpot(*input)), PictureRed);
    EXPECT_EQ(at(image, view, pictureSpot(*output)), PictureRed);
    const QRgb greyed = at(image, view, pictureSpot(*reset));
    EXPECT_TRUE(isGrey(greyed)) << std::hex << greyed;
    EXPECT_NE(greyed, qRgb(255, 255, 255)) << "drawn, not left out";
}

TEST_F(PLDiagramLayoutView, StartsBlinkingAtInitialUpdateAndStopsOnClose)
{
    CPLDiagramLayout started;
    CMovrekDoc other;
    started.SetDocument(&other);
    started.OnInitialUpdate();
    EXPECT_FALSE(other.GetAlertManagerPL().IsPaused());
    EXPECT_EQ(other.GetAlertManagerPL().Start(&started), 0) << "already running";
    EXPECT_EQ(started.GetAlertDrawingEnabled(), 1);

    QCloseEvent close;
    QCoreApplication::sendEvent(&started, &close);
    EXPECT_TRUE(other.GetAlertManagerPL().IsPaused());
    EXPECT_EQ(other.GetAlertManagerPL().Stop(), 0) << "stopped by the close";
}

TEST_F(PLDiagramLayoutView, AlertsBlinkWithTheTicksOfTheirTimer)
{
    view.RefreshAllAlerts();
    ASSERT_EQ(alerts().GetStatus(InputWithoutData), AlertStatus::NoData);
    // The view's ticks come from a manager of its own on a timer the test steps.
    auto* timer = new ManualIntervalTimer;
    CAlertManager ticker{std::unique_ptr<IIntervalTimer>(timer)};
    ASSERT_EQ(ticker.Start(&view), 1);

    const QPoint disc = discCentre(*bareInput);
    ASSERT_TRUE(timer->Elapse());
    EXPECT_EQ(at(shown(), view, disc), AlertGrey) << "phase 0";
    EXPECT_EQ(g_bAlertBlinkPhase, 1);
    ASSERT_TRUE(timer->Elapse());
    EXPECT_EQ(at(shown(), view, disc), PictureRed) << "phase 1: no PL data";
    ASSERT_TRUE(timer->Elapse());
    EXPECT_EQ(at(shown(), view, disc), AlertGrey);

    QTimerEvent otherTimer(CAlertManager::GetID() + 1);
    QCoreApplication::sendEvent(&view, &otherTimer);
    EXPECT_EQ(g_bAlertBlinkPhase, 1) << "other timers leave the phase";

    ASSERT_TRUE(timer->Elapse());
    const QRgb blinking = at(shown(), view, disc);
    EXPECT_EQ(blinking, PictureRed);
    view.SetAlertDrawingEnabled(0);
    EXPECT_NE(at(shown(), view, disc), blinking) << "no alerts without the drawing flag";
    view.SetAlertDrawingEnabled(1);
    alerts().Pause();
    EXPECT_NE(at(shown(), view, disc), blinking) << "nor while paused";
}

TEST_F(PLDiagramLayoutView, ActivationFromTheLogKeepsTheSelection)
{
    CPLLogView log;
    QWidget form;
    struct Case
    {
        const char* name;
        bool activate;
        QWidget* activated;
        QWidget* deactivated;
        bool kept;
    };
    const Case cases[] = {
        {"back from the log", true, &view, &log, true},
        {"back from the form", true, &view, &form, false},
        {"on to the log", false, &log, &view, true},
        {"on to the form", false, &form, &view, false},
        {"activated again", true, &view, &view, true},
        {"first activation", true, &view, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.SelectElement(input, 1);
        view.OnActivateView(c.activate, c.activated, c.deactivated);
        EXPECT_EQ(view.GetSelectedCount(), c.kept ? 1 : 0);
    }
}

TEST_F(PLDiagramLayoutView, DocumentUpdatesVerifyAndRecomputeTheAlerts)
{
    // The subsystem claims to be correct; its empty channels are not.
    for (const qintptr hint : {qintptr(1), qintptr(2), qintptr(0), qintptr(7)}) {
        SCOPED_TRACE(hint);
        document.GetPLGfxData().GetMapOfSubsystems()[Subsystem].SetCorrect(1);
        alerts().RemoveAll();
        alerts().Add(reset, 0, QImage());
        view.OnUpdate(nullptr, hint, nullptr);
        EXPECT_EQ(document.GetPLGfxData().GetMapOfSubsystems()[Subsystem].IsCorrect(), 0);
        EXPECT_EQ(alerts().GetStatus(InputWithSubsystem), AlertStatus::Incomplete);
        EXPECT_EQ(alerts().GetStatus(InputWithoutData), AlertStatus::NoData);
        EXPECT_EQ(alerts().GetStatus(Output), AlertStatus::NoData);
        EXPECT_EQ(alerts().GetStatus(Reset), AlertStatus::None) << "emptied first; no PL data possible";
    }
}

TEST_F(PLDiagramLayoutView, OtherHintsRecomputeTheGripSize)
{
    view.ZoomTo(0.5f);
    const int before = view.GetGripSize();
    view.GetTracker().m_nHandleSize = 1;
    view.OnUpdate(nullptr, 1, nullptr);
    EXPECT_EQ(view.GetGripSize(), before) << "hint 1 only verifies and redraws";
    EXPECT_EQ(view.GetTracker().m_nHandleSize, 1);

    view.OnUpdate(nullptr, 0, nullptr);
    const int computed = view.ComputeGripSize();
    EXPECT_EQ(view.GetGripSize(), int(std::floor(computed / view.GetZoom())));
    EXPECT_NE(view.GetGripSize(), before);
    EXPECT_GE(view.GetTracker().m_nHandleSize, 6) << "the tracker takes the zoom's handle size";
}

TEST_F(PLDiagramLayoutView, SubsystemAlertsReachOnlyTheirElements)
{
    auto& second = placeBox<CLayoutInputElement>(5, FixtureTypes::Input, 700, 200);
    layout.subsystem(51, true, {&second});
    layout.subsystem(52, false, {bareInput});
    layout.safetyFunction(71, {51});
    CIdRefList refresh;
    refresh.IdRefAdd(51);

    view.RefreshSubsystemAlerts(refresh);
    EXPECT_EQ(alerts().GetStatus(5), AlertStatus::Complete) << "correct and used by a safety function";
    EXPECT_EQ(alerts().GetStatus(InputWithSubsystem), AlertStatus::None) << "subsystem 50 was not asked for";
    EXPECT_EQ(alerts().GetStatus(InputWithoutData), AlertStatus::None) << "nor 52";

    refresh.IdRefAdd(52);
    view.RefreshSubsystemAlerts(refresh);
    EXPECT_EQ(alerts().GetStatus(InputWithoutData), AlertStatus::Incomplete) << "not correct";
}

TEST_F(PLDiagramLayoutView, DocumentClosingDropsSelectionAndAlerts)
{
    view.RefreshAllAlerts();
    view.SelectElement(input, 1);
    ASSERT_GT(alerts().GetAlertCount(), 0);
    CViewMessage::Send(&view, CViewMessage::ContentsDeleted, nullptr, 0);
    EXPECT_EQ(view.GetSelectedCount(), 0);
    EXPECT_EQ(alerts().GetAlertCount(), 0);
}

TEST_F(PLDiagramLayoutView, DeletingALinkEmptiesTheSelection)
{
    CLayoutLink& link = layout.link(*input, *output);
    CLayoutLink stray;
    view.SelectElement(input, 1);
    EXPECT_EQ(view.DeleteLink(&stray), 0);
    EXPECT_EQ(view.GetSelectedCount(), 1) << "nothing deleted, selection kept";
    EXPECT_EQ(view.DeleteLink(&link), 1);
    EXPECT_TRUE(document.GetLayoutLinkLst().empty());
    EXPECT_EQ(view.GetSelectedCount(), 0);
}

TEST_F(PLDiagramLayoutView, PastingAnswersTrueAndTheTabbedViewIsTheTabs)
{
    QGuiApplication::clipboard()->clear();
    const size_t before = document.GetLayoutElementLst().size();
    EXPECT_TRUE(view.PasteElementsFromClipBoard(QPoint()));
    EXPECT_EQ(document.GetLayoutElementLst().size(), before) << "nothing to paste";

    EXPECT_EQ(view.GetTabsView(), nullptr);
    CPLGfxTabbedView tabs;
    g_pTabbedObj = &tabs;
    EXPECT_EQ(view.GetTabsView(), &tabs);
}

class PLDiagramLayoutCommands : public PLDiagramLayoutScene
{
protected:
    // Whether the view enables the command, as a menu or toolbar asks before showing it.
    bool enabled(int command)
    {
        QAction action;
        action.setEnabled(true);
        CCmdUI state;
        state.m_nID = command;
        state.m_pAction = &action;
        EXPECT_TRUE(view.OnUpdateCommandUI(state)) << command;
        return action.isEnabled();
    }
};

TEST_F(PLDiagramLayoutCommands, EnableByRightsModelSelectionAndLinks)
{
    document.SetPLCalculationModule(1);
    EXPECT_TRUE(enabled(CPLDiagramLayout::ResetArchitectureCommand));
    document.SetPLCalculationModule(0);
    EXPECT_FALSE(enabled(CPLDiagramLayout::ResetArchitectureCommand)) << "standard PL model";
    document.SetPLCalculationModule(1);

    EXPECT_FALSE(enabled(CPLDiagramLayout::AutoArchitectureCommand)) << "no link";
    layout.link(*input, *output);
    EXPECT_TRUE(enabled(CPLDiagramLayout::AutoArchitectureCommand));
    document.GetPLGfxData().GetSafetyFunctionMap().clear();
    EXPECT_FALSE(enabled(CPLDiagramLayout::AutoArchitectureCommand)) << "no safety function";
    layout.safetyFunction(SafetyFunction, {Subsystem});

    EXPECT_FALSE(enabled(CPLDiagramLayout::LoadValidationsCommand));
    EXPECT_FALSE(enabled(CPLDiagramLayout::ExportElementsCommand)) << "nothing selected";
    view.SelectElement(input, 1);
    EXPECT_TRUE(enabled(CPLDiagramLayout::ExportElementsCommand));
    EXPECT_TRUE(enabled(CPLDiagramLayout::ImportElementsCommand));

    logOnReader();
    for (const int command : {CPLDiagramLayout::ResetArchitectureCommand, CPLDiagramLayout::AutoArchitectureCommand,
                              CPLDiagramLayout::ImportElementsCommand})
        EXPECT_FALSE(enabled(command)) << command;
    EXPECT_TRUE(enabled(CPLDiagramLayout::ExportElementsCommand)) << "a selection rule only";
}

TEST_F(PLDiagramLayoutCommands, SelectToolDropsTheAccessPoint)
{
    view.ChangeSelAccessPoint(document.GetAccessPointsArray().GetAt(0));
    ASSERT_NE(view.GetSelectedAccessPoint(), nullptr);
    view.SetTool(LayoutMatrixUI::CLayoutBase::ToolLink);
    EXPECT_TRUE(view.OnViewCommand(CPLDiagramLayout::SelectToolCommand));
    EXPECT_EQ(view.GetSelectedAccessPoint(), nullptr);
    EXPECT_EQ(view.GetTool(), LayoutMatrixUI::CLayoutBase::ToolSelect);
}

TEST_F(PLDiagramLayoutCommands, ContextCommandsRunForAnEditorOnly)
{
    input->SetRect(QRect(100, 1000, 300, 300));
    view.SelectElement(input, 1);
    view.SelectElement(output, 0);
    view.SetLinkType(CLayoutLink::SwitchedOffLink);
    view.SetTool(LayoutMatrixUI::CLayoutBase::ToolNone);
    const QRect outputBefore = *output->GetRect();

    logOnReader();
    view.OnHandleContextCommand(CPLDiagramLayout::LinkCommand, QPoint());
    view.OnHandleContextCommand(CPLDiagramLayout::SameSizeCommand, QPoint());
    EXPECT_EQ(view.GetTool(), LayoutMatrixUI::CLayoutBase::ToolNone);
    EXPECT_EQ(*output->GetRect(), outputBefore);
    view.OnHandleContextCommand(CPLDiagramLayout::SelectToolCommand, QPoint());
    EXPECT_EQ(view.GetTool(), LayoutMatrixUI::CLayoutBase::ToolSelect) << "looking needs no rights";

    logOnEditor();
    view.OnHandleContextCommand(CPLDiagramLayout::SameSizeCommand, QPoint());
    EXPECT_EQ(output->GetRect()->size(), QSize(300, 300));
    view.OnHandleContextCommand(CPLDiagramLayout::LinkCommand, QPoint());
    EXPECT_EQ(view.GetTool(), LayoutMatrixUI::CLayoutBase::ToolLink);
    EXPECT_EQ(view.GetLinkType(), CLayoutLink::SwitchedOnLink);
}

TEST_F(PLDiagramLayoutCommands, ZoneChoiceSelectsTheChosenAccessPoint)
{
    int shownDialogs = 0;
    RisksAssessmentSpace::CRiskZone* chosen = document.GetAccessPointsArray().GetAt(0);
    host->modal = [&](QDialog& dialog) {
        ++shownDialogs;
        auto& selector = dynamic_cast<RiskAssessmentUI::CZoneSelectorDlg&>(dialog);
        EXPECT_EQ(selector.m_accessPoints, &document.GetAccessPointsArray());
        selector.m_selected = chosen;
        return MsgBox::IDOK;
    };
    view.OnHandleContextCommand(CPLDiagramLayout::SelectZoneCommand, QPoint());
    EXPECT_EQ(shownDialogs, 1);
    EXPECT_EQ(view.GetSelectedAccessPoint(), chosen);

    host->modal = [&](QDialog&) {
        ++shownDialogs;
        return MsgBox::IDCANCEL;
    };
    view.ChangeSelAccessPoint(nullptr);
    view.OnHandleContextCommand(CPLDiagramLayout::SelectZoneCommand, QPoint());
    EXPECT_EQ(view.GetSelectedAccessPoint(), nullptr) << "cancelled";

    CMovrekDoc empty;
    CPLDiagramLayout withoutAccessPoints;
    withoutAccessPoints.SetDocument(&empty);
    withoutAccessPoints.OnHandleContextCommand(CPLDiagramLayout::SelectZoneCommand, QPoint());
    EXPECT_EQ(shownDialogs, 2) << "no dialog without access points";
}

} // namespace
