#include "MetafileBytes.h"
#include "ReadOnlyScope.h"
#include "RtfReader.h"
#include "TestData.h"

#include "reports/CRTFWriter.h"

#include <QDir>
#include <QFile>
#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

RTF_DOCUMENT_FORMAT a4Landscape()
{
    RTF_DOCUMENT_FORMAT format;
    format.viewKind = 1;
    format.viewScale = 100;
    format.paperWidth = 16839;
    format.paperHeight = 11907;
    format.marginLeft = 850;
    format.marginRight = 850;
    format.marginTop = 567;
    format.marginBottom = 567;
    format.codePage = 1252;
    format.language = 1031;
    return format;
}

// A writer open on a file of a temporary folder, read back once closed.
struct OpenWriter
{
    OpenWriter() { EXPECT_EQ(file.Open(path, QStringLiteral("Times New Roman;Arial"), colours, a4Landscape()), 4096); }
    RtfReader closed()
    {
        EXPECT_EQ(file.Close(), CRTFWriter::Success) << file.ErrorString().toStdString();
        return RtfReader::fromFile(path);
    }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("part.rtf"));
    QByteArray colours = "0;0;0;255;101;101;192;192;192;255;255;255";
    CRTFWriter file;
};

} // namespace

TEST(RTFWriter, TheFileDeclaresPaperMarginsCodePageLanguageFontsAndColoursFromIndexZero)
{
    OpenWriter w;
    w.file.StartParagraph(QStringLiteral("x"), false);
    const RtfReader rtf = w.closed();

    ASSERT_TRUE(rtf.isWellFormed());
    EXPECT_EQ(rtf.value("paperw"), 16839);
    EXPECT_EQ(rtf.value("paperh"), 11907);
    EXPECT_EQ(rtf.value("margl"), 850);
    EXPECT_EQ(rtf.value("margr"), 850);
    EXPECT_EQ(rtf.value("margt"), 567);
    EXPECT_EQ(rtf.value("margb"), 567);
    EXPECT_EQ(rtf.value("ansicpg"), 1252);
    EXPECT_EQ(rtf.value("deflang"), 1031);
    EXPECT_EQ(rtf.value("viewkind"), 1);
    EXPECT_EQ(rtf.fonts(), QStringList({QStringLiteral("Times New Roman"), QStringLiteral("Arial")}));
    const std::vector<QRgb> colours{qRgb(0, 0, 0), qRgb(255, 101, 101), qRgb(192, 192, 192), qRgb(255, 255, 255)};
    EXPECT_EQ(rtf.colours(), colours) << "no automatic colour before the first";
    EXPECT_EQ(rtf.value("pgwsxn"), 16839) << "the first section takes the document's paper";
    EXPECT_EQ(rtf.count("lndscpsxn"), 1);
}

TEST(RTFWriter, TextGoesOutInTheCodePageAndAsUnicodeNumbersWhereTheCodePageLacksACharacter)
{
    const struct
    {
        int codePage;
        QString text;
        QByteArray rtf;
    } cases[] = {
        {1252, QStringLiteral("Plain 1.5"), "Plain 1.5"},
        {1252, QStringLiteral("{a}\\b"), "\\{a\\}\\\\b"},
        {1252, QStringLiteral("caf\u00E9"), "caf\\'e9"},
        {0, QStringLiteral("caf\u00E9"), "caf\\'e9"},
        {1252, QStringLiteral("\u20AC 5"), "\\'80 5"},
        {1250, QStringLiteral("\u0142\u00E9"), "\\'b3\\'e9"},
        {1252, QStringLiteral("\u0142"), "\\u322?"},
        {1251, QStringLiteral("\u0416"), "\\'c6"},
        {932, QStringLiteral("\u65E5"), "\\'93\\'fa"},
        {1252, QStringLiteral("\uFF21"), "\\u-223?"},
        {1252, QStringLiteral("a\r\nb\nc\td"), "a\\line b\\line c\\tab d"},
        {1252, QStringLiteral("bell\u0007"), "bell"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRTFWriter::EscapeText(c.text, c.codePage), c.rtf) << c.codePage << " " << c.text.toStdString();

    OpenWriter w;
    w.file.StartParagraph(QStringLiteral("Gr\u00FC\u00DFe {\u20AC} \u0142"), false);
    const RtfReader rtf = w.closed();
    EXPECT_TRUE(rtf.source().contains("Gr\\'fc\\'dfe \\{\\'80\\} \\u322?"));
    EXPECT_EQ(rtf.text(), QStringLiteral("Gr\u00FC\u00DFe {\u20AC} \u0142"));
}

TEST(RTFWriter, CellsDeclaredAheadOrOneByOneGiveTheSameRow)
{
    const auto write = [](bool ahead) {
        OpenWriter w;
        RTF_TABLECELL_FORMAT& cell = w.file.GetTableCellFormat();
        cell.verticalAlignment = 1;
        cell.cellColourIndex = 2;
        cell.top = cell.left = cell.bottom = cell.right = RTF_CELL_BORDER{true, 0, 5};
        w.file.GetTableRowFormat().rowHeight = 822;
        w.file.StartTableRow();
        const int edges[] = {1000, 3000};
        if (ahead)
            for (const int edge : edges)
                w.file.StartTableCell(edge);
        for (int i = 0; i < 2; ++i) {
            if (!ahead)
                w.file.StartTableCell(edges[i]);
            w.file.StartParagraph(QStringLiteral("cell %1").arg(i + 1), false);
            w.file.EndTableCell();
        }
        w.file.EndTableRow();
        return w.closed();
    };
    const RtfReader ahead = write(true);
    const RtfReader oneByOne = write(false);
    const std::vector<RtfReader::Row> rows = ahead.rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].source, oneByOne.rows().at(0).source);
    EXPECT_EQ(rows[0].edges(), std::vector<int>({1000, 3000}));
    EXPECT_TRUE(rows[0].has("trrh822"));
    ASSERT_EQ(rows[0].cells.size(), 2u);
    EXPECT_EQ(rows[0].cells[1].text, QStringLiteral("cell 2"));
    for (const QByteArray word : {"clvertalc", "clcbpat2", "clbrdrt", "clbrdrl", "clbrdrb", "clbrdrr", "brdrs", "brdrw5"})
        EXPECT_TRUE(rows[0].cells[0].has(word)) << word.constData();
}

TEST(RTFWriter, VerticallyMergedCellsBeginAndContinue)
{
    OpenWriter w;
    for (const auto merge : {CRTFWriter::MergeFirst, CRTFWriter::MergeNext}) {
        w.file.StartTableRow();
        w.file.StartTableCellMerge(2000, merge);
        w.file.EndTableCell();
        w.file.StartTableCell(4000);
        w.file.EndTableCell();
        w.file.EndTableRow();
    }
    const std::vector<RtfReader::Row> rows = w.closed().rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].cells[0].has("clvmgf"));
    EXPECT_TRUE(rows[1].cells[0].has("clvmrg"));
    EXPECT_FALSE(rows[1].cells[1].has("clvmrg"));
}

TEST(RTFWriter, RawWordsBeforeTheFirstCellBelongToTheRowDefinition)
{
    OpenWriter w;
    w.file.StartTableRow();
    w.file.WriteRaw("\\trhdr\\trkeep");
    w.file.StartTableCell(2000);
    w.file.WriteRaw("\\b");
    w.file.StartParagraph(QStringLiteral("cell"), false);
    w.file.EndTableCell();
    w.file.EndTableRow();
    const RtfReader rtf = w.closed();
    const std::vector<RtfReader::Row> rows = rtf.rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].has("trhdr"));
    EXPECT_TRUE(rows[0].has("trkeep"));
    // Nothing of the row lands before it in the body.
    EXPECT_LT(rtf.source().indexOf("\\trowd"), rtf.source().indexOf("\\trhdr"));
    EXPECT_GT(rows[0].source.indexOf("\\b", rows[0].source.indexOf("\\pard")), 0);
    EXPECT_EQ(rows[0].cells[0].text, QStringLiteral("cell"));
}

TEST(RTFWriter, ATableRowBegunInAHeaderOrFooterIsWrittenThere)
{
    OpenWriter w;
    w.file.StartParagraph(QStringLiteral("body"), false);
    w.file.StartHeader();
    w.file.StartTableRow();
    w.file.StartTableCell(5000);
    w.file.StartParagraph(QStringLiteral("caption"), false);
    w.file.EndTableCell();
    w.file.EndTableRow();
    w.file.StartParagraph(QStringLiteral("under"), true);
    w.file.EndHeader();
    const RtfReader rtf = w.closed();
    const QByteArray& source = rtf.source();
    const qsizetype header = source.indexOf("{\\header");
    ASSERT_GE(header, 0);
    const qsizetype row = source.indexOf("\\trowd");
    EXPECT_GT(row, header);
    EXPECT_LT(source.indexOf("caption"), source.indexOf("under"));
    EXPECT_LT(source.indexOf("under"), source.indexOf("body")) << "the header heads its section";
    EXPECT_EQ(rtf.count("trowd"), 1);
}

TEST(RTFWriter, AHeaderOrFooterEndingWithATableKeepsIt)
{
    OpenWriter w;
    w.file.StartParagraph(QStringLiteral("body"), false);
    for (const bool header : {true, false}) {
        header ? w.file.StartHeader() : w.file.StartFooter();
        w.file.StartTableRow();
        w.file.StartTableCell(1701);
        w.file.StartTableCell(5000);
        w.file.StartParagraph(header ? QStringLiteral("logo") : QStringLiteral("stamp"), true);
        w.file.EndTableCell();
        w.file.StartParagraph(header ? QStringLiteral("name") : QStringLiteral("count"), true);
        w.file.EndTableCell();
        w.file.EndTableRow();
        header ? w.file.EndHeader() : w.file.EndFooter();
    }
    const RtfReader rtf = w.closed();
    ASSERT_TRUE(rtf.isWellFormed());
    const QByteArray& source = rtf.source();
    for (const char* margin : {"{\\header ", "{\\footer "}) {
        SCOPED_TRACE(margin);
        const QByteArray part = source.mid(source.indexOf(margin));
        const QByteArray row = part.left(part.indexOf("\\row") + 4);
        EXPECT_TRUE(row.contains("\\cellx1701"));
        EXPECT_TRUE(row.contains("\\cellx5000"));
    }
    EXPECT_LT(source.indexOf("logo"), source.indexOf("name"));
    EXPECT_LT(source.indexOf("stamp"), source.indexOf("count"));
    EXPECT_EQ(rtf.text(), QStringLiteral("body"));
}

TEST(RTFWriter, APictureIsPngShownAtExactlyTheSizeAsked)
{
    OpenWriter w;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    EXPECT_EQ(w.file.InsertImage(picture, 2268, 567), CRTFWriter::Success);
    EXPECT_EQ(w.file.InsertImage(QImage(), 100, 100), 0);
    const std::vector<RtfReader::Picture> pictures = w.closed().pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].kind, "pngblip");
    EXPECT_EQ(pictures[0].widthGoal, 2268);
    EXPECT_EQ(pictures[0].heightGoal, 567);
    EXPECT_EQ(pictures[0].image.size(), QSize(40, 20));
    EXPECT_EQ(pictures[0].image.pixelColor(3, 3), QColor(Qt::red));
}

TEST(RTFWriter, AFooterWrittenLateBelongsToItsSectionAndANewSectionTakesItsOwnPage)
{
    OpenWriter w;
    w.file.StartParagraph(QStringLiteral("first"), false);
    RTF_SECTION_FORMAT& section = w.file.GetSectionFormat();
    section.pageWidth = 11907;
    section.pageHeight = 16839;
    section.landscape = false;
    w.file.StartSection();
    w.file.StartParagraph(QStringLiteral("second"), false);
    w.file.StartFooter();
    w.file.EndFooter();
    const RtfReader rtf = w.closed();

    const QByteArray& source = rtf.source();
    const qsizetype sect = source.indexOf("\\sect\n");
    const qsizetype footer = source.indexOf("{\\footer");
    ASSERT_GT(sect, 0);
    EXPECT_GT(footer, sect);
    EXPECT_LT(footer, source.indexOf("second")) << "the footer heads its section";
    EXPECT_EQ(rtf.count("pgwsxn"), 2);
    EXPECT_GT(source.lastIndexOf("\\pgwsxn11907"), sect);
    EXPECT_EQ(rtf.text(), QStringLiteral("firstsecond"));
}

// A part that ends by going back to the document's paper, as the layout's does, leaves that
// section empty: written, it would add an empty page at the end or between joined parts.
TEST(RTFWriter, ALastSectionNothingWasWrittenIntoIsLeftOutWithItsBreak)
{
    for (const bool footer : {false, true}) {
        SCOPED_TRACE(footer ? "with a footer" : "without");
        OpenWriter w;
        w.file.StartParagraph(QStringLiteral("layout"), false);
        w.file.StartDefaultSection();
        if (footer) {
            w.file.StartFooter();
            w.file.EndFooter();
        }
        const RtfReader rtf = w.closed();
        ASSERT_TRUE(rtf.isWellFormed());
        EXPECT_EQ(rtf.count("sectd"), 1);
        EXPECT_FALSE(rtf.source().contains("\\sect\n"));
        EXPECT_FALSE(rtf.source().contains("{\\footer"));
        EXPECT_EQ(rtf.text(), QStringLiteral("layout"));
    }
    // A section that got a paragraph, an empty one too, is the writer's to keep.
    OpenWriter w;
    w.file.StartParagraph(QStringLiteral("layout"), false);
    w.file.StartDefaultSection();
    w.file.StartParagraph(QString(), true);
    const RtfReader rtf = w.closed();
    EXPECT_EQ(rtf.count("sectd"), 2);
    EXPECT_TRUE(rtf.source().contains("\\sect\n"));
}

// Long sections: the writer keeps its body in chunks of about a megabyte, and a footer given
// after a section has run over several of them still goes right after that section's format.
TEST(RTFWriter, FootersOfSectionsLongerThanTheWritersChunksHeadTheirSections)
{
    OpenWriter w;
    const QString line(1000, QLatin1Char('x'));
    constexpr int Lines = 2500;
    for (const QString& section : {QStringLiteral("first"), QStringLiteral("second")}) {
        if (section == QLatin1String("second"))
            w.file.StartSection();
        w.file.StartParagraph(section, true);
        for (int i = 0; i < Lines; ++i)
            w.file.StartParagraph(line, true);
        w.file.StartFooter();
        w.file.StartParagraph(section + QStringLiteral(" footer"), false);
        w.file.EndFooter();
    }
    const RtfReader rtf = w.closed();
    ASSERT_TRUE(rtf.isWellFormed());
    const QByteArray& source = rtf.source();
    ASSERT_GT(source.size(), 2 * Lines * line.size());
    for (const QByteArray& section : {QByteArray("first"), QByteArray("second")}) {
        SCOPED_TRACE(section.constData());
        const qsizetype footer = source.indexOf("{\\footer ", section == "first" ? 0 : source.indexOf("\\sect\n"));
        const qsizetype formatEnd = source.lastIndexOf('\n', footer - 1) + 1;
        ASSERT_GT(footer, 0);
        EXPECT_EQ(footer, formatEnd);
        EXPECT_TRUE(source.mid(formatEnd - 200, 200).contains("\\sectd")) << "right after the section's format";
        const qsizetype footerEnd = source.indexOf("\\par}\n", footer);
        EXPECT_TRUE(source.mid(footer, footerEnd - footer).contains(" " + section + " footer}"))
            << "the footer holds its text";
        EXPECT_LT(footer, source.indexOf(" " + section + "}\n")) << "and comes before the section's text";
    }
    EXPECT_EQ(rtf.count("sectd"), 2);
    EXPECT_EQ(source.count(line.toLatin1()), 2 * Lines);
}

TEST(RTFWriter, AFileThatCannotBeWrittenWholeLeavesWhatWasThereBefore)
{
    QTemporaryDir folder;
    CRTFWriter file;
    const QString missing = folder.filePath(QStringLiteral("none/part.rtf"));
    EXPECT_EQ(file.Open(missing, QStringLiteral("Arial"), "0;0;0", a4Landscape()), CRTFWriter::OpenFailed);
    EXPECT_TRUE(file.ErrorString().contains(missing));
    EXPECT_FALSE(file.IsOpen());

    const QString path = writeFileBytes(folder.path(), QStringLiteral("part.rtf"), "kept");
    ASSERT_EQ(file.Open(path, QStringLiteral("Arial"), "0;0;0", a4Landscape()), CRTFWriter::Success);
    file.StartParagraph(QStringLiteral("new"), false);
    {
        ReadOnlyScope readOnly(folder.path(), path);
        EXPECT_EQ(file.Close(), CRTFWriter::CloseFailed);
    }
    EXPECT_TRUE(file.ErrorString().contains(path));
    EXPECT_EQ(fileBytes(path), QByteArray("kept"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({QStringLiteral("part.rtf")}));
}

TEST(RTFWriter, BookmarkNamesAreInTheCodePageWithoutBlanksOrBracesAndAtMostFortyBytes)
{
    const QString fortyA(40, QLatin1Char('A'));
    const struct
    {
        int codePage;
        QString name;
        QByteArray safe;
    } cases[] = {
        {1252, QStringLiteral("A01-Press area"), "A01-Press_area"},
        {1252, QStringLiteral("H_G02.3.{set up}"), "H_G02.3._set_up_"},
        {1252, fortyA + QStringLiteral("BC"), fortyA.toLatin1()},
        {1252, QStringLiteral("Z01-Pr\u00E9sse"), "Z01-Pr\xE9sse"},
        {1250, QStringLiteral("Z01-\u0141\u00F3d\u017A"), "Z01-\xA3\xF3\x64\x9F"},
        {1252, QStringLiteral("Z01-\u0141"), "Z01-?"},
        // A two-byte character that would pass the 40th byte is left out whole.
        {932, QString(39, QLatin1Char('x')) + QStringLiteral("\u65E5"), QByteArray(39, 'x')},
        {932, QString(38, QLatin1Char('x')) + QStringLiteral("\u65E5"), QByteArray(38, 'x') + "\x93\xFA"},
        {1252, QString(), QByteArray()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRTFWriter::SafeBookmarkName(c.name, c.codePage), c.safe) << c.name.toStdString();
}

TEST(RTFWriter, BookmarksAndLinksToThemNameTheSameBytes)
{
    OpenWriter w;
    const QByteArray name = CRTFWriter::SafeBookmarkName(QStringLiteral("A01-Pr\u00E9sse {main}"), 1252);
    EXPECT_EQ(w.file.BeginBookmark(name), CRTFWriter::Success);
    w.file.StartParagraph(QStringLiteral("Press"), false);
    EXPECT_EQ(w.file.EndBookmark(name), CRTFWriter::Success);
    EXPECT_EQ(w.file.InsertBookmark("MARK", QStringLiteral("marked")), CRTFWriter::Success);
    EXPECT_EQ(w.file.AddLinkToBookmark(name, QStringLiteral("see the press")), CRTFWriter::Success);
    EXPECT_EQ(w.file.BeginBookmark(QByteArray()), 0);
    const RtfReader rtf = w.closed();

    ASSERT_TRUE(rtf.isWellFormed());
    const std::vector<RtfReader::Bookmark> bookmarks = rtf.bookmarks();
    ASSERT_EQ(bookmarks.size(), 4u);
    EXPECT_EQ(bookmarks[0].name, QByteArray("A01-Pr\xE9sse__main_"));
    EXPECT_TRUE(bookmarks[0].start);
    EXPECT_EQ(bookmarks[1].name, bookmarks[0].name);
    EXPECT_FALSE(bookmarks[1].start);
    EXPECT_EQ(bookmarks[2].name, "MARK");
    const std::vector<RtfReader::Field> fields = rtf.fields();
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].instruction, QStringLiteral("HYPERLINK \\l \"A01-Pr\u00E9sse__main_\""));
    EXPECT_EQ(fields[0].result, QStringLiteral("see the press"));
    EXPECT_EQ(rtf.text(), QStringLiteral("Pressmarkedsee the press"));
}

TEST(RTFWriter, TableOfContentsEntriesAndTablesAreFieldsOfTheirLevels)
{
    OpenWriter w;
    EXPECT_EQ(w.file.AddTOCEntry(3, 16, QStringLiteral("Mode \"setup\""), false, 'C'), 0);
    EXPECT_EQ(w.file.AddTOCEntry(5, 14, QStringLiteral("Crushing"), true, 'C'), 0);
    EXPECT_EQ(w.file.AddTOCEntry(0, 14, QStringLiteral("none"), false, 'C'), CRTFWriter::TOCFailed);
    EXPECT_EQ(w.file.AddTOCEntry(10, 14, QStringLiteral("none"), false, 'C'), CRTFWriter::TOCFailed);
    EXPECT_EQ(w.file.AddTOCByFields(5, true, 'C'), 0);
    EXPECT_EQ(w.file.AddTOCByHeadings(3, false, "MOVREKREPORT"), 0);
    EXPECT_EQ(w.file.AddTOCByHeadings(0, false, "MOVREKREPORT"), CRTFWriter::TOCFailed);
    w.file.AddField("PAGE", QStringLiteral("1"));
    const RtfReader rtf = w.closed();

    ASSERT_TRUE(rtf.isWellFormed());
    const std::vector<RtfReader::Field> fields = rtf.fields();
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0].instruction, QStringLiteral("TC \"Mode \\\"setup\\\"\" \\f C \\l 3"));
    EXPECT_EQ(fields[1].instruction, QStringLiteral("TC \"Crushing\" \\f C \\l 5 \\n"));
    EXPECT_EQ(fields[2].instruction, QStringLiteral("TOC \\f C \\l \"1-5\" \\h"));
    EXPECT_EQ(fields[3].instruction, QStringLiteral("TOC \\o \"1-3\" \\u \\b MOVREKREPORT"));
    EXPECT_EQ(fields[4].instruction, QStringLiteral("PAGE"));
    EXPECT_EQ(fields[4].result, QStringLiteral("1"));
    EXPECT_TRUE(rtf.source().contains("\\fs16\\v TC")) << "entries are hidden, in their size";
    EXPECT_EQ(rtf.text(), QStringLiteral("1")) << "entries show nothing where they stand";

    CRTFWriter closed;
    EXPECT_EQ(closed.AddTOCEntry(1, 18, QStringLiteral("x"), false, 'C'), CRTFWriter::TOCFailed);
    EXPECT_EQ(closed.AddTOCByFields(3, false, 'C'), CRTFWriter::TOCFailed);
}

TEST(RTFWriter, ParagraphAndCellFormatsReachTheFile)
{
    OpenWriter w;
    RTF_PARAGRAPH_FORMAT& p = w.file.GetParagraphFormat();
    p.spaceBefore = 60;
    p.spaceAfter = 120;
    p.borderOn = true;
    p.borderKind = 2;
    p.borderWidth = 2;
    p.colourOn = true;
    p.colourIndex = 1;
    p.italic = true;
    p.underline = true;
    p.tabPosition = 4000;
    w.file.StartParagraph(QStringLiteral("ruled"), true);
    w.file.StartLine(QStringLiteral("second line"));
    p = RTF_PARAGRAPH_FORMAT{};

    RTF_TABLECELL_FORMAT& cell = w.file.GetTableCellFormat();
    cell.top = cell.left = cell.bottom = cell.right = RTF_CELL_BORDER{true, 0, 5, 4};
    cell.cellColourIndex = 2;
    cell.cellShading = 20;
    cell.cellWrap = false;
    cell.cellPaddingA = 70;
    cell.cellPaddingB = 40;
    cell.cellPaddingC = 30;
    w.file.StartTableRow();
    w.file.StartTableCellMerge(2000, CRTFWriter::MergeAcrossFirst);
    w.file.EndTableCell();
    cell = RTF_TABLECELL_FORMAT{};
    cell.cellColourIndex = 3;
    cell.top.on = true;
    cell.cellFlag = 0;
    w.file.StartTableCellMerge(4000, CRTFWriter::MergeAcrossNext);
    w.file.EndTableCell();
    w.file.EndTableRow();
    const RtfReader rtf = w.closed();

    const std::vector<RtfReader::Paragraph> paragraphs = rtf.paragraphs();
    ASSERT_FALSE(paragraphs.empty());
    const RtfReader::Paragraph& ruled = paragraphs.front();
    EXPECT_EQ(ruled.text, QStringLiteral("ruled\nsecond line"));
    for (const QByteArray word : {"sb60", "sa120", "brdrb", "brdrs", "brdrw2", "cbpat1", "i", "ul", "tx4000"})
        EXPECT_TRUE(ruled.has(word)) << word.constData();

    const std::vector<RtfReader::Row> rows = rtf.rows();
    ASSERT_EQ(rows.size(), 1u);
    const RtfReader::Cell& first = rows[0].cells[0];
    for (const QByteArray word :
         {"clmgf", "clcbpat2", "clshdng2000", "clNoWrap", "brdrcf4", "clpadt70", "clpadl40", "clpadr30"})
        EXPECT_TRUE(first.has(word)) << word.constData();
    const RtfReader::Cell& bare = rows[0].cells[1];
    EXPECT_TRUE(bare.has("clmrg"));
    EXPECT_FALSE(bare.has("clbrdrt")) << "a cell without its flag has no borders";
    EXPECT_FALSE(bare.has("clcbpat3")) << "nor a background";
}

TEST(RTFWriter, TextTakesItsColourFromTheListAndColourZeroNeedsNoWord)
{
    OpenWriter w;
    RTF_PARAGRAPH_FORMAT& p = w.file.GetParagraphFormat();
    p.fontColour = 1;
    w.file.StartParagraph(QStringLiteral("failing"), true);
    p.fontColour = 0;
    w.file.StartParagraph(QStringLiteral("plain"), true);
    const std::vector<RtfReader::Paragraph> paragraphs = w.closed().paragraphs();
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0].text, QStringLiteral("failing"));
    EXPECT_TRUE(paragraphs[0].has("cf1"));
    EXPECT_EQ(paragraphs[1].text, QStringLiteral("plain"));
    for (const QByteArray& word : paragraphs[1].format)
        EXPECT_FALSE(word.startsWith("cf")) << word.constData();
}

TEST(RTFWriter, HeaderFooterAndListTablesGoWhereReadersLookForThem)
{
    OpenWriter w;
    w.file.CreateListTable("{\\*\\listtable{\\list\\listid7}}");
    w.file.ListOverrideTable("{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}");
    w.file.StartParagraph(QStringLiteral("body"), false);
    w.file.StartHeader();
    w.file.StartParagraph(QStringLiteral("head"), false);
    w.file.EndHeader();
    w.file.StartFooter();
    w.file.AddField("PAGE");
    w.file.EndFooter();
    const RtfReader rtf = w.closed();

    ASSERT_TRUE(rtf.isWellFormed());
    const QByteArray& source = rtf.source();
    EXPECT_LT(source.indexOf("{\\*\\listtable"), source.indexOf("\\sectd"));
    EXPECT_LT(source.indexOf("{\\*\\listtable"), source.indexOf("{\\*\\listoverridetable"));
    EXPECT_GT(source.indexOf("{\\header "), source.indexOf("\\sectd"));
    EXPECT_LT(source.indexOf("{\\header "), source.indexOf("body"));
    EXPECT_LT(source.indexOf("{\\footer "), source.indexOf("body"));
    EXPECT_TRUE(source.mid(source.indexOf("{\\header ")).startsWith("{\\header \\pard"));
    EXPECT_EQ(rtf.text(), QStringLiteral("body")) << "header and footer stay out of the body";
}

TEST(RTFWriter, PicturesComeAsJpegOrPngBytesOrDrawnMetafilesAtTheirBoxes)
{
    OpenWriter w;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "JPEG"));
    EXPECT_EQ(w.file.InsertImageForceSize(jpeg, 1200, 600, 40, 20), CRTFWriter::Success);
    EXPECT_EQ(w.file.InsertImageForceSize("GIF89a", 1200, 600, 40, 20), 0);
    EXPECT_EQ(w.file.InsertImageForceSize(jpeg, 0, 600, 40, 20), 0);
    EXPECT_EQ(w.file.InsertImageScaled(picture, 50, 100), CRTFWriter::Success);
    const QByteArray emf = redBrushEmf().add(EmfRectangle, {0, 0, 95, 47}).bytes();
    EXPECT_EQ(w.file.InsertEnhMetafileFixedSize(emf, 1440, 720), CRTFWriter::Success);
    EXPECT_EQ(w.file.InsertEnhMetafileFixedSize("not a metafile", 1440, 720), 0);
    EXPECT_EQ(w.file.InsertEnhMetafileFixedSize(emf, 0, 720), 0);
    const std::vector<RtfReader::Picture> pictures = w.closed().pictures();

    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].kind, "jpegblip");
    EXPECT_EQ(pictures[0].widthGoal, 1200);
    EXPECT_EQ(pictures[0].image.size(), QSize(40, 20));
    EXPECT_EQ(pictures[1].kind, "pngblip");
    EXPECT_EQ(pictures[1].widthGoal, 300) << "40 pixels at 96 dpi, half of it";
    EXPECT_EQ(pictures[1].heightGoal, 300);
    EXPECT_EQ(pictures[2].kind, "pngblip");
    EXPECT_EQ(pictures[2].widthGoal, 1440);
    EXPECT_EQ(pictures[2].heightGoal, 720);
    EXPECT_EQ(pictures[2].image.size(), QSize(200, 100)) << "drawn at 200 dpi of its box";
    EXPECT_EQ(pictures[2].image.pixelColor(100, 50), QColor(Qt::red));
}

TEST(RTFWriter, PicturesAreDrawnAtTwoHundredDpiOfTheirBoxAndAtMost4096PixelsASide)
{
    const struct
    {
        int width, height;
        QSize pixels;
    } cases[] = {
        {1440, 720, {200, 100}},   {2268, 567, {315, 79}}, {100000, 1440, {4096, 59}},
        {1440, 100000, {59, 4096}}, {0, 720, {}},          {720, -5, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRTFWriter::PixelSizeForBox(c.width, c.height), c.pixels) << c.width << " x " << c.height;
}
