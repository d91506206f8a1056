#include "RiskWorkbookHost.h"

#include "platform/MessageBoxStyles.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const std::vector<QString> TabsOf(const QString& riskSheet)
{
    return {QStringLiteral("Project Information"), QStringLiteral("Access Points"), riskSheet,
            QStringLiteral("Corrective Measures"), QStringLiteral("Safety Functions"),
            QStringLiteral("View HRN Scoring")};
}

class RiskWorkbookDriver : public ::testing::Test
{
protected:
    RiskWorkbookHost host;
    const QString risk = QStringLiteral("Press line");
};

} // namespace

TEST_F(RiskWorkbookDriver, SixSheetsInTabOrderWithProgressAndTheSheetBeingWritten)
{
    host.build();
    host.app.texts[{QStringLiteral("REPORT_MSG"), QStringLiteral("LABEL_GENERATESHEET")}] =
        QStringLiteral("Writing %s (%d)");
    const QString file = host.path(QStringLiteral("detailed.xlsx"));
    ASSERT_EQ(host.document.SaveRiskAssessmentToXLS(risk, 0, 0, &file), 1);

    EXPECT_EQ(readXlsxSheetNames(file), TabsOf(risk));
    EXPECT_EQ(readXlsxActiveSheet(file), 0) << "the workbook opens on Project Information";
    // Every sheet was written, each after the ones it links to.
    EXPECT_TRUE(RiskWorkbookHost::sheetHolds(file, 1, QStringLiteral("Sample press line")));
    EXPECT_TRUE(RiskWorkbookHost::sheetHolds(file, 2, QStringLiteral("Infeed conveyor")));
    EXPECT_TRUE(RiskWorkbookHost::sheetHolds(file, 3, host.sample->appliedHazardDescriptions.last()));
    EXPECT_TRUE(RiskWorkbookHost::sheetHolds(file, 5, host.sample->functionNames.first()));
    EXPECT_FALSE(readXlsxHyperlinks(file, 3).empty()) << "the risk sheet links to the rows written before it";
    EXPECT_FALSE(readXlsxHyperlinks(file, 4).empty()) << "the measures link to their safety functions";
    EXPECT_TRUE(host.app.boxes.empty());
    EXPECT_EQ(host.steps(QStringLiteral("SetProgressBar ")),
              (QStringList{"0", "20", "40", "60", "80", "100", "0"}));
    // The status text names each sheet as its writer starts (a conversion without an argument
    // stays as it is), and is cleared at the end.
    const QStringList status = host.steps(QStringLiteral("SetStatusBarText "));
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.first(), QStringLiteral("Writing View HRN Scoring (%d)"));
    EXPECT_TRUE(status.contains(QStringLiteral("Writing Press line (%d)")));
    EXPECT_TRUE(status.contains(QStringLiteral("Writing Project Information (%d)")));
    EXPECT_EQ(status.last(), QString());
    EXPECT_TRUE(host.app.opened.empty()) << "a workbook with a file is not handed over";
}

TEST_F(RiskWorkbookDriver, ALabelEndingInAColonNamesItsTabWithoutATrailingBlank)
{
    host.build();
    // The language database's text of the project sheet is the form's label.
    host.app.texts[{QStringLiteral("REPORT_MSG"), QStringLiteral("PRJINFO_LABEL")}] = QStringLiteral("Project Information:");
    const QString file = host.path(QStringLiteral("labelled.xlsx"));
    ASSERT_EQ(host.document.SaveRiskAssessmentToXLS(risk, 0, 0, &file), 1);
    EXPECT_EQ(readXlsxSheetNames(file), TabsOf(risk));
}

TEST_F(RiskWorkbookDriver, ALongRiskSheetNameLosesItsSpacesAndIsCutOnTheTab)
{
    host.build();
    const QString name = QStringLiteral("Forming press line three in north hall B");
    ASSERT_EQ(name.size(), 40);
    const QString file = host.path(QStringLiteral("long.xlsx"));
    ASSERT_EQ(host.document.SaveRiskAssessmentToXLS(name, 0, 0, &file), 1);
    const std::vector<QString> tabs = readXlsxSheetNames(file);
    ASSERT_EQ(tabs.size(), 6u);
    EXPECT_EQ(tabs[2], QStringLiteral("Formingpresslinethreeinnorthhal"));
    // The sheet's title block shows the name as it was given.
    EXPECT_TRUE(RiskWorkbookHost::sheetHolds(file, 3, name));
}

TEST_F(RiskWorkbookDriver, ARiskSheetNamedLikeAnotherSheetIsNumberedAndTheOtherKeepsItsName)
{
    host.build();
    const struct
    {
        const char* given;
        const char* tab;
    } cases[] = {
        {"Access Points", "Access Points (2)"},
        {"PROJECT INFORMATION", "PROJECT INFORMATION (2)"},
        {"view hrn scoring", "view hrn scoring (2)"},
        {"Safety Functions?", "Safety Functions (2)"},
        {"Corrective/Measures", "Corrective-Measures"},
    };
    for (const auto& c : cases) {
        const QString given = QString::fromLatin1(c.given);
        SCOPED_TRACE(c.given);
        const QString file = host.path(given.left(8) + QStringLiteral(".xlsx"));
        ASSERT_EQ(host.document.SaveRiskAssessmentToXLS(given, 0, 0, &file), 1);
        EXPECT_EQ(readXlsxSheetNames(file), TabsOf(QString::fromLatin1(c.tab)));
        EXPECT_TRUE(RiskWorkbookHost::sheetHolds(file, 2, QStringLiteral("Infeed conveyor")))
            << "the access points stay on their sheet";
        EXPECT_TRUE(RiskWorkbookHost::sheetHolds(file, 3, host.sample->appliedHazardDescriptions.last()));
        EXPECT_TRUE(RiskWorkbookHost::sheetHolds(file, 1, QStringLiteral("Project Name:")));
    }
}

TEST_F(RiskWorkbookDriver, WithoutAFileTheWorkbookIsHandedToTheSpreadsheetProgram)
{
    host.build();
    ASSERT_EQ(host.document.SaveRiskAssessmentToXLS(risk, 0, 0, nullptr), 1);
    ASSERT_EQ(host.app.opened.size(), 1u);
    const QFileInfo handed(host.app.opened[0]);
    EXPECT_EQ(handed.absolutePath(), QFileInfo(host.app.tempFolder).absoluteFilePath());
    EXPECT_TRUE(handed.fileName().startsWith(risk + QLatin1Char('-'))) << handed.fileName().toStdString();
    EXPECT_EQ(readXlsxSheetNames(handed.filePath()), TabsOf(risk));
}

TEST_F(RiskWorkbookDriver, NothingIsMadeForAnEmptyNameOrAnUnwritableFile)
{
    host.build();
    const QString file = host.path(QStringLiteral("none.xlsx"));
    EXPECT_EQ(host.document.SaveRiskAssessmentToXLS(QString(), 1, 1, &file), 0);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(host.frame.steps.isEmpty());
    EXPECT_EQ(host.document.SaveRiskAssessmentToXLS(QString(), 1, 1, nullptr), 0);
    EXPECT_TRUE(host.app.opened.empty());

    const QString unwritable = host.path(QStringLiteral("missing/folder/book.xlsx"));
    EXPECT_EQ(host.document.SaveRiskAssessmentToXLS(risk, 0, 0, &unwritable), 0);
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_EQ(host.steps(QStringLiteral("SetProgressBar ")).last(), QStringLiteral("0"));
}

TEST_F(RiskWorkbookDriver, EachRunStartsFromEmptyRowTablesAndAFreshCellFormat)
{
    host.build();
    // What an earlier run could have left behind.
    host.document.SFSheetRows[QStringLiteral("Z99.09")] = 77;
    const CMovrekDoc::MeasureList stale;
    host.document.MCSheetRows[&stale] = {3, 77};
    host.document.m_excelFormat.fontName = QStringLiteral("Courier");
    host.document.m_excelFormat.fillColor = 0x123456;
    const QString file = host.path(QStringLiteral("again.xlsx"));
    ASSERT_EQ(host.document.SaveRiskAssessmentToXLS(risk, 0, 0, &file), 1);
    EXPECT_EQ(host.document.SFSheetRows.count(QStringLiteral("Z99.09")), 0u);
    EXPECT_EQ(host.document.MCSheetRows.count(&stale), 0u);
    EXPECT_FALSE(host.document.SFSheetRows.empty()) << "filled anew by this run";
    for (const XlsxStyle& style : readXlsxStyles(file)) {
        EXPECT_NE(style.fontName, QStringLiteral("Courier"));
        EXPECT_NE(style.fill, QStringLiteral("563412"));
    }
}

TEST_F(RiskWorkbookDriver, AProjectWithoutHazardsIsToldSoAndStillGetsEverySheet)
{
    const QString file = host.path(QStringLiteral("empty.xlsx"));
    ASSERT_EQ(host.document.SaveRiskAssessmentToXLS(risk, 0, 0, &file), 1);
    ASSERT_EQ(host.app.boxes.size(), 1u);
    EXPECT_EQ(host.app.boxes[0].prompt, QStringLiteral("Project has no data to output"));
    EXPECT_EQ(host.app.boxes[0].style & MsgBox::MB_ICONERROR, unsigned(MsgBox::MB_ICONERROR));
    EXPECT_EQ(readXlsxSheetNames(file), TabsOf(risk));
    EXPECT_TRUE(RiskWorkbookHost::sheetHolds(file, 1, QStringLiteral("Project Name:")))
        << "the sheets after the risk sheet are still written";
}
