#include "ReportSampleProject.h"
#include "RtfReader.h"

#include "document/CMovrekDoc.h"
#include "reports/CRTFWriter.h"
#include "reports/QentarPrint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Texts the report shows whatever the project: the titles of its sections as the program
// words them in English.
const QStringList SectionTitles{
    QStringLiteral("Project Information:"),       QStringLiteral("Machine Limits:"),
    QStringLiteral("Certificate Information:"),   QStringLiteral("Hazardous Access Point Distribution"),
    QStringLiteral("Risk summary table"),         QStringLiteral("Scoring's Definitions"),
    QStringLiteral("Proposed Corrective Measures"), QStringLiteral("INSTRUCTION MANUAL REPORT"),
};

// Runs a program to its end, at most two minutes; its standard output, or an empty text with a
// failure when it is missing, fails or hangs.
QByteArray runToEnd(const QString& program, const QStringList& arguments)
{
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
        ADD_FAILURE() << qPrintable(program) << " is not installed (scripts/install-deps.sh installs it)";
        return {};
    }
    QProcess process;
    process.start(found, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << qPrintable(program) << " did not finish";
        return {};
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << qPrintable(program);
    EXPECT_EQ(process.exitCode(), 0) << qPrintable(program) << ": " << process.readAllStandardError().constData();
    return process.readAllStandardOutput();
}

// One text whatever the lines and blanks a PDF's layout put into it.
QString flattened(const QString& text)
{
    return text.simplified();
}

class ReportEndToEndTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { OpenShippedLanguageDb(); }
    static void TearDownTestSuite() { GetLanguageDb().Close(); }

    ReportEndToEndTest()
    {
        CPrintWorkList works;
        auto main = std::make_unique<CPrintWorkWord>();
        main->SetKind(CPrintWorkList::MainReportKind);
        for (const int option : {QentarPrint::ProjectInfo, QentarPrint::APDistribution, QentarPrint::RiskSum,
                                 QentarPrint::MainAnalisys, QentarPrint::HRNGap, QentarPrint::ScoringDefinition,
                                 QentarPrint::StandardsForMC, QentarPrint::SFInfo, QentarPrint::ManualInfo})
            main->AddOption(option, QString());
        works.Add(std::move(main));
        sample.document.SetPrintWork(works);
        sample.document.EnablePrintAdditionalHeadings(1);
        sample.document.SetPrintPageBreakBefore(0);
    }

    // A part opened, written and closed; its file is listed for the join.
    void part(const QString& name, const std::function<void(CRTFWriter&)>& write)
    {
        CRTFWriter file;
        const QString path = folder.filePath(name + QStringLiteral(".rtf"));
        ASSERT_EQ(sample.document.OpenReportPart(file, path), 1) << qPrintable(name);
        write(file);
        ASSERT_EQ(file.Close(), CRTFWriter::Success) << qPrintable(name);
        parts << path;
    }

    ReportSampleProject sample;
    QTemporaryDir folder;
    QStringList parts;
};

} // namespace

TEST_F(ReportEndToEndTest, EveryPartIsWrittenAndConvertedToPdfShowingTheProject)
{
    CMovrekDoc& document = sample.document;
    ASSERT_EQ(document.GenerateRTFforWord(), 1);
    part(QStringLiteral("info"), [&](CRTFWriter& file) {
        document.DoPrintReportInfo(&file, 0);
        document.DoPrintMachineLimits(&file, document.GetMachineData());
        document.DoPrintCertificate(&file);
    });
    part(QStringLiteral("distribution"), [&](CRTFWriter& file) { document.DoPrintAPDistribution(&file, 0, 1); });
    part(QStringLiteral("summary"), [&](CRTFWriter& file) { document.DoPrintRiskSumTable(&file, 0); });
    part(QStringLiteral("scoring"), [&](CRTFWriter& file) { document.DoPrintHRNProjectScoring(&file, 0); });
    part(QStringLiteral("functions"), [&](CRTFWriter& file) {
        for (int position = 0; position < document.GetAccessPointCount(); ++position)
            for (const auto& function : sample.accessPoint(position).GetSFList())
                document.DoPrintSFData(&file, nullptr, function->GetName(), QString(), QString(), QString(), QString(),
                                       QString(), QString(), QString(), 0.0, QString(), nullptr);
    });
    for (const int style : {0, 1})
        part(QStringLiteral("analysis%1").arg(style), [&](CRTFWriter& file) {
            document.SetRptStyle(style);
            EXPECT_GT(document.GenerateMainAnalisysRTF(&file, {}), 0);
        });
    QString manual;
    const int manualWritten = document.DoPrintManualInfo(folder.filePath(QStringLiteral("report")), {},
                                                         ZubFormatRpt(), manual, 0, false);
    EXPECT_EQ(manualWritten, 1);
    if (manualWritten)
        parts << manual;

    // Each part converted on its own: the report's join comes with the part generators.
    const QString profile = QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString();
    runToEnd(QStringLiteral("soffice"), QStringList{QStringLiteral("-env:UserInstallation=") + profile,
                                                    QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                                    QStringLiteral("pdf"), QStringLiteral("--outdir"),
                                                    folder.filePath(QStringLiteral("pdf"))}
                                            + parts);
    QString text;
    for (const QString& part : parts) {
        ASSERT_TRUE(RtfReader::fromFile(part).isWellFormed()) << qPrintable(part);
        const QString pdf =
            folder.filePath(QStringLiteral("pdf/") + QFileInfo(part).completeBaseName() + QStringLiteral(".pdf"));
        ASSERT_TRUE(QFile::exists(pdf)) << qPrintable(pdf);
        text += QString::fromUtf8(runToEnd(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    }
    text = flattened(text);
    ASSERT_FALSE(text.isEmpty());

    for (const QStringList& facts : {SectionTitles, sample.hazardFacts, sample.measureFacts, sample.functionNames,
                                     sample.machineFacts})
        for (const QString& fact : facts)
            EXPECT_TRUE(text.contains(flattened(fact))) << qPrintable(fact);
}
