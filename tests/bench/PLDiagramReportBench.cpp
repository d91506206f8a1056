// Writes the PL diagram tab's report part (the PLr and PL summaries, the component replacement
// summary and the safety-function summary with its subsystem boxes) for a model of 200 safety
// functions of 6 subsystems each, without pictures, and prints the bytes and the median times
// beside writing the same bytes with QFile in 64 KiB chunks, measured in the same run; exits
// non-zero when the part costs more than its bound over that baseline.
#include "BenchTiming.h"
#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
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

// Every function stands on an input, a logic and an output element of the layout, two
// subsystems on each, so that its subsystems are listed in input, logic and output order.
void buildProject(CMovrekDoc& project, std::set<long>& selected)
{
    project.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    for (int id = 1; id <= AccessPoints; ++id) {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(id);
        point->SetAccessPointType(2);
        point->SetDescription(QStringLiteral("Access point %1").arg(id));
        project.GetAccessPointsArray().Add(std::move(point));
        selected.insert(id);
    }
    DocumentLayoutBuilder layout(project);
    CPLDiagramData& model = project.GetPLGfxData();
    long element = 0;
    long subsystemId = 0;
    for (long function = 1; function <= Functions; ++function) {
        LayoutMatrixSpace::CLayoutElement* stands[] = {
            &layout.place<LayoutMatrixSpace::CLayoutInputElement>(100000 + function, FixtureTypes::Input),
            &layout.place<LayoutMatrixSpace::CLayoutSafetyRelay>(200000 + function, FixtureTypes::SafetyRelay),
            &layout.place<LayoutMatrixSpace::CLayoutOutputElement>(300000 + function, FixtureTypes::Output)};
        FuncDataPLGfx safetyFunction;
        safetyFunction.SetName(QStringLiteral("Safety function %1").arg(function));
        safetyFunction.SetAccessPointId(qint32(1 + function % AccessPoints));
        safetyFunction.SetPLrOption(PLrDirect);
        safetyFunction.SetDirectPLr('d');
        safetyFunction.SetNop(1000);
        for (int s = 0; s < SubsystemsPerFunction; ++s) {
            LayoutMatrixSpace::CLayoutElement& standing = *stands[s / 2];
            SubsistemaPLGfx subsystem;
            subsystem.SetName(QStringLiteral("Subsystem %1").arg(++subsystemId));
            subsystem.SetCategory(Category3);
            subsystem.SetPLFrom(PLFromCategory);
            for (SCanalPLGfx* channel : {subsystem.GetFirstChannelGfx(), subsystem.GetRealSecondChannel()}) {
                BloquePLGfx block;
                block.SetName(QStringLiteral("Block"));
                for (int e = 0; e < ElementsPerChannel; ++e) {
                    BElement part;
                    part.SetName(QStringLiteral("Element %1").arg(++element));
                    part.SetLayoutElementId(standing.GetId());
                    part.SetMTTFdDirect(e == 0 ? 150 : 30);
                    model.GetMapOfElements()[element] = part;
                    block.AddElementRefToBl(element);
                }
                channel->AddBlock(block);
            }
            model.InsertSBPair(subsystemId, subsystem);
            standing.GetSBRefs()->IdRefAdd(subsystemId);
            safetyFunction.GetPLGfxSubsystems()->IdRefAdd(subsystemId);
        }
        model.InsertSFPair(function, safetyFunction);
    }
    model.ReCalculateAllSafetyFunctions();

    CPrintWorkList works;
    auto main = std::make_unique<CPrintWorkWord>();
    main->SetKind(CPrintWorkList::MainReportKind);
    for (const int option : {QentarPrint::TableEN13894, QentarPrint::PLSummary, QentarPrint::PLSBMTT10d,
                             QentarPrint::SFSummary, QentarPrint::EN13894})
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
