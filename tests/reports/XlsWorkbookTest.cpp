#include "PictureSamples.h"
#include "XlsxSheetReader.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/XlsWorkbook.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using namespace Xls;

struct Book
{
    XlsWorkbook book;
    XlsWorksheet* sheet = book.AddSheet(QStringLiteral("Matrix"));

    const ExcelCellStyle& style(int row, int column) const
    {
        return sheet->Model().CellsByPosition().at({row + 1, column + 1}).style;
    }
    std::optional<quint32> fill(int row, int column) const { return style(row, column).fill; }
    quint32 colorRef(int index) const { return book.ColorRef(index); }
};

XlsFormat* boldRedFormat(XlsWorkbook& book)
{
    XlsFont* font = book.AddFont(QStringLiteral("Calibri"));
    font->weight = BoldWeight;
    font->colorIndex = ColorRed;
    XlsFormat* format = book.AddFormat(font);
    format->horizontal = HAlignCenter;
    format->fillPattern = FillSolid;
    format->fillColorIndex = ColorLightYellow;
    format->borders.fill(BorderThin);
    return format;
}

TEST(XlsWorksheet, WritingACellReplacesItsTextAndWholeLook)
{
    Book b;
    const XlsFormat* red = boldRedFormat(b.book);
    b.sheet->Label(1, 2, QStringLiteral("first"), red);
    b.sheet->Cell(1, 2).SetBorder(BorderTop, BorderMedium);
    EXPECT_TRUE(b.style(1, 2).bold);
    EXPECT_EQ(b.style(1, 2).borders[ExcelCellStyle::Top], Excel::xlMedium);

    b.sheet->Label(1, 2, QStringLiteral("second"), nullptr);
    EXPECT_EQ(b.sheet->Text(1, 2), "second");
    EXPECT_EQ(b.style(1, 2), ExcelCellStyle()) << "no trace of the earlier format or border";

    b.sheet->Label(1, 2, QStringLiteral("third"), red);
    b.sheet->Blank(1, 2, nullptr);
    EXPECT_EQ(b.sheet->Text(1, 2), "");
    EXPECT_FALSE(b.fill(1, 2));
}

TEST(XlsWorksheet, ARangeFormatsEveryCellCreatingBlanks)
{
    Book b;
    const XlsFormat* red = boldRedFormat(b.book);
    b.sheet->Label(2, 2, QStringLiteral("kept"), red);
    const XlsRange range = b.sheet->RangeGroup(3, 3, 1, 1);
    range.SetBorder(BorderLeft, BorderMedium);
    range.SetFillStyle(FillSolid);
    range.SetFillColor(ColorGrey25);

    EXPECT_EQ(b.sheet->Model().CellsByPosition().size(), 9u);
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 3; ++column) {
            EXPECT_EQ(b.style(row, column).borders[ExcelCellStyle::Left], Excel::xlMedium) << row << column;
            EXPECT_EQ(b.fill(row, column), b.colorRef(ColorGrey25)) << row << column;
        }
    }
    EXPECT_EQ(b.sheet->Text(2, 2), "kept");
    EXPECT_TRUE(b.style(2, 2).bold) << "the range changes only what it sets";
    EXPECT_EQ(b.style(2, 2).borders[ExcelCellStyle::Right], Excel::xlThin);
    EXPECT_EQ(b.sheet->Text(1, 1), "");
}

TEST(XlsWorksheet, ALaterBorderStyleReplacesTheEarlierOneSideBySide)
{
    Book b;
    const XlsRange wide = b.sheet->RangeGroup(0, 0, 1, 1);
    for (BorderSide side : {BorderTop, BorderBottom, BorderLeft, BorderRight})
        wide.SetBorder(side, BorderMedium);
    b.sheet->RangeGroup(1, 1, 1, 1).SetBorder(BorderBottom, BorderDashed);
    b.sheet->Cell(0, 0).SetBorder(BorderRight, BorderThin);
    b.sheet->Cell(0, 1).SetBorder(BorderTop, BorderNone);

    const int medium = Excel::xlMedium, thin = Excel::xlThin;
    EXPECT_EQ(b.style(0, 0).borders, (std::array<int, 4>{medium, medium, medium, thin}));
    EXPECT_EQ(b.style(0, 1).borders, (std::array<int, 4>{0, medium, medium, medium}));
    EXPECT_EQ(b.style(1, 1).borders, (std::array<int, 4>{medium, thin, medium, medium}));
    EXPECT_EQ(b.style(1, 1).dashed, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(b.style(1, 0).dashed, (std::array<bool, 4>{}));
    b.sheet->Cell(1, 1).SetBorder(BorderBottom, BorderMedium);
    EXPECT_EQ(b.style(1, 1).dashed, (std::array<bool, 4>{})) << "a continuous line after a dashed one";
}

TEST(XlsWorksheet, AFillShowsOnlyWithTheSolidPattern)
{
    Book b;
    const XlsCell cell = b.sheet->Cell(0, 0);
    cell.SetFillColor(ColorRed);
    EXPECT_FALSE(b.fill(0, 0)) << "a colour without a pattern";
    cell.SetFillStyle(FillSolid);
    EXPECT_EQ(b.fill(0, 0), b.colorRef(ColorRed));
    cell.SetFillColor(ColorLightYellow);
    EXPECT_EQ(b.fill(0, 0), b.colorRef(ColorLightYellow));
    cell.SetFillStyle(FillNone);
    EXPECT_FALSE(b.fill(0, 0));

    // The format's pattern comes with it, and a range's colour then shows at once.
    XlsFormat* patterned = b.book.AddFormat(nullptr);
    patterned->fillPattern = FillSolid;
    b.sheet->Label(2, 0, QStringLiteral("x"), patterned);
    EXPECT_EQ(b.fill(2, 0), 0u) << "without a colour the pattern shows the system text colour, black";
    b.sheet->RangeGroup(2, 0, 2, 0).SetFillColor(ColorGrey25);
    EXPECT_EQ(b.fill(2, 0), b.colorRef(ColorGrey25));
}

TEST(XlsWorkbook, FontsFormatsAndSheetsKeepTheirCreationOrder)
{
    XlsWorkbook book;
    const XlsFont* first = book.AddFont(QStringLiteral("Calibri"));
    const XlsFont* second = book.AddFont(QStringLiteral("Arial"));
    const XlsFormat* a = book.AddFormat(second);
    const XlsFormat* b = book.AddFormat(first);
    const XlsFormat* c = book.AddFormat(nullptr);
    ASSERT_EQ(book.Fonts().size(), 2u);
    EXPECT_EQ(book.Fonts()[0].get(), first);
    EXPECT_EQ(book.Fonts()[1].get(), second);
    EXPECT_EQ(first->height, 200);
    EXPECT_EQ(first->weight, RegularWeight);
    EXPECT_EQ(first->colorIndex, ColorBlack);
    ASSERT_EQ(book.Formats().size(), 3u);
    EXPECT_EQ(book.Formats()[0].get(), a);
    EXPECT_EQ(book.Formats()[1].get(), b);
    EXPECT_EQ(book.Formats()[2].get(), c);

    ASSERT_NE(book.AddSheet(QStringLiteral("B")), nullptr);
    ASSERT_NE(book.AddSheet(QStringLiteral("A")), nullptr);
    EXPECT_EQ(book.AddSheet(QStringLiteral("a")), nullptr) << "names are compared without case";
    EXPECT_EQ(book.AddSheet(QString(32, 'x')), nullptr);
    EXPECT_EQ(book.AddSheet(QStringLiteral("a/b")), nullptr);
    ASSERT_EQ(book.Sheets().size(), 2u);
    EXPECT_EQ(book.Sheets()[0]->Name(), "B");
    EXPECT_EQ(book.Sheets()[1]->Name(), "A");
}

TEST(XlsWorkbook, PaletteIndexesGiveTheDefaultColoursOrTheWorkbooksOwn)
{
    XlsWorkbook book;
    const struct
    {
        int index;
        quint32 rgb;
    } defaults[] = {{ColorBlack, 0x000000}, {ColorWhite, 0xFFFFFF}, {ColorRed, 0xFF0000},
                    {ColorGrey25, 0xC0C0C0}, {ColorLightYellow, 0xFFFF99}, {63, 0x333333}};
    for (const auto& d : defaults) {
        EXPECT_EQ(book.Palette().Rgb(d.index), d.rgb) << d.index;
        EXPECT_EQ(book.ColorRef(d.index), Biff8Palette::ToColorRef(d.rgb)) << d.index;
    }
    EXPECT_EQ(book.ColorRef(ColorRed), 0x0000FFu) << "red in the low byte";
    EXPECT_FALSE(book.Palette().Rgb(7));
    EXPECT_FALSE(book.Palette().Rgb(64));
    EXPECT_EQ(book.ColorRef(200), 0u) << "an index outside the palette is black";

    EXPECT_TRUE(book.Palette().SetColor(33, 0x12, 0x34, 0x56));
    EXPECT_FALSE(book.Palette().SetColor(64, 1, 2, 3));
    EXPECT_EQ(book.Palette().Rgb(33), 0x123456u);
    XlsWorksheet* sheet = book.AddSheet(QStringLiteral("S"));
    sheet->Cell(0, 0).SetFillStyle(FillSolid);
    sheet->Cell(0, 0).SetFillColor(33);
    sheet->Cell(0, 0).SetFontColor(33);
    const ExcelCellStyle& style = sheet->Model().Cell(1, 1).style;
    EXPECT_EQ(style.fill, 0x563412u);
    EXPECT_EQ(style.fontColor, 0x563412u);
}

TEST(XlsWorkbook, TheWrittenFileHoldsTheLooksSizesAndPictures)
{
    XlsWorkbook book;
    XlsWorksheet* sheet = book.AddSheet(QStringLiteral("Matrix"));
    XlsFont* small = book.AddFont(QStringLiteral("Calibri"));
    small->height = 164;
    small->colorIndex = ColorRed;
    small->weight = BoldWeight;
    XlsFormat* format = book.AddFormat(small);
    format->horizontal = HAlignLeft;
    format->vertical = VAlignCenter;
    format->wrap = true;
    format->fillPattern = FillSolid;
    format->fillColorIndex = ColorLightYellow;
    format->borders = {BorderThin, BorderMedium, BorderDashed, BorderNone};
    format->numberFormat = FormatText;
    format->rotation = 90;
    sheet->Label(1, 1, QStringLiteral("0012"), format);
    sheet->Merge(1, 1, 1, 3);
    sheet->SetColumnWidth(1, 1024);
    sheet->SetRowHeight(1, 330);
    sheet->InsertPicture(4, 0, testPng());
    ASSERT_NE(book.AddSheet(QStringLiteral("Other")), nullptr);

    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("matrix.xlsx"));
    ASSERT_TRUE(book.SaveAs(path));
    EXPECT_EQ(readXlsxSheetNames(path), (std::vector<QString>{"Matrix", "Other"}));
    EXPECT_EQ(readXlsxMergedRanges(path), std::vector<QString>{"B2:D2"});
    EXPECT_EQ(readXlsxColumnWidths(path).at(1), 4.7109375) << "4 characters and the cell's margin";
    EXPECT_EQ(readXlsxRowHeights(path), (std::map<quint32, double>{{1, 16.5}}));
    EXPECT_TRUE(xlsxHasMember(path, "xl/media/image1.png"));
    const XlsxCells cells = readXlsxSheet(path);
    ASSERT_EQ(cells.count({1, 1}), 1u);
    EXPECT_EQ(cells.at({1, 1}).text, "0012");
    const XlsxStyle style = readXlsxStyles(path).at(size_t(cells.at({1, 1}).style));
    EXPECT_EQ(style.fontName, "Calibri");
    EXPECT_DOUBLE_EQ(style.fontSize.toDouble(), 8.2);
    EXPECT_TRUE(style.bold);
    EXPECT_EQ(style.fontColor, "FF0000");
    EXPECT_EQ(style.fill, "FFFF99");
    EXPECT_EQ(style.top, "thin");
    EXPECT_EQ(style.bottom, "medium");
    EXPECT_EQ(style.left, "dashed");
    EXPECT_EQ(style.right, "");
    EXPECT_EQ(style.horizontal, "left");
    EXPECT_EQ(style.vertical, "center");
    EXPECT_TRUE(style.wrap);
    EXPECT_EQ(style.rotation, 90);
    EXPECT_EQ(style.numberFormat, "@");
    EXPECT_FALSE(xlsxHasMember(path, "xl/media/image2.png"));
}

} // namespace
