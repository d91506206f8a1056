// Writes the main risk analysis of a large project (100 access points of 20 applied hazards,
// each with two measures tied to safety functions and with gap data, no pictures) in the full
// and in the compact style through the program's services over the shipped language
// database, and prints the bytes, the median times and their ratio beside writing the same
// bytes with QFile in 64 KiB chunks, measured in the same run; exits non-zero when writing the
// report costs more than its bound over that baseline.
// The fixtures are the tests'; their checks report through GoogleTest.
#include <gtest/gtest.h>

#include "../riskdata/HazardTestSupport.h"
#include "BenchServices.h"
#include "BenchTiming.h"
#include "DocumentTestHost.h"
#include "plcalc/FuncData.h"
#include "reports/CRTFWriter.h"
#include "reports/QentarPrint.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

using namespace BenchTiming;

namespace {

constexpr int AccessPoints = 100;
constexpr int HazardsPerAccessPoint = 20;
constexpr int WarmUps = 1;
constexpr int Runs = 5;
constexpr double ReportBound = 40.0; // the report over writing its bytes

void buildReportProject(CMovrekDoc& document)
{
    using namespace RisksAssessmentSpace;
    userDefHRN& scoring = document.GetHRNFactorsObj();
    for (int id = 1; id <= AccessPoints; ++id) {
        auto zone = std::make_unique<CRiskZone>();
        zone->SetID(id);
        zone->SetDescription(QStringLiteral("Access point %1").arg(id));
        for (int code = 1; code <= HazardsPerAccessPoint; ++code)
            zone->AddRiskCode(code, 1);
        zone->AddMode(1, -1, QStringLiteral("Normal"), nullptr, 0, 0, 0, 0, nullptr);
        for (quint32 function = 1; function <= 2; ++function) {
            PerformanceLevelCalculation::FuncData data;
            data.SetName(QStringLiteral("SF%1 of access point %2").arg(function).arg(id));
            zone->AddSF(function, data);
        }
        ModeData& mode = *zone->GetModesLst().front();
        for (int i = 0; i < mode.GetCount(); ++i) {
            RiskData& hazard = *mode.GetAt(i);
            hazard.SetDescription(QStringLiteral("Hazard %1 of access point %2").arg(i + 1).arg(id));
            hazard.SetApplied(1);
            for (const auto& [factor, value] : std::map<int, int>{{userDefHRN::Probability, 6},
                                                                  {userDefHRN::Frequency, 5},
                                                                  {userDefHRN::Perdida, 6},
                                                                  {userDefHRN::Personas, 2}})
                for (const int state : {int(userDefHRN::HRNInitial), int(userDefHRN::HRNFinal), int(userDefHRN::HRNGap)})
                    hazard.SetFactorValue(state, factor, state == userDefHRN::HRNInitial ? value : 1, &scoring, 1);
            MCData first = HazardTest::measure({i + 1}, 4, 1);
            first.SetResultStr(QStringLiteral("Guard fitted at hazard %1").arg(i + 1));
            MCData second = HazardTest::measure({i + 2}, 3, 2);
            second.SetResultStr(QStringLiteral("Interlock at hazard %1").arg(i + 1));
            HazardTest::giveMeasures(hazard, {first, second});
            hazard.GetGapData().SetApplicable(1);
            hazard.GetGapData().AddStatus(QStringLiteral("Fence of 1400 mm"));
        }
        document.GetAccessPointsArray().Add(std::move(zone));
    }
}

bool writeReport(CMovrekDoc& document, const QString& path)
{
    // A run of the program: its texts and descriptions are looked up afresh.
    document.GenerateRTFforWord();
    CRTFWriter file;
    if (document.OpenReportPart(file, path) != 1)
        return false;
    const int entries = document.GenerateMainAnalisysRTF(&file, {});
    return file.Close() == CRTFWriter::Success && entries == AccessPoints * HazardsPerAccessPoint;
}

} // namespace

int main(int argc, char** argv)
{
    BenchDocumentRun run(argc, argv);
    if (!run.services.Start())
        return 2;
    CMovrekDoc& project = run.project;
    buildReportProject(project);
    project.SetPrintPageBreakBefore(0);
    CPrintWorkList works;
    auto main = std::make_unique<CPrintWorkWord>();
    main->SetKind(CPrintWorkList::MainReportKind);
    for (const int option : {QentarPrint::MainAnalisys, QentarPrint::HRNGap, QentarPrint::StandardsForMC})
        main->AddOption(option, QString());
    works.Add(std::move(main));
    project.SetPrintWork(works);
    QTemporaryDir folder;
    const QString reportPath = folder.filePath(QStringLiteral("report.rtf"));
    const QString plainPath = folder.filePath(QStringLiteral("plain.rtf"));

    bool kept = true;
    for (const int style : {0, 1}) {
        project.SetRptStyle(style);
        if (!writeReport(project, reportPath)) {
            std::fprintf(stderr, "the report could not be written\n");
            return 2;
        }
        QFile written(reportPath);
        if (!written.open(QIODevice::ReadOnly))
            return 2;
        const QByteArray bytes = written.readAll();
        const Pair times = medianOf(
            WarmUps, Runs, [&] { return writeReport(project, reportPath); },
            [&] { return writeInChunks(bytes, plainPath); });
        std::printf("%s style: %lld bytes, report %.1f ms, QFile %.2f ms\n", style ? "compact" : "full",
                    static_cast<long long>(bytes.size()), times.measured, times.baseline);
        kept = report(style ? "compact report over its bytes" : "full report over its bytes", times.ratio(),
                      ReportBound)
               && kept;
    }
    return kept ? 0 : 1;
}
