// Rebuilds the safety-function tree of the PL diagram tab for a model of 300 safety functions,
// each of 6 two-channel subsystems of 3 elements per channel, and prints the median time
// beside filling a plain QTreeWidget with the same texts in the same shape, measured in the
// same run; exits non-zero when the tree costs more than its bound over that baseline.
#include "BenchTiming.h"
#include "PLBenchModel.h"
#include "PlainTree.h"
#include "document/CMovrekDoc.h"
#include "modules/pldiagram/CTreeCtrlPL.h"
#include "riskdata/CRiskZone.h"

#include <QApplication>

#include <memory>
#include <vector>

using namespace BenchTiming;
using namespace PerformanceLevelCalculation;

namespace {

constexpr int Functions = 300;
constexpr int SubsystemsPerFunction = 6;
constexpr int ElementsPerChannel = 3;
constexpr int AccessPoints = 10;
constexpr int WarmUps = 1;
constexpr int Runs = 7;
constexpr double RebuildBound = 4.0; // the tree over the plain tree

void buildProject(CMovrekDoc& project)
{
    PLBenchModel::build(project, {Functions, SubsystemsPerFunction, ElementsPerChannel, AccessPoints, 'c'},
                        [](BElement& element, long id, long, int, int) {
                            element.SetLayoutElementId(id);
                            element.SetMTTFdDirect(50);
                            return -1L;
                        });
}

// As the form rebuilds it on every update of the document's views.
bool rebuild(CTreeCtrlPL& tree, CMovrekDoc& project)
{
    tree.ClearTree();
    tree.SetData(&project, &project.GetPLGfxData());
    for (int i = 0; i < project.GetAccessPointsArray().GetCount(); ++i)
        tree.InsertAccessPoint(project.GetAccessPointsArray().GetAt(i), nullptr);
    std::vector<SFPair> orphans;
    if (project.GetPLGfxData().GetSafetyFunctionsWithoutAP(project.GetAccessPointsArray(), orphans) > 0)
        tree.InsertUnassignedSafetyFunctions(orphans);
    return tree.topLevelItemCount() == AccessPoints;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    CMovrekDoc project;
    buildProject(project);
    CTreeCtrlPL tree;
    tree.resize(400, 800);
    tree.show();
    if (!rebuild(tree, project))
        return 2;
    const PlainTree::Shape shape = PlainTree::shapeOf(tree);
    QTreeWidget plain;
    plain.resize(400, 800);
    plain.show();

    const Pair times = medianOf(
        WarmUps, Runs, [&] { return rebuild(tree, project); },
        [&] {
            PlainTree::fill(plain, shape, AccessPoints);
            return plain.topLevelItemCount() == AccessPoints;
        });
    if (PlainTree::shapeOf(tree).texts != shape.texts || PlainTree::shapeOf(plain).texts != shape.texts)
        return 2;

    std::printf("%d safety functions, %zu nodes\n", Functions, shape.texts.size());
    std::printf("  tree rebuild %8.2f ms   plain QTreeWidget fill %8.2f ms (medians of %d)\n", times.measured,
                times.baseline, Runs);
    return report("tree rebuild / plain fill, 300 functions", times.ratio(), RebuildBound) ? 0 : 1;
}
