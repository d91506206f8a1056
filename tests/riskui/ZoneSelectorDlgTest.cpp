#include "RecordingApp.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CZoneSelectorDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CZoneSelectorDlg;
using RisksAssessmentSpace::CRiskZone;

namespace {

class ZoneSelectorDlgTest : public ::testing::Test
{
protected:
    CRiskZone* addZone(int id, quint16 type, const QString& name)
    {
        auto zone = std::make_unique<CRiskZone>();
        zone->SetID(id);
        zone->SetAccessPointType(type);
        zone->SetDescription(name);
        CRiskZone* added = zone.get();
        points.Add(std::move(zone));
        return added;
    }
    QComboBox* zoneList() { return dlg.findChild<QComboBox*>(QStringLiteral("1536")); }
    QPushButton* zoneButton(const char* id) { return dlg.findChild<QPushButton*>(QLatin1String(id)); }

    RecordingApp app;
    RisksAssessmentSpace::CAccessPoints points;
    CZoneSelectorDlg dlg;
};

} // namespace

TEST_F(ZoneSelectorDlgTest, ListsTagAndNameAndHandsBackTheChosenAccessPoint)
{
    addZone(7, 2, QStringLiteral("Loading door"));
    CRiskZone* robot = addZone(12, 3, QStringLiteral("Robot cell"));
    app.texts[{QStringLiteral("CHECKMATRIX_UI"), QStringLiteral("LABEL_PICKZONE")}] = QStringLiteral("Zone:");
    dlg.m_accessPoints = &points;
    dlg.show();
    ASSERT_EQ(zoneList()->count(), 2);
    EXPECT_EQ(zoneList()->itemText(0), QStringLiteral("A07 - Loading door"));
    EXPECT_EQ(zoneList()->itemText(1), QStringLiteral("Z12 - Robot cell"));
    EXPECT_EQ(zoneList()->currentIndex(), 0);
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("2026"))->text(), QStringLiteral("Zone:"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Zone selection:"));

    QTest::keyClick(zoneList(), Qt::Key_Down);
    QTest::mouseClick(zoneButton("1"), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_selected, robot);
}

TEST_F(ZoneSelectorDlgTest, WithoutAccessPointsOnlyCancelCloses)
{
    dlg.m_accessPoints = &points;
    dlg.show();
    EXPECT_EQ(zoneList()->count(), 0);
    QTest::mouseClick(zoneButton("1"), Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.m_selected, nullptr);
    QTest::mouseClick(zoneButton("2"), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.m_selected, nullptr);
}

TEST_F(ZoneSelectorDlgTest, WithoutAListNothingIsOffered)
{
    dlg.show();
    EXPECT_EQ(zoneList()->count(), 0);
    EXPECT_EQ(CZoneSelectorDlg::GetActiveLayoutView(), nullptr); // no main frame
    QTest::mouseClick(zoneButton("1"), Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
}
