#include "reports/workbooks/ReqMatrix.h"

#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/spreadsheets/XlsWorksheet.h"
#include "reports/spreadsheets/CellTextMeasurer.h"

namespace LayoutMatrixSpace {

namespace {

XlsFont* matrixFont(XlsWorkbook& workbook, int height, int weight, int colorIndex)
{
    XlsFont* font = workbook.AddFont(QStringLiteral("Calibri"));
    font->height = height;
    font->weight = weight;
    font->colorIndex = colorIndex;
    return font;
}

// Every matrix format is vertically centred and wraps; the optional fill is solid.
const XlsFormat* matrixFormat(XlsWorkbook& workbook, const XlsFont* font, Xls::HAlign horizontal,
                              Xls::BorderStyle border, int fillColorIndex = -1)
{
    XlsFormat* format = workbook.AddFormat(font);
    format->horizontal = horizontal;
    format->vertical = Xls::VAlignCenter;
    format->wrap = true;
    if (fillColorIndex >= 0) {
        format->fillPattern = Xls::FillSolid;
        format->fillColorIndex = fillColorIndex;
    }
    format->borders.fill(border);
    return format;
}

// Twips: 15 points, the spreadsheet program's own row height for its default font.
constexpr int matrixDefaultRowHeight = 300;

// The order in which the sides of a boxed cell get their style.
constexpr Xls::BorderSide matrixBoxSides[] = {Xls::BorderTop, Xls::BorderBottom, Xls::BorderLeft,
                                              Xls::BorderRight};

} // namespace

void ReqMatrix::PrepareFonts(XlsWorkbook& workbook)
{
    using namespace Xls;
    const XlsFont* bold = matrixFont(workbook, 200, BoldWeight, ColorBlack);
    const XlsFont* regular = matrixFont(workbook, 200, RegularWeight, ColorBlack);
    // Alike, yet a font record of its own.
    const XlsFont* regularLeft = matrixFont(workbook, 200, RegularWeight, ColorBlack);
    const XlsFont* small = matrixFont(workbook, 164, RegularWeight, ColorBlack);
    const XlsFont* redBold = matrixFont(workbook, 200, BoldWeight, ColorRed);
    const XlsFont* red = matrixFont(workbook, 200, RegularWeight, ColorRed);

    // The creation order fixes the formats' record numbers in the file.
    m_xfHeaderCenter = matrixFormat(workbook, bold, HAlignCenter, BorderThin, ColorGrey25);
    m_xfHeaderLeft = matrixFormat(workbook, bold, HAlignLeft, BorderThin, ColorGrey25);
    m_xfRedBoldCenter = matrixFormat(workbook, redBold, HAlignCenter, BorderThin, ColorWhite);
    m_xfSmallCenter = matrixFormat(workbook, small, HAlignCenter, BorderThin);
    m_xfCenter = matrixFormat(workbook, regular, HAlignCenter, BorderThin);
    m_xfBoldCenter = matrixFormat(workbook, bold, HAlignCenter, BorderThin);
    m_xfRedCenter = matrixFormat(workbook, red, HAlignCenter, BorderThin);
    m_xfLeftNoBorder = matrixFormat(workbook, regularLeft, HAlignLeft, BorderNone);
    m_xfBoldLeftNoBorder = matrixFormat(workbook, bold, HAlignLeft, BorderNone);
    m_xfLeft = matrixFormat(workbook, regularLeft, HAlignLeft, BorderThin);
    m_xfRedLeft = matrixFormat(workbook, red, HAlignLeft, BorderThin);
    m_xfBoldLeft = matrixFormat(workbook, bold, HAlignLeft, BorderThin);
}

int ReqMatrix::GetHeightFromLimitedWidthCell(int width, const QString& text, const QString& faceName)
{
    const CellTextMeasurer& measurer = CellTextMeasurer::Installed();
    const std::optional<QSize> sample = measurer.TextSize(faceName, QStringLiteral("Text"));
    const std::optional<QSize> measured = measurer.TextSize(faceName, text);
    // A row of no height would hide the text, so without a font the row keeps the default.
    if (!sample || !measured)
        return matrixDefaultRowHeight;
    const int lineHeight = sample->height();
    const int step = lineHeight + 6;
    // Screen pixels to twips.
    constexpr int twipsPerPixel = 15;
    int height = twipsPerPixel * (lineHeight + 14);
    // One step per further line, and one per further cell width of the widest line.
    for (int left = measured->height(); left > step; left -= step)
        height += twipsPerPixel * step;
    if (width > 0) {
        for (int left = measured->width(); left > width; left -= width)
            height += twipsPerPixel * step;
    }
    return height;
}

int ReqMatrix::GetLastValueOnCell(CellTexts cells, std::pair<int, int> cell, QString& text)
{
    const auto found = cells.find(cell);
    if (found == cells.end())
        return 0;
    text = found->second;
    return 1;
}

void ReqMatrix::AddCellBorders(const XlsCell* cell, int style)
{
    if (!cell)
        return;
    for (const Xls::BorderSide side : matrixBoxSides)
        cell->SetBorder(side, Xls::BorderStyle(style));
}

void ReqMatrix::AddRangeBorders(const XlsRange* range, int style)
{
    if (!range)
        return;
    for (const Xls::BorderSide side : matrixBoxSides)
        range->SetBorder(side, Xls::BorderStyle(style));
}

} // namespace LayoutMatrixSpace
