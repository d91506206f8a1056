#include "../document/DocumentTestHost.h"
#include "MainFrameFixture.h"
#include "controls/CListCtrlEx.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CMovrekView.h"
#include "riskui/CPropertyDlg.h"
#include "riskui/CZoneViewFrm.h"

#include <gtest/gtest.h>

using RiskAssessmentUI::CMovrekView;
using RiskAssessmentUI::CZoneViewFrm;
using RisksAssessmentSpace::CRiskZone;

// The frame's access-point drawing and list over a project of the document's own.
class MainFrameZoneListTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        makeFrame();
        setUserCanEdit(true);
        drawing = qobject_cast<CMovrekView*>(frame->GetZoneDrawView());
        list = qobject_cast<CZoneViewFrm*>(frame->GetZoneViewFrm());
        ASSERT_NE(drawing, nullptr);
        ASSERT_NE(list, nullptr);
        project.SetDialogs(&dialogs);
        project.SetFrame(frame.get());
        drawing->SetDocument(&project);
        list->SetDocument(&project);
        drawing->OnInitialUpdate();
    }
    void TearDown() override
    {
        project.SetFrame(nullptr);
        frame.reset();
        MainFrameFixture::TearDown();
    }
    CRiskZone* add(int id, const QRect& box)
    {
        auto zone = std::make_unique<CRiskZone>(CRiskZone::Rectangle, box.left(), box.top(), box.right(), box.bottom());
        zone->SetID(id);
        CRiskZone* added = zone.get();
        project.AddAccessPoint(std::move(zone));
        return added;
    }

    DocumentTestHost::FixedClock clock;
    DocumentTestHost::ScriptedDialogs dialogs;
    CMovrekDoc project{&clock};
    CMovrekView* drawing = nullptr;
    CZoneViewFrm* list = nullptr;
};

TEST_F(MainFrameZoneListTest, TheDocumentsRefreshesReachTheList)
{
    add(1, QRect(QPoint(100, 100), QPoint(500, 500)));
    add(2, QRect(QPoint(1500, 2800), QPoint(2500, 3500)));
    ASSERT_EQ(list->GetList().GetItemCount(), 0);
    project.UpdateAllViews(nullptr, 1);
    EXPECT_EQ(list->GetList().GetItemCount(), 2);
    add(3, QRect(QPoint(100, 100), QPoint(200, 200)));
    frame->UpdateZoneViewReport();
    EXPECT_EQ(list->GetList().GetItemCount(), 3);

    list->SetViewSize(0, 0);
    frame->UpdateZoneReportViewSize();
    QRect box(QPoint(0, 0), QPoint(1900, 2970));
    EXPECT_TRUE(list->IsRectInsideView(box)) << "the drawing's page";
}

TEST_F(MainFrameZoneListTest, TheProjectClosingTakesThePropertiesWindow)
{
    CRiskZone* zone = add(1, QRect(QPoint(100, 100), QPoint(500, 500)));
    drawing->ChangeSelAccessPoint(zone);
    drawing->OnViewEditProp();
    auto* window = qobject_cast<RiskAssessmentUI::CPropertyDlg*>(drawing->GetPropertyDlg());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetAccessPoint(), zone);
    project.OnCloseDocument();
    EXPECT_EQ(drawing->GetPropertyDlg(), nullptr);
}

TEST_F(MainFrameZoneListTest, ActivatingTheListActivatesTheDrawing)
{
    CRiskZone* zone = add(1, QRect(QPoint(100, 100), QPoint(500, 500)));
    frame->OnSelectView(11);
    EXPECT_EQ(frame->GetActiveView(), drawing);
    EXPECT_EQ(frame->GetActiveViewOfClass(CZoneViewFrm::staticMetaObject), list) << "still found beside the drawing";

    // Coming from another view the drawing is activated as itself: select mode, the working access
    // point selected, its properties window shown again.
    drawing->ChangeSelAccessPoint(zone);
    drawing->OnViewEditProp();
    QWidget* properties = drawing->GetPropertyDlg();
    ASSERT_NE(properties, nullptr);
    drawing->OnViewCommand(CMovrekView::PanToolCommand);
    ASSERT_EQ(drawing->GetMode(), CMovrekView::BaseToolMode);
    frame->SetActiveView(frame->GetMainView(0));
    EXPECT_FALSE(properties->isVisible());
    drawing->ChangeSelAccessPoint(nullptr);
    project.SetWorkingAccessPoint(zone);
    frame->ActivateView(list);
    EXPECT_EQ(frame->GetActiveView(), drawing);
    EXPECT_EQ(drawing->GetMode(), CMovrekView::SelectMode);
    EXPECT_EQ(drawing->GetSelectedAccessPoint(), zone);
    EXPECT_TRUE(properties->isVisible());

    // From the drawing itself nothing changes: the tool in use and the properties window stay.
    drawing->OnViewCommand(CMovrekView::RectangleCommand);
    frame->SetActiveView(list);
    EXPECT_EQ(frame->GetActiveView(), drawing);
    EXPECT_EQ(drawing->GetMode(), CMovrekView::RectangleMode);
    EXPECT_TRUE(properties->isVisible());
}
