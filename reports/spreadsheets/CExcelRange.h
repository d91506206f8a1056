#pragma once

#include <QRect>
#include <QString>

#include <functional>

class CExcelWs;
struct ExcelCellStyle;

// A rectangle of cells of a worksheet, rows and columns counted from 1 (x the column, y the
// row). Like the spreadsheet program's ranges it is a view: what is set on it goes into the
// worksheet's cells.
class CExcelRange
{
public:
    CExcelRange(CExcelWs& sheet, const QRect& area) : m_sheet(&sheet), m_area(area) {}

    CExcelWs& Worksheet() const { return *m_sheet; }
    const QRect& Area() const { return m_area; }

    // The cell at (row, column) counted from the range's top left cell.
    CExcelRange Item(int row, int column) const;
    // The smallest range holding both.
    CExcelRange Range(const CExcelRange& cell1, const CExcelRange& cell2) const;
    // The whole columns the range spans.
    CExcelRange EntireColumn() const;

    // Every cell of the range gets the text, a merged area in its top left cell only.
    void SetValue2(const QString& text) const;
    // As SetValue2, the value stored as a number that the text shows, so that the
    // spreadsheet sorts and computes with it.
    void SetNumber(double value, const QString& shown) const;
    // Whether the range's top left cell holds a number.
    bool HoldsNumber() const;
    // The number format's code ("0.00") of every cell of the range.
    void SetNumberFormat(const QString& code) const;
    void SetWrapText(bool wrap) const;
    // Degrees counter-clockwise, as the program's Orientation.
    void SetOrientation(int degrees) const;
    void SetColumnWidth(double width) const;
    // Each column the range spans gets the width of its widest text.
    void AutoFit() const;
    // The spreadsheet program's merge: merged areas the range touches become part of it.
    void Merge() const;
    // A black continuous line of that weight around the range; only its outline's cells are made.
    void BorderAround(int weight) const;

    // Runs f on the style of every cell of the range, creating the cells.
    void ForEachCell(const std::function<void(ExcelCellStyle&)>& f) const;

private:
    CExcelWs* m_sheet;
    QRect m_area;
};

// The range between the cells (row1, column1) and (row2, column2) of the given range (the
// worksheet's Cells).
CExcelRange ExcelGetRange(const CExcelRange& cells, int row1, int column1, int row2, int column2);
