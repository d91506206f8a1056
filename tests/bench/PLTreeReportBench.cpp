// Writes the PL tree tab's report part (the PLr and PL summaries and the safety-function summary
// with its subsystem details, channel, block and element tables) for 200 safety functions of 4
// subsystems each, and prints the bytes and the median times beside writing the same bytes with
// QFile in 64 KiB chunks, measured in the same run; exits non-zero when the part costs more than
// its bound over that baseline.
#include "BenchTiming.h"
#include "DocumentTestHost.h"
#include "PLTreeBenchModel.h"
#include "document/CPrintWorkList.h"
#include "modules/plcalcmodule/report/PLTreeReport.h"
#include "reports/CRTFWriter.h"
#include "reports/QentarPrint.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace BenchTiming;

namespace {

constexpr int AccessPoints = 20;
constexpr PLTreeBenchModel::Shape Shape{AccessPoints, 10, 4, 2, 2};
constexpr int Functions = AccessPoints * 10;
constexpr int WarmUps = 1;
constexpr int Runs = 5;
constexpr double PartBound = 40.0; // the part over writing its bytes

void chooseOptions(CMovrekDoc& project, std::set<long>& selected)
{
    for (int id = 1; id <= AccessPoints; ++id)
        selected.insert(id);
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
    const int written = PLTreeReport::DoPrintSetOfAP(file, &project.GetAccessPointsArray(), &selected);
    return file.Close() == CRTFWriter::Success && written == 1;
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
    PLTreeBenchModel::buildProject(project, Shape);
    std::set<long> selected;
    chooseOptions(project, selected);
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
    if (bytes.count("Safety function 10") < qsizetype(AccessPoints) * 3) {
        std::fprintf(stderr, "the part does not list every function in its three sections\n");
        return 2;
    }

    const Pair times = medianOf(
        WarmUps, Runs, [&] { return writePart(project, selected, partPath); },
        [&] { return writeInChunks(bytes, plainPath); });
    std::printf("%d safety functions of %d subsystems: %lld bytes\n", Functions, Shape.subsystemsPerFunction,
                static_cast<long long>(bytes.size()));
    std::printf("  part %8.2f ms   QFile %8.2f ms (medians of %d)\n", times.measured, times.baseline, Runs);
    const bool kept = report("PL tree report part / QFile, 200 functions", times.ratio(), PartBound);
    project.SetFrame(nullptr);
    return kept ? 0 : 1;
}
