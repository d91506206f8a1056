#include "riskui/hazards/CGapStatusCopyDlg.h"

#include "app/CDocumentDialogs.h"

#include "../document/HazardDocument.h"
#include "NextModalDialog.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "riskdata/HRNGapData.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using RiskAssessmentUI::CGapStatusCopyDlg;
using RisksAssessmentSpace::RiskData;

namespace {

// Access points 5 and 9 as ZoneTest makes them. In access point 9 hazards 1 and 3 of "Normal"
// and hazard 2 of "Step 1" have safeguards; only the types of codes 7 and 1 have a name, so
// hazard 2 (code 3) is never offered.
class GapStatusCopyDialog : public ::testing::Test
{
protected:
    GapStatusCopyDialog()
    {
        host.services.riskDescriptions = {{7, QStringLiteral("Crushing")}, {1, QStringLiteral("Cutting")}};
        host.app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_STATICMODO")}] = QStringLiteral("Mode:");
        host.app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_STEP")}] = QStringLiteral("Step:");
        host.app.texts[{QStringLiteral("HRNGAP_UI"), QStringLiteral("LABEL_COPYCS")}] = QStringLiteral("Copy from:");
        host.addZone(5);
        zone = &host.addZone(9);
        giveSafeguards(host.hazard(*zone, "Normal", 0), {"Fence", "Light curtain"});
        giveSafeguards(host.hazard(*zone, "Normal", 1), {"Interlock"});
        giveSafeguards(host.hazard(*zone, "Normal", 2), {"Guard", "Sign", "Training"});
        giveSafeguards(host.hazard(*zone, "Step 1", 0), {"Lockout"});
    }

    static void giveSafeguards(RiskData& hazard, std::initializer_list<const char*> texts)
    {
        for (const char* text : texts)
            hazard.GetGapData().AddStatus(QString::fromLatin1(text));
    }

    static std::vector<QString> Items(const QComboBox& combo)
    {
        std::vector<QString> texts;
        for (int index = 0; index < combo.count(); ++index)
            texts.push_back(combo.itemText(index));
        return texts;
    }

    static std::vector<QString> Safeguards(const CGapStatusCopyDlg& dialog)
    {
        std::vector<QString> texts;
        for (int index = 0; index < dialog.SafeguardList()->count(); ++index)
            texts.push_back(dialog.SafeguardList()->item(index)->text());
        return texts;
    }

    static QLabel* Label(const CGapStatusCopyDlg& dialog, int id)
    {
        return dialog.findChild<QLabel*>(QString::number(id));
    }

    DocumentTestHost::HazardDocument host;
    RisksAssessmentSpace::CRiskZone* zone = nullptr;
};

TEST_F(GapStatusCopyDialog, ByHazardsListsTheModesHazardsWithSafeguardsAndHandsBackTheTicked)
{
    CGapStatusCopyDlg dialog(&host.document, 0, 9, nullptr);
    dialog.show();
    EXPECT_FALSE(dialog.TaskCombo()->isVisible());
    EXPECT_FALSE(Label(dialog, 1013)->isVisible());
    EXPECT_EQ(Label(dialog, 1014)->text(), QStringLiteral("Mode:"));
    EXPECT_EQ(Label(dialog, 1016)->text(), QStringLiteral("Copy from:"));
    // Keys without a text keep the template's.
    EXPECT_EQ(Label(dialog, 1017)->text(), QStringLiteral("Pick current safeguards to copy:"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Copy Safeguards"));

    EXPECT_EQ(dialog.AccessPointCombo()->GetItemData(dialog.AccessPointCombo()->GetCurSel()), 9);
    EXPECT_EQ(Items(*dialog.ModeCombo()), (std::vector<QString>{"Normal", "Setting"}));
    EXPECT_EQ(Items(*dialog.HazardCombo()), (std::vector<QString>{"09.1 - Crushing", "09.3 - Cutting"}));
    EXPECT_EQ(dialog.HazardCombo()->GetAddTxt(1), QStringLiteral("1@Normal"));
    EXPECT_EQ(dialog.HazardCombo()->GetItemImage(1), 2);
    EXPECT_TRUE(dialog.HazardCombo()->isEnabled());
    EXPECT_EQ(Safeguards(dialog), (std::vector<QString>{"Fence", "Light curtain"}));

    // The user picks the third hazard and ticks two of its safeguards.
    dialog.HazardCombo()->setFocus();
    QTest::keyClick(dialog.HazardCombo(), Qt::Key_Down);
    ASSERT_EQ(Safeguards(dialog), (std::vector<QString>{"Guard", "Sign", "Training"}));
    EXPECT_EQ(dialog.SafeguardList()->GetCheckedCount(), 0);
    dialog.SafeguardList()->SetCheck(0, true);
    dialog.SafeguardList()->SetCheck(2, true);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetSource(), &host.hazard(*zone, "Normal", 2).GetGapData());
    EXPECT_EQ(dialog.GetPositions(), (std::vector<int>{0, 2}));
}

TEST_F(GapStatusCopyDialog, OkWithNothingTickedKeepsTheDialogOpen)
{
    CGapStatusCopyDlg dialog(&host.document, 0, 9, nullptr);
    dialog.show();
    dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.GetPositions().empty());
    dialog.SafeguardList()->SetCheck(1, true);
    dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.GetPositions(), (std::vector<int>{1}));
}

TEST_F(GapStatusCopyDialog, AModeWithoutSafeguardsLeavesTheHazardChoiceDisabled)
{
    CGapStatusCopyDlg dialog(&host.document, 0, 5, nullptr);
    dialog.show();
    EXPECT_EQ(Items(*dialog.ModeCombo()), (std::vector<QString>{"Normal", "Setting"}));
    EXPECT_EQ(dialog.HazardCombo()->count(), 0);
    EXPECT_FALSE(dialog.HazardCombo()->isEnabled());
    EXPECT_TRUE(dialog.ModeCombo()->isEnabled());

    // Choosing the other access point by key lists its hazards.
    dialog.AccessPointCombo()->setFocus();
    QTest::keyClick(dialog.AccessPointCombo(), Qt::Key_Down);
    EXPECT_EQ(dialog.HazardCombo()->count(), 2);
    EXPECT_TRUE(dialog.HazardCombo()->isEnabled());
    // "Setting" has none: the safeguards of the hazard left go with it.
    dialog.ModeCombo()->setFocus();
    QTest::keyClick(dialog.ModeCombo(), Qt::Key_Down);
    EXPECT_EQ(dialog.HazardCombo()->count(), 0);
    EXPECT_FALSE(dialog.HazardCombo()->isEnabled());
    EXPECT_EQ(dialog.SafeguardList()->count(), 0);
    dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(GapStatusCopyDialog, ByTasksListsTheTasksStepsAndFollowsTheTaskChosen)
{
    zone->GetHazardTasks().Add(2, QStringLiteral("Oiling"), QString(), QString());
    zone->AddMode(3, 2, QStringLiteral("Open cover"), nullptr, 0, 0, 0, 0, nullptr);
    zone->AddMode(3, 2, QStringLiteral("Oil chain"), nullptr, 0, 0, 0, 0, nullptr);
    giveSafeguards(*ZoneTest::modeNamed(*zone, "Open cover")->GetAt(2), {"Gloves"});

    CGapStatusCopyDlg dialog(&host.document, 1, 9, nullptr);
    dialog.show();
    EXPECT_TRUE(dialog.TaskCombo()->isVisible());
    EXPECT_TRUE(dialog.TaskCombo()->isEnabled());
    EXPECT_EQ(Label(dialog, 1014)->text(), QStringLiteral("Step:"));
    EXPECT_EQ(Items(*dialog.TaskCombo()), (std::vector<QString>{"Cleaning", "Oiling"}));
    EXPECT_EQ(Items(*dialog.ModeCombo()), (std::vector<QString>{"1 - Step 1"}));
    EXPECT_EQ(Items(*dialog.HazardCombo()), (std::vector<QString>{"09.1 - Crushing"}));
    EXPECT_EQ(Safeguards(dialog), (std::vector<QString>{"Lockout"}));

    dialog.TaskCombo()->setFocus();
    QTest::keyClick(dialog.TaskCombo(), Qt::Key_Down);
    EXPECT_EQ(Items(*dialog.ModeCombo()), (std::vector<QString>{"1 - Open cover", "2 - Oil chain"}));
    EXPECT_EQ(Items(*dialog.HazardCombo()), (std::vector<QString>{"09.3 - Cutting"}));
    EXPECT_EQ(Safeguards(dialog), (std::vector<QString>{"Gloves"}));
}

TEST_F(GapStatusCopyDialog, ANegativeFlagAssessesByTasksWithTheTaskChoiceHidden)
{
    CGapStatusCopyDlg dialog(&host.document, -1, 9, nullptr);
    dialog.show();
    EXPECT_FALSE(dialog.TaskCombo()->isVisible());
    EXPECT_TRUE(dialog.TaskCombo()->isEnabled());
    EXPECT_EQ(Label(dialog, 1014)->text(), QStringLiteral("Step:"));
    EXPECT_EQ(Items(*dialog.ModeCombo()), (std::vector<QString>{"1 - Step 1"}));
}

TEST_F(GapStatusCopyDialog, AnAccessPointWithoutTasksEmptiesTheStepsAndHazards)
{
    zone->GetHazardTasks().DeleteAll();
    CGapStatusCopyDlg dialog(&host.document, 1, 9, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.TaskCombo()->count(), 0);
    EXPECT_EQ(dialog.ModeCombo()->count(), 0);
    EXPECT_EQ(dialog.HazardCombo()->count(), 0);
    EXPECT_EQ(dialog.SafeguardList()->count(), 0);
}

TEST_F(GapStatusCopyDialog, AGoneAccessPointOrNoneAtAllLeavesEverythingEmpty)
{
    CGapStatusCopyDlg gone(&host.document, 0, 42, nullptr);
    gone.show();
    EXPECT_EQ(gone.AccessPointCombo()->count(), 2);
    EXPECT_EQ(gone.AccessPointCombo()->GetCurSel(), -1);
    EXPECT_EQ(gone.ModeCombo()->count(), 0);
    EXPECT_EQ(gone.HazardCombo()->count(), 0);
    EXPECT_EQ(gone.SafeguardList()->count(), 0);

    CMovrekDoc empty;
    CGapStatusCopyDlg none(&empty, 1, 9, nullptr);
    none.show();
    EXPECT_EQ(none.AccessPointCombo()->count(), 0);
    EXPECT_FALSE(none.ModeCombo()->isEnabled());
    EXPECT_FALSE(none.HazardCombo()->isEnabled());
    none.findChild<QPushButton*>(QStringLiteral("1"))->click();
    EXPECT_TRUE(none.isVisible());
    EXPECT_EQ(none.GetSource(), nullptr);
}

// While it lives, runs once the factory's dialog is open.
NextModalDialog<CGapStatusCopyDlg> gapCopyWithOpenDialog(std::function<void(CGapStatusCopyDlg&)> act)
{
    return NextModalDialog<CGapStatusCopyDlg>(std::move(act));
}

TEST_F(GapStatusCopyDialog, TheDialogFactoryHandsBackThePickOrNothingOnCancel)
{
    CDocumentDialogs dialogs(nullptr);
    const RisksAssessmentSpace::HRNGapData* source = nullptr;
    std::vector<int> positions{7};
    const auto cancel = gapCopyWithOpenDialog([](CGapStatusCopyDlg& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("2"))->click(); });
    EXPECT_FALSE(dialogs.ChooseSafeguardsToCopy(nullptr, host.document, 0, 9, source, positions));
    EXPECT_EQ(source, nullptr);
    EXPECT_EQ(positions, std::vector<int>{7});

    const auto pick = gapCopyWithOpenDialog([](CGapStatusCopyDlg& dialog) {
        dialog.SafeguardList()->SetCheck(1, true);
        dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(dialogs.ChooseSafeguardsToCopy(nullptr, host.document, 0, 9, source, positions));
    EXPECT_EQ(source, &host.hazard(*zone, "Normal", 0).GetGapData());
    EXPECT_EQ(positions, std::vector<int>{1});
}

} // namespace
