#include "MovrekViewFixture.h"
#include "controls/CListCtrlEx.h"
#include "controls/CPropTree.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CPropertyDlg.h"
#include "riskui/CZoneToolBar.h"
#include "riskui/CZoneViewFrm.h"

#include <QAction>
#include <QComboBox>

using RiskAssessmentUI::CPropertyDlg;
using RiskAssessmentUI::CZoneViewFrm;

namespace {

// The access-point list attached to the drawing view as the main frame attaches them, over two
// access points: one on the page, one partly off it.
class ZoneListOnDrawing : public MovrekViewFixture
{
protected:
    void SetUp() override
    {
        MovrekViewFixture::SetUp();
        onPage = addRectangle(1, 200, 200, 700, 600);
        offPage = addRectangle(2, 1600, 2700, 2200, 3200);
        document.SetModifiedFlag(false);
        list.SetDocument(&document);
        list.AttachTo(view);
        list.resize(600, 240);
        list.show();
        view.OnInitialUpdate();
    }
    void TearDown() override { view.DestroyPropertyDlg(); }

    CustomUICtrls::CListCtrlEx& rows() const { return list.GetList(); }
    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(rows().viewport(), button, {}, rows().visualRect(rows().model()->index(row, 1)).center());
    }
    CPropertyDlg* properties() const { return qobject_cast<CPropertyDlg*>(view.GetPropertyDlg()); }
    std::vector<std::pair<int, std::vector<QPoint>>> snapshot() const
    {
        std::vector<std::pair<int, std::vector<QPoint>>> points;
        for (const auto& zone : document.GetAccessPointsArray())
            points.emplace_back(zone->GetID() * 1000 + int(zone->GetPenWidth()), zone->GetDesignPoints());
        return points;
    }

    CRiskZone* onPage = nullptr;
    CRiskZone* offPage = nullptr;
    CZoneViewFrm list;
};

} // namespace

TEST_F(ZoneListOnDrawing, TheListFollowsTheDrawingsPageAndSelection)
{
    ASSERT_EQ(rows().GetItemCount(), 2);
    QRect box;
    offPage->GetBoundBox(box, CRiskZone::DesignOutline);
    EXPECT_FALSE(list.IsRectInsideView(box)) << "the drawing's page reached the list";
    onPage->GetBoundBox(box, CRiskZone::DesignOutline);
    EXPECT_TRUE(list.IsRectInsideView(box));

    command(View::SelectCommand);
    press(onPage->GetCentroid(CRiskZone::DesignOutline));
    ASSERT_EQ(view.GetSelectedAccessPoint(), onPage);
    EXPECT_EQ(list.GetSelectedAccessPoint(), onPage);
    view.ChangeSelAccessPoint(nullptr);
    EXPECT_EQ(list.GetSelectedAccessPoint(), nullptr);
}

TEST_F(ZoneListOnDrawing, ARowOpensTheGraphicPropertiesOfItsAccessPointWhoseEditsReachIt)
{
    clickRow(1);
    EXPECT_EQ(view.GetSelectedAccessPoint(), offPage);
    CPropertyDlg* window = properties();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->GetAccessPoint(), offPage);

    // Another row: the same window follows the drawing's selection.
    clickRow(0);
    EXPECT_EQ(properties(), window);
    EXPECT_EQ(window->GetAccessPoint(), onPage);
    auto* position = qobject_cast<QComboBox*>(
        window->GetPropTree().FindItem(CPropertyDlg::RowLabelPosition)->GetEditor());
    ASSERT_NE(position, nullptr);
    position->setCurrentIndex(6);
    emit position->activated(6);
    EXPECT_EQ(onPage->GetLabelPos(), 6);
    EXPECT_TRUE(document.IsModified());

    // The project closing takes the window with it.
    view.DestroyPropertyDlg();
    EXPECT_EQ(view.GetPropertyDlg(), nullptr);
}

TEST_F(ZoneListOnDrawing, RepositionMovesAnAccessPointOffThePageOntoIt)
{
    clickRow(1);
    list.OnCommand(CZoneViewFrm::cmdReposition);
    QRect box;
    offPage->GetBoundBox(box, CRiskZone::DesignOutline);
    EXPECT_TRUE(list.IsRectInsideView(box));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(ZoneListOnDrawing, DeletingARowDeletesTheAccessPointAndClearsTheDrawingsSelection)
{
    clickRow(0);
    app.boxAnswers = {MsgBox::IDYES};
    list.OnCommand(CZoneViewFrm::cmdDelete);
    EXPECT_EQ(document.GetAccessPointCount(), 1);
    EXPECT_EQ(view.GetSelectedAccessPoint(), nullptr);
    EXPECT_EQ(properties()->GetAccessPoint(), nullptr) << "the window shows nothing gone";
    EXPECT_FALSE(properties()->GetPropTree().isEnabled());
}

enum class ZoneListLock { Open, ReadOnly, Certified };

class ZoneListOnDrawingLocked : public ZoneListOnDrawing, public ::testing::WithParamInterface<ZoneListLock>
{
};

TEST_P(ZoneListOnDrawingLocked, NoClickKeyOrCommandOfTheListChangesALockedProject)
{
    if (GetParam() == ZoneListLock::ReadOnly)
        app.canEdit = false;
    else if (GetParam() == ZoneListLock::Certified)
        document.GetCertificate().fingerprint[0] = 0x5A;
    command(View::SelectCommand);
    const auto before = snapshot();
    // Every question is answered Yes, so that a path left open shows.
    app.boxAnswers = std::deque<int>(64, MsgBox::IDYES);
    for (int row = rows().GetItemCount() - 1; row >= 0; --row) {
        clickRow(row);
        clickRow(row, Qt::RightButton);
        QTest::mouseDClick(rows().viewport(), Qt::LeftButton, {},
                           rows().visualRect(rows().model()->index(row, 1)).center());
        for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Return, Qt::Key_Space})
            QTest::keyClick(rows().viewport(), key);
        list.GetToolBar().OnUpdateCmdUI(nullptr, true);
        for (QAction* action : list.GetToolBar().actions())
            if (action->data().toInt() != RiskAssessmentUI::CZoneViewFrm::cmdDelete)
                action->trigger();
        for (int command : RiskAssessmentUI::CZoneToolBar::Buttons)
            if (command != 0)
                list.OnCommand(command);
    }
    if (GetParam() == ZoneListLock::Open) {
        EXPECT_NE(snapshot(), before);
        EXPECT_TRUE(document.IsModified());
        EXPECT_NE(view.GetPropertyDlg(), nullptr);
        return;
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(view.GetPropertyDlg(), nullptr);
    EXPECT_TRUE(formsShown.empty());
}

INSTANTIATE_TEST_SUITE_P(Locks, ZoneListOnDrawingLocked,
                         ::testing::Values(ZoneListLock::Open, ZoneListLock::ReadOnly, ZoneListLock::Certified),
                         [](const ::testing::TestParamInfo<ZoneListLock>& lock) {
                             return lock.param == ZoneListLock::Open       ? std::string("Open")
                                    : lock.param == ZoneListLock::ReadOnly ? std::string("ReadOnly")
                                                                           : std::string("Certified");
                         });
