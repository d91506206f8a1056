#include "PipeWithoutWriter.h"
#include "TestData.h"
#include "ZipPackage.h"

#include "platform/CXlsxReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace CXlsxReaderTest {

using Kind = CXlsxReader::Cell::Kind;

QString ioList()
{
    return testDataPath(QStringLiteral("eplan/io-list.xlsx"));
}

// The cell of the sheet at the reference ("B3"); null when the sheet has none there.
const CXlsxReader::Cell* cellAt(const std::vector<CXlsxReader::Row>& rows, const char* reference)
{
    quint32 row = 0, column = 0;
    if (!CXlsxReader::ParseCellReference(reference, std::strlen(reference), row, column))
        return nullptr;
    for (const CXlsxReader::Row& read : rows)
        if (read.index == row)
            return read.Find(column);
    return nullptr;
}

std::vector<CXlsxReader::Row> readSheet(const QString& path, const QString& sheet)
{
    CXlsxReader reader;
    std::vector<CXlsxReader::Row> rows;
    EXPECT_TRUE(reader.Open(path)) << reader.ErrorString().toStdString();
    EXPECT_TRUE(reader.ReadSheet(sheet, rows)) << reader.ErrorString().toStdString();
    return rows;
}

// A copy of the fixture with one member changed by the edit (or added when it is new).
QString variant(const QTemporaryDir& folder, const QString& name, const QByteArray& member,
                const std::function<QByteArray(const QByteArray&)>& edit)
{
    const QString path = folder.filePath(name);
    EXPECT_TRUE(writeZipVariant(ioList(), path, member, edit));
    return path;
}

TEST(CXlsxReader, ListsTheWorksheetsInTheWorkbooksOrder)
{
    CXlsxReader reader;
    ASSERT_TRUE(reader.Open(ioList())) << reader.ErrorString().toStdString();
    EXPECT_EQ(reader.SheetNames(), QStringList({QStringLiteral("IO list"), QStringLiteral("Notes")}));
}

TEST(CXlsxReader, ReadsNumbersTextsAndBooleansAndLeavesDatesAndErrorsEmpty)
{
    const std::vector<CXlsxReader::Row> rows = readSheet(ioList(), QStringLiteral("IO list"));
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.front().index, 0u);
    struct Case
    {
        const char* cell;
        Kind kind;
        double number;
        QString text;
    };
    const Case cases[] = {
        {"A1", Kind::Text, 0, QStringLiteral("ID")},
        {"N1", Kind::Text, 0, QStringLiteral("REMARK")},
        {"A2", Kind::Number, 12, {}},
        {"H2", Kind::Number, 3, {}},
        {"A3", Kind::Text, 0, QStringLiteral("12")},
        {"N2", Kind::Boolean, 1, {}},
        {"N3", Kind::Empty, 0, {}},  // a built-in date format
        {"N4", Kind::Empty, 0, {}},  // a date format of the workbook's own
        {"N5", Kind::Empty, 0, {}},  // an error
        {"N6", Kind::Text, 0, QStringLiteral("inline \u2713")},
        {"N7", Kind::Text, 0, QStringLiteral("bold and plain")},
        {"N8", Kind::Text, 0, QStringLiteral("=A8")},
        {"B10", Kind::Text, 0, QStringLiteral("Lichtgitter \u00d8 14 \u2013 \u5b89\u5168 \u2713")},
        {"I10", Kind::Text, 0, QStringLiteral("  +CELL  ")},
        {"H10", Kind::Empty, 0, {}},
        {"A14", Kind::Empty, 0, {}},
        {"A15", Kind::Text, 0, QStringLiteral("12abc")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const CXlsxReader::Cell* cell = cellAt(rows, c.cell);
        if (c.kind == Kind::Empty) {
            EXPECT_EQ(cell, nullptr);
            continue;
        }
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->kind, c.kind);
        EXPECT_EQ(cell->number, c.number);
        EXPECT_EQ(cell->text, c.text);
    }
}

TEST(CXlsxReader, ReadsEachSheetOfTheWorkbookOnItsOwn)
{
    const std::vector<CXlsxReader::Row> rows = readSheet(ioList(), QStringLiteral("Notes"));
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_NE(cellAt(rows, "B1"), nullptr);
    EXPECT_EQ(cellAt(rows, "B1")->text, QStringLiteral("E-Plan"));
    ASSERT_NE(cellAt(rows, "B2"), nullptr);
    EXPECT_EQ(cellAt(rows, "B2")->number, 14.0);

    CXlsxReader reader;
    ASSERT_TRUE(reader.Open(ioList()));
    std::vector<CXlsxReader::Row> none;
    EXPECT_FALSE(reader.ReadSheet(QStringLiteral("Sheet9"), none));
    EXPECT_TRUE(none.empty());
}

TEST(CXlsxReader, TakesPrefixedNamesAndCellsWithoutReferences)
{
    QTemporaryDir folder;
    const auto prefixed = [](const QByteArray&) {
        return QByteArray("<?xml version=\"1.0\"?><x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/"
                          "spreadsheetml/2006/main\"><x:sheetData><x:row><x:c t=\"inlineStr\"><x:is><x:t>a &amp; b"
                          "</x:t></x:is></x:c><x:c><x:v>2.5</x:v></x:c></x:row><x:row r=\"4\"><x:c><x:v>-1e3</x:v>"
                          "</x:c></x:row></x:sheetData></x:worksheet>");
    };
    const QString path = variant(folder, QStringLiteral("prefixed.xlsx"), "xl/worksheets/sheet1.xml", prefixed);
    const std::vector<CXlsxReader::Row> rows = readSheet(path, QStringLiteral("Notes"));
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_NE(cellAt(rows, "A1"), nullptr);
    EXPECT_EQ(cellAt(rows, "A1")->text, QStringLiteral("a & b"));
    ASSERT_NE(cellAt(rows, "B1"), nullptr);
    EXPECT_EQ(cellAt(rows, "B1")->number, 2.5);
    ASSERT_NE(cellAt(rows, "A4"), nullptr);
    EXPECT_EQ(cellAt(rows, "A4")->number, -1000.0);
}

TEST(CXlsxReader, NamesOnlyCellReferencesWithinTheSheetsBounds)
{
    struct Case
    {
        const char* reference;
        bool valid;
        quint32 row, column;
    };
    const Case cases[] = {{"A1", true, 0, 0},           {"B3", true, 2, 1},  {"AA10", true, 9, 26},
                          {"XFD1048576", true, 1048575, 16383}, {"XFE1", false, 0, 0}, {"A1048577", false, 0, 0},
                          {"A0", false, 0, 0},          {"a1", false, 0, 0}, {"A1x", false, 0, 0},
                          {"AAAA1", false, 0, 0},       {"12", false, 0, 0}, {"", false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        quint32 row = 99, column = 99;
        EXPECT_EQ(CXlsxReader::ParseCellReference(c.reference, std::strlen(c.reference), row, column), c.valid);
        if (c.valid) {
            EXPECT_EQ(row, c.row);
            EXPECT_EQ(column, c.column);
        }
    }
}

TEST(CXlsxReader, RefusesDamagedWorkbooksWithoutListingSheets)
{
    QTemporaryDir folder;
    const QByteArray whole = fileBytes(ioList());
    struct Case
    {
        const char* name;
        QString path;
    };
    const Case cases[] = {
        {"missing", folder.filePath(QStringLiteral("missing.xlsx"))},
        {"truncated zip",
         writeFileBytes(folder.path(), QStringLiteral("truncated.xlsx"), whole.left(whole.size() / 2))},
        {"no workbook", writeFileBytes(folder.path(), QStringLiteral("text.xlsx"), "ID;TEXT\n12;Contactor\n")},
        {"malformed workbook part", variant(folder, QStringLiteral("workbook.xlsx"), "xl/workbook.xml",
                                            [](const QByteArray& bytes) { return bytes.left(bytes.size() - 20); })},
        {"malformed shared strings", variant(folder, QStringLiteral("strings.xlsx"), "xl/sharedStrings.xml",
                                             [](const QByteArray& bytes) { return bytes + "<si>"; })},
        {"oversized part", variant(folder, QStringLiteral("oversized.xlsx"), "xl/media/padding.bin",
                                   [](const QByteArray&) { return QByteArray(CXlsxReader::MaxPartSize + 1, '\0'); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CXlsxReader reader;
        EXPECT_FALSE(reader.Open(c.path));
        EXPECT_TRUE(reader.SheetNames().isEmpty());
        EXPECT_FALSE(reader.ErrorString().isEmpty());
    }
}

// A pipe would block the reading until some writer came: it is refused as no workbook.
TEST(CXlsxReader, RefusesAPipeWithoutWaitingForAWriter)
{
    CXlsxReader reader;
    bool opened = true;
    QString path;
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("pipe.xlsx"), [&](const QString& pipe) {
        path = pipe;
        opened = reader.Open(pipe);
    }));
    EXPECT_FALSE(opened);
    EXPECT_EQ(reader.ErrorString(), QStringLiteral("%1 is no workbook.").arg(path));
}

TEST(CXlsxReader, RefusesADamagedSheetAndKeepsTheOthersReadable)
{
    QTemporaryDir folder;
    struct Case
    {
        const char* name;
        std::function<QByteArray(const QByteArray&)> edit;
    };
    const Case cases[] = {
        {"malformed XML", [](const QByteArray& bytes) { return bytes.left(bytes.size() / 2); }},
        {"shared string beyond the table",
         [](const QByteArray& bytes) { return QByteArray(bytes).replace("t=\"s\"><v>0</v>", "t=\"s\"><v>9999</v>"); }},
        {"text in a number cell",
         [](const QByteArray& bytes) {
             return QByteArray(bytes).replace("<c r=\"A2\"><v>12</v>", "<c r=\"A2\"><v>x</v>");
         }},
        {"row beyond the sheet",
         [](const QByteArray& bytes) { return QByteArray(bytes).replace("<row r=\"2\">", "<row r=\"2000000\">"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = variant(folder, QStringLiteral("sheet.xlsx"), "xl/worksheets/sheet2.xml", c.edit);
        CXlsxReader reader;
        ASSERT_TRUE(reader.Open(path)) << reader.ErrorString().toStdString();
        std::vector<CXlsxReader::Row> rows;
        EXPECT_FALSE(reader.ReadSheet(QStringLiteral("IO list"), rows));
        EXPECT_FALSE(reader.ErrorString().isEmpty());
        EXPECT_TRUE(reader.ReadSheet(QStringLiteral("Notes"), rows)) << reader.ErrorString().toStdString();
        QFile::remove(path);
    }
}

TEST(CXlsxReader, RefusesAnXlsWorkbookWhenNoOfficeProgramCanConvertIt)
{
    QTemporaryDir folder;
    // The compound file's signature, as an .xls workbook begins.
    const QString path = writeFileBytes(folder.path(), QStringLiteral("old.xls"),
                                        QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
    const QByteArray searchPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folder.path()));
    CXlsxReader reader;
    const bool opened = reader.Open(path);
    qputenv("PATH", searchPath);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(reader.SheetNames().isEmpty());
    EXPECT_TRUE(reader.ErrorString().contains(QStringLiteral("soffice"))) << reader.ErrorString().toStdString();
}

} // namespace CXlsxReaderTest
