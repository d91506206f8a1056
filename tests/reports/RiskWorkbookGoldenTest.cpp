#include "GoldenFile.h"
#include "RiskWorkbookHost.h"
#include "XlsxWorkbookDump.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The sample project as the golden dumps show it: an English user and a clock of its own
// zone, so that no date or number depends on where the tests run.
struct GoldenHost : RiskWorkbookHost
{
    GoldenHost()
    {
        app.userLocaleName = QStringLiteral("en_US");
        clock.now = QDateTime(QDate(2024, 4, 9), QTime(10, 30, 15), QTimeZone(3600));
    }
};

// The detailed workbook of the sample with these options, every hazard shown.
QByteArray detailedDump(const RiskWorkbookFixture::Options& options, int withPictures)
{
    GoldenHost host;
    host.build(options);
    const QString file = host.path(QStringLiteral("detailed.xlsx"));
    EXPECT_EQ(host.document.SaveRiskAssessmentToXLS(QStringLiteral("Press line 3"), withPictures, 1, &file), 1);
    return workbookDump(file);
}

// Runs the program with the arguments and a generous time; fails the test, never skips it,
// when the program is missing.
void runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForStarted(30000)) << program.toStdString() << " is not installed";
    ASSERT_TRUE(process.waitForFinished(180000)) << program.toStdString() << " did not finish in three minutes";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

QString collapsedSpaces(QString text)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    return text.replace(spaces, QStringLiteral(" "));
}

} // namespace

TEST(RiskWorkbookGolden, DetailedWorkbookKeepsItsCellsLinksAndPictures)
{
    RiskWorkbookFixture::Options standard;
    standard.functionFactor = true;
    RiskWorkbookFixture::Options diagram;
    diagram.plDiagram = true;
    const QByteArray dump = detailedDump(standard, 1) + "\n=== PL diagram model, without pictures\n"
                            + detailedDump(diagram, 0);
    EXPECT_TRUE(GoldenFile::Matches(dump, QStringLiteral("xlsx/risk-detailed.txt")));
}

TEST(RiskWorkbookGolden, RiskDataWorkbookKeepsItsCells)
{
    GoldenHost host;
    RiskWorkbookFixture::Options options;
    options.functionFactor = true;
    host.build(options);
    const QString file = host.path(QStringLiteral("data.xlsx"));
    ASSERT_EQ(host.document.SaveRiskDataToXLS(file, 1), 1);
    EXPECT_TRUE(GoldenFile::Matches(workbookDump(file), QStringLiteral("xlsx/risk-data.txt")));
}

TEST(RiskWorkbookGolden, TheSpreadsheetProgramPrintsEveryHazardOfTheDetailedWorkbook)
{
    GoldenHost host;
    const RiskWorkbookFixture& sample = host.build();
    const QString file = host.path(QStringLiteral("detailed.xlsx"));
    ASSERT_EQ(host.document.SaveRiskAssessmentToXLS(QStringLiteral("Press line 3"), 1, 1, &file), 1);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A profile of its own, so that runs in parallel do not wait for each other's.
    runProgram(QStringLiteral("soffice"),
               {QStringLiteral("-env:UserInstallation=")
                    + QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString(),
                QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                QStringLiteral("--outdir"), folder.path(), file});
    const QString pdf = folder.filePath(QStringLiteral("detailed.pdf"));
    ASSERT_GT(QFileInfo(pdf).size(), 0);
    const QString text = folder.filePath(QStringLiteral("detailed.txt"));
    runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, text});
    QFile read(text);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QString printed = collapsedSpaces(QString::fromUtf8(read.readAll()));
    ASSERT_FALSE(sample.hazardDescriptions.isEmpty());
    for (const QString& description : sample.hazardDescriptions)
        EXPECT_TRUE(printed.contains(collapsedSpaces(description))) << description.toStdString();
}
