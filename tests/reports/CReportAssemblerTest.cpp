#include "RtfReader.h"
#include "TestData.h"

#include "reports/CRTFWriter.h"
#include "reports/CReportAssembler.h"
#include "reports/CSelection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray AssemblerColours = "0;0;0;255;101;101;192;192;192;255;255;255";

struct PartSpec
{
    QString name;
    QString text;
    bool landscape = false;
    QString fonts = QStringLiteral("Times New Roman;Arial");
    QByteArray colours = AssemblerColours;
    int codePage = 1252;
    QByteArray lists{};
};

// A part as the part generators write it, in the folder.
QString writePart(const QTemporaryDir& folder, const PartSpec& spec)
{
    RTF_DOCUMENT_FORMAT format;
    format.paperWidth = spec.landscape ? 16839 : 11907;
    format.paperHeight = spec.landscape ? 11907 : 16839;
    format.marginLeft = format.marginRight = 850;
    format.marginTop = format.marginBottom = 567;
    format.codePage = spec.codePage;
    const QString path = folder.filePath(spec.name);
    CRTFWriter file;
    EXPECT_EQ(file.Open(path, spec.fonts, spec.colours, format), CRTFWriter::Success);
    if (!spec.lists.isEmpty())
        file.CreateListTable(spec.lists);
    file.StartParagraph(spec.text, false);
    file.StartTableRow();
    file.StartTableCell(3000);
    file.StartParagraph(spec.text + QStringLiteral(" cell"), false);
    file.EndTableCell();
    file.EndTableRow();
    EXPECT_EQ(file.Close(), CRTFWriter::Success);
    return path;
}

} // namespace

TEST(ReportAssembler, PartsJoinInOrderEachInItsOwnSectionWithItsPaper)
{
    QTemporaryDir folder;
    const QString first = writePart(folder, {QStringLiteral("a.rtf"), QStringLiteral("Caf\u00E9 first")});
    const QString second = writePart(folder, {.name = QStringLiteral("b.rtf"),
                                              .text = QStringLiteral("second"),
                                              .landscape = true,
                                              .fonts = QStringLiteral("Times New Roman;Arial;Symbol"),
                                              .lists = "{\\*\\listtable{\\list\\listid9}}"});
    const QString third = writePart(folder, {QStringLiteral("c.rtf"), QStringLiteral("third")});

    CReportAssembler report;
    WordAutomation::CSelection selection(report);
    EXPECT_TRUE(report.AddPart(first)) << report.ErrorString().toStdString();
    EXPECT_TRUE(selection.InsertFile(second)) << report.ErrorString().toStdString();
    EXPECT_TRUE(selection.InsertFile(third)) << report.ErrorString().toStdString();
    EXPECT_EQ(report.PartCount(), 3);
    const QString joined = folder.filePath(QStringLiteral("report.rtf"));
    ASSERT_TRUE(report.Save(joined)) << report.ErrorString().toStdString();

    const RtfReader rtf = RtfReader::fromFile(joined);
    ASSERT_TRUE(rtf.isWellFormed());
    EXPECT_EQ(rtf.text(), QStringLiteral("Caf\u00E9 first\nCaf\u00E9 first cell|second\nsecond cell|third\nthird cell|"));
    EXPECT_EQ(rtf.count("sect"), 2);
    EXPECT_EQ(rtf.count("sectd"), 3);
    EXPECT_EQ(rtf.count("lndscpsxn"), 1) << "the second part keeps its landscape paper";
    EXPECT_EQ(rtf.fonts(), QStringList({QStringLiteral("Times New Roman"), QStringLiteral("Arial"),
                                        QStringLiteral("Symbol")}));
    EXPECT_EQ(rtf.colours().size(), 4u);
    EXPECT_EQ(rtf.count("listid"), 1) << "the list of the part that has one";
    EXPECT_EQ(rtf.value("paperw"), 11907) << "the document format of the first part";
    EXPECT_EQ(rtf.rows().size(), 3u);
}

TEST(ReportAssembler, PartsThatDoNotAgreeAreRefusedAndNothingIsWritten)
{
    QTemporaryDir folder;
    const QString first = writePart(folder, {.name = QStringLiteral("a.rtf"),
                                             .text = QStringLiteral("first"),
                                             .lists = "{\\*\\listtable{\\list\\listid9}}"});
    const QString notRtf = writeFileBytes(folder.path(), QStringLiteral("x.rtf"), "plain text");
    const QString cut = writeFileBytes(folder.path(), QStringLiteral("cut.rtf"), "{\\rtf1\\ansi {\\fonttbl");
    const struct
    {
        const char* what;
        QString path;
    } cases[] = {
        {"other fonts", writePart(folder, {.name = QStringLiteral("f.rtf"), .text = QStringLiteral("x"),
                                           .fonts = QStringLiteral("Arial;Times New Roman")})},
        {"other colours", writePart(folder, {.name = QStringLiteral("c.rtf"), .text = QStringLiteral("x"),
                                             .colours = "0;0;0;255;0;0"})},
        {"another code page", writePart(folder, {.name = QStringLiteral("p.rtf"), .text = QStringLiteral("x"),
                                                 .codePage = 1250})},
        {"another list", writePart(folder, {.name = QStringLiteral("l.rtf"), .text = QStringLiteral("x"),
                                            .lists = "{\\*\\listtable{\\list\\listid8}}"})},
        {"no RTF", notRtf},
        {"a cut file", cut},
        {"a missing file", folder.filePath(QStringLiteral("none.rtf"))},
    };
    for (const auto& c : cases) {
        CReportAssembler report;
        ASSERT_TRUE(report.AddPart(first));
        EXPECT_FALSE(report.AddPart(c.path)) << c.what;
        EXPECT_TRUE(report.ErrorString().contains(c.path)) << c.what << ": " << report.ErrorString().toStdString();
        EXPECT_EQ(report.PartCount(), 1) << c.what;
        const QString joined = folder.filePath(QStringLiteral("report.rtf"));
        EXPECT_FALSE(report.Save(joined)) << c.what;
        EXPECT_FALSE(QFile::exists(joined)) << c.what;
    }

    CReportAssembler empty;
    EXPECT_FALSE(empty.Save(folder.filePath(QStringLiteral("empty.rtf"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("empty.rtf"))));
}
