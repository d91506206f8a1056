// Fills the measure review's list and its review codes for the large project of the project-file
// benchmark (200 access points of 50 hazards, each with a measure) through the program's services
// over the shipped language database, and prints the time beside filling a plain QTreeWidget
// with as many rows of two fixed texts, measured in the same run; exits non-zero when the review
// costs more than its bound over that baseline.
// The fixtures are the tests'; their checks report through GoogleTest.
#include <gtest/gtest.h>

#include "BenchProject.h"
#include "BenchServices.h"
#include "BenchTiming.h"
#include "DocumentTestHost.h"
#include "controls/CListCtrlEx.h"
#include "riskui/measures/CMCReviewDlg.h"

#include <QApplication>
#include <QTreeWidget>

using namespace BenchTiming;

namespace {

constexpr int Runs = 11;
constexpr double PopulateBound = 3.0; // the review's list over the plain tree
constexpr int ExpectedRows = BenchProject::SmallProject * BenchProject::EntriesPerAccessPoint * 2;

// The same number of rows, each with the same two fixed texts, built apart and added at once.
void fillPlain(QTreeWidget& tree, int rows)
{
    tree.clear();
    const QStringList texts{QStringLiteral("MC01.A100.H25"), QStringLiteral("Setting")};
    QList<QTreeWidgetItem*> items;
    items.reserve(rows);
    for (int i = 0; i < rows; ++i)
        items << new QTreeWidgetItem(texts);
    tree.addTopLevelItems(items);
}

} // namespace

int main(int argc, char** argv)
{
    BenchWindowRun run(argc, argv);
    if (!run.Start())
        return 2;
    CMovrekDoc& project = run.project;

    RiskAssessmentUI::CMCReviewDlg review(&project.GetAccessPointsArray());
    review.SetDocument(&project);
    review.show();
    const CustomUICtrls::CListCtrlEx& list = *review.ReviewList();
    if (list.GetItemCount() != ExpectedRows
        || list.GetItemText(ExpectedRows - 1, 0) != QStringLiteral("MC01.A200.H25")) {
        std::fprintf(stderr, "the review does not list every measure by its code\n");
        return 2;
    }
    QTreeWidget plain;
    plain.setColumnCount(2);
    plain.show();
    const Pair populate = bestOf(
        Runs, [&] { return review.PopulateList(true, -1, -1) == ExpectedRows; },
        [&] { fillPlain(plain, ExpectedRows); return plain.topLevelItemCount() == ExpectedRows; });

    std::printf("%d access points, %d measures\n", BenchProject::SmallProject, ExpectedRows);
    std::printf("  PopulateList %8.2f ms   plain QTreeWidget fill %8.2f ms\n", populate.measured, populate.baseline);
    return report("PopulateList / plain fill, 200 access points", populate.ratio(), PopulateBound) ? 0 : 1;
}
