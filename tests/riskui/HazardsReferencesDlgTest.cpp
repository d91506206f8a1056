#include "riskui/hazards/CHazardsReferencesDlg.h"

#include "../riskdata/ZoneTestSupport.h"
#include "RecordingApp.h"
#include "controls/CListCtrlEx.h"

#include <gtest/gtest.h>

#include <QLabel>

using RiskAssessmentUI::CHazardsReferencesDlg;

namespace {

// Hazard 1 of "Normal" is the key of group 5, cloned into "Setting" and into "Step 1".
class HazardsReferencesDialog : public ::testing::Test
{
protected:
    HazardsReferencesDialog()
    {
        key = ZoneTest::modeNamed(*zone, "Normal")->GetAt(0);
        ZoneTest::linkGroup(*key, *ZoneTest::modeNamed(*zone, "Setting")->GetAt(0), 5);
        ZoneTest::linkGroup(*key, *ZoneTest::modeNamed(*zone, "Step 1")->GetAt(1), 5);
    }

    std::vector<QString> Column(int column) const
    {
        std::vector<QString> texts;
        for (int row = 0; row < dialog.List()->GetItemCount(); ++row)
            texts.push_back(dialog.List()->GetItemText(row, column));
        return texts;
    }

    RecordingApp app;
    std::unique_ptr<RisksAssessmentSpace::CRiskZone> zone = ZoneTest::makeZone();
    RisksAssessmentSpace::RiskData* key = nullptr;
    CHazardsReferencesDlg dialog{nullptr};
};

TEST_F(HazardsReferencesDialog, ListsTheKeyAndItsClonesUnderTheInformativeCaption)
{
    dialog.SetHazard(zone.get(), 5, 0, QString());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hazard References:"));
    EXPECT_EQ(dialog.MessageLabel()->text(), QStringLiteral("Hazard References"));
    EXPECT_EQ(dialog.List()->GetColumnHeading(0), QStringLiteral("Mode"));
    EXPECT_EQ(Column(0), (std::vector<QString>{"Normal", "Setting", "Step 1"}));
    EXPECT_EQ(Column(1), (std::vector<QString>{"A07.1 - 7@Normal", "A07.1 - 7@Setting", "A07.2 - 3@Step 1"}));
    EXPECT_EQ(dialog.List()->GetItemData(0), reinterpret_cast<quintptr>(key));
    EXPECT_EQ(dialog.MasterHazard()->text(), QStringLiteral("A07.1 - 7@Normal"));
}

TEST_F(HazardsReferencesDialog, AWarningHeadsTheListAndJobsTitleItsFirstColumn)
{
    const QString warning =
        QStringLiteral("The selected hazard has linked hazards to it, you must remove the dependencies first");
    dialog.SetHazard(zone.get(), 5, 1, warning);
    dialog.show();
    EXPECT_EQ(dialog.MessageLabel()->text(), warning);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hazard References:"));
    EXPECT_EQ(dialog.List()->GetColumnHeading(0), QStringLiteral("Job"));
    EXPECT_EQ(dialog.List()->GetItemCount(), 3);
}

TEST_F(HazardsReferencesDialog, AGroupWithoutItsKeyShowsTheClonesAndNoMaster)
{
    key->SetKeyGroup(0);
    dialog.SetHazard(zone.get(), 5, 0, QString());
    dialog.show();
    EXPECT_EQ(Column(0), (std::vector<QString>{"Setting", "Step 1"}));
    EXPECT_EQ(dialog.MasterHazard()->text(), QStringLiteral("-"));
}

TEST_F(HazardsReferencesDialog, WithoutAnAccessPointTheListStaysEmpty)
{
    dialog.SetHazard(nullptr, 5, 0, QString());
    dialog.show();
    EXPECT_EQ(dialog.List()->GetItemCount(), 0);
    EXPECT_TRUE(dialog.MessageLabel()->text().isEmpty());
}

} // namespace
