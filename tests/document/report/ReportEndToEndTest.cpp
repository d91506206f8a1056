#include "ReportSampleProject.h"
#include "RtfReader.h"

#include "document/CMovrekDoc.h"
#include "platform/CWordApplication.h"
#include "reports/CRTFWriter.h"
#include "reports/CReportAssembler.h"
#include "reports/CSelection.h"
#include "reports/QentarPrint.h"
#include "riskdata/RiskGraph.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

using RisksAssessmentSpace::RiskGraph;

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

TEST_F(ReportEndToEndTest, TheJoinedReportConvertsToPdfShowingTheProject)
{
    CMovrekDoc& document = sample.document;
    ASSERT_EQ(document.GenerateRTFforWord(), 1);
    document.SetCurrentTOCLevel(3);
    part(QStringLiteral("contents"), [&](CRTFWriter& file) { ASSERT_EQ(document.CreateTOCTable(&file, 0), 1); });
    part(QStringLiteral("info"), [&](CRTFWriter& file) {
        document.DoPrintReportInfo(&file, 0);
        document.DoPrintMachineLimits(&file, document.GetMachineData());
        document.DoPrintCertificate(&file);
    });
    part(QStringLiteral("distribution"), [&](CRTFWriter& file) { document.DoPrintAPDistribution(&file, 0, 1); });
    part(QStringLiteral("summary"), [&](CRTFWriter& file) { document.DoPrintRiskSumTable(&file, 0); });
    part(QStringLiteral("scoring"), [&](CRTFWriter& file) { document.DoPrintHRNProjectScoring(&file, 0); });
    // The plug-in modules write the safety functions; a project reads its required levels on
    // one risk graph, so each graph's functions make a part written under that graph.
    for (const int graph : {int(RiskGraph::ISO13849), int(RiskGraph::IEC62061)})
        part(QStringLiteral("functions%1").arg(graph), [&](CRTFWriter& file) {
            document.SetNormativeGraph(graph);
            for (const ReportSampleProject::SampleFunction& function : sample.functions) {
                ASSERT_NE(function.data, nullptr);
                if (function.graph != graph)
                    continue;
                const PerformanceLevelCalculation::CommonSFData& data = *function.data;
                document.DoPrintSFData(&file, nullptr, data.GetName(), data.GetType(), data.GetEvent(),
                                       data.GetReaction(), data.GetSState(), data.GetDocumentation(),
                                       data.GetProcReq(), data.GetRequeriments(), data.GetNop(),
                                       data.GetConditions(), nullptr);
                document.DoPrintFuncPLr(&file, data.IsDirectPLr(), data.GetPLr(), int(data.GetCategory()),
                                        data.GetCatLesion(), data.GetCatProb(), data.GetCatFreq(),
                                        data.GetPLrReaso());
            }
        });
    for (const int style : {0, 1})
        part(QStringLiteral("analysis%1").arg(style), [&](CRTFWriter& file) {
            document.SetRptStyle(style);
            EXPECT_GT(document.GenerateMainAnalisysRTF(&file, {}), 0);
        });
    QString manual;
    ASSERT_EQ(document.DoPrintManualInfo(folder.filePath(QStringLiteral("report")), {}, ZubFormatRpt(), manual, 0,
                                         false),
              1);
    parts << manual;

    // Joined as the program joins them, then one conversion of the whole report.
    CReportAssembler report;
    WordAutomation::CSelection selection(report);
    for (const QString& path : parts) {
        ASSERT_TRUE(RtfReader::fromFile(path).isWellFormed()) << qPrintable(path);
        ASSERT_TRUE(selection.InsertFile(path)) << qPrintable(report.ErrorString());
    }
    const QString joined = folder.filePath(QStringLiteral("report.rtf"));
    ASSERT_TRUE(report.Save(joined)) << qPrintable(report.ErrorString());
    ASSERT_TRUE(RtfReader::fromFile(joined).isWellFormed());

    WordAutomation::CWordApplication office;
    office.AttachDispatch(WordAutomation::CWordApplication::FindOfficeProgram());
    ASSERT_TRUE(office.IsAttached()) << "soffice is not installed (scripts/install-deps.sh installs it)";
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(office.ConvertDocument(joined, pdf)) << qPrintable(office.ErrorString());
    const QString text = flattened(QString::fromUtf8(runToEnd(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})));
    ASSERT_FALSE(text.isEmpty());

    // The table of contents comes filled, before the first section's body (which names the
    // project), each entry with its page number.
    const qsizetype contentsAt = text.indexOf(QStringLiteral("TABLE OF CONTENTS"));
    const qsizetype bodyAt = text.indexOf(document.GetPrjName());
    ASSERT_GE(contentsAt, 0);
    ASSERT_GT(bodyAt, contentsAt);
    const QString contents = text.mid(contentsAt, bodyAt - contentsAt);
    QStringList entries{QStringLiteral("Project Information:"), QStringLiteral("Hazardous Access Point Distribution"),
                        QStringLiteral("Risk summary table"), QStringLiteral("Scoring's Definitions")};
    for (int position = 0; position < document.GetAccessPointCount(); ++position) {
        entries << sample.accessPoint(position).GetDescription();
        for (const auto& mode : sample.accessPoint(position).GetModesLst())
            if (mode->GetTaskId() == -1)
                entries << mode->GetDescription();
    }
    for (const QString& entry : entries)
        EXPECT_TRUE(contents.contains(QRegularExpression(QRegularExpression::escape(entry) + QStringLiteral(R"(\.{3,} ?\d+)"))))
            << qPrintable(entry) << " in " << qPrintable(contents);

    for (const QStringList& facts : {SectionTitles, sample.hazardFacts, sample.measureFacts, sample.functionNames,
                                     sample.machineFacts, sample.iso13849Facts, sample.iec62061Facts})
        for (const QString& fact : facts)
            EXPECT_TRUE(text.contains(flattened(fact))) << qPrintable(fact);
}
