#include "RoadHost.h"
#include "controls/CListCtrlEx.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CMovrekView.h"
#include "riskui/CZoneToolBar.h"
#include "riskui/CZoneViewFrm.h"

#include <QAction>
#include <QTest>

using RiskAssessmentUI::CZoneToolBar;
using RiskAssessmentUI::CZoneViewFrm;

namespace {

enum class RoadListLock { ReadOnly, Certified };

// The road's access point in the list under its drawing, through the program's services.
class RoadZoneList : public RoadHost, public ::testing::WithParamInterface<RoadListLock>
{
protected:
    void SetUp() override
    {
        RoadHost::SetUp();
        drawing.SetDocument(&document);
        list.SetDocument(&document);
        list.AttachTo(drawing);
        drawing.resize(400, 500);
        drawing.show();
        list.resize(600, 200);
        list.show();
        drawing.OnInitialUpdate();
        drawing.OnViewCommand(RiskAssessmentUI::CMovrekView::SelectCommand);
    }
    void TearDown() override { drawing.DestroyPropertyDlg(); }

    RiskAssessmentUI::CMovrekView drawing;
    CZoneViewFrm list;
};

} // namespace

TEST_P(RoadZoneList, NoClickKeyOrCommandOfTheListChangesALockedRoadProject)
{
    ASSERT_EQ(list.GetList().GetItemCount(), 1);
    EXPECT_EQ(list.GetList().GetItemText(0, 1), RoadAccessPoint().GetDescription());
    if (GetParam() == RoadListLock::ReadOnly)
        LogOn(ReaderProfile);
    else
        document.GetCertificate().fingerprint[0] = 0x5A;
    const QByteArray before = RoadProjectBytes();
    host.boxAnswers.assign(50, MsgBox::IDYES);

    CustomUICtrls::CListCtrlEx& rows = list.GetList();
    const QPoint row = rows.visualRect(rows.model()->index(0, 1)).center();
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, row);
    QTest::mouseClick(rows.viewport(), Qt::RightButton, {}, row);
    QTest::mouseDClick(rows.viewport(), Qt::LeftButton, {}, row);
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Return, Qt::Key_Space})
        QTest::keyClick(rows.viewport(), key);
    list.GetToolBar().OnUpdateCmdUI(nullptr, true);
    for (QAction* action : list.GetToolBar().actions())
        action->trigger();
    for (int command : CZoneToolBar::Buttons)
        if (command != 0)
            list.OnCommand(command);

    EXPECT_EQ(RoadProjectBytes(), before);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(drawing.GetPropertyDlg(), nullptr);
    EXPECT_TRUE(host.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Locks, RoadZoneList, ::testing::Values(RoadListLock::ReadOnly, RoadListLock::Certified),
                         [](const ::testing::TestParamInfo<RoadListLock>& lock) {
                             return lock.param == RoadListLock::ReadOnly ? std::string("ReadOnly")
                                                                         : std::string("Certified");
                         });

TEST_F(RoadHost, TheShippedDatabaseAsksWhetherToDuplicateAnAccessPoint)
{
    const QString question = IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ASKAPDUPLICATE"),
                                                   QString());
    EXPECT_TRUE(question.startsWith(QLatin1String("Do you want to place a copy of the access point here?")))
        << question.toStdString();
}
