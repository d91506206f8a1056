#include "ReportTestSupport.h"

#include "document/IDocumentFrame.h"
#include "../DocumentTestHost.h"

#include <gtest/gtest.h>

namespace {

TEST(DistributionPictureBox, TheDrawingKeepsItsProportionsWithinEightCentimetres)
{
    struct Case
    {
        QSize drawing;
        QSize box;
    } cases[] = {
        {{2000, 500}, {10206, 2551}}, // wide and flat: the text width
        {{1000, 444}, {10206, 4531}}, // just below 8 cm
        {{1000, 445}, {10193, 4536}}, // just above: 8 cm high, narrower
        {{500, 2000}, {1133, 4536}},  // tall
        {{0, 500}, {}},               // no area: no picture
        {{500, 0}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMovrekDoc::DistributionPictureBox(c.drawing), c.box) << c.drawing.width() << "x" << c.drawing.height();
}

// The main frame's drawing: a red page of the size asked for.
struct DrawingFrame : DocumentTestHost::RecordingFrame
{
    QSize drawing{2000, 500};
    std::vector<QSize> asked;

    QSize AccessPointDrawingSize() const override { return drawing; }
    QImage DrawAccessPoint(const QSize& pixels) override
    {
        asked.push_back(pixels);
        QImage page(pixels, QImage::Format_RGB32);
        page.fill(Qt::red);
        return page;
    }
};

class DistributionTest : public ReportTest::ReportPartTest
{
protected:
    void SetUp() override
    {
        addZone(7);
        open();
    }
    // The row of the drawing: the first of one cell spanning the text width.
    static const RtfReader::Row* drawingRow(const std::vector<RtfReader::Row>& rows)
    {
        for (const RtfReader::Row& row : rows)
            if (row.edges() == std::vector<int>{10206})
                return &row;
        return nullptr;
    }
};

TEST_F(DistributionTest, TheWholeDrawingFillsTheTextWidth)
{
    DrawingFrame frame;
    document.SetFrame(&frame);
    EXPECT_EQ(document.DoPrintAPDistribution(&file, 0, 0), 1);
    document.SetFrame(nullptr);
    const RtfReader part = closed();
    const std::vector<RtfReader::Picture> pictures = part.pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].kind, QByteArray("pngblip"));
    EXPECT_EQ(pictures[0].widthGoal, 10206);
    EXPECT_EQ(pictures[0].heightGoal, 2551);
    ASSERT_EQ(frame.asked.size(), 1u);
    EXPECT_EQ(frame.asked[0], CRTFWriter::PixelSizeForBox(10206, 2551));
    EXPECT_EQ(pictures[0].image.size(), frame.asked[0]);
    EXPECT_TRUE(part.text().startsWith(QStringLiteral("Hazardous Access Point Distribution")));
}

TEST_F(DistributionTest, WithoutADrawingItsCellStaysEmpty)
{
    EXPECT_EQ(document.DoPrintAPDistribution(&file, 0, 0), 0);
    DrawingFrame flat;
    flat.drawing = QSize(800, 0);
    document.SetFrame(&flat);
    EXPECT_EQ(document.DoPrintAPDistribution(&file, 0, 0), 0);
    document.SetFrame(nullptr);
    EXPECT_TRUE(flat.asked.empty()) << "a drawing without area is not drawn";
    const RtfReader part = closed();
    EXPECT_TRUE(part.pictures().empty());
    const std::vector<RtfReader::Row> rows = part.rows();
    const RtfReader::Row* row = drawingRow(rows);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->cells[0].text.trimmed().isEmpty());
}

TEST_F(DistributionTest, TheBookmarkCarriesTheTranslatedTitle)
{
    translate("REPORT_MSG", "ZONEDIST_LABEL", QStringLiteral("Verteilung der Gefahrstellen"));
    document.ClearReportTexts();
    document.DoPrintAPDistribution(&file, 1, 1);
    const RtfReader part = closed();
    EXPECT_TRUE(part.source().contains("Verteilung_der_Gefahrstellen"));
    EXPECT_EQ(part.count("page"), 1);
    EXPECT_TRUE(part.text().contains(QStringLiteral("Verteilung der Gefahrstellen")));
}

} // namespace
