// Writes the element validation report of a step-by-step project with 500 tested elements (250
// outputs and 250 resets, four tests each, no pictures) and prints the bytes, the median times
// of 5 runs after a warm-up and their ratio beside writing the same bytes with QFile in 64 KiB
// chunks, measured in the same run; exits non-zero when the report costs more than 40 x that.
#include "BenchTiming.h"
#include "DocumentLayoutBuilder.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CValidableElement.h"
#include "layout/ValidationParam.h"
#include "modules/checkmatrix/reports/CElementSheetWriter.h"
#include "modules/checkmatrix/reports/CValidationReport.h"
#include "modules/checkmatrix/reports/ReportPartFlags.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int ElementsOfEachKind = 250;
constexpr int TestsPerElement = 4;
constexpr int WarmUps = 1;
constexpr int Runs = 5;
constexpr double Bound = 40.0;

void addTests(LayoutMatrixSpace::CValidableElement& element)
{
    for (int t = 0; t < TestsPerElement; ++t) {
        auto test = std::make_unique<LayoutMatrixSpace::ValidationParam>();
        test->SetTestNum(t + 1);
        test->SetType(LayoutMatrixSpace::ValidationParam::testType(t % 3));
        test->SetPassed(t % 2);
        test->SetDescription(QStringLiteral("Check %1 of the element\nwith a second line").arg(t + 1));
        test->SetMethod(QStringLiteral("Method %1").arg(t + 1));
        element.GetValidationParams().push_back(std::move(test));
    }
}

void fillLayout(CMovrekDoc& document)
{
    DocumentLayoutBuilder layout(document);
    for (int i = 0; i < ElementsOfEachKind; ++i) {
        auto& output = layout.place<LayoutMatrixSpace::CLayoutOutputElement>(4000 + i, FixtureTypes::Output);
        output.SetDescription(QStringLiteral("Output %1").arg(i));
        addTests(output);
        auto& reset = layout.place<LayoutMatrixSpace::CLayoutResetElement>(10000 + i, FixtureTypes::Reset);
        reset.SetDescription(QStringLiteral("Reset %1").arg(i));
        addTests(reset);
    }
}

bool writeReport(CMovrekDoc& document, const QString& target)
{
    CValidationReport run(document, ZubFormatRpt{});
    CElementSheetWriter sheets(run);
    int flags = ReportPartFlags::ReportStart;
    QFile::remove(target);
    sheets.WriteElementsReport(target, true, flags);
    return QFile::exists(target);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CMovrekDoc document;
    document.SetValidationMethod(LayoutMatrixSpace::CValidableElement::StepByStep);
    fillLayout(document);

    QTemporaryDir folder;
    const QString reportPath = folder.filePath(QStringLiteral("report.rtf"));
    const QString plainPath = folder.filePath(QStringLiteral("plain.rtf"));
    if (!writeReport(document, reportPath)) {
        std::fprintf(stderr, "the report could not be written\n");
        return 2;
    }
    QFile written(reportPath);
    if (!written.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray bytes = written.readAll();
    const BenchTiming::Pair times = BenchTiming::medianOf(
        WarmUps, Runs, [&] { return writeReport(document, reportPath); },
        [&] { return BenchTiming::writeInChunks(bytes, plainPath); });
    std::printf("element report: %lld bytes, report %.1f ms, QFile %.2f ms\n", static_cast<long long>(bytes.size()),
                times.measured, times.baseline);
    return BenchTiming::report("element report over its bytes", times.ratio(), Bound) ? 0 : 1;
}
