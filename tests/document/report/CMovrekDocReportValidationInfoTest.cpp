#include "PictureSamples.h"
#include "ReportTestSupport.h"

using ReportTest::ReportPartTest;

TEST(ReportValidationInfo, TheSignatureFitsIn5103By850KeepingItsProportions)
{
    const struct
    {
        QSize pixels, box;
    } cases[] = {
        {{400, 100}, {3400, 850}},
        {{2000, 100}, {5103, 255}},
        {{100, 100}, {850, 850}},
        {{600, 100}, {5100, 850}},
        {{0, 100}, {}},
        {{100, 0}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMovrekDoc::ValidationSignatureBox(c.pixels), c.box) << c.pixels.width() << "x" << c.pixels.height();
}

TEST_F(ReportPartTest, ValidationInfoTablesEndAtTheGivenEdgeAndLabelsAt3402)
{
    for (const int edge : {10207, 15139}) {
        ReportTest::ReportPart part;
        part.open();
        part.document.DoPrintProjectAndValInfo(&part.file, edge);
        const std::vector<RtfReader::Row> rows = part.closed().rows();
        ASSERT_EQ(rows.size(), 16u);
        for (const RtfReader::Row& row : rows) {
            if (row.cells.size() == 1) {
                EXPECT_EQ(row.edges(), std::vector<int>{edge});
                EXPECT_TRUE(row.cells[0].has("clcbpat2"));
            } else {
                EXPECT_EQ(row.edges(), (std::vector<int>{3402, edge}));
                EXPECT_TRUE(row.cells[0].has("clcbpat2"));
                EXPECT_TRUE(row.cells[1].has("clcbpat3"));
            }
            EXPECT_TRUE(row.has("trpaddl43"));
        }
    }
}

TEST_F(ReportPartTest, ValidationInfoNamesTheResponsibleAndTheValidationMonth)
{
    document.SetPrjName(QStringLiteral("Press 4"));
    document.GetDefaultRespVal().setCompany(QStringLiteral("ACME"));
    document.GetDefaultRespVal().setName(QStringLiteral("J. Doe"));
    document.GetMachineData().SetModel(QStringLiteral("P-4"));
    document.GetMachineData().SetSerialNum(QStringLiteral("0042"));
    document.SetNormativeGraph(1);
    const QDateTime validated = QDateTime::fromSecsSinceEpoch(1650000000);
    document.SetValidationTime(validated);
    open();
    document.DoPrintProjectAndValInfo(&file, 10207);
    const std::vector<RtfReader::Row> rows = closed().rows();
    std::map<QString, QString> values;
    for (const RtfReader::Row& row : rows)
        if (row.cells.size() == 2)
            values[row.cells[0].text] = row.cells[1].text;
    const QDate month = validated.toLocalTime().date();
    EXPECT_EQ(values[QStringLiteral("Project Name:")], QStringLiteral("Press 4"));
    EXPECT_EQ(values[QStringLiteral("Company in charge of Project:")], QStringLiteral("ACME"));
    EXPECT_EQ(values[QStringLiteral("Project author:")], QStringLiteral("J. Doe"));
    EXPECT_EQ(values[QStringLiteral("Model and serial num.:")], QStringLiteral("P-4-0042"));
    EXPECT_EQ(values[QStringLiteral("Validation Date:")], QString::asprintf("%02d/%04d", month.month(), month.year()));
    EXPECT_EQ(values[QStringLiteral("Standard Version:")],
              QStringLiteral("ANSI/B11.0; ANSI/RIA TR15.306; ISO 13849-1:2015; ISO 13849-2:2012; ISO 12100:2010"));
    EXPECT_EQ(values[QStringLiteral("Last modification:")], QString());
    // The project title is upper case, the machine title as it stands.
    EXPECT_EQ(rows[0].cells[0].text, QStringLiteral("PROJECT DATA:"));
    EXPECT_EQ(rows[10].cells[0].text, QStringLiteral("Machine Data:"));
    // Two empty paragraphs under the label leave room to sign by hand.
    EXPECT_EQ(rows.back().cells[0].text, QStringLiteral("Signed:\n\n"));
}

TEST_F(ReportPartTest, ValidationInfoInsertsTheSignatureInItsBoxOrLeavesTheCellEmpty)
{
    const struct
    {
        QSize pixels;
        int width, height;
    } cases[] = {
        {{400, 100}, 3400, 850},
        {{2000, 100}, 5103, 255},
        {{}, 0, 0},
    };
    for (const auto& c : cases) {
        ReportTest::ReportPart part;
        if (!c.pixels.isEmpty())
            part.document.GetDefaultRespVal().setSignature(testBitmap(c.pixels.width(), c.pixels.height()));
        part.open();
        part.document.DoPrintProjectAndValInfo(&part.file, 10207);
        const RtfReader read = part.closed();
        const std::vector<RtfReader::Picture> pictures = read.pictures();
        if (c.width == 0) {
            EXPECT_TRUE(pictures.empty());
            continue;
        }
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].widthGoal, c.width);
        EXPECT_EQ(pictures[0].heightGoal, c.height);
    }
}
