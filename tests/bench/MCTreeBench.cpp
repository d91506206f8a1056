// Fills the measure tree pane with the large project of the project-file benchmark (200 access
// points of 50 hazards, each with a measure) through the program's services over the shipped
// language database, and prints the time beside filling a plain QTreeWidget with nodes of fixed
// texts in the same shape, measured in the same run; exits non-zero when the tree costs more
// than its bound over that baseline.
// The fixtures are the tests'; their checks report through GoogleTest.
#include <gtest/gtest.h>

#include "BenchProject.h"
#include "BenchServices.h"
#include "BenchTiming.h"
#include "DocumentTestHost.h"
#include "PlainTree.h"
#include "riskui/measures/CMCTreePane.h"
#include "riskui/measures/MCTree.h"

#include <QApplication>

#include <vector>

using namespace BenchTiming;

namespace {

constexpr int Runs = 11;
constexpr double PopulateBound = 3.0; // the pane's tree over the plain tree

int countNodes(const QTreeWidget& tree)
{
    return int(PlainTree::shapeOf(tree).size());
}

} // namespace

int main(int argc, char** argv)
{
    BenchWindowRun run(argc, argv);
    if (!run.Start())
        return 2;
    CMovrekDoc& project = run.project;

    RiskAssessmentUI::CMCTreePane pane;
    pane.SetDocument(&project);
    pane.PopulateTree();
    const RiskAssessmentUI::MCTree& tree = *pane.GetTree();
    const PlainTree::Shape shape = PlainTree::shapeOf(tree);
    const int nodes = int(shape.size());
    const int roots = tree.topLevelItemCount();
    if (roots != BenchProject::SmallProject) {
        std::fprintf(stderr, "the tree does not show every access point\n");
        return 2;
    }
    QTreeWidget plain;
    const QString fixedText = QStringLiteral("Node text of a usual length");
    const Pair populate = bestOf(
        Runs, [&] { pane.PopulateTree(); return tree.topLevelItemCount() == roots; },
        [&] {
            PlainTree::fill(plain, shape, roots, &fixedText);
            return plain.topLevelItemCount() == roots;
        });
    if (countNodes(tree) != nodes || countNodes(plain) != nodes)
        return 2;

    std::printf("%d access points, %d nodes\n", roots, nodes);
    std::printf("  PopulateTree %8.2f ms   plain QTreeWidget fill %8.2f ms\n", populate.measured, populate.baseline);
    return report("PopulateTree / plain fill, 200 access points", populate.ratio(), PopulateBound) ? 0 : 1;
}
