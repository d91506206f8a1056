#include "ReportTestSupport.h"
#include "GoldenFile.h"
#include "TestData.h"

#include "riskdata/MachineData.h"

#include <QRegularExpression>

using ReportTest::ReportPartTest;
using RisksAssessmentSpace::MachineData;

namespace {

// The label and value texts of each two-cell row, in order.
std::vector<std::pair<QString, QString>> reportInfoRows(const RtfReader& part)
{
    std::vector<std::pair<QString, QString>> rows;
    for (const RtfReader::Row& row : part.rows())
        if (row.cells.size() == 2)
            rows.emplace_back(row.cells[0].text, row.cells[1].text);
    return rows;
}

QString reportInfoValue(const RtfReader& part, const QString& label)
{
    for (const auto& [name, value] : reportInfoRows(part))
        if (name == label)
            return value;
    return QStringLiteral("<no row>");
}

// Dates and the program version, which change from run to run, as "#".
QByteArray reportInfoMasked(const QByteArray& source)
{
    static const QRegularExpression date(QStringLiteral("\\d\\d/\\d\\d/\\d\\d\\d\\d"));
    return QString::fromLatin1(source)
        .replace(date, QStringLiteral("##/##/####"))
        .replace(QStringLiteral(QENTAR_VERSION), QStringLiteral("#.#.#.#"))
        .toLatin1();
}

QString reportInfoLocalDate(const QDateTime& time)
{
    const QDate day = time.toLocalTime().date();
    return QString::asprintf("%02d/%02d/%04d", day.day(), day.month(), day.year());
}

} // namespace

TEST_F(ReportPartTest, ReportInfoLeavesOutEmptyDescriptionCompanyAndAuthorButAlwaysNamesDatesFileAndVersions)
{
    struct Case
    {
        QString description, company, author;
        std::vector<QString> labels;
    };
    const std::vector<Case> cases = {
        {{}, {}, {}, {"Project Name:", "Project Date:", "File name:", "Last modification:", "Print Date:",
                      "Software Version:", "Standard Version:"}},
        {QStringLiteral("Line 1\r\nLine 2"), QStringLiteral("ACME"), QStringLiteral("J. Doe"),
         {"Project Name:", "Project description:", "Company in charge of Project:", "Project author:",
          "Project Date:", "File name:", "Last modification:", "Print Date:", "Software Version:",
          "Standard Version:"}},
        {{}, {}, QStringLiteral("J. Doe"), {"Project Name:", "Project author:", "Project Date:", "File name:",
                                             "Last modification:", "Print Date:", "Software Version:",
                                             "Standard Version:"}},
    };
    for (const Case& c : cases) {
        ReportTest::ReportPart part;
        part.document.SetPrjName(QStringLiteral("Press 4"));
        part.document.SetProjectDescription(c.description);
        part.document.SetPrjCompany(c.company);
        part.document.SetPrjResponsible(c.author);
        part.open();
        part.document.DoPrintReportInfo(&part.file, 0);
        const RtfReader read = part.closed();
        std::vector<QString> labels;
        for (const auto& row : reportInfoRows(read))
            labels.push_back(row.first);
        EXPECT_EQ(labels, c.labels) << c.author.toStdString();
        EXPECT_EQ(reportInfoValue(read, QStringLiteral("Project Name:")), QStringLiteral("Press 4"));
        if (!c.description.isEmpty()) {
            EXPECT_EQ(reportInfoValue(read, QStringLiteral("Project description:")), QStringLiteral("Line 1\nLine 2"));
        }
        EXPECT_EQ(reportInfoValue(read, QStringLiteral("Software Version:")), QStringLiteral(QENTAR_VERSION));
    }
}

TEST_F(ReportPartTest, ReportInfoDatesAreLocalAndANeverSavedFileHasNoModificationDate)
{
    const QDateTime projectTime = QDateTime::fromSecsSinceEpoch(1600000000);
    document.SetPrjTime(projectTime);
    open();
    document.DoPrintReportInfo(&file, 0);
    const RtfReader read = closed();
    EXPECT_EQ(reportInfoValue(read, QStringLiteral("Project Date:")), reportInfoLocalDate(projectTime));
    EXPECT_EQ(reportInfoValue(read, QStringLiteral("Print Date:")), reportInfoLocalDate(clock.now));
    EXPECT_EQ(reportInfoValue(read, QStringLiteral("Last modification:")), QString());
}

TEST_F(ReportPartTest, ReportInfoPrintsTheStandardsOfTheRiskGraph)
{
    const std::pair<int, const char*> cases[] = {
        {0, "ISO 13849-1:2015; ISO 13849-2:2012; ISO 12100:2010"},
        {1, "ANSI/B11.0; ANSI/RIA TR15.306; ISO 13849-1:2015; ISO 13849-2:2012; ISO 12100:2010"},
        {2, "IEC 62061; ISO 12100:2010"},
    };
    for (const auto& [graph, standards] : cases) {
        ReportTest::ReportPart part;
        part.document.SetNormativeGraph(graph);
        part.open();
        part.document.DoPrintReportInfo(&part.file, 0);
        EXPECT_EQ(reportInfoValue(part.closed(), QStringLiteral("Standard Version:")), QString::fromLatin1(standards))
            << graph;
    }
}

TEST_F(ReportPartTest, ReportInfoWithOnlyAProductRateWritesEveryMachineRowWithColons)
{
    document.GetMachineData().SetProductRate(QStringLiteral("40 parts/h"));
    translate("RODEDEZAV_UI", "COL_LOC", QStringLiteral("Standort"));
    open();
    document.DoPrintReportInfo(&file, 0);
    const RtfReader read = closed();
    const auto rows = reportInfoRows(read);
    const std::vector<std::pair<QString, QString>> machine(rows.end() - 10, rows.end());
    const std::vector<std::pair<QString, QString>> expected = {
        {"Model and serial num.:", "-"}, {"Description:", ""},       {"Manufacturer name:", ""},
        {"Build Date:", QString::number(document.GetPrjMachineBuildTime().toLocalTime().date().year())},
        {"Standort:", ""},        {"Intended Use:", ""},
        {"Product Produced:", ""},        {"Product Input:", ""},     {"Product Output:", ""},
        {"Product Rate:", "40 parts/h"},
    };
    EXPECT_EQ(machine, expected);
    EXPECT_TRUE(read.text().contains(QStringLiteral("Machine Data:")));
}

TEST_F(ReportPartTest, ReportInfoWithoutMachineDataHasNoMachineTable)
{
    open();
    document.DoPrintReportInfo(&file, 0);
    const RtfReader read = closed();
    EXPECT_FALSE(read.text().contains(QStringLiteral("Machine Data:")));
    EXPECT_EQ(reportInfoRows(read).size(), 7u);
}

TEST_F(ReportPartTest, ReportInfoIsWrittenOncePerReportRun)
{
    open();
    document.DoPrintReportInfo(&file, 0);
    document.DoPrintReportInfo(&file, 0);
    EXPECT_EQ(closed().text().count(QStringLiteral("Project Name:")), 1);
    EXPECT_EQ(document.GetReportInfoPrinted(), 1);
}

TEST_F(ReportPartTest, ReportInfoTablesAreGreyLabelsAndWhiteValuesUpTo10206)
{
    document.GetMachineData().SetModel(QStringLiteral("M1"));
    open();
    document.DoPrintReportInfo(&file, 1);
    const RtfReader read = closed();
    int twoCellRows = 0;
    for (const RtfReader::Row& row : read.rows()) {
        if (row.cells.size() == 1) {
            EXPECT_EQ(row.edges(), std::vector<int>{10206});
            EXPECT_TRUE(row.cells[0].has("clcbpat2"));
            continue;
        }
        ++twoCellRows;
        EXPECT_EQ(row.edges(), (std::vector<int>{3402, 10206}));
        EXPECT_TRUE(row.cells[0].has("clcbpat2"));
        EXPECT_TRUE(row.cells[1].has("clcbpat3"));
        EXPECT_TRUE(row.has("trpaddl70"));
    }
    EXPECT_EQ(twoCellRows, 17);
    EXPECT_GE(read.count("page"), 1);
}

// The part from its first row on, dates masked (regenerated as GoldenFile.h says).
TEST_F(ReportPartTest, ReportInfoMatchesTheReviewedPart)
{
    document.SetPrjName(QStringLiteral("Press 4"));
    document.SetPrjCompany(QStringLiteral("ACME"));
    document.SetPrjResponsible(QStringLiteral("J. Doe"));
    document.SetProjectDescription(QStringLiteral("Forming press\nline 2"));
    document.GetMachineData().SetModel(QStringLiteral("P-4"));
    document.GetMachineData().SetSerialNum(QStringLiteral("0042"));
    document.GetMachineData().SetLocation(QStringLiteral("Hall 2"));
    open();
    document.DoPrintReportInfo(&file, 0);
    const RtfReader read = closed();
    const qsizetype from = read.source().indexOf("\\trowd");
    ASSERT_GE(from, 0);
    EXPECT_TRUE(GoldenFile::Matches(reportInfoMasked(read.source().mid(from)), QStringLiteral("rtf/report-header.rtf")));
}
