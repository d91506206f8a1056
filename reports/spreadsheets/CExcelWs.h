#pragma once

#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/ExcelCellFormat.h"

#include <QByteArray>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <array>
#include <cmath>
#include <map>
#include <memory_resource>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class ExcelSheets;

// How one cell looks; a cell nobody formatted keeps the workbook's default.
struct ExcelCellStyle
{
    enum Edge { Top, Bottom, Left, Right };

    QString fontName = QStringLiteral("Calibri");
    double fontSize = 11.0;
    quint32 fontColor = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    // COLORREF; none for no fill.
    std::optional<quint32> fill;
    // The weight of each black edge (Excel::xlThin, ...); 0 for none.
    std::array<int, 4> borders{};
    // An edge drawn dashed rather than continuous.
    std::array<bool, 4> dashed{};
    short vertical = Excel::xlBottom;
    short horizontal = Excel::xlGeneral;
    bool wrap = false;
    int orientation = 0;
    // The number format's code ("@" for text); empty for General.
    QString numberFormat;

    bool operator==(const ExcelCellStyle& other) const = default;

    // The edges of the cell at (row, column) that lie on the area's outline get the weight.
    void FrameEdges(const QRect& area, int row, int column, int weight)
    {
        if (row == area.top())
            borders[Top] = weight;
        if (row == area.bottom())
            borders[Bottom] = weight;
        if (column == area.left())
            borders[Left] = weight;
        if (column == area.right())
            borders[Right] = weight;
    }
};

struct ExcelCell
{
    // What the cell shows; for a numeric cell the value as the sheet's writer formatted it,
    // which sizes its column and row.
    QString text;
    ExcelCellStyle style;
    // The value of a numeric cell, which the workbook stores as a number.
    std::optional<double> number;

    void SetText(const QString& shown)
    {
        text = shown;
        number.reset();
    }
    // The value, stored as a number, shown as the text. The file format has no number for a
    // value that is none (an HRN of factors not scored): such a value stays its text.
    void SetNumber(double value, const QString& shown)
    {
        text = shown;
        number = std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    }
};

// A worksheet of a workbook being built, held in memory until the workbook is written.
class CExcelWs
{
public:
    static constexpr int MaxRows = 1048576;
    static constexpr int MaxColumns = 16384;
    // The spreadsheet program's sizes of a column (characters) and a row (points) nobody set.
    static constexpr double DefaultColumnWidth = 8.43;
    static constexpr double DefaultRowHeight = 15.0;
    // Points of a screen pixel at 96 dots per inch, the spreadsheet program's measure.
    static constexpr double PointsPerPixel = 0.75;
    // (row, column), both from 1.
    using CellMap = std::pmr::map<std::pair<int, int>, ExcelCell>;

    CExcelWs(ExcelSheets& sheets, QString name)
        : m_sheets(&sheets), m_name(std::move(name)), m_cells(&m_cellMemory), m_mergedAt(&m_cellMemory)
    {
    }
    CExcelWs(const CExcelWs&) = delete;
    CExcelWs& operator=(const CExcelWs&) = delete;

    const QString& Name() const { return m_name; }
    // False, keeping the old name, for a name the spreadsheet program refuses: see
    // ExcelSheets::IsValidName and IsNameFree.
    bool SetName(const QString& name);

    // Every cell of the sheet.
    CExcelRange Cells();
    // The cell, created when missing.
    ExcelCell& Cell(int row, int column) { return m_cells[{row, column}]; }
    // Runs f(row, column, cell) on every cell of the area, row by row, creating the cells. A
    // range's formats walk each of its rows once instead of looking up every cell.
    template <class F>
    void ForEachCellIn(const QRect& area, F&& f)
    {
        for (int row = area.top(); row <= area.bottom(); ++row) {
            auto at = firstAtOrAfter({row, area.left()});
            for (int column = area.left(); column <= area.right(); ++column, ++at) {
                if (at == m_cells.end() || at->first != std::pair{row, column})
                    at = m_cells.emplace_hint(at, std::pair{row, column}, ExcelCell());
                f(row, column, at->second);
                m_recent = at;
            }
        }
    }
    const CellMap& CellsByPosition() const { return m_cells; }

    // Grows the area by every merged area it touches, as often as that brings in more, and
    // makes the result one merged area in place of those. Only its top left cell keeps a text.
    // A single cell stays unmerged.
    void Merge(const QRect& area);
    const std::vector<QRect>& MergedAreas() const { return m_merged; }
    // A cell of a merged area other than its top left one, which holds no text.
    bool IsHiddenByMerge(int row, int column) const;

    void SetColumnWidth(int column, double width)
    {
        m_pendingFits.erase(column);
        m_widths[column] = width;
    }
    // Points; rows without one keep the default height.
    void SetRowHeight(int row, double height) { m_heights[row] = height; }
    const std::map<int, double>& RowHeights() const { return m_heights; }
    // The height of the row in points, the default one when none was set.
    double RowHeight(int row) const;
    // Gives the row the height its tallest cell needs: a wrapping cell one line per column
    // width of each of its lines, any other one line, in the measurer's lines of the cell's
    // font; a text turned on its side the width of its longest line. Merged cells take no part, as in the spreadsheet program; a row without text (or
    // without a font to measure it) keeps its height.
    void AutoFitRow(int row);
    // A PNG picture whose top left corner lies on the cell (row, column), moved by the
    // offsets (points) into it; a picture without a size keeps the image's own. Placed
    // pictures move and size with their cells.
    struct Picture
    {
        int row = 1;
        int column = 1;
        QByteArray png;
        double left = 0.0;
        double top = 0.0;
        std::optional<QSizeF> size;
    };
    void InsertPicture(int row, int column, QByteArray png)
    {
        m_pictures.push_back({row, column, std::move(png), 0.0, 0.0, std::nullopt});
    }
    void PlacePicture(Picture picture) { m_pictures.push_back(std::move(picture)); }
    const std::vector<Picture>& Pictures() const { return m_pictures; }
    // A link from the cell to a place in the workbook ("'Sheet'!A5"); a later one replaces it.
    void AddHyperlink(int row, int column, const QString& subAddress) { m_links[{row, column}] = subAddress; }
    const std::map<std::pair<int, int>, QString>& Hyperlinks() const { return m_links; }
    // Character widths of the default font; none for the default width.
    std::optional<double> ColumnWidth(int column) const;
    const std::map<int, double>& ColumnWidths() const
    {
        fitPendingColumns();
        return m_widths;
    }
    // The column's width in points, the default one when none was set.
    double ColumnWidthPoints(int column) const;
    // The width of the column's widest text; merged cells take no part, as in the
    // spreadsheet program. A column without text keeps its width. The width is measured when
    // it is next read, so a column fitted after every write costs one pass over the sheet.
    void AutoFitColumn(int column) { m_pendingFits.insert(column); }

private:
    // The first cell at the position or after it. The exports format a cell several times in a
    // row and then the next one, so the cell last walked or the one after it is most often it.
    CellMap::iterator firstAtOrAfter(const std::pair<int, int>& position)
    {
        auto at = m_recent;
        if (at != m_cells.end() && at->first < position)
            ++at;
        const bool found = at != m_cells.end() && !(at->first < position) &&
                           (at == m_cells.begin() || std::prev(at)->first < position);
        return found ? at : m_cells.lower_bound(position);
    }
    bool isMerged(int row, int column) const;
    void fitPendingColumns() const;
    // The merged areas holding cells of the area.
    std::vector<QRect> mergedAreasIn(const QRect& area) const;

    ExcelSheets* m_sheets;
    QString m_name;
    // The cells and merged cells of a sheet are made by the hundred thousand and never
    // removed: they are taken from blocks freed with the sheet.
    std::pmr::monotonic_buffer_resource m_cellMemory;
    CellMap m_cells;
    // The cell a range's walk visited last; cells are never removed, so it stays valid.
    CellMap::iterator m_recent = m_cells.end();
    std::vector<QRect> m_merged;
    // The merged area of each merged cell.
    std::pmr::map<std::pair<int, int>, QRect> m_mergedAt;
    mutable std::map<int, double> m_widths;
    mutable std::set<int> m_pendingFits;
    std::map<int, double> m_heights;
    std::vector<Picture> m_pictures;
    std::map<std::pair<int, int>, QString> m_links;
};

// The width on screen of a column that many characters wide, in pixels as the spreadsheet
// program counts them for the 7-pixel digit of its default font.
int ExcelColumnPixels(double characters);
// The same width in points (0.75 points a pixel).
double ExcelColumnPoints(double characters);
