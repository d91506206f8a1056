// Builds the PL tree tab's tree (every node shown with its values and checked, the findings
// going to the tab's log) for 200 access points of 3 safety functions, each of 4 category 3
// subsystems whose two channels hold 2 blocks of 3 elements, and prints the median time beside
// filling a plain QTreeWidget with the same texts in the same shape, measured in the same run;
// exits non-zero when the tree costs more than its bound over that baseline.
#include "BenchTiming.h"
#include "PlainTree.h"
#include "RiskAssessmentBuilder.h"
#include "controls/CTreeCtrlX.h"
#include "document/CMovrekDoc.h"
#include "modules/plcalcmodule/CLogView.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/CPerformanceLevel.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <QApplication>
#include <QUuid>

#include <cstdio>

using namespace BenchTiming;
using namespace PerformanceLevelCalculation;

namespace {

constexpr int AccessPoints = 200;
constexpr int FunctionsPerAccessPoint = 3;
constexpr int SubsystemsPerFunction = 4;
constexpr int BlocksPerChannel = 2;
constexpr int ElementsPerBlock = 3;
constexpr int WarmUps = 1;
constexpr int Runs = 7;
constexpr double BuildBound = 4.0; // the tree over the plain tree

Subsistema* subsystem(int number)
{
    auto* made = new Subsistema();
    made->SetName(QStringLiteral("SB %1").arg(number));
    made->SetCategory(Category3);
    made->FillCategoryRequeriments(Category3);
    made->SetMT(20);
    made->SetCCFFrom(CCFFromDirect);
    made->SetDirectCCF(70);
    int element = 0;
    for (SCanal* channel : {&made->GetFirstCanal(), &made->GetSecondCanal()})
        for (int b = 0; b < BlocksPerChannel; ++b) {
            Bloque block;
            block.SetName(QStringLiteral("BL%1").arg(b));
            block.SetMT(20);
            for (int e = 0; e < ElementsPerBlock; ++e) {
                BElement part;
                part.SetName(QStringLiteral("Element %1").arg(++element));
                part.SetMTTFdFrom(ElementMTTFdDirect);
                // Some elements wear within their mission time, so the checks have findings.
                part.SetMTTFdDirect(e == 0 ? 150 : 30);
                part.SetDCFrom(ElementDCDirect);
                part.SetDirectDC(90);
                part.SetMT(20);
                block.AddElement(part);
            }
            channel->AddBlock(block);
        }
    return made;
}

void buildProject(CMovrekDoc& project)
{
    project.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    int subsystems = 0;
    for (int id = 1; id <= AccessPoints; ++id) {
        RiskAssessmentBuilder::AddAccessPoint(project, id, QStringLiteral("Access point %1").arg(id),
                                              QUuid::createUuidV5(QUuid(), QString::number(id)).toString(), id % 4);
        RisksAssessmentSpace::CRiskZone& point = *project.GetAccesPointById(id);
        for (unsigned f = 1; f <= FunctionsPerAccessPoint; ++f) {
            FuncData sf(1);
            sf.SetName(QStringLiteral("Safety function %1").arg(f));
            sf.SetPLrOption(PLrDirect);
            sf.SetDirectPLr('d');
            for (int s = 0; s < SubsystemsPerFunction; ++s)
                sf.AddSubsistema(subsystem(++subsystems));
            point.AddSF(f, sf);
        }
    }
    project.GetAccessPointsArray().RecalculateAllSafetyFunctions();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    CMovrekDoc project;
    buildProject(project);
    // The tab's three panes, as its frame wires them.
    CPSMRSTreeForm form;
    CPerformanceLevel nodeView;
    CLogView log;
    g_pTreePane = &form;
    g_pNodePane = &nodeView;
    g_pLogPane = &log;
    form.SetDocument(&project);
    nodeView.SetDocument(&project);
    form.resize(320, 800);
    form.OnInitialUpdate();
    nodeView.OnInitialUpdate();
    log.OnInitialUpdate();
    form.show();
    log.show();

    const auto build = [&] {
        form.BuildPLTree();
        return form.GetTree()->topLevelItemCount() == AccessPoints;
    };
    if (!build())
        return 2;
    const PlainTree::Shape shape = PlainTree::shapeOf(*form.GetTree());
    QTreeWidget plain;
    plain.resize(320, 800);
    plain.show();

    const Pair times = medianOf(WarmUps, Runs, build, [&] {
        PlainTree::fill(plain, shape, AccessPoints);
        return plain.topLevelItemCount() == AccessPoints;
    });
    if (PlainTree::shapeOf(*form.GetTree()).texts != shape.texts || PlainTree::shapeOf(plain).texts != shape.texts)
        return 2;

    std::printf("%d access points, %zu nodes, %d log entries\n", AccessPoints, shape.size(), log.GetEntryCount());
    std::printf("  tree build %8.2f ms   plain QTreeWidget fill %8.2f ms (medians of %d)\n", times.measured,
                times.baseline, Runs);
    const bool kept = report("tree build / plain fill, 200 access points", times.ratio(), BuildBound);
    g_pTreePane = nullptr;
    g_pNodePane = nullptr;
    g_pLogPane = nullptr;
    return kept ? 0 : 1;
}
