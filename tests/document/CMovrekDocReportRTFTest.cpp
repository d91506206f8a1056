#include "DocumentTestHost.h"
#include "RtfReader.h"

#include "document/CMovrekDoc.h"
#include "reports/CRTFWriter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace DocumentTestHost;
using RisksAssessmentSpace::userDefHRN;

namespace {

struct ReportRTFFixture : ::testing::Test
{
    void open()
    {
        RTF_DOCUMENT_FORMAT format;
        format.paperWidth = 11907;
        format.paperHeight = 16839;
        EXPECT_EQ(file.Open(path, QStringLiteral("Times New Roman;Arial"), document.BuildColorList(), format),
                  CRTFWriter::Success);
    }
    RtfReader closed()
    {
        EXPECT_EQ(file.Close(), CRTFWriter::Success);
        return RtfReader::fromFile(path);
    }
    static QImage picture(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return image;
    }

    DocumentApp app;
    CMovrekDoc document;
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("part.rtf"));
    CRTFWriter file;
};

} // namespace

TEST_F(ReportRTFFixture, TheColourListHasFourFixedColoursTheLevelColoursAndFourMore)
{
    userDefHRN& scoring = document.GetHRNFactorsObj();
    scoring.ClearHRNMap();
    EXPECT_EQ(document.BuildColorList(),
              QByteArray("0;0;0;255;101;101;192;192;192;255;255;255;236;237;229;233;229;207;220;214;179;255;180;70"));

    for (const quint32 colour : {0x0000FFu, 0x336699u}) {
        int code = 0;
        scoring.AddHRNRange(QStringLiteral("band"), code);
        ASSERT_EQ(scoring.SetHRNColor(code, colour), 1);
    }
    EXPECT_EQ(document.BuildColorList(), QByteArray("0;0;0;255;101;101;192;192;192;255;255;255;255;0;0;153;102;51;"
                                                    "236;237;229;233;229;207;220;214;179;255;180;70"));
    open();
    const std::vector<QRgb> colours = closed().colours();
    ASSERT_EQ(colours.size(), 10u);
    EXPECT_EQ(colours[size_t(document.GetHRNColorIndex(0x336699u))], qRgb(0x99, 0x66, 0x33));
    EXPECT_EQ(colours[size_t(document.GetColorAfterHRNIndex(3))], qRgb(255, 180, 70));
}

TEST_F(ReportRTFFixture, APictureFitsItsBoxWithItsProportions)
{
    open();
    EXPECT_EQ(document.DoInsertImageLimitedHeight(&file, picture(400, 100), 2268, 2268), 1);
    EXPECT_EQ(document.DoInsertImageLimitedHeight(&file, picture(100, 400), 2268, 2268), 1);
    const CPicture bitmap(picture(400, 100));
    EXPECT_EQ(document.DoInsertImageLimitedHeight(&file, &bitmap, 2268, 2268), 1);
    EXPECT_EQ(document.DoInsertImageLimitedHeight(&file, QImage(), 2268, 2268), 0);
    EXPECT_EQ(document.DoInsertImageLimitedHeight(&file, static_cast<const CPicture*>(nullptr), 2268, 2268), 0);
    const CPicture empty;
    EXPECT_EQ(document.DoInsertImageLimitedHeight(&file, &empty, 2268, 2268), 0);

    const std::vector<RtfReader::Picture> pictures = closed().pictures();
    ASSERT_EQ(pictures.size(), 3u) << "nothing written for a missing picture";
    const std::pair<int, int> boxes[] = {{2268, 567}, {567, 2268}, {2268, 567}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pictures[i].widthGoal, boxes[i].first) << i;
        EXPECT_EQ(pictures[i].heightGoal, boxes[i].second) << i;
    }
}

TEST_F(ReportRTFFixture, AHeadingIsAnOutlineParagraphThatLeavesTheFormatsAsTheyWere)
{
    open();
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    paragraph.fontSize = 15;
    paragraph.alignment = 1;
    paragraph.leftIndent = 170;
    file.GetTableCellFormat().cellColourIndex = 2;
    document.GetRTFHeadersObj().incCapitulo();

    document.DoPrintTableHeader(&file, QStringLiteral("LAYOUT {plan}"), 2, nullptr, 1);

    EXPECT_EQ(file.GetParagraphFormat().fontSize, 15);
    EXPECT_EQ(file.GetParagraphFormat().alignment, 1);
    EXPECT_EQ(file.GetParagraphFormat().leftIndent, 170);
    EXPECT_EQ(file.GetTableCellFormat().cellColourIndex, 2);
    const RtfReader rtf = closed();
    EXPECT_EQ(rtf.value("outlinelevel"), 1);
    EXPECT_EQ(rtf.value("fs"), 24);
    EXPECT_EQ(rtf.value("li"), 0);
    EXPECT_EQ(rtf.count("keepn"), 2) << "the heading and the empty paragraph after it";
    EXPECT_EQ(rtf.text(), QStringLiteral("Layout {plan}\n")) << "capitalized, never numbered";
}
