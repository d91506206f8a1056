#pragma once

#include "../riskdata/ZoneTestSupport.h"
#include "AppServicesFixture.h"
#include "DocumentLayoutBuilder.h"
#include "GraphicModelTestSupport.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "modules/pldiagram/CTreeCtrlPL.h"
#include "modules/pldiagram/PLDiagramModule.h"

#include <QStringList>

#include <functional>
#include <memory>

// The safety-function tree over a small project. Access points 7 "Infeed" (hazards of codes
// 20 "Crushing", 23 (unknown to the program) and -5, measures in mode "Normal") and 3
// "Outfeed", listed in that order. Layout: inputs 10 and 11, a PLC 20, outputs 30 and 31;
// element n stands on the layout element given below. Subsystems: 10 "Door sensors"
// (category 3, element 1 in channel 1, 2 in channel 2), 11 "Logic" (PL given directly),
// 12 "Valves" (category 2, element 4 in channel 1, 5 in the test channel), 13 "Weak"
// (PL b given directly). Functions: 1 "Door monitoring" on the infeed with 10, 11 and 12;
// 2 "Feed stop" on the infeed with 12, which the two share; 3 "Guard lock" on the outfeed
// with 13 for PLr e (fails); 4 "Orphan" on no access point. The measures of "Normal": hazard
// 0 has two for function 1 (options "Fixed guard" with "Welded\r\nBolted", and an option
// without description), hazard 1 one for function 1, hazard 2 (negative code) one for
// function 1.
namespace TreeCtrlPLTest {

using namespace PerformanceLevelCalculation;
using RisksAssessmentSpace::CRiskZone;

// Each node as a line: two blanks per level, the image, the text.
inline QStringList dump(const CTreeCtrlPL& tree, const QTreeWidgetItem* from = nullptr)
{
    QStringList lines;
    const std::function<void(const QTreeWidgetItem*, int)> add = [&](const QTreeWidgetItem* item, int depth) {
        lines << QString(depth * 2, QLatin1Char(' ')) + QString::number(CTreeCtrlPL::ImageOf(item))
                     + QLatin1Char(' ') + item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            add(item->child(i), depth + 1);
    };
    if (from)
        add(from, 0);
    else
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            add(tree.topLevelItem(i), 0);
    return lines;
}

class TreeCtrlPLFixture : public AppServicesFixture
{
protected:
    static constexpr long elementLayout[] = {0, 10, 11, 20, 30, 31};

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        insert("LISTADO_RIESGOS", {{20, 1, "Crushing"}});
        const QVariant none;
        insert("MC_RIESGOS", {{100, 0, 1, 1, 0, 0, none, none, "Fixed guard"},
                              {101, 100, 2, 1, 0, 0, none, none, "Welded\r\nBolted"}});
        host->LoadReferenceCaches();
        logOnEditor();

        document = std::make_unique<CMovrekDoc>();
        document->SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
        infeed = addPoint(ZoneTest::makeZone({{20, 1}, {23, 1}, {-5, 1}}), 7, QStringLiteral("Infeed"));
        outfeed = addPoint(std::make_unique<CRiskZone>(), 3, QStringLiteral("Outfeed"));
        buildLayout();
        buildModel();
        giveMeasures();
        tree.resize(500, 900);
    }

    void TearDown() override
    {
        g_pFormObj = nullptr;
        g_pLayoutObj = nullptr;
        g_pTabbedObj = nullptr;
        g_strFindText.clear();
        AppServicesFixture::TearDown();
    }

    CRiskZone* addPoint(std::unique_ptr<CRiskZone> point, int id, const QString& name)
    {
        point->SetID(id);
        point->SetAccessPointType(2);
        point->SetDescription(name);
        CRiskZone* kept = point.get();
        document->GetAccessPointsArray().Add(std::move(point));
        return kept;
    }

    void buildLayout()
    {
        DocumentLayoutBuilder layout(*document);
        layout.place<LayoutMatrixSpace::CLayoutInputElement>(10, 1);
        layout.place<LayoutMatrixSpace::CLayoutInputElement>(11, 1);
        layout.place<LayoutMatrixSpace::CLayoutPLC>(20, 25);
        layout.place<LayoutMatrixSpace::CLayoutOutputElement>(30, 60);
        layout.place<LayoutMatrixSpace::CLayoutOutputElement>(31, 60);
    }

    CPLDiagramData& model() { return document->GetPLGfxData(); }

    void buildModel()
    {
        const char* names[] = {"", "Switch A", "Switch B", "Controller", "Valve", "Monitor"};
        for (long id = 1; id <= 5; ++id) {
            BElement element;
            element.SetName(QLatin1String(names[id]));
            element.SetLayoutElementId(elementLayout[id]);
            element.SetCorrect(1);
            model().GetMapOfElements()[id] = element;
        }
        using GraphicModelTestSupport::gfxBlock;
        SubsistemaPLGfx doors;
        doors.SetName(QStringLiteral("Door sensors"));
        doors.SetCategory(Category3);
        doors.GetFirstChannelGfx()->AddBlock(gfxBlock(QStringLiteral("D1"), {1}));
        doors.GetRealSecondChannel()->AddBlock(gfxBlock(QStringLiteral("D2"), {2}));
        model().InsertSBPair(10, doors);
        SubsistemaPLGfx logic = GraphicModelTestSupport::directSubsystem(QStringLiteral("Logic"), 'e', 2.5e-8);
        logic.SetDirectElementRef(3);
        model().InsertSBPair(11, logic);
        SubsistemaPLGfx valves;
        valves.SetName(QStringLiteral("Valves"));
        valves.SetCategory(Category2);
        valves.GetFirstChannelGfx()->AddBlock(gfxBlock(QStringLiteral("V1"), {4}));
        valves.GetTestChannelGfx()->AddBlock(gfxBlock(QStringLiteral("T1"), {5}));
        valves.GetTestChannelGfx()->SetTest(1);
        model().InsertSBPair(12, valves);
        model().InsertSBPair(13, GraphicModelTestSupport::directSubsystem(QStringLiteral("Weak"), 'b', 5e-5));

        using GraphicModelTestSupport::safetyFunction;
        model().InsertSFPair(1, safetyFunction(QStringLiteral("Door monitoring"), 'c', 1000, {10, 11, 12}, 7));
        model().InsertSFPair(2, safetyFunction(QStringLiteral("Feed stop"), 'c', 1000, {12}, 7));
        model().InsertSFPair(3, safetyFunction(QStringLiteral("Guard lock"), 'e', 1000, {13}, 3));
        model().InsertSFPair(4, safetyFunction(QStringLiteral("Orphan"), 'a', 1000, {}, 0));
    }

    void giveMeasures()
    {
        RisksAssessmentSpace::ModeData& normal = *ZoneTest::modeNamed(*infeed, QStringLiteral("Normal"));
        const auto measureOf = [&](int hazard) -> RisksAssessmentSpace::MCData& {
            return *normal.GetAt(hazard)->GetMCData()->front();
        };
        for (int hazard = 0; hazard < 3; ++hazard)
            measureOf(hazard).SetSFId(1);
        measureOf(0).ReplaceOptions({100, 101});
        measureOf(0).SetPlrOrSIL(5, 0);
        auto second = std::make_unique<RisksAssessmentSpace::MCData>();
        second->SetSFId(1);
        second->ReplaceOptions({999});
        normal.GetAt(0)->GetMCData()->push_back(std::move(second));
        measureOf(1).ReplaceOptions({100});
    }

    // Builds the tree as the form does.
    void build(const std::set<long>* filter = nullptr)
    {
        tree.ClearTree();
        tree.SetData(document.get(), &model());
        for (int i = 0; i < document->GetAccessPointsArray().GetCount(); ++i)
            tree.InsertAccessPoint(document->GetAccessPointsArray().GetAt(i), filter);
        std::vector<SFPair> orphans;
        if (model().GetSafetyFunctionsWithoutAP(document->GetAccessPointsArray(), orphans) > 0)
            tree.InsertUnassignedSafetyFunctions(orphans);
    }

    QTreeWidgetItem* node(const QString& text) const
    {
        return tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }

    QColor textColour(const QTreeWidgetItem* item) const
    {
        const auto* entry = tree.FindItemColor(item);
        return entry && entry->text.isValid() ? entry->text : tree.GetDefaultTextColor();
    }

    std::unique_ptr<CMovrekDoc> document;
    CRiskZone* infeed = nullptr;
    CRiskZone* outfeed = nullptr;
    CTreeCtrlPL tree;
};

} // namespace TreeCtrlPLTest
