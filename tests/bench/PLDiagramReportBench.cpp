// Writes the PL diagram tab's report part (the PLr and PL summaries, the component replacement
// summary and the safety-function summary with its subsystem boxes) for a model of 200 safety
// functions of 6 subsystems each, without pictures, and prints the bytes and the median times
// beside writing the same bytes with QFile in 64 KiB chunks, measured in the same run; exits
// non-zero when the part costs more than its bound over that baseline.
#include "BenchTiming.h"
#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "PLBenchModel.h"
#include "document/CMovrekDoc.h"
#include "document/CPrintWorkList.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "modules/pldiagram/report/PLReport.h"
#include "reports/CRTFWriter.h"
#include "reports/QentarPrint.h"
#include "riskdata/CRiskZone.h"

#include <QFile>
#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace BenchTiming;
using namespace PerformanceLevelCalculation;

namespace {

constexpr int Functions = 200;
constexpr int SubsystemsPerFunction = 6;
constexpr int ElementsPerChannel = 2;
constexpr int AccessPoints = 10;
constexpr int WarmUps = 1;
constexpr int Runs = 5;
constexpr double PartBound = 40.0; // the part over writing its bytes
// The ids of each function's input, logic and output element on the layout.
constexpr long InputIds = 100000;
constexpr long LogicIds = 2 * InputIds;
constexpr long OutputIds = 3 * InputIds;

// Every function stands on an input, a logic and an output element of the layout, two
// subsystems on each, so that its subsystems are listed in input, logic and output order.
void buildProject(CMovrekDoc& project, std::set<long>& selected)
{
    DocumentLayoutBuilder layout(project);
    for (long function = 1; function <= Functions; ++function) {
        layout.place<LayoutMatrixSpace::CLayoutInputElement>(InputIds + function, FixtureTypes::Input);
        layout.place<LayoutMatrixSpace::CLayoutSafetyRelay>(LogicIds + function, FixtureTypes::SafetyRelay);
        layout.place<LayoutMatrixSpace::CLayoutOutputElement>(OutputIds + function, FixtureTypes::Output);
    }
    PLBenchModel::build(project, {Functions, SubsystemsPerFunction, ElementsPerChannel, AccessPoints, 'd'},
                        [](BElement& element, long, long function, int subsystem, int position) {
                            const long standing = (subsystem / 2 + 1) * InputIds + function;
                            element.SetLayoutElementId(standing);
                            // One element of each block is worn within the mission time.
                            element.SetMTTFdDirect(position == 0 ? 150 : 30);
                            return standing;
                        });
    for (int id = 1; id <= AccessPoints; ++id)
        selected.insert(id);
    project.GetPLGfxData().ReCalculateAllSafetyFunctions();

    CPrintWorkList works;
    auto main = std::make_unique<CPrintWorkWord>();
    main->SetKind(CPrintWorkList::MainReportKind);
    for (const int option : {QentarPrint::TableEN13894, QentarPrint::PLSummary, QentarPrint::PLSBMTT10d,
                             QentarPrint::PL, QentarPrint::SFSummary, QentarPrint::EN13894})
        main->AddOption(option, QString());
    works.Add(std::move(main));
    project.SetPrintWork(works);
}

// The part as the report writer makes it: opened, written by the module, closed.
bool writePart(CMovrekDoc& project, std::set<long>& selected, const QString& path)
{
    project.SetPrintPageBreakBefore(0);
    CRTFWriter file;
    if (file.Open(path, QStringLiteral("Times New Roman;Arial"), project.BuildColorList(), project.ReportPartFormat())
        != CRTFWriter::Success)
        return false;
    const int written = PLReport::DoPrintSetOfAP(file, &project.GetAccessPointsArray(), &selected);
    return file.Close() == CRTFWriter::Success && written == 1 && ReportSFList.size() == size_t(Functions);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    CMovrekDoc project;
    // The module reports on the document a frame shows.
    DocumentTestHost::RecordingFrame frame;
    project.SetFrame(&frame);
    std::set<long> selected;
    buildProject(project, selected);
    QTemporaryDir folder;
    const QString partPath = folder.filePath(QStringLiteral("part.rtf"));
    const QString plainPath = folder.filePath(QStringLiteral("plain.rtf"));
    if (!writePart(project, selected, partPath)) {
        std::fprintf(stderr, "the part could not be written\n");
        return 2;
    }
    QFile written(partPath);
    if (!written.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray bytes = written.readAll();

    const Pair times = medianOf(
        WarmUps, Runs, [&] { return writePart(project, selected, partPath); },
        [&] { return writeInChunks(bytes, plainPath); });
    std::printf("%d safety functions of %d subsystems: %lld bytes\n", Functions, SubsystemsPerFunction,
                static_cast<long long>(bytes.size()));
    std::printf("  part %8.2f ms   QFile %8.2f ms (medians of %d)\n", times.measured, times.baseline, Runs);
    const bool kept = report("PL report part / QFile, 200 functions", times.ratio(), PartBound);
    project.SetFrame(nullptr);
    return kept ? 0 : 1;
}
