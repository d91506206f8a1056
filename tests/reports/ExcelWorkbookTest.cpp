#include "FixedTextMeasurer.h"
#include "PictureSamples.h"
#include "ScopedUserLocale.h"
#include "XlsxSheetReader.h"
#include "reports/spreadsheets/ExcelSheetLink.h"
#include "reports/spreadsheets/ExcelWorkbook.h"
#include "serialization/ImageUtils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

std::vector<QString> sheetNames(const ExcelSheets& sheets)
{
    std::vector<QString> names;
    for (int i = 0; i < sheets.Count(); ++i)
        names.push_back(sheets.Item(i)->Name());
    return names;
}

std::vector<QRect> areas(std::initializer_list<QRect> list)
{
    return list;
}

TEST(ExcelSheets, AddsBeforeTheActiveSheetOrAfterTheOneGiven)
{
    ExcelWorkbook workbook;
    ExcelSheets& sheets = ExcelGetSheets(workbook);
    CExcelWs* first = ExcelAddSheet(sheets, 1, Excel::xlWorksheet);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(sheets.Active(), first);
    CExcelWs* before = ExcelAddSheet(sheets, 1, Excel::xlWorksheet);
    EXPECT_EQ(sheetNames(sheets), (std::vector<QString>{"Sheet2", "Sheet1"}));
    EXPECT_EQ(sheets.Active(), before);
    ASSERT_NE(sheets.Add(before, 2, Excel::xlWorksheet), nullptr);
    EXPECT_EQ(sheetNames(sheets), (std::vector<QString>{"Sheet2", "Sheet3", "Sheet4", "Sheet1"}));
    EXPECT_EQ(sheets.Active()->Name(), "Sheet4");
    EXPECT_EQ(&ExcelGetSheets(workbook), &sheets);
}

TEST(ExcelSheets, RefusesOtherTypesCountsAndForeignSheets)
{
    ExcelWorkbook workbook;
    ExcelWorkbook other;
    ExcelSheets& sheets = ExcelGetSheets(workbook);
    CExcelWs* foreign = ExcelAddSheet(ExcelGetSheets(other), 1, Excel::xlWorksheet);
    EXPECT_EQ(ExcelAddSheet(sheets, 1, -4109), nullptr);
    EXPECT_EQ(ExcelAddSheet(sheets, 0, Excel::xlWorksheet), nullptr);
    EXPECT_EQ(sheets.Add(foreign, 1, Excel::xlWorksheet), nullptr);
    EXPECT_EQ(sheets.Count(), 0);
}

TEST(ExcelSheets, NamesTheSpreadsheetProgramRefusesLeaveTheOldName)
{
    ExcelWorkbook workbook;
    ExcelSheets& sheets = ExcelGetSheets(workbook);
    CExcelWs* summary = ExcelAddSheet(sheets, 1, Excel::xlWorksheet);
    ASSERT_TRUE(summary->SetName("Summary"));
    CExcelWs* machine = sheets.Add(summary, 1, Excel::xlWorksheet);
    for (const QString& refused : {QString(), QString(32, 'x'), QString("a:b"), QString("a/b"), QString("a[1]"),
                                   QString("'quoted"), QString("quoted'"), QString("SUMMARY"), QString("summary")}) {
        EXPECT_FALSE(machine->SetName(refused)) << refused.toStdString();
        EXPECT_EQ(machine->Name(), "Sheet2");
    }
    EXPECT_TRUE(machine->SetName(QString(31, 'x')));
    EXPECT_TRUE(machine->SetName("Press's line"));
    EXPECT_TRUE(summary->SetName("SUMMARY")) << "a sheet may change the case of its own name";
}

// Which names are taken is answered from the collection's names, kept as its sheets take them:
// a name is taken exactly when QString::compare without regard to case finds a sheet's equal.
TEST(ExcelSheets, ANameIsTakenExactlyWhenComparedWithoutCaseItEqualsASheetsName)
{
    ExcelWorkbook workbook;
    ExcelSheets& sheets = ExcelGetSheets(workbook);
    CExcelWs* held = ExcelAddSheet(sheets, 1, Excel::xlWorksheet);
    ExcelAddSheet(sheets, 1, Excel::xlWorksheet);
    const auto agrees = [&](const QString& name, const QString& candidate) {
        if (!held->SetName(name))
            return true; // a name the program refuses cannot be held
        const bool taken = QString::compare(name, candidate, Qt::CaseInsensitive) == 0;
        if (sheets.IsNameFree(candidate, nullptr) == !taken && sheets.IsNameFree(candidate, held))
            return true;
        ADD_FAILURE() << "held " << name.toStdString() << ", asked " << candidate.toStdString();
        return false;
    };
    const QString lone(QChar(0xDC00));
    const std::pair<QString, QString> named[] = {
        {"Presse", "PRESSE"},        {"Straße", "STRASSE"}, {"Straße", "STRAẞE"},
        {"Kelvin K", "kelvin \u212A"}, {"ΣΟΦΊΑ", "σοφία"},    {"σοφίας", "ΣΟΦΊΑΣ"},
        {"İstanbul", "istanbul"},    {"\U00010400 cell", "\U00010428 CELL"},
        {lone + "lone", lone + "LONE"}, {"Sheet2", "sheet2"}, {"Risks", "Risk"},
    };
    for (const auto& [name, candidate] : named)
        agrees(name, candidate);
    // Every character with a case, of the basic plane and beyond, against its other cases.
    for (char32_t code = 0x20; code < 0x20000; ++code) {
        if (QChar::isSurrogate(code) || QChar::toUpper(code) == QChar::toLower(code))
            continue;
        const QString name = QStringLiteral("x") + QString::fromUcs4(&code, 1);
        for (const char32_t other : {QChar::toUpper(code), QChar::toLower(code), QChar::toCaseFolded(code),
                                     QChar::toTitleCase(code)})
            if (!agrees(name, QStringLiteral("X") + QString::fromUcs4(&other, 1)))
                return;
    }
}

TEST(ExcelSheets, ARenamedSheetFreesItsOldNameAndASheetOfNoCollectionTakesNone)
{
    ExcelWorkbook workbook;
    ExcelSheets& sheets = ExcelGetSheets(workbook);
    CExcelWs* summary = ExcelAddSheet(sheets, 1, Excel::xlWorksheet);
    EXPECT_FALSE(sheets.IsNameFree("SHEET1", nullptr));
    ASSERT_TRUE(summary->SetName("Summary"));
    EXPECT_TRUE(sheets.IsNameFree("Sheet1", nullptr));
    EXPECT_FALSE(sheets.IsNameFree("summary", nullptr));
    EXPECT_TRUE(sheets.IsNameFree("summary", summary));
    CExcelWs outside(sheets, QStringLiteral("Draft"));
    EXPECT_TRUE(sheets.IsNameFree("Draft", nullptr));
    EXPECT_FALSE(outside.SetName("SUMMARY"));
    ASSERT_TRUE(outside.SetName("Totals"));
    EXPECT_TRUE(sheets.IsNameFree("Totals", nullptr)) << "only the collection's own sheets take names";
    ASSERT_TRUE(sheets.Add(summary, 1, Excel::xlWorksheet)->SetName("Totals"));
    EXPECT_FALSE(sheets.IsNameFree("TOTALS", nullptr));
}

TEST(CExcelRange, ItemsCountFromTheRangeAndRangesSpanBothCells)
{
    ExcelWorkbook workbook;
    CExcelWs* sheet = ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
    const CExcelRange cells = sheet->Cells();
    EXPECT_EQ(ExcelGetRange(cells, 2, 3, 4, 5).Area(), QRect(QPoint(3, 2), QPoint(5, 4)));
    EXPECT_EQ(ExcelGetRange(cells, 4, 5, 2, 3).Area(), QRect(QPoint(3, 2), QPoint(5, 4)));
    const CExcelRange block = ExcelGetRange(cells, 2, 3, 4, 5);
    EXPECT_EQ(block.Item(1, 1).Area(), QRect(3, 2, 1, 1));
    EXPECT_EQ(block.Item(2, 3).Area(), QRect(5, 3, 1, 1));
    EXPECT_EQ(block.EntireColumn().Area(), QRect(3, 1, 3, CExcelWs::MaxRows));
}

TEST(CExcelWs, MergingATouchedAreaTakesItIn)
{
    ExcelWorkbook workbook;
    CExcelWs* sheet = ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
    const CExcelRange cells = sheet->Cells();
    ExcelGetRange(cells, 7, 1, 7, 1).SetValue2("Guards");
    ExcelGetRange(cells, 8, 1, 8, 1).SetValue2("hidden by the merge");
    ExcelGetRange(cells, 7, 1, 8, 1).Merge();
    ExcelGetRange(cells, 8, 1, 9, 1).Merge();
    ExcelGetRange(cells, 11, 1, 12, 1).Merge();
    ExcelGetRange(cells, 1, 7, 1, 9).Merge();
    ExcelGetRange(cells, 3, 3, 3, 3).Merge();
    EXPECT_EQ(sheet->MergedAreas(), areas({QRect(1, 7, 1, 3), QRect(1, 11, 1, 2), QRect(7, 1, 3, 1)}));
    EXPECT_EQ(sheet->Cell(7, 1).text, "Guards");
    EXPECT_EQ(sheet->Cell(8, 1).text, "");
    // A range over two areas makes one of the three.
    ExcelGetRange(cells, 9, 1, 11, 1).Merge();
    EXPECT_EQ(sheet->MergedAreas(), areas({QRect(7, 1, 3, 1), QRect(1, 7, 1, 6)}));
    // A text set on merged cells stays in the top left one.
    ExcelGetRange(cells, 1, 6, 2, 9).SetValue2("Zone");
    for (const auto& [row, column, text] : {std::tuple{1, 6, "Zone"}, {1, 7, "Zone"}, {1, 8, ""}, {1, 9, ""},
                                            {2, 7, "Zone"}, {7, 1, "Guards"}, {12, 1, ""}}) {
        EXPECT_EQ(sheet->Cell(row, column).text, text) << row << ", " << column;
        EXPECT_EQ(sheet->IsHiddenByMerge(row, column), QString(text).isEmpty()) << row << ", " << column;
    }
}

TEST(ExcelCellFormat, FlagsChooseFillAndBorders)
{
    struct Case
    {
        quint32 flags;
        std::optional<quint32> fill;
        std::array<int, 4> corner; // top, bottom, left, right of the top left cell
        std::array<int, 4> middle; // of the cell in the middle of the range
    };
    const int thin = Excel::xlThin;
    const Case cases[] = {
        {ExcelCellFormat::AllBorders, std::nullopt, {thin, thin, thin, thin}, {thin, thin, thin, thin}},
        {ExcelCellFormat::BorderAround, std::nullopt, {thin, 0, thin, 0}, {0, 0, 0, 0}},
        {ExcelCellFormat::Fill, 0x123456u, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {ExcelCellFormat::Fill | ExcelCellFormat::Bold, 0x123456u, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ExcelWorkbook workbook;
        CExcelWs* sheet = ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
        ExcelCellFormat format;
        format.flags = c.flags;
        format.fillColor = 0x123456;
        ExcelApplyCellFormat(ExcelGetRange(sheet->Cells(), 1, 1, 3, 3), format);
        const ExcelCellStyle& corner = sheet->Cell(1, 1).style;
        EXPECT_EQ(corner.fill, c.fill) << c.flags;
        EXPECT_EQ(corner.borders, c.corner) << c.flags;
        EXPECT_EQ(sheet->Cell(2, 2).style.borders, c.middle) << c.flags;
        EXPECT_EQ(corner.bold, (c.flags & ExcelCellFormat::Bold) != 0) << c.flags;
        EXPECT_EQ(corner.fontName, "Arial");
        EXPECT_EQ(corner.fontSize, 10.0);
    }
}

TEST(ExcelCellFormat, AlignmentTakesOnlyItsDirectionsConstants)
{
    ExcelWorkbook workbook;
    CExcelWs* sheet = ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
    const CExcelRange cell = ExcelGetRange(sheet->Cells(), 1, 1, 1, 1);
    ExcelSetRangeAlignment(cell, Excel::xlCenter, Excel::xlRight);
    EXPECT_EQ(sheet->Cell(1, 1).style.vertical, Excel::xlCenter);
    EXPECT_EQ(sheet->Cell(1, 1).style.horizontal, Excel::xlRight);
    ExcelSetRangeAlignment(cell, Excel::xlLeft, Excel::xlTop);
    EXPECT_EQ(sheet->Cell(1, 1).style.vertical, Excel::xlCenter);
    EXPECT_EQ(sheet->Cell(1, 1).style.horizontal, Excel::xlRight);
}

TEST(CExcelWs, AutoFitTakesTheWidestTextOutsideMergedCells)
{
    ExcelWorkbook workbook;
    CExcelWs* sheet = ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
    const CExcelRange cells = sheet->Cells();
    ExcelGetRange(cells, 1, 2, 1, 3).Merge();
    ExcelGetRange(cells, 1, 2, 1, 2).SetValue2(QString(60, 'm'));
    ExcelGetRange(cells, 2, 2, 2, 2).SetValue2("Question text\non two lines");
    ExcelGetRange(cells, 3, 2, 3, 2).SetValue2("Yes");
    ExcelGetRange(cells, 2, 4, 2, 4).SetValue2("A long question turned on its side");
    ExcelGetRange(cells, 2, 4, 2, 4).SetOrientation(90);
    ExcelGetRange(cells, 1, 2, 1, 5).EntireColumn().AutoFit();
    // 13 characters of the longest line at 11/10 of a character each (Calibri 11), one of margin.
    EXPECT_DOUBLE_EQ(*sheet->ColumnWidth(2), 15.3);
    EXPECT_DOUBLE_EQ(*sheet->ColumnWidth(4), 2.2);
    EXPECT_FALSE(sheet->ColumnWidth(3)) << "only merged text";
    EXPECT_FALSE(sheet->ColumnWidth(5)) << "no text";
}

TEST(CExcelWs, ColumnWidthsInPointsFollowTheSpreadsheetProgramsPixels)
{
    struct Case
    {
        double characters;
        int pixels;
    };
    // A 7-pixel digit and 5 pixels of padding; narrow columns give up the padding in part.
    for (const Case& c : {Case{8.43, 64}, Case{25.0, 180}, Case{1.0, 12}, Case{0.5, 6}, Case{0.0, 0}}) {
        EXPECT_EQ(ExcelColumnPixels(c.characters), c.pixels) << c.characters;
        EXPECT_DOUBLE_EQ(ExcelColumnPoints(c.characters), c.pixels * 0.75) << c.characters;
    }
    ExcelWorkbook workbook;
    CExcelWs* sheet = ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
    sheet->SetColumnWidth(2, 25.0);
    EXPECT_DOUBLE_EQ(sheet->ColumnWidthPoints(1), 48.0);
    EXPECT_DOUBLE_EQ(sheet->ColumnWidthPoints(2), 135.0);
    EXPECT_DOUBLE_EQ(sheet->RowHeight(1), 15.0);
    sheet->SetRowHeight(1, 133.0);
    EXPECT_DOUBLE_EQ(sheet->RowHeight(1), 133.0);
}

TEST(CExcelWs, AutoFitRowGivesTheTallestCellItsWrappedLines)
{
    // Lines of 15 pixels (11.25 points) and 7-pixel characters at 10 points.
    FixedTextMeasurer measurer;
    ExcelWorkbook workbook;
    CExcelWs* sheet = ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
    const CExcelRange cells = sheet->Cells();
    // Column B: 10 characters, 75 pixels.
    sheet->SetColumnWidth(2, 10.0);
    auto write = [&](int row, int column, const QString& text, bool wrap, double size = 10.0) {
        const CExcelRange cell = ExcelGetRange(cells, row, column, row, column);
        cell.SetValue2(text);
        cell.SetWrapText(wrap);
        cell.ForEachCell([size](ExcelCellStyle& style) { style.fontSize = size; });
    };
    // 30 characters are 210 pixels, three widths of B, and a short second line one more.
    write(1, 2, QString(30, 'x') + "\nab", true);
    write(1, 1, "short", false);
    write(2, 2, QString(30, 'x') + "\nab", false);
    write(3, 2, "ab\n\nab", true);
    write(4, 1, "Twice as tall", false, 20.0);
    // A line exactly as wide as the column takes no further line.
    measurer.SetSize("exact", QSize(75, 15));
    write(5, 2, "exact", true);
    // 20 characters on their side: 140 pixels.
    write(7, 3, QString(20, 'x'), false);
    ExcelGetRange(cells, 7, 3, 7, 3).SetOrientation(90);
    for (int row = 1; row <= 7; ++row)
        sheet->AutoFitRow(row);
    EXPECT_DOUBLE_EQ(sheet->RowHeight(7), 140 * 0.75 + 1.5);
    EXPECT_DOUBLE_EQ(sheet->RowHeight(1), 4 * 11.25 + 1.5);
    EXPECT_DOUBLE_EQ(sheet->RowHeight(2), 11.25 + 1.5) << "a cell that does not wrap keeps one line";
    EXPECT_DOUBLE_EQ(sheet->RowHeight(3), 3 * 11.25 + 1.5) << "an empty line still takes a line";
    EXPECT_DOUBLE_EQ(sheet->RowHeight(4), 22.5 + 1.5);
    EXPECT_DOUBLE_EQ(sheet->RowHeight(5), 11.25 + 1.5);
    EXPECT_EQ(sheet->RowHeights().count(6), 0u) << "a row without text keeps its height";
}

TEST(CExcelWs, AutoFitRowLeavesMergedCellsAndUnmeasurableRowsAlone)
{
    ExcelWorkbook workbook;
    CExcelWs* sheet = ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
    const CExcelRange cells = sheet->Cells();
    const CExcelRange merged = ExcelGetRange(cells, 1, 1, 1, 3);
    merged.Merge();
    merged.SetValue2(QString(200, 'x'));
    merged.SetWrapText(true);
    sheet->SetRowHeight(1, 20.0);
    ExcelGetRange(cells, 2, 1, 2, 1).SetValue2("text");
    sheet->SetRowHeight(2, 30.0);
    {
        const FixedTextMeasurer measurer;
        sheet->AutoFitRow(1);
        EXPECT_DOUBLE_EQ(sheet->RowHeight(1), 20.0);
    }
    const FixedTextMeasurer noFont(15, 7, false);
    sheet->AutoFitRow(2);
    EXPECT_DOUBLE_EQ(sheet->RowHeight(2), 30.0);
}

class ExcelWorkbookFile : public testing::Test
{
protected:
    QTemporaryDir folder;
    QString path() const { return folder.filePath("book.xlsx"); }
    // Every file of the folder, hidden ones included.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
};

// Points the temporary folder at the path for the object's life.
class ScopedTemporaryFolder
{
public:
    explicit ScopedTemporaryFolder(const QString& path)
        : m_previous(qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt)
    {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~ScopedTemporaryFolder()
    {
        if (m_previous)
            qputenv("TMPDIR", *m_previous);
        else
            qunsetenv("TMPDIR");
    }
    ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
    ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

private:
    std::optional<QByteArray> m_previous;
};

TEST_F(ExcelWorkbookFile, WritesSheetsCellsMergesAndFormats)
{
    ExcelWorkbook workbook;
    ExcelSheets& sheets = ExcelGetSheets(workbook);
    CExcelWs* summary = ExcelAddSheet(sheets, 1, Excel::xlWorksheet);
    ASSERT_TRUE(summary->SetName("Summary & totals"));
    CExcelWs* machine = sheets.Add(summary, 1, Excel::xlWorksheet);
    ASSERT_TRUE(machine->SetName("Presse 1"));
    const CExcelRange cells = summary->Cells();
    ExcelCellFormat format;
    format.flags = ExcelCellFormat::AllBorders | ExcelCellFormat::BorderAround | ExcelCellFormat::Fill;
    const CExcelRange title = ExcelGetRange(cells, 1, 2, 1, 3);
    title.Merge();
    ExcelApplyCellFormat(title, format);
    const CExcelRange header = ExcelGetRange(cells, 2, 2, 2, 2);
    header.SetValue2("Öffnung der Schutztür");
    header.SetWrapText(true);
    header.SetOrientation(90);
    ExcelSetRangeAlignment(header, Excel::xlCenter, Excel::xlCenter);
    ExcelApplyCellFormat(header, format);
    ExcelGetRange(cells, 1, 2, 1, 2).SetValue2("Guards");
    ExcelGetRange(machine->Cells(), 1, 1, 1, 1).SetValue2("12.50");

    ASSERT_TRUE(workbook.SaveAs(path()));
    EXPECT_EQ(readXlsxSheetNames(path()), (std::vector<QString>{"Summary & totals", "Presse 1"}));
    EXPECT_EQ(readXlsxMergedRanges(path()), (std::vector<QString>{"B1:C1"}));
    const XlsxCells written = readXlsxSheet(path());
    ASSERT_EQ(written.count({0, 1}), 1u);
    ASSERT_EQ(written.count({1, 1}), 1u);
    EXPECT_EQ(written.at({0, 1}).text, "Guards");
    EXPECT_EQ(written.at({1, 1}).text, "Öffnung der Schutztür");
    EXPECT_EQ(readXlsxSheet(path(), 2).at({0, 0}).text, "12.50");
    const std::vector<XlsxStyle> styles = readXlsxStyles(path());
    const size_t index = size_t(written.at({1, 1}).style);
    ASSERT_LT(index, styles.size());
    const XlsxStyle& style = styles[index];
    EXPECT_EQ(style.fill, "C8C8C8");
    EXPECT_EQ(style.rotation, 90);
    EXPECT_TRUE(style.wrap);
    EXPECT_EQ(style.horizontal, "center");
    EXPECT_EQ(style.vertical, "center");
    EXPECT_EQ(style.fontName, "Arial");
    EXPECT_EQ(style.fontSize, "10");
    EXPECT_EQ(style.top, "thin");
    EXPECT_EQ(style.left, "thin");
}

TEST_F(ExcelWorkbookFile, SizesAreWrittenInTheFileFormWhateverTheUsersLocale)
{
    const ScopedUserLocale german("de_DE.UTF-8");
    if (!german.IsActive())
        GTEST_SKIP() << "this machine has no de_DE.UTF-8 locale";
    ExcelWorkbook workbook;
    CExcelWs* sheet = ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
    ExcelGetRange(sheet->Cells(), 1, 2, 1, 2).SetValue2("Is the guard closed and locked");
    ExcelGetRange(sheet->Cells(), 1, 2, 1, 2).EntireColumn().AutoFit();
    ASSERT_TRUE(workbook.SaveAs(path()));
    EXPECT_EQ(readXlsxColumnWidths(path()), (std::map<quint32, double>{{1, 34.7109375}}));
}

TEST_F(ExcelWorkbookFile, AFileThatCannotBeWrittenWhollyIsNotLeft)
{
    ExcelWorkbook workbook;
    CExcelWs* sheet = ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
    const QString missingFolder = folder.filePath("missing/book.xlsx");
    EXPECT_FALSE(workbook.SaveAs(missingFolder));
    EXPECT_FALSE(QFile::exists(missingFolder));
    // Content the writer refuses once it has begun the file.
    sheet->InsertPicture(1, 1, QByteArray("not a picture"));
    EXPECT_FALSE(workbook.SaveAs(path()));
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(files(), QStringList());
}

TEST_F(ExcelWorkbookFile, HeightsNumberFormatsDashedEdgesAndPicturesAreWritten)
{
    ExcelWorkbook workbook;
    CExcelWs* sheet = ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
    sheet->SetRowHeight(2, 37.5);
    sheet->SetRowHeight(5, 8.2);
    ExcelCell& code = sheet->Cell(2, 1);
    code.text = "0012";
    code.style.numberFormat = "@";
    code.style.borders = {Excel::xlThin, Excel::xlMedium, Excel::xlThin, Excel::xlThin};
    code.style.dashed = {true, true, false, false};
    sheet->InsertPicture(4, 2, testPng());

    ASSERT_TRUE(workbook.SaveAs(path()));
    EXPECT_EQ(readXlsxRowHeights(path()), (std::map<quint32, double>{{1, 37.5}, {4, 8.2}}));
    const XlsxCells cells = readXlsxSheet(path());
    ASSERT_EQ(cells.count({1, 0}), 1u);
    EXPECT_EQ(cells.at({1, 0}).text, "0012");
    const std::vector<XlsxStyle> styles = readXlsxStyles(path());
    ASSERT_LT(size_t(cells.at({1, 0}).style), styles.size());
    const XlsxStyle& style = styles[size_t(cells.at({1, 0}).style)];
    EXPECT_EQ(style.numberFormat, "@");
    EXPECT_EQ(style.top, "dashed");
    EXPECT_EQ(style.bottom, "mediumDashed");
    EXPECT_EQ(style.left, "thin");
    EXPECT_EQ(styles.front().numberFormat, "General");
    EXPECT_EQ(readXlsxMember(path(), "xl/media/image1.png"), testPng());
    EXPECT_EQ(files(), QStringList{"book.xlsx"});
}

TEST_F(ExcelWorkbookFile, LinksKeepTheirCellsTextAndLook)
{
    ExcelWorkbook workbook;
    ExcelSheets& sheets = ExcelGetSheets(workbook);
    CExcelWs* functions = ExcelAddSheet(sheets, 1, Excel::xlWorksheet);
    ASSERT_TRUE(functions->SetName("Operator's functions"));
    CExcelWs* risks = ExcelAddSheet(sheets, 1, Excel::xlWorksheet);
    ASSERT_TRUE(risks->SetName("Risks"));
    ExcelCell& code = risks->Cell(3, 2);
    code.text = "Z01.1";
    code.style.fontName = "Arial";
    code.style.bold = true;
    risks->AddHyperlink(3, 2, ExcelSheetLink(functions->Name(), 7));
    risks->Cell(4, 2).text = "MC01.Z01.H01";
    risks->AddHyperlink(4, 2, ExcelSheetLink("Risks", 1));
    ExcelCell& struck = risks->Cell(5, 1);
    struck.text = "struck";
    struck.style.underline = true;
    struck.style.strikethrough = true;

    ASSERT_TRUE(workbook.SaveAs(path()));
    EXPECT_EQ(readXlsxSheetNames(path()), (std::vector<QString>{"Risks", "Operator's functions"}));
    EXPECT_EQ(readXlsxHyperlinks(path(), 1),
              (std::map<std::pair<quint32, quint32>, QString>{{{2, 1}, "'Operator''s functions'!A7"},
                                                              {{3, 1}, "'Risks'!A1"}}));
    EXPECT_TRUE(readXlsxHyperlinks(path(), 2).empty());
    const XlsxCells cells = readXlsxSheet(path(), 1);
    const std::vector<XlsxStyle> styles = readXlsxStyles(path());
    auto styleOf = [&](quint32 row, quint32 column) {
        const size_t index = size_t(cells.at({row, column}).style);
        EXPECT_LT(index, styles.size());
        return index < styles.size() ? styles[index] : XlsxStyle();
    };
    ASSERT_EQ(cells.count({2, 1}), 1u);
    ASSERT_EQ(cells.count({3, 1}), 1u);
    EXPECT_EQ(cells.at({2, 1}).text, "Z01.1");
    EXPECT_EQ(cells.at({3, 1}).text, "MC01.Z01.H01");
    // Not the link style of the writer: neither blue nor underlined.
    for (const XlsxStyle& linked : {styleOf(2, 1), styleOf(3, 1)}) {
        EXPECT_FALSE(linked.underline);
        EXPECT_TRUE(linked.fontColor.isEmpty() || linked.fontColor == "000000") << linked.fontColor.toStdString();
    }
    EXPECT_TRUE(styleOf(2, 1).bold);
    EXPECT_EQ(styleOf(2, 1).fontName, "Arial");
    EXPECT_EQ(styleOf(3, 1).fontName, "Calibri");
    EXPECT_TRUE(styleOf(4, 0).underline);
    EXPECT_TRUE(styleOf(4, 0).strikethrough);
    // The sheet made last is the one the workbook opens on.
    EXPECT_EQ(readXlsxActiveSheet(path()), 0);
}

TEST_F(ExcelWorkbookFile, ALinkTheFileFormatCannotHoldLeavesItsCellWithoutIt)
{
    ExcelWorkbook workbook;
    CExcelWs* sheet = ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
    sheet->Cell(1, 1).text = "too far";
    sheet->AddHyperlink(1, 1, "'Sheet1'!A" + QString(2100, '1'));
    sheet->Cell(2, 1).text = "near";
    sheet->AddHyperlink(2, 1, ExcelSheetLink("Sheet1", 1));
    ASSERT_TRUE(workbook.SaveAs(path()));
    EXPECT_EQ(readXlsxSheet(path()).at({0, 0}).text, "too far");
    EXPECT_EQ(readXlsxHyperlinks(path()), (std::map<std::pair<quint32, quint32>, QString>{{{1, 0}, "'Sheet1'!A1"}}));
}

TEST_F(ExcelWorkbookFile, TheActiveSheetIsTheOneTheWorkbookOpensOn)
{
    ExcelWorkbook workbook;
    ExcelSheets& sheets = ExcelGetSheets(workbook);
    CExcelWs* first = ExcelAddSheet(sheets, 1, Excel::xlWorksheet);
    sheets.Add(first, 2, Excel::xlWorksheet);
    ASSERT_EQ(sheets.Active(), sheets.Item(2));
    ASSERT_TRUE(workbook.SaveAs(path()));
    EXPECT_EQ(readXlsxActiveSheet(path()), 2);
}

TEST_F(ExcelWorkbookFile, PlacedPicturesKeepTheirCellOffsetsAndSizeAndFollowTheirCells)
{
    ExcelWorkbook workbook;
    CExcelWs* sheet = ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
    // A picture that says it has 300 dots per inch is no smaller for it.
    QImage dense = testBitmap(8, 6);
    dense.setDotsPerMeterX(11811);
    dense.setDotsPerMeterY(11811);
    QByteArray densePng;
    ASSERT_TRUE(SaveImageToBytes(dense, densePng, "PNG"));
    sheet->SetColumnWidth(2, 25.0);
    sheet->SetRowHeight(3, 133.0);
    sheet->PlacePicture({3, 2, testPng(), 1.0, 3.0, QSizeF(130.0, 130.0)});
    sheet->PlacePicture({5, 4, densePng, 1.5, 1.5, QSizeF(96.0, 43.8)});
    sheet->InsertPicture(8, 1, testPng());

    ASSERT_TRUE(workbook.SaveAs(path()));
    const std::vector<XlsxPicture> pictures = readXlsxPictures(path());
    ASSERT_EQ(pictures.size(), 3u);
    struct Expected
    {
        quint32 row, column;
        double top, left, width, height;
        QString editAs;
    };
    const Expected expected[] = {{2, 1, 3.0, 0.75, 130.0, 130.0, ""},
                                 {4, 3, 1.5, 1.5, 96.0, 43.8, ""},
                                 {7, 0, 0.0, 0.0, 3.0, 2.25, "oneCell"}};
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "picture " << i);
        EXPECT_EQ(pictures[i].row, expected[i].row);
        EXPECT_EQ(pictures[i].column, expected[i].column);
        // Offsets go in whole pixels (1 point is 1 pixel, 0.75 points).
        EXPECT_NEAR(pictures[i].top, expected[i].top, 0.375);
        EXPECT_NEAR(pictures[i].left, expected[i].left, 0.375);
        EXPECT_NEAR(pictures[i].width, expected[i].width, 0.01);
        EXPECT_NEAR(pictures[i].height, expected[i].height, 0.01);
        EXPECT_EQ(pictures[i].editAs, expected[i].editAs);
    }
    EXPECT_EQ(readXlsxMember(path(), "xl/media/image2.png"), densePng);
}

TEST_F(ExcelWorkbookFile, AFailedWriteLeavesTheWorkbookThereAsItWas)
{
    QFile existing(path());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    const QByteArray before("the user's previous workbook");
    existing.write(before);
    existing.close();
    // A plain file where the temporary folder should be.
    const QString notAFolder = folder.filePath("not-a-folder");
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    struct Case
    {
        const char* name;
        bool refusedPicture;
        bool unusableTemporaryFolder;
    };
    for (const Case& c : {Case{"picture that is no picture", true, false},
                          Case{"temporary folder that is a file", false, true}}) {
        ExcelWorkbook workbook;
        ExcelSheets& sheets = ExcelGetSheets(workbook);
        CExcelWs* first = ExcelAddSheet(sheets, 1, Excel::xlWorksheet);
        first->Cell(1, 1).text = "written first";
        CExcelWs* second = sheets.Add(first, 1, Excel::xlWorksheet);
        second->Cell(1, 1).text = "fine";
        if (c.refusedPicture)
            second->InsertPicture(1, 1, QByteArray("not a picture"));
        std::optional<ScopedTemporaryFolder> temporary;
        if (c.unusableTemporaryFolder)
            temporary.emplace(notAFolder);

        EXPECT_FALSE(workbook.SaveAs(path())) << c.name;
        ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
        EXPECT_EQ(existing.readAll(), before) << c.name;
        existing.close();
        EXPECT_EQ(files(), (QStringList{"book.xlsx", "not-a-folder"})) << c.name;
    }
}

} // namespace

TEST_F(ExcelWorkbookFile, ATextLongerThanACellHoldsIsCutAndMarkedAndTheWorkbookWritten)
{
    const QString mark = QStringLiteral(" [\u2026]");
    const QString clef = QStringLiteral("\U0001D11E");
    // A text that fills the cell exactly stays whole; a longer one keeps what fits before the
    // mark, without splitting a character of two code units.
    const struct
    {
        QString text;
        QString expected;
    } cases[] = {
        {QString(32767, 'a'), QString(32767, 'a')},
        {QString(32768, 'b'), QString(32767 - mark.size(), 'b') + mark},
        {QString(32767 - mark.size() - 1, 'c') + clef + QString(10, 'c'), QString(32767 - mark.size() - 1, 'c') + mark},
    };
    ExcelWorkbook workbook;
    CExcelWs* sheet = ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
    int row = 1;
    for (const auto& each : cases)
        sheet->Cell(row++, 1).text = each.text;
    // A linked cell is written through the link, with the same limit.
    sheet->Cell(row, 1).text = cases[1].text;
    sheet->AddHyperlink(row, 1, ExcelSheetLink("Sheet1", 1));

    ASSERT_TRUE(workbook.SaveAs(path()));
    const XlsxCells written = readXlsxSheet(path());
    for (row = 0; row < int(std::size(cases)); ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(written.count({quint32(row), 0}), 1u);
        EXPECT_EQ(written.at({quint32(row), 0}).text, cases[row].expected);
    }
    ASSERT_EQ(written.count({quint32(row), 0}), 1u);
    EXPECT_EQ(written.at({quint32(row), 0}).text, cases[1].expected);
}
