#include "ReadOnlyScope.h"
#include "RtfReader.h"
#include "TestData.h"

#include "reports/CRTFWriter.h"

#include <QDir>
#include <QFile>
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
