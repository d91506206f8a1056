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
