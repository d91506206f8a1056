#include "PictureSamples.h"
#include "ScopedUserLocale.h"
#include "XlsxSheetReader.h"
#include "reports/spreadsheets/ExcelWorkbook.h"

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
    // Longer than a cell holds.
    ExcelGetRange(sheet->Cells(), 1, 1, 1, 1).SetValue2(QString(32768, 'x'));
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
        bool refusedCell;
        bool refusedPicture;
        bool unusableTemporaryFolder;
    };
    for (const Case& c : {Case{"cell longer than a cell holds", true, false, false},
                          Case{"picture that is no picture", false, true, false},
                          Case{"temporary folder that is a file", false, false, true}}) {
        ExcelWorkbook workbook;
        ExcelSheets& sheets = ExcelGetSheets(workbook);
        CExcelWs* first = ExcelAddSheet(sheets, 1, Excel::xlWorksheet);
        first->Cell(1, 1).text = "written first";
        CExcelWs* second = sheets.Add(first, 1, Excel::xlWorksheet);
        second->Cell(1, 1).text = c.refusedCell ? QString(32768, 'x') : QString("fine");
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
