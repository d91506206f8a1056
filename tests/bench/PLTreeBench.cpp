// Builds the PL tree tab's tree (every node shown with its values and checked, the findings
// going to the tab's log) for 200 access points of 3 safety functions, each of 4 category 3
// subsystems whose two channels hold 2 blocks of 3 elements, and prints the median time beside
// filling a plain QTreeWidget with the same texts in the same shape, measured in the same run;
// exits non-zero when the tree costs more than its bound over that baseline.
#include "BenchTiming.h"
#include "PLTreeBenchModel.h"
#include "PlainTree.h"
#include "controls/CTreeCtrlX.h"
#include "modules/plcalcmodule/CLogView.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/CPerformanceLevel.h"
#include "modules/plcalcmodule/PLCalcModule.h"

#include <QApplication>

#include <cstdio>

using namespace BenchTiming;

namespace {

constexpr int AccessPoints = 200;
constexpr PLTreeBenchModel::Shape Shape{AccessPoints, 3, 4, 2, 3};
constexpr int WarmUps = 1;
constexpr int Runs = 7;
constexpr double BuildBound = 4.0; // the tree over the plain tree

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    CMovrekDoc project;
    PLTreeBenchModel::buildProject(project, Shape);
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
