// Verifies the layout of the benchmarks' large project (2,000 elements, 2,000 links) into the
// requirements log and prints the time beside filling a plain list with as many rows of fixed
// texts, both measured in the same run; exits non-zero when the log costs more than its bound
// over the plain fill.
// The fixtures are the tests'; their checks report through GoogleTest.
#include <gtest/gtest.h>

#include "BenchProject.h"
#include "BenchServices.h"
#include "BenchTiming.h"
#include "DocumentTestHost.h"
#include "riskui/CLogView.h"

#include <QTreeWidget>

#include <cstdio>

using namespace BenchTiming;

namespace {

constexpr int Runs = 11;
constexpr double UpdateBound = 2.0; // the log over the plain fill

// As many rows as the log shows, each as the log's rows are, a kind with its picture and a
// text, but fixed; added at once.
void fillPlain(QTreeWidget& list, int rows, const QIcon& picture)
{
    list.clear();
    const QStringList texts{QStringLiteral("Warning"), QStringLiteral("Element 3000 (Light curtain) has no zone assigned")};
    QList<QTreeWidgetItem*> items;
    items.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        auto* item = new QTreeWidgetItem(texts);
        item->setIcon(0, picture);
        items << item;
    }
    list.addTopLevelItems(items);
}

} // namespace

int main(int argc, char** argv)
{
    BenchWindowRun run(argc, argv);
    if (!run.Start())
        return 2;
    CMovrekDoc& project = run.project;

    RiskAssessmentUI::CLogView log;
    log.SetDocument(&project);
    log.UpdateLog();
    const int rows = log.topLevelItemCount();
    if (rows < BenchProject::ElementPairs * 2) {
        std::fprintf(stderr, "the log misses findings of the layout\n");
        return 2;
    }
    QTreeWidget plain;
    plain.setColumnCount(2);
    const QIcon picture = log.topLevelItem(0)->icon(0);
    const Pair update = bestOf(
        Runs, [&] { log.UpdateLog(); return log.topLevelItemCount() == rows; },
        [&] { fillPlain(plain, rows, picture); return plain.topLevelItemCount() == rows; });

    std::printf("%lld layout elements, %lld links, %d messages\n", static_cast<long long>(project.GetLayoutElementCount()),
                static_cast<long long>(project.GetLayoutLinkLst().size()), rows);
    std::printf("  UpdateLog %8.2f ms   plain list fill %8.2f ms\n", update.measured, update.baseline);
    return report("UpdateLog / plain fill, 2,000 elements", update.ratio(), UpdateBound) ? 0 : 1;
}
