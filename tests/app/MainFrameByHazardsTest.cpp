#include "MainFrameMCTreeFixture.h"
#include "controls/CComboBoxImg.h"
#include "riskui/CAnalisysView.h"
#include "riskui/CAssessmentByHazardsFrm.h"

#include <gtest/gtest.h>

using RisksAssessmentSpace::CRiskZone;

// The view by hazards in the frame: choosing an access point there selects its node in the
// frame's measure tree while the view is the active one.
class MainFrameByHazardsTest : public MainFrameMCTreeFixture
{
protected:
    void SetUp() override
    {
        MainFrameMCTreeFixture::SetUp();
        view = qobject_cast<RiskAssessmentUI::CAssessmentByHazardsFrm*>(showProjectByHazards());
        ASSERT_NE(view, nullptr);
        view->OnUpdate(nullptr, 0, nullptr);
    }
    void TearDown() override
    {
        frame->GetAnalisysView()->SetDocument(nullptr);
        MainFrameMCTreeFixture::TearDown();
    }
    QTreeWidgetItem* selectedNode() const { return tree().currentItem(); }

    RiskAssessmentUI::CAssessmentByHazardsFrm* view = nullptr;
};

TEST_F(MainFrameByHazardsTest, ChoosingAnAccessPointSelectsItsTreeNodeOnlyInTheActiveView)
{
    ASSERT_EQ(view->GetAccessPointSelector().count(), 2);
    CRiskZone* second = document.GetAccesPointById(int(view->GetAccessPointSelector().GetItemData(1)));
    CRiskZone* first = document.GetAccesPointById(int(view->GetAccessPointSelector().GetItemData(0)));
    ASSERT_NE(frame->GetMCTreePane()->FindAccessPoint(first), nullptr);
    ASSERT_NE(frame->GetMCTreePane()->FindAccessPoint(second), nullptr);

    frame->ActivateView(nullptr);
    view->GetAccessPointSelector().setCurrentIndex(1);
    EXPECT_NE(selectedNode(), frame->GetMCTreePane()->FindAccessPoint(second)) << "another view is active";

    frame->ActivateView(view);
    view->GetAccessPointSelector().setCurrentIndex(0);
    EXPECT_EQ(document.GetWorkAccessPoint(), first);
    EXPECT_EQ(selectedNode(), frame->GetMCTreePane()->FindAccessPoint(first));
    view->GetAccessPointSelector().setCurrentIndex(1);
    EXPECT_EQ(selectedNode(), frame->GetMCTreePane()->FindAccessPoint(second));
}
