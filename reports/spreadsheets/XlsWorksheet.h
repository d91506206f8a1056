#pragma once

#include "reports/spreadsheets/XlsFormat.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <map>
#include <utility>

class CExcelWs;
class XlsWorkbook;
class XlsWorksheet;
struct ExcelCellStyle;

// One cell of a sheet, rows and columns from 0. Setting an attribute changes that cell alone.
class XlsCell
{
public:
    XlsCell(XlsWorksheet& sheet, int row, int column) : m_sheet(&sheet), m_row(row), m_column(column) {}

    int Row() const { return m_row; }
    int Column() const { return m_column; }

    // Replaces the cell's whole look with the format's.
    void SetFormat(const XlsFormat* format) const;
    void SetBorder(Xls::BorderSide side, Xls::BorderStyle style) const;
    // The cell shows its fill colour only with the solid pattern.
    void SetFillStyle(Xls::FillPattern pattern) const;
    void SetFillColor(int colorIndex) const;
    void SetFontColor(int colorIndex) const;
    // In twentieths of a point.
    void SetFontHeight(int height) const;
    void SetHorizontal(Xls::HAlign alignment) const;
    void SetVertical(Xls::VAlign alignment) const;
    void SetWrap(bool wrap) const;
    // Degrees counter-clockwise.
    void SetRotation(int degrees) const;
    void SetNumberFormat(Xls::NumberFormat format) const;

private:
    XlsWorksheet* m_sheet;
    int m_row;
    int m_column;
};

// A rectangle of cells; an attribute set on it goes to every cell of it, creating the blank
// cells it covers.
class XlsRange
{
public:
    XlsRange(XlsWorksheet& sheet, int row1, int column1, int row2, int column2);

    void SetBorder(Xls::BorderSide side, Xls::BorderStyle style) const;
    void SetFillStyle(Xls::FillPattern pattern) const;
    void SetFillColor(int colorIndex) const;
    void SetFontColor(int colorIndex) const;
    void SetHorizontal(Xls::HAlign alignment) const;
    void SetVertical(Xls::VAlign alignment) const;
    void SetWrap(bool wrap) const;
    void SetRotation(int degrees) const;

private:
    template<typename F>
    void forEachCell(F f) const;

    XlsWorksheet* m_sheet;
    int m_row1, m_column1, m_row2, m_column2;
};

// A sheet of an XlsWorkbook, rows and columns from 0.
class XlsWorksheet
{
public:
    XlsWorksheet(XlsWorkbook& workbook, CExcelWs& model) : m_workbook(&workbook), m_model(&model) {}
    XlsWorksheet(const XlsWorksheet&) = delete;
    XlsWorksheet& operator=(const XlsWorksheet&) = delete;

    QString Name() const;

    // Writes the text into the cell, replacing its text and its look; a null format gives the
    // workbook's default look.
    XlsCell Label(int row, int column, const QString& text, const XlsFormat* format);
    // Writes the value into the cell as a number, shown as text; otherwise as Label.
    XlsCell Number(int row, int column, double value, const QString& text, const XlsFormat* format);
    // An empty cell in the format.
    XlsCell Blank(int row, int column, const XlsFormat* format);
    // The cell as it stands, created empty when missing.
    XlsCell Cell(int row, int column) { return {*this, row, column}; }
    // The text written into the cell; empty for a blank or missing cell.
    QString Text(int row, int column) const;

    // The corners may come in any order.
    void Merge(int row1, int column1, int row2, int column2);
    XlsRange RangeGroup(int row1, int column1, int row2, int column2) { return {*this, row1, column1, row2, column2}; }
    // In 1/256 of the width of one character of the default font.
    void SetColumnWidth(int column, int width);
    // In twentieths of a point.
    void SetRowHeight(int row, int height);
    // Gives each of the first columns the width of its widest text, at most maxWidth
    // characters (past it a wrapping cell breaks its lines), then each of the first rows the
    // height of its tallest cell, so that no text runs over its neighbour.
    void FitToText(int columns, int rows, double maxWidth);
    void InsertPicture(int row, int column, QByteArray png);

    CExcelWs& Model() { return *m_model; }
    const CExcelWs& Model() const { return *m_model; }
    const XlsWorkbook& Workbook() const { return *m_workbook; }

    // A side's BIFF8 line style as the model keeps it.
    static void ApplyBorder(ExcelCellStyle& style, Xls::BorderSide side, Xls::BorderStyle line);

private:
    friend class XlsCell;
    friend class XlsRange;
    struct Fill
    {
        Xls::FillPattern pattern = Xls::FillNone;
        int colorIndex = Xls::ColorSystemText;
    };
    ExcelCellStyle& styleAt(int row, int column);
    Fill& fillAt(int row, int column) { return m_fills[{row, column}]; }
    void showFill(int row, int column);

    XlsWorkbook* m_workbook;
    CExcelWs* m_model;
    // The pattern and colour of every cell that was given either, which the model keeps only
    // as the colour that shows.
    std::map<std::pair<int, int>, Fill> m_fills;
};
