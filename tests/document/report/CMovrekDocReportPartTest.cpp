#include "ReportTestSupport.h"

#include <QDir>
#include <QFile>

using ReportTest::ReportPartTest;

TEST_F(ReportPartTest, APartIsA4PortraitInTheUsersCodePageWithTheReportFontsColoursAndDefaultFormats)
{
    app.rtfCodePage = 1250;
    app.userLCID = 1045;
    document.SetRptFont(QStringLiteral("Arial"));
    open(true);
    EXPECT_EQ(file.GetParagraphFormat().fontNumber, 1);
    EXPECT_EQ(file.GetParagraphFormat().fontSize, 2 * document.GetReportGlobalFontsize());
    EXPECT_EQ(file.GetTableRowFormat().cellPaddingLeft, 70);
    EXPECT_EQ(file.GetTableRowFormat().cellPaddingBottom, 70);
    EXPECT_EQ(file.GetTableCellFormat().cellColourIndex, 3);
    EXPECT_TRUE(file.GetTableCellFormat().cellWrap);
    EXPECT_TRUE(file.GetTableCellFormat().right.on);
    EXPECT_EQ(file.GetTableCellFormat().right.width, 5);
    file.StartParagraph(QStringLiteral("Za\u017C\u00F3\u0142\u0107"), false);
    const RtfReader rtf = closed();

    ASSERT_TRUE(rtf.isWellFormed());
    EXPECT_EQ(rtf.fonts(), QStringList({QStringLiteral("Times New Roman"), QStringLiteral("Arial"), QStringLiteral("Symbol")}));
    EXPECT_EQ(rtf.value("paperw"), 11907);
    EXPECT_EQ(rtf.value("paperh"), 16839);
    EXPECT_EQ(rtf.value("margl"), 850);
    EXPECT_EQ(rtf.value("margr"), 850);
    EXPECT_EQ(rtf.value("margt"), 567);
    EXPECT_EQ(rtf.value("margb"), 567);
    EXPECT_EQ(rtf.value("ansicpg"), 1250);
    EXPECT_EQ(rtf.value("deflang"), 1045);
    EXPECT_EQ(rtf.colours().size(), 8u);
    EXPECT_TRUE(rtf.source().contains("Za\\'bf\\'f3\\'b3\\'e6")) << "Polish letters in code page 1250";
}

TEST_F(ReportPartTest, AFileThatCannotBeCreatedTellsTheUserAndAnswersZero)
{
    translate("REPORT_MSG", "ERROR_FILE_INUSE", QStringLiteral("In use."));
    const QString blocked = folder.filePath(QStringLiteral("missing/part.rtf"));
    EXPECT_EQ(document.OpenReportPart(file, blocked), 0);
    EXPECT_FALSE(file.IsOpen());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes.front().prompt.startsWith(QStringLiteral("In use.")));
    EXPECT_FALSE(QFile::exists(blocked));
}
