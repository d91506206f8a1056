#include "ReportTestSupport.h"

#include "services/ZubFormatRpt.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"

#include <QDir>
#include <QFileInfo>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;

namespace {

const std::vector<int> Columns{567, 2268, 5670, 6237, 10206};

// The standard access point (hazards of codes 7, 3 and 1 in every mode): in "Normal" the
// first hazard has two measures with manual texts, the second one without, the third one
// with; no other mode has manual texts.
struct ManualPart : ReportTest::ReportPartTest
{
    CRiskZone* zone = nullptr;
    QString base = folder.filePath(QStringLiteral("Project"));
    QString written;

    // The project assessed by hazards (0) or by tasks (1).
    void build(int assessmentType = 0)
    {
        document.SetAssessmentType(assessmentType);
        zone = &addZone(7);
        services.riskDescriptions = {{7, QStringLiteral("Crushing")}, {3, QStringLiteral("Cutting")}};
        measureTexts(0, {QStringLiteral("Wear gloves"), QStringLiteral("Lock out")});
        measureTexts(1, {QString()});
        measureTexts(2, {QStringLiteral("Keep clear")});
    }
    void measureTexts(int index, const QStringList& texts)
    {
        std::vector<MCData> measures;
        for (const QString& text : texts) {
            measures.push_back(HazardTest::measure({1}));
            measures.back().SetManualInfoStr(text);
        }
        HazardTest::giveMeasures(hazard(*zone, "Normal", index), measures);
    }
    std::vector<RtfReader::Row> rows(const std::set<long>& points, int pageBreak = 0, bool bookmark = false)
    {
        result = document.DoPrintManualInfo(base, points, ZubFormatRpt(), written, pageBreak, bookmark);
        reader = RtfReader::fromFile(written);
        return reader.rows();
    }
    // The cells' texts without the blank paragraphs around them.
    static QStringList texts(const RtfReader::Row& row)
    {
        QStringList cells = row.cellTexts();
        for (QString& cell : cells)
            cell = cell.trimmed();
        return cells;
    }
    int result = -1;
    RtfReader reader{QByteArray()};
};

} // namespace

TEST_F(ManualPart, EachMeasureWithAManualTextGetsARowUnderItsMode)
{
    build();
    const std::vector<RtfReader::Row> table = rows({7});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(written, base + QStringLiteral("_Manual.rtf"));
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(texts(table[0]), QStringList{QStringLiteral("INSTRUCTION MANUAL REPORT")});
    EXPECT_EQ(table[1].edges(), Columns);
    EXPECT_EQ(texts(table[1]), (QStringList{QStringLiteral("ID"), QStringLiteral("Access Point"),
                                            QStringLiteral("Risk description"), QStringLiteral("MC"),
                                            QStringLiteral("Comments")}));
    EXPECT_TRUE(table[1].cells[0].has("clcbpat2"));

    EXPECT_EQ(texts(table[2]), QStringList{QStringLiteral("Mode: Normal")});
    EXPECT_TRUE(table[2].has("trhdr"));
    const QString point = zone->GetAccessPointTag() + QStringLiteral(" - Infeed");
    struct Row
    {
        QStringList cells;
        const char* merge;
    };
    const Row expected[] = {
        {{QStringLiteral("1"), point, QStringLiteral("Crushing: 7@Normal"), QStringLiteral("1"), QStringLiteral("Wear gloves")},
         "clvmgf"},
        {{QStringLiteral("1"), point, QStringLiteral("Crushing: 7@Normal"), QStringLiteral("2"), QStringLiteral("Lock out")},
         "clvmrg"},
        // The hazard's own number: the second hazard prints nothing; the third hazard's kind
        // has no description.
        {{QStringLiteral("3"), point, QString(), QStringLiteral("1"), QStringLiteral("Keep clear")}, "clvmgf"},
    };
    for (size_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const RtfReader::Row& written = table[3 + row];
        EXPECT_EQ(written.edges(), Columns);
        EXPECT_EQ(texts(written), expected[row].cells);
        for (size_t cell = 0; cell < 3; ++cell)
            EXPECT_TRUE(written.cells[cell].has(expected[row].merge)) << cell;
        EXPECT_FALSE(written.cells[3].has("clvmgf") || written.cells[3].has("clvmrg"));
        EXPECT_TRUE(written.cells[4].has("clcbpat3"));
    }
}

TEST_F(ManualPart, TasksAreLabelledAsSteps)
{
    build(1);
    hazard(*zone, "Normal", 0).GetMCData()->clear();
    hazard(*zone, "Normal", 2).GetMCData()->clear();
    HazardTest::giveMeasures(hazard(*zone, "Step 1", 1), {HazardTest::measure({1})});
    hazard(*zone, "Step 1", 1).GetMCAt(0)->SetManualInfoStr(QStringLiteral("Use the tool"));
    const std::vector<RtfReader::Row> table = rows({7});
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(texts(table[2]), QStringList{QStringLiteral("Step: Step 1")});
    EXPECT_EQ(texts(table[3]).value(0), QStringLiteral("2"));
    EXPECT_EQ(texts(table[3]).value(2), QStringLiteral("Cutting: 3@Step 1"));
}

TEST_F(ManualPart, AccessPointsOutsideTheSetOrUnknownPrintNothing)
{
    build();
    for (const std::set<long>& points : {std::set<long>{}, std::set<long>{99}}) {
        const std::vector<RtfReader::Row> table = rows(points);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(table.size(), 2u) << "the title and the header row";
    }
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ManualPart, APageBreakAndABookmarkAroundThePart)
{
    build();
    rows({7}, 1, true);
    EXPECT_EQ(reader.count("page"), 1);
    EXPECT_EQ(reader.count("bkmkstart"), 1);
    EXPECT_EQ(reader.count("bkmkend"), 1);
    EXPECT_TRUE(reader.source().contains("INSTRUCTION_MANUAL_REPORT"));
    rows({7});
    EXPECT_EQ(reader.count("page"), 0);
    EXPECT_EQ(reader.count("bkmkstart"), 0);
}

TEST_F(ManualPart, APartThatCannotBeCreatedIsRefusedAndLeavesNothing)
{
    build();
    base = folder.filePath(QStringLiteral("missing/Project"));
    EXPECT_EQ(document.DoPrintManualInfo(base, {7}, ZubFormatRpt(), written, 0, false), 0);
    EXPECT_EQ(app.boxes.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(written));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}
