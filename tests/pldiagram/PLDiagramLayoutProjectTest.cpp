#include "MenuCommandChooser.h"
#include "MouseInput.h"
#include "PLDiagramLayoutScene.h"
#include "PLDiagramProject.h"

#include "plcalc/diagram/CPLDiagramData.h"

#include <QContextMenuEvent>

#include <gtest/gtest.h>

namespace {

using namespace PLDiagramProject;

using AlertStatus::Complete;
using AlertStatus::Incomplete;

// The PL diagram project on the layout, as the tab shows it once the document was updated.
class PLDiagramLayoutProject : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        // The view's menu and its questions read their texts from the language database.
        exec(QStringLiteral("CREATE TABLE [PLGFX_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);"));
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        Fill(document);
        ShowWholeLayoutPage(view, document, QSize(800, 600));
        view.OnInitialUpdate();
        document.GetAlertManagerPL().Stop();
    }

    CMovrekDoc document;
    CPLDiagramLayout view;
};

TEST_F(PLDiagramLayoutProject, AlertsTellWhichElementsLackSoundPLData)
{
    view.OnUpdate(nullptr, 1, nullptr);
    const LayoutMatrixSpace::CAlertManager& alerts = document.GetAlertManagerPL();
    const struct
    {
        long id;
        quint8 status;
        const char* why;
    } cases[] = {
        {GuardSwitch1, Complete, "category 3 channel of a function"},
        {GuardSwitch2, Complete, "category 3 channel of a function"},
        {Contactor1, Incomplete, "its subsystem fails the common cause failures"},
        {Contactor2, Incomplete, "its subsystem fails the common cause failures"},
        {SafetySolution, Complete, "PL given directly, function of its own"},
        {Valve, Complete, "held by the container, reached through it"},
        {AndBlock, AlertStatus::None, "a logic block holds no PL data"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(alerts.GetStatus(c.id), c.status) << c.id << ": " << c.why;

    // The contactors' subsystem mended: only its elements are looked at again.
    document.GetPLGfxData().GetMapOfSubsystems()[ContactorsSB].SetCorrect(1);
    document.GetPLGfxData().GetMapOfSubsystems()[GuardSwitchesSB].SetCorrect(0);
    LayoutMatrixSpace::CIdRefList contactors;
    contactors.IdRefAdd(ContactorsSB);
    view.RefreshSubsystemAlerts(contactors);
    EXPECT_EQ(alerts.GetStatus(Contactor1), Complete);
    EXPECT_EQ(alerts.GetStatus(Contactor2), Complete);
    EXPECT_EQ(alerts.GetStatus(GuardSwitch1), Complete) << "not asked for";
    view.RefreshAllAlerts();
    EXPECT_EQ(alerts.GetStatus(GuardSwitch1), Incomplete);
}

// S1 goes from the layout through the view's menu: channel 1 of the guard switches has no
// device left, so neither the subsystem nor the guard door may keep the PL that S1 gave them.
TEST_F(PLDiagramLayoutProject, DeletingADeviceOfAChannelTakesItsFiguresFromTheSubsystemAndItsFunction)
{
    using namespace PerformanceLevelCalculation;
    CPLDiagramData& model = document.GetPLGfxData();
    const auto functionPL = [&] {
        FuncDataPLGfx* function = model.GetSafetyFunctionById(GuardDoorSF);
        model.ComputePFh(function);
        return model.ComputePLfromPFh(function);
    };
    ASSERT_EQ(model.GetSBById(GuardSwitchesSB)->GetPL(), 'e');
    ASSERT_EQ(functionPL(), 'b');

    view.SetTool(LayoutMatrixUI::CLayoutBase::ToolSelect);
    const QPoint at = view.DocToClient(document.LayoutFindElementById(GuardSwitch1)->GetCenterPoint());
    SendMouse(view.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
    SendMouse(view.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
    ASSERT_EQ(view.GetSelectedCount(), 1);
    host->boxAnswers = {MsgBox::IDYES};
    MenuCommandChooser choose(CPLDiagramLayout::DeleteCommand);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &rightClick);
    ASSERT_TRUE(choose.chosen);
    EXPECT_EQ(host->prompts(), std::vector<QString>{"Are you sure you want to delete the selected elements?"});
    ASSERT_EQ(document.LayoutFindElementById(GuardSwitch1), nullptr);

    const SubsistemaPLGfx* switches = model.GetSBById(GuardSwitchesSB);
    ASSERT_NE(switches, nullptr) << "S2 still stands for the subsystem";
    EXPECT_EQ(switches->GetPL(), NoPL);
    EXPECT_EQ(switches->GetPFh(), 0.0);
    EXPECT_EQ(functionPL(), NoPL);
}

} // namespace
