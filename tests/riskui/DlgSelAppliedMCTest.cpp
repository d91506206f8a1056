#include "riskui/measures/CDlgSelAppliedMC.h"

#include "../riskdata/ZoneTestSupport.h"
#include "AppServicesFixture.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAccessPoints.h"
#include "serialization/CPicture.h"
#include "PictureSamples.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CDlgSelAppliedMC;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;

namespace {

// Access point 7 with the hazard codes 10 (named in the language database) and 12 (not), in
// the modes "Normal" and "Setting" and the task step "Step 1". Normal's first hazard has four
// measures: "Guard" (with an unknown option, a result, texts and a picture), one without a
// path, one whose first option is unknown and "Fixed guard"; Normal's second hazard is the key
// of a group whose clone is Setting's second; Setting's first has none; the step's first has
// "Second root". Access point 8 has hazard 10 alone, without measures.
class AppliedMeasureSelection : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        auto infeed = ZoneTest::makeZone({{10, 1}, {12, 2}});
        point = infeed.get();
        document.GetAccessPointsArray().Add(std::move(infeed));
        auto outfeed = ZoneTest::makeZone({{10, 1}});
        outfeed->SetID(8);
        other = outfeed.get();
        for (const auto& mode : other->GetModesLst())
            mode->GetAt(0)->DeleteMCs();
        document.GetAccessPointsArray().Add(std::move(outfeed));

        MCData guard = HazardTest::measure({1, 99});
        guard.SetResultStr(QStringLiteral("Height 1400 mm"));
        guard.SetInfoStr(QStringLiteral("Welded"));
        guard.SetManualInfoStr(QStringLiteral("Keep closed"));
        CPicture picture;
        ASSERT_TRUE(picture.CreateFromTrueColorBitmap(testBitmap(8, 6)));
        ASSERT_TRUE(guard.CopyToPicture1(&picture));
        HazardTest::giveMeasures(hazard("Normal", 0), {guard, HazardTest::measure({}), HazardTest::measure({99, 1}),
                                                       HazardTest::measure({2})});
        ZoneTest::linkGroup(hazard("Normal", 1), hazard("Setting", 1), 5);
        HazardTest::giveMeasures(hazard("Step 1", 0), {HazardTest::measure({4})});
    }

    RiskData& hazard(const char* mode, int index) const
    {
        return *ZoneTest::modeNamed(*point, QString::fromLatin1(mode))->GetAt(index);
    }

    static QStringList hazardRows(const CDlgSelAppliedMC& dialog)
    {
        QStringList rows;
        const CustomUICtrls::CListCtrlEx& list = *dialog.HazardList();
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows << list.GetItemText(row, 0) + QStringLiteral(" | ") + list.GetItemText(row, 1);
        return rows;
    }
    static QStringList measureRows(const CDlgSelAppliedMC& dialog)
    {
        QStringList rows;
        for (int row = 0; row < dialog.MeasureList()->count(); ++row)
            rows << dialog.MeasureList()->item(row)->text();
        return rows;
    }
    static QStringList modeRows(const CDlgSelAppliedMC& dialog)
    {
        QStringList rows;
        for (int row = 0; row < dialog.ModeCombo()->count(); ++row)
            rows << dialog.ModeCombo()->itemText(row);
        return rows;
    }
    // As a click on the hazard row does.
    static void pickHazard(CDlgSelAppliedMC& dialog, int row)
    {
        CustomUICtrls::CListCtrlEx& list = *dialog.HazardList();
        list.selectionModel()->setCurrentIndex(list.model()->index(row, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    static void pickMode(CDlgSelAppliedMC& dialog, int index)
    {
        dialog.ModeCombo()->setCurrentIndex(index);
        dialog.OnFilterChanged();
    }

    CMovrekDoc document;
    CRiskZone* point = nullptr;
    CRiskZone* other = nullptr;
};

TEST_F(AppliedMeasureSelection, ListsTheHazardsOfTheModeThatHaveMeasuresAndAreNoClones)
{
    CDlgSelAppliedMC dialog(&document);
    dialog.m_presetAccessPoint = point;
    dialog.show();
    EXPECT_EQ(dialog.AccessPointCombo()->GetCurSel(), 0);
    EXPECT_EQ(modeRows(dialog), QStringList({"Normal", "Setting"}));
    EXPECT_EQ(hazardRows(dialog), QStringList({"07.1 - O'Brien hazard | 10@Normal", "07.2 -  | 12@Normal"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Hazard not found on database 12.")});
    EXPECT_FALSE(dialog.OkButton()->isEnabled());

    pickMode(dialog, 1);
    EXPECT_TRUE(hazardRows(dialog).isEmpty()) << "a hazard without measures, and a clone";

    // The other access point has no hazard with measures.
    dialog.AccessPointCombo()->setCurrentIndex(1);
    dialog.OnAccessPointChanged();
    EXPECT_EQ(dialog.GetSelectedAccessPoint(), other);
    EXPECT_TRUE(hazardRows(dialog).isEmpty());
}

// However often the user's choices fill the hazard list before the event loop runs again, one
// box names each hazard the language database lacks once; a later choice has a box of its own.
TEST_F(AppliedMeasureSelection, UnknownHazardsOfTheChoicesOfAMomentAreNamedInOneBox)
{
    other->GetGenericRiskData()[0]->SetCode(13);
    CDlgSelAppliedMC dialog(&document);
    dialog.m_presetAccessPoint = point;
    dialog.show();
    QTest::keyClick(dialog.ModeCombo(), Qt::Key_Down);
    ASSERT_EQ(dialog.ModeCombo()->currentText(), QStringLiteral("Setting"));
    QTest::keyClick(dialog.AccessPointCombo(), Qt::Key_Down);
    ASSERT_EQ(dialog.GetSelectedAccessPoint(), other);
    EXPECT_TRUE(host->boxes.empty()) << "no box before the event loop runs";
    QCoreApplication::processEvents();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Hazard not found on database 12, 13.")});
    EXPECT_EQ(host->boxes.front().style & MsgBox::MB_ICONEXCLAMATION, unsigned(MsgBox::MB_ICONEXCLAMATION));

    host->boxes.clear();
    QTest::keyClick(dialog.AccessPointCombo(), Qt::Key_Up);
    ASSERT_EQ(dialog.GetSelectedAccessPoint(), point);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Hazard not found on database 12.")});
}

TEST_F(AppliedMeasureSelection, TaskStepsAreListedNumbered)
{
    CDlgSelAppliedMC dialog(&document);
    dialog.m_presetAccessPoint = point;
    dialog.m_steps = 1;
    dialog.show();
    EXPECT_EQ(modeRows(dialog), QStringList({"1 Step 1"}));
    EXPECT_EQ(hazardRows(dialog), QStringList({"07.1 - O'Brien hazard | 10@Step 1"}));
}

TEST_F(AppliedMeasureSelection, APresetModeIndexPicksAmongTheListedModes)
{
    const struct
    {
        int index;
        QString shown;
    } cases[] = {{-1, "Normal"}, {0, "Normal"}, {1, "Setting"}, {2, "Normal"}, {7, "Normal"}};
    for (const auto& c : cases) {
        CDlgSelAppliedMC dialog(&document);
        dialog.m_presetAccessPoint = point;
        dialog.m_presetModeIndex = c.index;
        dialog.show();
        EXPECT_EQ(dialog.ModeCombo()->currentText(), c.shown) << c.index;
        EXPECT_EQ(dialog.m_presetModeIndex, -1);
    }
}

TEST_F(AppliedMeasureSelection, TheMeasuresOfTheHazardAreNumberedAndTheOneUnderTheCursorDetailed)
{
    CDlgSelAppliedMC dialog(&document);
    dialog.m_presetAccessPoint = point;
    dialog.show();
    host->boxes.clear();
    pickHazard(dialog, 0);
    // The measure without a path is not offered; the unknown one uses up its number.
    EXPECT_EQ(measureRows(dialog), QStringList({"1-Guard", "3-Fixed guard"}));
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("ERROR: Invalid MC Identifier found")});
    EXPECT_FALSE(dialog.OkButton()->isEnabled());

    dialog.MeasureList()->setCurrentRow(0);
    EXPECT_EQ(dialog.DetailsText()->toPlainText(),
              QStringLiteral("\n-Guard\n!! ERROR: ID no encontrado !!\n\nResult of MC:\n\nHeight 1400 mm\n"));
    EXPECT_FALSE(dialog.Picture()->isHidden());
    EXPECT_EQ(dialog.InfoText()->toPlainText(), QStringLiteral("Welded"));
    EXPECT_EQ(dialog.ManualInfoText()->toPlainText(), QStringLiteral("Keep closed"));
    dialog.MeasureList()->setCurrentRow(1);
    EXPECT_EQ(dialog.DetailsText()->toPlainText(), QStringLiteral("\n-Fixed guard"));
    EXPECT_TRUE(dialog.Picture()->isHidden());
    EXPECT_TRUE(dialog.InfoText()->toPlainText().isEmpty());
}

TEST_F(AppliedMeasureSelection, OkTakesTheTickedMeasuresInListOrderWithTheirHazardAndAccessPoint)
{
    CDlgSelAppliedMC dialog(&document);
    dialog.m_presetAccessPoint = point;
    dialog.show();
    pickHazard(dialog, 0);
    dialog.MeasureList()->SetCheck(1, true);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    dialog.MeasureList()->SetCheck(0, true);
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    RiskData& source = hazard("Normal", 0);
    EXPECT_EQ(dialog.GetSelection(), (std::vector<MCData*>{source.GetMCAt(0), source.GetMCAt(3)}));
    EXPECT_EQ(dialog.GetSelectedHazard(), &source);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.GetSelectedAccessPoint(), point);
}

TEST_F(AppliedMeasureSelection, TickedMeasuresWithoutAHazardRowLeaveOkWithoutEffect)
{
    CDlgSelAppliedMC dialog(&document);
    dialog.m_presetAccessPoint = point;
    dialog.show();
    pickHazard(dialog, 0);
    dialog.MeasureList()->SetCheck(0, true);
    dialog.HazardList()->clearSelection();
    ASSERT_TRUE(dialog.OkButton()->isEnabled());
    dialog.OkButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.GetSelection().empty());
    EXPECT_EQ(dialog.GetSelectedHazard(), nullptr);
}

TEST_F(AppliedMeasureSelection, AProjectWithoutAccessPointsOffersNothing)
{
    CMovrekDoc empty;
    CDlgSelAppliedMC dialog(&empty);
    dialog.show();
    EXPECT_EQ(dialog.AccessPointCombo()->count(), 0);
    EXPECT_EQ(dialog.ModeCombo()->count(), 0);
    EXPECT_EQ(dialog.HazardList()->GetItemCount(), 0);
    EXPECT_EQ(dialog.MeasureList()->count(), 0);
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_EQ(dialog.GetSelectedAccessPoint(), nullptr);
}

} // namespace
