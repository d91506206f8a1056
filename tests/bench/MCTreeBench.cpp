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
#include "riskui/measures/CMCTreePane.h"
#include "riskui/measures/MCTree.h"


#include <vector>

using namespace BenchTiming;

namespace {

constexpr int Runs = 11;
constexpr double PopulateBound = 3.0; // the pane's tree over the plain tree

// How many children each node has, in pre-order.
std::vector<int> shapeOf(const QTreeWidget& tree)
{
    std::vector<int> shape;
    const std::function<void(const QTreeWidgetItem*)> add = [&](const QTreeWidgetItem* item) {
        shape.push_back(item->childCount());
        for (int i = 0; i < item->childCount(); ++i)
            add(item->child(i));
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        add(tree.topLevelItem(i));
    return shape;
}

// The same shape of nodes, each with one fixed text, built apart and added at once.
void fillPlain(QTreeWidget& tree, const std::vector<int>& shape, int roots)
{
    tree.clear();
    const QStringList text{QStringLiteral("Node text of a usual length")};
    size_t next = 0;
    const std::function<QTreeWidgetItem*()> make = [&] {
        auto* item = new QTreeWidgetItem(text);
        const int children = shape[next++];
        for (int i = 0; i < children; ++i)
            item->addChild(make());
        return item;
    };
    QList<QTreeWidgetItem*> top;
    for (int i = 0; i < roots; ++i)
        top << make();
    tree.addTopLevelItems(top);
}

int countNodes(const QTreeWidget& tree)
{
    return int(shapeOf(tree).size());
}

} // namespace

int main(int argc, char** argv)
{
    BenchServices bench(argc, argv);
    if (!bench.Open())
        return 2;
    CMovrekDoc& project = bench.Project();

    RiskAssessmentUI::CMCTreePane pane;
    pane.SetDocument(&project);
    pane.PopulateTree();
    const RiskAssessmentUI::MCTree& tree = *pane.GetTree();
    const std::vector<int> shape = shapeOf(tree);
    const int nodes = int(shape.size());
    const int roots = tree.topLevelItemCount();
    if (roots != BenchProject::SmallProject) {
        std::fprintf(stderr, "the tree does not show every access point\n");
        return 2;
    }
    QTreeWidget plain;
    const Pair populate = bestOf(
        Runs, [&] { pane.PopulateTree(); return tree.topLevelItemCount() == roots; },
        [&] { fillPlain(plain, shape, roots); return plain.topLevelItemCount() == roots; });
    if (countNodes(tree) != nodes || countNodes(plain) != nodes)
        return 2;

    std::printf("%d access points, %d nodes\n", roots, nodes);
    std::printf("  PopulateTree %8.2f ms   plain QTreeWidget fill %8.2f ms\n", populate.measured, populate.baseline);
    return report("PopulateTree / plain fill, 200 access points", populate.ratio(), PopulateBound) ? 0 : 1;
}
