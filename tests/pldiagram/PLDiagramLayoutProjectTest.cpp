#include "PLDiagramLayoutScene.h"
#include "PLDiagramProject.h"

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

} // namespace
