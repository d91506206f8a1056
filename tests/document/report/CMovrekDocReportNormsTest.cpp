#include "ReportTestSupport.h"

#include "reports/CReportAssembler.h"
#include "reports/CSelection.h"
#include "riskdata/CRiskZone.h"

#include <QDir>

namespace {

// Two standard access points (codes 7, 3 and 1; in "Normal" each hazard has a measure whose
// option is its code); the norms of options 7 and 3 are known, option 1 names none.
struct NormsList : ReportTest::ReportPartTest
{
    QString base = folder.filePath(QStringLiteral("Project"));
    CReportAssembler report;
    WordAutomation::CSelection selection{report};

    NormsList()
    {
        addZone(7);
        addZone(8);
        app.norms = {{7, QStringLiteral("EN ISO 13857")}, {3, QStringLiteral("EN 349")}};
    }
    QStringList leftInFolder() const { return QDir(folder.path()).entryList(QDir::Files); }
};

} // namespace

TEST_F(NormsList, TheNormsAreInsertedAtTheSelectionOnceEachInIdOrder)
{
    document.DoPrintListOfNorms(base, &selection, 0, 2);
    EXPECT_EQ(report.PartCount(), 1);
    EXPECT_TRUE(leftInFolder().isEmpty()) << "the part file is deleted once inserted";
    const QString joined = folder.filePath(QStringLiteral("joined.rtf"));
    ASSERT_TRUE(report.Save(joined)) << qPrintable(report.ErrorString());
    const std::vector<RtfReader::Row> rows = RtfReader::fromFile(joined).rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].edges(), std::vector<int>{10206});
    EXPECT_EQ(rows[0].cellTexts(), QStringList{QStringLiteral("List of used normatives")});
    EXPECT_TRUE(rows[0].cells[0].has("clcbpat2"));
    EXPECT_EQ(rows[1].edges(), (std::vector<int>{3402, 10206}));
    EXPECT_EQ(rows[1].cellTexts(), (QStringList{QStringLiteral("EN 349"), QStringLiteral("EN 349 title")}));
    EXPECT_EQ(rows[2].cellTexts(), (QStringList{QStringLiteral("EN ISO 13857"), QStringLiteral("EN ISO 13857 title")}));
    EXPECT_TRUE(rows[2].cells[1].has("clcbpat3"));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(NormsList, NormsWithoutTitlesTakeTheWholeRowRatherThanAnEmptySecondColumn)
{
    app.normsTitled = false;
    document.DoPrintListOfNorms(base, &selection, 0, 2);
    const QString joined = folder.filePath(QStringLiteral("joined.rtf"));
    ASSERT_TRUE(report.Save(joined)) << qPrintable(report.ErrorString());
    const std::vector<RtfReader::Row> rows = RtfReader::fromFile(joined).rows();
    ASSERT_EQ(rows.size(), 3u);
    for (const size_t norm : {size_t(1), size_t(2)})
        EXPECT_EQ(rows[norm].edges(), std::vector<int>{10206});
    EXPECT_EQ(rows[1].cellTexts(), QStringList{QStringLiteral("EN 349")});
}

TEST_F(NormsList, WithoutASelectionThePartIsWrittenAndDeletedAgain)
{
    document.DoPrintListOfNorms(base, nullptr, 0, 1);
    EXPECT_TRUE(leftInFolder().isEmpty());
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(NormsList, ARangeWithoutNormsWritesAndInsertsNothing)
{
    app.norms.clear();
    document.DoPrintListOfNorms(base, &selection, 0, 2);
    app.norms = {{7, QStringLiteral("EN ISO 13857")}};
    document.DoPrintListOfNorms(base, &selection, 1, 1);
    document.DoPrintListOfNorms(base, &selection, 2, 5);
    EXPECT_EQ(report.PartCount(), 0);
    EXPECT_TRUE(leftInFolder().isEmpty());
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(NormsList, APartThatCannotBeCreatedIsReportedAndNotInserted)
{
    document.DoPrintListOfNorms(folder.filePath(QStringLiteral("missing/Project")), &selection, 0, 2);
    EXPECT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(report.PartCount(), 0);
}
