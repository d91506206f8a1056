#include "ReportTestSupport.h"

#include "MetafileBytes.h"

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

TEST_F(ReportPartTest, ReportTextsAreLookedUpOnceARunAndAgainAfterTheRunIsCleared)
{
    translate("REPORT_MSG", "LABEL_TOC", QStringLiteral("INHALT"));
    EXPECT_EQ(document.ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("LABEL_TOC"), QStringLiteral("TOC")),
              QStringLiteral("INHALT"));
    EXPECT_EQ(document.ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("MISSING"), QStringLiteral("Default")),
              QStringLiteral("Default"));
    translate("REPORT_MSG", "LABEL_TOC", QStringLiteral("CONTENU"));
    EXPECT_EQ(document.ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("LABEL_TOC"), QStringLiteral("TOC")),
              QStringLiteral("INHALT"))
        << "the run keeps the text it looked up";
    document.ClearReportTexts();
    EXPECT_EQ(document.ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("LABEL_TOC"), QStringLiteral("TOC")),
              QStringLiteral("CONTENU"));
}

TEST_F(ReportPartTest, DescriptionsAreLookedUpOnceARunAndAgainInTheNextRun)
{
    const QString options = QStringLiteral("MC_RIESGOS");
    app.descriptions[{options, 7}] = QStringLiteral("Fixed guard");
    services.modeNames[2] = QStringLiteral("Setting");
    QString text = QStringLiteral("stale");
    EXPECT_FALSE(document.ReportDescription(options, 8, text));
    EXPECT_TRUE(text.isEmpty());
    for (const int run : {1, 2}) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(document.ReportDescription(options, 7, text));
        EXPECT_EQ(text, run == 1 ? QStringLiteral("Fixed guard") : QStringLiteral("Interlocked guard"));
        ASSERT_TRUE(document.ReportDescription(CMovrekDoc::ReportModeTable, 2, text));
        EXPECT_EQ(text, run == 1 ? QStringLiteral("Setting") : QStringLiteral("Cleaning"));
        app.descriptions[{options, 7}] = QStringLiteral("Interlocked guard");
        services.modeNames[2] = QStringLiteral("Cleaning");
        app.descriptions[{options, 8}] = QStringLiteral("Added later");
        ASSERT_TRUE(document.ReportDescription(options, 7, text));
        EXPECT_EQ(text, run == 1 ? QStringLiteral("Fixed guard") : QStringLiteral("Interlocked guard"))
            << "the run keeps what it looked up";
        EXPECT_EQ(document.ReportDescription(options, 8, text), run == 2) << "a missing one stays missing in its run";
        document.GenerateRTFforWord();
    }
}

TEST_F(ReportPartTest, LabelsTextsCellsAndRulesAreParagraphPatterns)
{
    open();
    document.DoLabelAndText(&file, QStringLiteral("Machine: "), QStringLiteral("Press 7"));
    file.StartTableRow();
    file.StartTableCell(3000);
    file.StartTableCell(6000);
    const QString value = QStringLiteral("12 kg");
    document.DoPrintCell(&file, QStringLiteral("Mass: "), &value);
    document.DoPrintCell(&file, QStringLiteral("Empty"), nullptr);
    file.EndTableRow();
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    paragraph.alignment = 1;
    paragraph.spaceAfter = 40;
    document.DoPrintLineSeparator(&file, 2);
    EXPECT_EQ(paragraph.spaceAfter, 40);
    EXPECT_FALSE(paragraph.borderOn);
    EXPECT_EQ(paragraph.alignment, 0) << "left after the rule";
    document.SplitStringInCell(&file, QStringLiteral("one\r\ntwo\r\rfour\nfive"), true);
    const RtfReader rtf = closed();

    EXPECT_TRUE(rtf.source().contains("{\\f1\\fs18\\b\\lang1031 Machine: }")) << "a bold label";
    EXPECT_TRUE(rtf.source().contains("{\\f1\\fs18\\b0\\lang1031 Press 7}")) << "the text in plain type";
    const std::vector<RtfReader::Row> rows = rtf.rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells[0].text, QStringLiteral("Mass: 12 kg"));
    EXPECT_EQ(rows[0].cells[1].text, QStringLiteral("Empty"));
    const std::vector<RtfReader::Paragraph> paragraphs = rtf.paragraphs();
    ASSERT_EQ(paragraphs.size(), 6u);
    EXPECT_EQ(paragraphs[0].text, QStringLiteral("Machine: Press 7"));
    const RtfReader::Paragraph& last = paragraphs.back();
    EXPECT_EQ(last.text, QStringLiteral("one\ntwo\n\nfour\nfive")) << "empty lines are kept";
    const RtfReader::Paragraph& rule = paragraphs[3];
    EXPECT_TRUE(paragraphs[4].text.isEmpty()) << "an empty paragraph after the rule";
    EXPECT_FALSE(paragraphs[4].has("brdrb"));
    for (const QByteArray word : {"ql", "sa120", "brdrb", "brdrw2"})
        EXPECT_TRUE(rule.has(word)) << word.constData();
}

TEST_F(ReportPartTest, PicturesAreJpegInBoxesFittedToTheirProportions)
{
    const auto picture = [](int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return image;
    };
    const auto metafile = [](int width, int height) {
        CPicture drawn;
        EXPECT_EQ(drawn.CreateFromEnhMetafile(
                      redBrushEmf().add(EmfRectangle, {0, 0, width, height}).bytes()),
                  1);
        return drawn;
    };
    open();
    EXPECT_EQ(document.DoInsertImageFixedSizeForBitmaps(&file, picture(400, 100), 1000, 1000), 1);
    EXPECT_EQ(document.DoInsertImageFixedWidthForBitmaps(&file, picture(400, 100), 2000), 1);
    EXPECT_EQ(document.DoInsertImageFixedWidthForBitmaps(&file, picture(100, 400), 2000), 1);
    EXPECT_EQ(document.DoInsertImageFixedWidthForBitmaps(&file, picture(300, 300), 2000), 1);
    const CPicture bitmap(picture(100, 400));
    EXPECT_EQ(document.DoInsertImageFixedSizeForBitmaps(&file, &bitmap, 700, 800), 1);
    const CPicture emf = metafile(95, 47);
    EXPECT_EQ(document.DoInsertImageFixedSizeForBitmaps(&file, &emf, 700, 800), 0) << "bitmaps only";
    EXPECT_EQ(document.DoInsertImageFixedWidthForBitmaps(&file, QImage(), 2000), 0);
    EXPECT_EQ(document.DoInsertImageLimitedHeight(&file, &emf, 2268, 2268), 1);
    const std::vector<RtfReader::Picture> pictures = closed().pictures();

    const QSize boxes[] = {{1000, 1000}, {2000, 500}, {500, 2000}, {2000, 2000}, {700, 800}, {2268, 1134}};
    ASSERT_EQ(pictures.size(), std::size(boxes));
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].kind, "jpegblip") << i;
        EXPECT_EQ(QSize(pictures[i].widthGoal, pictures[i].heightGoal), boxes[i]) << i;
        EXPECT_FALSE(pictures[i].image.isNull()) << i;
    }
}

TEST_F(ReportPartTest, TheNumberedListHasNineLevelsNumberedAndFollowedAsTheDocumentSays)
{
    const struct
    {
        int tabulated, numbered;
        QByteArray follow, level;
    } cases[] = {
        {1, 1, "levelfollow0", "leveltext\\'06\\'00.\\'01.\\'02.;"},
        {0, 0, "levelfollow1", "leveltext\\'00;"},
    };
    for (const auto& c : cases) {
        ReportTest::ReportPart part;
        part.open();
        EXPECT_EQ(part.document.GenerateListTable(&part.file, c.tabulated, c.numbered), 1);
        part.file.StartParagraph(QStringLiteral("x"), false);
        const RtfReader rtf = part.closed();
        ASSERT_TRUE(rtf.isWellFormed());
        EXPECT_EQ(rtf.count("listlevel"), 9);
        EXPECT_EQ(rtf.value("listid"), 1214846714);
        EXPECT_EQ(rtf.source().count("\\" + c.follow), 9);
        EXPECT_TRUE(rtf.source().contains(c.level)) << c.level.constData();
        EXPECT_TRUE(rtf.source().contains("{\\listname Qentar;}"));
        EXPECT_EQ(rtf.text(), QStringLiteral("x"));
    }
    CRTFWriter closed;
    EXPECT_EQ(document.GenerateListTable(&closed, 1, 1), 0);
}

TEST_F(ReportPartTest, TheModeColumnIsLabelledByTheAssessmentType)
{
    QString label;
    document.GetLabelModeOrStep(label);
    EXPECT_EQ(label, QStringLiteral("Mode:"));
    document.SetAssessmentType(1);
    document.ClearReportTexts();
    translate("REPORT_MSG", "STEP_LABEL", QStringLiteral("Schritt:"));
    document.GetLabelModeOrStep(label);
    EXPECT_EQ(label, QStringLiteral("Schritt:"));
}
