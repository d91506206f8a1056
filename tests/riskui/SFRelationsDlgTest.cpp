#include "riskui/measures/CSFRelationsDlg.h"

#include "../riskdata/ZoneTestSupport.h"
#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskGraph.h"
#include "riskui/measures/CTreeCtrlSF.h"

#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CSFRelationsDlg;
using RiskAssessmentUI::CTreeCtrlSF;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::ModeData;

namespace {

// The tree as text, one line per item, two spaces per level; "[ ]" marks a check box, "*" a
// bold item and "!" an item drawn in the affected measure's red.
QString dumpTree(const CTreeCtrlSF& tree)
{
    QStringList lines;
    for (QTreeWidgetItem* item = tree.GetFirstItem(); item; item = tree.GetNextItem(item)) {
        int depth = 0;
        for (const QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
            ++depth;
        const auto* colour = tree.FindItemColor(item);
        const bool red = colour && colour->text == QColor::fromRgb(CSFRelationsDlg::AffectedColor);
        lines << QString(depth * 2, QLatin1Char(' ')) + (CTreeCtrlSF::HasCheckBox(item) ? "[ ]" : "") +
                     (CTreeCtrlSF::IsItemBold(item) ? "*" : "") + (red ? "!" : "") + item->text(0);
    }
    return lines.join(QLatin1Char('\n'));
}

// Records what the space bar reports, as the plug-ins' trees keep their marks in step.
class RecordingTreeSF : public CTreeCtrlSF
{
public:
    std::vector<std::pair<QTreeWidgetItem*, Qt::CheckState>> reported;
    void ItemCheckChanged(QTreeWidgetItem* item, Qt::CheckState state) override { reported.emplace_back(item, state); }
};

} // namespace

// Access point A07 "Infeed" with hazards of code 10 ("O'Brien hazard"), -1 and 12 (unknown) in
// the modes "Normal" and "Setting"; safety function 3 "Clamp" of the standard model and of the
// PL diagram ("Gate stop"), used by a measure with the reference "-K1" on Normal's hazard 0.
class SFRelations : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        insert("MC_RIESGOS", {{5, 1, 2, 5, 0, 0, QVariant(), QVariant(), "First line\r\n\r\nSecond line"}});
        host->LoadReferenceCaches();
        auto made = ZoneTest::makeZone({{10, 1}, {-1, 1}, {12, 2}});
        zone = made.get();
        document.GetAccessPointsArray().Add(std::move(made));
        normal = ZoneTest::modeNamed(*zone, QStringLiteral("Normal"));
        setting = ZoneTest::modeNamed(*zone, QStringLiteral("Setting"));
        PerformanceLevelCalculation::FuncData clamp;
        clamp.SetName(QStringLiteral("Clamp"));
        zone->AddSF(3, clamp);
        document.GetPLGfxData().GetSafetyFunctionMap()[3].SetName(QStringLiteral("Gate stop"));
        document.GetPLGfxData().GetSafetyFunctionMap()[4].SetName(QStringLiteral("Spare"));
        document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);

        MCData& guard = *normal->GetAt(0)->GetMCAt(0);
        guard.ReplaceOptions({1, 5, 2});
        guard.SetSFId(3);
        guard.SetPlrOrSIL(5, 0);
        guard.SetRefElement(QStringLiteral("-K1"));
        guard.SetInfoStr(QStringLiteral("Bolted"));
        HazardTest::giveMeasures(*setting->GetAt(0), {HazardTest::measure({4}, 1, 3)});
        HazardTest::giveMeasures(*normal->GetAt(2), {HazardTest::measure({99}, 0, 3)});
    }

    MCData* measureOf(ModeData* mode, int index) { return mode->GetAt(index)->GetMCAt(0); }

    // The dialog over the lists, shown as the measure list shows it, the guard being deleted.
    std::unique_ptr<CSFRelationsDlg> open(long id, CRiskZone* point = nullptr)
    {
        auto dialog = std::make_unique<CSFRelationsDlg>();
        prepare(*dialog, id, point ? point : zone);
        dialog->show();
        return dialog;
    }
    void prepare(CSFRelationsDlg& dialog, long id, CRiskZone* point)
    {
        dialog.Tree()->SetDocument(&document);
        dialog.SetSFId(id);
        dialog.SetAccessPoint(point);
        dialog.SetZones(&points);
        dialog.SetModes(&modes);
        dialog.SetMCs(&measures);
        dialog.SetHazards(&indexes);
        dialog.SetAffectedMC(measureOf(normal, 0));
    }

    CMovrekDoc document;
    CRiskZone* zone = nullptr;
    ModeData* normal = nullptr;
    ModeData* setting = nullptr;
    std::vector<CRiskZone*> points;
    std::vector<ModeData*> modes;
    std::vector<MCData*> measures;
    std::vector<int> indexes;
};

TEST_F(SFRelations, ShowsEachModeOnceWithItsAccessPointAndLeavesOutWhatCannotBeShown)
{
    // Normal twice; the hazard of negative code and the measure without options are left out.
    MCData noOptions;
    modes = {normal, normal, setting, normal, normal};
    indexes = {0, 2, 0, 1, 0};
    measures = {measureOf(normal, 0), measureOf(normal, 2), measureOf(setting, 0), &noOptions, &noOptions};
    const auto dialog = open(3);
    EXPECT_EQ(points, std::vector<CRiskZone*>(5, zone));
    EXPECT_EQ(dumpTree(*dialog->Tree()).toStdString(), std::string("*Clamp - (-K1)\n"
                                                        "  Normal\n"
                                                        "    A07 - Infeed\n"
                                                        "    07.1 - O'Brien hazard\n"
                                                        "      *!Guard - (-K1)\n"
                                                        "        *PLr: PL e\n"
                                                        "        First line\n"
                                                        "        Second line\n"
                                                        "        Fixed guard\n"
                                                        "        Bolted\n"
                                                        "    07.3 - <Unknown risk>\n"
                                                        "      <Unknow Measure> - (-K1)\n"
                                                        "        *PLr: -\n"
                                                        "  Setting\n"
                                                        "    A07 - Infeed\n"
                                                        "    07.1 - O'Brien hazard\n"
                                                        "      Second root - (-K1)\n"
                                                        "        *PLr: PL a"));
    EXPECT_EQ(dialog->GetIdenticalMCCount(), 1);
    EXPECT_FALSE(dialog->AreAllListedMCsAffected());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Safety Funcion Relations"));
    // The lines carry the colours of their kind.
    QTreeWidgetItem* guard = dialog->Tree()->topLevelItem(0)->child(0)->child(1)->child(0);
    EXPECT_EQ(dialog->Tree()->FindItemColor(guard->child(4))->text, QColor::fromRgb(CTreeCtrlSF::InfoColor));
}

// Under IEC 62061 the measure's stored level is a SIL: SIL 1 must not read as PL a.
TEST_F(SFRelations, UnderIEC62061TheMeasuresLevelReadsAsItsSIL)
{
    document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    modes = {setting};
    indexes = {0};
    measures = {measureOf(setting, 0)};
    const auto dialog = open(3);
    const QString shown = dumpTree(*dialog->Tree());
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\n        *PLr: SIL 1"))) << shown.toStdString();
}

TEST_F(SFRelations, AMeasureOfAnotherModeWithTheSameHazardIndexStaysUnderItsOwnMode)
{
    modes = {setting, normal};
    indexes = {0, 0};
    measures = {measureOf(setting, 0), measureOf(normal, 0)};
    points = {zone, zone};
    const auto dialog = open(3);
    const CTreeCtrlSF& tree = *dialog->Tree();
    ASSERT_NE(tree.FindHazard(normal, 0), nullptr);
    ASSERT_NE(tree.FindHazard(normal, 0), tree.FindHazard(setting, 0));
    EXPECT_EQ(tree.FindHazard(normal, 0)->child(0)->data(0, Qt::UserRole).toULongLong(),
              qulonglong(quintptr(measureOf(normal, 0))));
    EXPECT_EQ(tree.FindHazard(setting, 0)->child(0)->data(0, Qt::UserRole).toULongLong(),
              qulonglong(quintptr(measureOf(setting, 0))));
}

TEST_F(SFRelations, UnequalListsShowOnlyThePositionsAllFourHave)
{
    const struct
    {
        const char* name;
        std::vector<ModeData*> modes;
        std::vector<int> indexes;
        size_t measureCount;
        int identical;
        bool allAffected;
    } cases[] = {
        {"all equal", {normal}, {0}, 1, 1, true},
        {"a measure more", {normal}, {0}, 2, 1, false},
        {"a hazard index fewer", {normal, setting}, {0}, 2, 1, false},
        {"no modes", {}, {0}, 1, 0, false},
        {"index outside the hazards", {normal}, {7}, 1, 0, false},
        {"negative index", {normal}, {-1}, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        modes = c.modes;
        indexes = c.indexes;
        measures.assign(c.measureCount, measureOf(normal, 0));
        points.clear();
        const auto dialog = open(3);
        EXPECT_EQ(dialog->GetIdenticalMCCount(), c.identical);
        EXPECT_EQ(dialog->AreAllListedMCsAffected(), c.allAffected);
    }
}

TEST_F(SFRelations, WithoutAFunctionOrAnAccessPointTheTreeStaysEmpty)
{
    modes = {normal};
    indexes = {0};
    measures = {measureOf(normal, 0)};
    const struct
    {
        const char* name;
        long id;
        bool accessPoint;
        size_t pointsAfter;
    } cases[] = {{"id 0", 0, true, 1}, {"negative id", -2, true, 1}, {"no access point", 3, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        points.clear();
        auto dialog = std::make_unique<CSFRelationsDlg>();
        prepare(*dialog, c.id, c.accessPoint ? zone : nullptr);
        dialog->show();
        EXPECT_EQ(dialog->Tree()->topLevelItemCount(), 0);
        EXPECT_EQ(dialog->GetIdenticalMCCount(), 0);
        EXPECT_EQ(points.size(), c.pointsAfter);
    }
}

TEST_F(SFRelations, TheRootNamesTheFunctionOfTheActiveModelWithItsReferences)
{
    const struct
    {
        const char* name;
        int module;
        long id;
        const char* text; // null: no root
        bool hasFunction;
    } cases[] = {
        {"standard model", CMovrekDoc::StandardPLModel, 3, "Clamp - (-K1)", true},
        {"standard model, unknown id", CMovrekDoc::StandardPLModel, 9, "", false},
        {"PL diagram", CMovrekDoc::PLDiagramModel, 3, "Gate stop - (-K1)", true},
        {"PL diagram, no references", CMovrekDoc::PLDiagramModel, 4, "Spare", true},
        {"id 0", CMovrekDoc::PLDiagramModel, 0, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document.SetPLCalculationModule(c.module);
        CTreeCtrlSF tree;
        tree.SetDocument(&document);
        QTreeWidgetItem* root = tree.AddSF(zone, c.id, false);
        if (!c.text) {
            EXPECT_EQ(root, nullptr);
            continue;
        }
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->text(0), QString::fromLatin1(c.text));
        EXPECT_EQ(root->data(0, Qt::UserRole).toULongLong() != 0, c.hasFunction);
        EXPECT_TRUE(CTreeCtrlSF::IsItemBold(root));
    }
}

TEST_F(SFRelations, OnlyTickedItemsWithACheckBoxAreReturnedAndTheSpaceBarReportsThem)
{
    RecordingTreeSF tree;
    tree.SetDocument(&document);
    QTreeWidgetItem* root = tree.AddSF(zone, 3, false);
    tree.AddMode(root, normal, false);
    tree.AddMode(root, setting, false);
    tree.AddHazard(zone, normal, 0, false);
    tree.AddHazard(zone, setting, 0, false);
    QTreeWidgetItem* guard = tree.AddMC(zone, normal, 0, measureOf(normal, 0), true);
    QTreeWidgetItem* second = tree.AddMC(zone, setting, 0, measureOf(setting, 0), true);
    ASSERT_TRUE(guard && second);
    // Their PLr, option and information lines never have a box.
    EXPECT_EQ(dumpTree(tree).count(QStringLiteral("[ ]")), 2);

    std::vector<QTreeWidgetItem*> ticked{root};
    EXPECT_EQ(tree.GetAllCheckedItems(ticked), 0);
    EXPECT_TRUE(ticked.empty());
    second->setCheckState(0, Qt::Checked);
    root->setCheckState(0, Qt::Checked); // a box set on an item made without one counts
    EXPECT_EQ(tree.GetAllCheckedItems(ticked), 2);
    EXPECT_EQ(ticked, (std::vector<QTreeWidgetItem*>{root, second}));

    tree.show();
    tree.setCurrentItem(guard->child(0));
    QTest::keyClick(&tree, Qt::Key_Space);
    EXPECT_TRUE(tree.reported.empty());
    tree.setCurrentItem(guard);
    QTest::keyClick(&tree, Qt::Key_Space);
    ASSERT_EQ(tree.reported.size(), 1u);
    EXPECT_EQ(tree.reported[0].first, guard);
    EXPECT_EQ(tree.reported[0].second, Qt::Unchecked);
    // The tree's own handling still ticks the box.
    EXPECT_EQ(guard->checkState(0), Qt::Checked);
}

TEST_F(SFRelations, OkAndCancelAnswerTheMeasureList)
{
    modes = {normal};
    indexes = {0};
    measures = {measureOf(normal, 0)};
    for (const int button : {CSFRelationsDlg::IDC_OK, CSFRelationsDlg::IDC_CANCEL}) {
        points.clear();
        CSFRelationsDlg dialog;
        prepare(dialog, 3, zone);
        int shownCount = -1;
        NextModalDialog<CSFRelationsDlg> answer([&](CSFRelationsDlg& shown) {
            shownCount = shown.GetIdenticalMCCount();
            shown.findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(button))->click();
        });
        EXPECT_EQ(dialog.DoModal(), button == CSFRelationsDlg::IDC_OK ? MsgBox::IDOK : MsgBox::IDCANCEL);
        EXPECT_EQ(shownCount, 1);
    }
}
