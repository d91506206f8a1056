#include "FixedTextMeasurer.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/ReqMatrix.h"

#include <gtest/gtest.h>

#include <vector>

using namespace LayoutMatrixSpace;

namespace {

struct WriterMatrix : ReqMatrix
{
    using ReqMatrix::AddCellBorders;
    using ReqMatrix::AddRangeBorders;
    using ReqMatrix::GetHeightFromLimitedWidthCell;
    using ReqMatrix::GetLastValueOnCell;
    using ReqMatrix::PrepareFonts;

    // The formats in the order the writer creates them.
    std::vector<const XlsFormat*> creationOrder() const
    {
        return {m_xfHeaderCenter, m_xfHeaderLeft,       m_xfRedBoldCenter, m_xfSmallCenter,
                m_xfCenter,       m_xfBoldCenter,       m_xfRedCenter,     m_xfLeftNoBorder,
                m_xfBoldLeftNoBorder, m_xfLeft,        m_xfRedLeft,       m_xfBoldLeft};
    }
};

TEST(ReqMatrixFonts, SixCalibriFontsInTheirTableOrder)
{
    XlsWorkbook book;
    WriterMatrix writer;
    writer.PrepareFonts(book);
    struct Expected
    {
        int height, weight, color;
    };
    const std::vector<Expected> expected{{200, 700, Xls::ColorBlack}, {200, 400, Xls::ColorBlack},
                                         {200, 400, Xls::ColorBlack}, {164, 400, Xls::ColorBlack},
                                         {200, 700, Xls::ColorRed},   {200, 400, Xls::ColorRed}};
    ASSERT_EQ(book.Fonts().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const XlsFont& font = *book.Fonts()[i];
        EXPECT_EQ(font.name, "Calibri") << "font " << i + 1;
        EXPECT_EQ(font.height, expected[i].height) << "font " << i + 1;
        EXPECT_EQ(font.weight, expected[i].weight) << "font " << i + 1;
        EXPECT_EQ(font.colorIndex, expected[i].color) << "font " << i + 1;
    }
}

TEST(ReqMatrixFonts, TwelveFormatsInCreationOrderWithTheirLooks)
{
    XlsWorkbook book;
    WriterMatrix writer;
    writer.PrepareFonts(book);
    const auto order = writer.creationOrder();
    ASSERT_EQ(book.Formats().size(), order.size());
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(book.Formats()[i].get(), order[i]) << "format " << i;

    const auto font = [&book](int number) { return book.Fonts()[size_t(number - 1)].get(); };
    struct Expected
    {
        const char* name;
        const XlsFont* font;
        Xls::HAlign horizontal;
        int fill; // -1: none
        Xls::BorderStyle border;
    };
    using namespace Xls;
    const std::vector<Expected> expected{
        {"HeaderCenter", font(1), HAlignCenter, ColorGrey25, BorderThin},
        {"HeaderLeft", font(1), HAlignLeft, ColorGrey25, BorderThin},
        {"RedBoldCenter", font(5), HAlignCenter, ColorWhite, BorderThin},
        {"SmallCenter", font(4), HAlignCenter, -1, BorderThin},
        {"Center", font(2), HAlignCenter, -1, BorderThin},
        {"BoldCenter", font(1), HAlignCenter, -1, BorderThin},
        {"RedCenter", font(6), HAlignCenter, -1, BorderThin},
        {"LeftNoBorder", font(3), HAlignLeft, -1, BorderNone},
        {"BoldLeftNoBorder", font(1), HAlignLeft, -1, BorderNone},
        {"Left", font(3), HAlignLeft, -1, BorderThin},
        {"RedLeft", font(6), HAlignLeft, -1, BorderThin},
        {"BoldLeft", font(1), HAlignLeft, -1, BorderThin}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const XlsFormat& format = *order[i];
        const Expected& e = expected[i];
        EXPECT_EQ(format.font, e.font) << e.name;
        EXPECT_EQ(format.horizontal, e.horizontal) << e.name;
        EXPECT_EQ(format.vertical, VAlignCenter) << e.name;
        EXPECT_TRUE(format.wrap) << e.name;
        EXPECT_EQ(format.fillPattern, e.fill < 0 ? FillNone : FillSolid) << e.name;
        if (e.fill >= 0) {
            EXPECT_EQ(format.fillColorIndex, e.fill) << e.name;
        }
        for (BorderStyle side : format.borders)
            EXPECT_EQ(side, e.border) << e.name;
    }
}

TEST(ReqMatrixFonts, ASecondWorkbookGetsItsOwnFormats)
{
    XlsWorkbook first, second;
    WriterMatrix writer;
    writer.PrepareFonts(first);
    writer.PrepareFonts(second);
    const auto order = writer.creationOrder();
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], second.Formats()[i].get()) << "format " << i;
}

struct RowHeightCase
{
    const char* name;
    QSize textSize;
    int twips;
};

TEST(ReqMatrixRowHeight, OneStepPerFurtherLineAndCellWidth)
{
    // Lines of 15 pixels: a step is 15 + 6 pixels, 315 twips; the first line takes
    // 15 x (15 + 14) = 435 twips. The cell is 100 pixels wide.
    const RowHeightCase cases[] = {
        {"narrower than the cell", {60, 15}, 435},
        {"exactly the cell", {100, 15}, 435},
        {"one pixel wider", {101, 15}, 750},
        {"between one and two widths", {150, 15}, 750},
        {"exactly two widths", {200, 15}, 750},
        {"one pixel more than two widths", {201, 15}, 1065},
        {"two lines", {60, 30}, 750},
        {"three lines", {60, 45}, 1065},
        {"two lines, the widest over two widths", {250, 30}, 1380},
        {"empty", {0, 15}, 435},
    };
    FixedTextMeasurer measurer;
    for (const RowHeightCase& c : cases) {
        measurer.SetSize(QStringLiteral("text"), c.textSize);
        EXPECT_EQ(WriterMatrix::GetHeightFromLimitedWidthCell(100, "text", "calibri"), c.twips) << c.name;
    }
}

TEST(ReqMatrixRowHeight, FollowsTheLineHeightOfTheFont)
{
    FixedTextMeasurer measurer(20, 10);
    // 15 x (20 + 14), and for a line break or a further width 15 x (20 + 6) more.
    EXPECT_EQ(WriterMatrix::GetHeightFromLimitedWidthCell(1104, "AND", "calibri"), 510);
    EXPECT_EQ(WriterMatrix::GetHeightFromLimitedWidthCell(1104, "AND\nOR", "calibri"), 900);
    EXPECT_EQ(WriterMatrix::GetHeightFromLimitedWidthCell(100, "I1 AND I2 OR", "calibri"), 900);
}

TEST(ReqMatrixRowHeight, WithoutAFontTheRowKeepsTheDefaultHeight)
{
    FixedTextMeasurer measurer(15, 7, false);
    EXPECT_EQ(WriterMatrix::GetHeightFromLimitedWidthCell(100, "text\nmore", "calibri"), 300);
}

TEST(ReqMatrixRowHeight, AWidthOfNoPixelsAddsNoWidthSteps)
{
    FixedTextMeasurer measurer;
    EXPECT_EQ(WriterMatrix::GetHeightFromLimitedWidthCell(0, "a long text", "calibri"), 435);
    EXPECT_EQ(WriterMatrix::GetHeightFromLimitedWidthCell(-5, "a long text", "calibri"), 435);
}

TEST(ReqMatrixRowHeight, TheScreenMeasuresLineBreaksAsFurtherLines)
{
    // The screen's own fonts: whatever their sizes, a second short line is one more step.
    const int one = WriterMatrix::GetHeightFromLimitedWidthCell(1104, "I1 AND I2", "calibri");
    const int two = WriterMatrix::GetHeightFromLimitedWidthCell(1104, "I1 AND I2\nOR I3", "calibri");
    ASSERT_GT(one, 15 * 20) << "a line of a 10-point font is more than 6 pixels";
    const int line = one / 15 - 14;
    EXPECT_EQ(two, one + 15 * (line + 6));
    EXPECT_GT(WriterMatrix::GetHeightFromLimitedWidthCell(10, "I1 AND I2", "calibri"), one)
        << "wider than a cell of 10 pixels";
}

TEST(ReqMatrixCellTexts, LastValueIsFoundOnlyForItsCell)
{
    QString text = QStringLiteral("kept");
    EXPECT_EQ(WriterMatrix::GetLastValueOnCell({}, {0, 0}, text), 0);
    EXPECT_EQ(text, "kept");

    const ReqMatrix::CellTexts cells{{{3, 5}, QStringLiteral("A,\nB")}, {{5, 3}, QStringLiteral("other")}};
    EXPECT_EQ(WriterMatrix::GetLastValueOnCell(cells, {3, 4}, text), 0);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(WriterMatrix::GetLastValueOnCell(cells, {3, 5}, text), 1);
    EXPECT_EQ(text, "A,\nB");
}

std::array<int, 4> bordersAt(XlsWorksheet& sheet, int row, int column)
{
    return sheet.Model().Cell(row + 1, column + 1).style.borders;
}

TEST(ReqMatrixBorders, CellAndRangeGetTheStyleOnAllFourSides)
{
    XlsWorkbook book;
    XlsWorksheet* sheet = book.AddSheet(QStringLiteral("S"));
    const XlsCell cell = sheet->Cell(0, 0);
    WriterMatrix::AddCellBorders(&cell, Xls::BorderMedium);
    WriterMatrix::AddCellBorders(nullptr, Xls::BorderMedium);
    const std::array<int, 4> medium{Excel::xlMedium, Excel::xlMedium, Excel::xlMedium, Excel::xlMedium};
    EXPECT_EQ(bordersAt(*sheet, 0, 0), medium);

    const XlsRange range = sheet->RangeGroup(2, 1, 3, 2);
    WriterMatrix::AddRangeBorders(&range, Xls::BorderDashed);
    WriterMatrix::AddRangeBorders(nullptr, Xls::BorderThin);
    for (int row = 2; row <= 3; ++row) {
        for (int column = 1; column <= 2; ++column) {
            const ExcelCellStyle& style = sheet->Model().Cell(row + 1, column + 1).style;
            EXPECT_EQ(style.borders, (std::array<int, 4>{Excel::xlThin, Excel::xlThin, Excel::xlThin, Excel::xlThin}));
            EXPECT_EQ(style.dashed, (std::array<bool, 4>{true, true, true, true}));
        }
    }
    // Only the cell and the range hold a look.
    EXPECT_EQ(sheet->Model().CellsByPosition().size(), 5u);
}

} // namespace
