#include "ReportTestSupport.h"
#include "GoldenFile.h"
#include "TestData.h"

#include "riskdata/MachineData.h"

#include <QRegularExpression>

using ReportTest::ReportPartTest;
using RisksAssessmentSpace::MachineData;

namespace {

std::vector<QString> limitsCellTexts(const RtfReader::Row& row)
{
    std::vector<QString> texts;
    for (const RtfReader::Cell& cell : row.cells)
        texts.push_back(cell.text);
    return texts;
}

// How many paragraphs end in the RTF (\par, not \pard).
int limitsParagraphEnds(const QByteArray& rtf)
{
    static const QRegularExpression end(QStringLiteral("\\\\par(?![a-z])"));
    return int(QString::fromLatin1(rtf).count(end));
}

} // namespace

TEST_F(ReportPartTest, MachineLimitsWithOnlyConfinedSpacesWriteTheTitleAndThatGroup)
{
    // The group's title is a heading with additional headings, else the table's first row.
    for (const int headings : {0, 1}) {
        ReportTest::ReportPart part;
        part.document.EnablePrintAdditionalHeadings(headings);
        MachineData& machine = part.document.GetMachineData();
        machine.SetConfinedSpaces(QStringLiteral("Tank interior"));
        part.open();
        EXPECT_EQ(part.document.DoPrintMachineLimits(&part.file, machine), 1);
        const RtfReader read = part.closed();
        EXPECT_TRUE(read.text().contains(QStringLiteral("Machine Limits:")));
        std::vector<RtfReader::Row> rows = read.rows();
        ASSERT_EQ(rows.size(), headings ? 1u : 2u);
        if (headings) {
            EXPECT_EQ(read.count("outlinelevel"), 2);
            EXPECT_TRUE(read.text().contains(QStringLiteral("Confined Spaces\n")));
        } else {
            EXPECT_EQ(limitsCellTexts(rows[0]), std::vector<QString>{QStringLiteral("Confined Spaces")});
            EXPECT_TRUE(rows[0].cells[0].has("clcbpat2"));
            rows.erase(rows.begin());
        }
        EXPECT_EQ(limitsCellTexts(rows[0]), (std::vector<QString>{QStringLiteral("Confined Spaces:"),
                                                                  QStringLiteral("Tank interior")}));
        EXPECT_EQ(rows[0].edges(), (std::vector<int>{3402, 10206}));
        EXPECT_TRUE(rows[0].cells[0].has("clcbpat2"));
        EXPECT_TRUE(rows[0].cells[1].has("clcbpat3"));
    }
}

TEST_F(ReportPartTest, MachineLimitsSkipEmptyGroupsAndEmptyFieldsAndCountTheRows)
{
    MachineData& machine = document.GetMachineData();
    machine.SetESSteam(QStringLiteral("6 bar"));
    machine.SetESWater(QStringLiteral("Mains"));
    machine.SetATQEOperators(QStringLiteral("Trained"));
    open();
    EXPECT_EQ(document.DoPrintMachineLimits(&file, machine), 3);
    const RtfReader read = closed();
    const QString text = read.text();
    for (const char* absent : {"Regulation and Standards", "Modes of Machine Assessment", "Environmental Limits",
                               "Vacuum", "Maintenance:"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(absent))) << absent;
    for (const char* present : {"Energy Sources", "Steam:", "Water:", "Anticipated Training, Qualifications and Experience",
                                "Operators:"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(present))) << present;
}

TEST_F(ReportPartTest, MachineLimitRowLabelsEndInOneColon)
{
    const struct
    {
        const char* translation;
        const char* section;
        const char* label;
    } cases[] = {
        {"Vacuum", "MOVREK_UI", "Vacuum:"},
        {"Vacuum:", "MOVREK_UI", "Vacuum:"},
        {"Vacuum: bar", "MOVREK_UI", "Vacuum: bar:"},
        {"Vacuum", "", ""},
    };
    for (const auto& c : cases) {
        ReportTest::ReportPart part;
        part.translate("MOVREK_UI", "LABEL_VACUUM", QString::fromLatin1(c.translation));
        part.open();
        part.document.DoPrintMachineLimitRow(&part.file, 10206, QStringLiteral("v"), QStringLiteral("LABEL_VACUUM"),
                                             QStringLiteral("Vacuum"), QString::fromLatin1(c.section), true);
        const std::vector<RtfReader::Row> rows = part.closed().rows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].cells[0].text, QString::fromLatin1(c.label)) << c.translation << c.section;
    }
}

TEST_F(ReportPartTest, AMachineLimitValueOfTwoLinesIsOneParagraphWithALineBreak)
{
    MachineData& machine = document.GetMachineData();
    document.EnablePrintAdditionalHeadings(0);
    machine.SetELTemperature(QStringLiteral("5 to 40 C\r\nindoors"));
    open();
    document.DoPrintMachineLimits(&file, machine);
    const RtfReader read = closed();
    const std::vector<RtfReader::Row> rows = read.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].cells[1].text, QStringLiteral("5 to 40 C\nindoors"));
    const QByteArray valueCell = rows[1].source.mid(rows[1].source.indexOf("\\cell"));
    EXPECT_EQ(valueCell.count("\\line"), 1);
    EXPECT_EQ(limitsParagraphEnds(valueCell), 0);
}

TEST_F(ReportPartTest, TheFirstMachineLimitGroupRunsOnIntoTheNextGroupsTable)
{
    MachineData& machine = document.GetMachineData();
    document.EnablePrintAdditionalHeadings(0);
    machine.SetRelevantStandards(QStringLiteral("EN 693"));
    machine.SetMMAStartup(QStringLiteral("Two-hand"));
    machine.SetESVacuum(QStringLiteral("None"));
    open();
    EXPECT_EQ(document.DoPrintMachineLimits(&file, machine), 3);
    const RtfReader read = closed();
    const QByteArray& source = read.source();
    const auto between = [&](const char* after, const char* before) {
        const qsizetype from = source.indexOf(after);
        const qsizetype to = source.indexOf(before, from);
        return source.mid(from, to - from);
    };
    // No paragraph between the rows of the first group and the title row of the second.
    EXPECT_EQ(limitsParagraphEnds(between("EN 693", "Modes of Machine Assessment")), 0);
    // After the second group an empty paragraph ends its table.
    EXPECT_GE(limitsParagraphEnds(between("Two-hand", "Energy Sources")), 1);
}

TEST_F(ReportPartTest, AMergedMachineLimitRowRepeatsAsHeaderWithAnEmptyFirstCellAndARightAlignedLabel)
{
    open();
    document.DoPrintMachineLimitRowMerged(&file, 10206, 1500, 4000, CRTFWriter::MergeFirst, QStringLiteral("Hall 2"),
                                          QStringLiteral("COL_LOC"), QStringLiteral("Location"),
                                          QStringLiteral("RODEDEZAV_UI"), true);
    const RtfReader read = closed();
    const std::vector<RtfReader::Row> rows = read.rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].edges(), (std::vector<int>{1500, 4000, 10206}));
    EXPECT_TRUE(rows[0].has("trhdr"));
    EXPECT_TRUE(rows[0].has("trkeep"));
    EXPECT_TRUE(rows[0].cells[0].has("clvmgf"));
    EXPECT_EQ(limitsCellTexts(rows[0]), (std::vector<QString>{QString(), QStringLiteral("Location:"),
                                                              QStringLiteral("Hall 2")}));
    const QByteArray& row = rows[0].source;
    EXPECT_GT(row.indexOf("\\qr", row.indexOf("\\cell")), 0);
}

// The part from its first row on (regenerated as GoldenFile.h says).
TEST_F(ReportPartTest, MachineLimitsMatchTheReviewedPart)
{
    MachineData& machine = document.GetMachineData();
    machine.SetApplicableRegulations(QStringLiteral("2006/42/EC"));
    machine.SetMMASetupAdj(QStringLiteral("Jog mode"));
    machine.SetLMALiftTransport(QStringLiteral("Crane"));
    machine.SetELNoiseLvls(QStringLiteral("85 dB(A)"));
    machine.SetConfinedSpaces(QStringLiteral("None"));
    open();
    document.DoPrintMachineLimits(&file, machine);
    const RtfReader read = closed();
    const qsizetype from = read.source().indexOf("\\trowd");
    ASSERT_GE(from, 0);
    EXPECT_TRUE(GoldenFile::Matches(read.source().mid(from), QStringLiteral("rtf/machine-limits.rtf")));
}
