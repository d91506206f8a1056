#pragma once

#include "reports/spreadsheets/Biff8Palette.h"
#include "reports/spreadsheets/ExcelWorkbook.h"
#include "reports/spreadsheets/XlsFormat.h"
#include "reports/spreadsheets/XlsWorksheet.h"

#include <QString>

#include <memory>
#include <vector>

struct ExcelCellStyle;

// A BIFF8-style workbook over the in-memory spreadsheet model: fonts and cell formats kept as
// tables in creation order, colours by palette index, sheets appended in order. Written once,
// as .xlsx, with each distinct cell look becoming one format of the file.
class XlsWorkbook
{
public:
    XlsWorkbook() = default;
    XlsWorkbook(const XlsWorkbook&) = delete;
    XlsWorkbook& operator=(const XlsWorkbook&) = delete;

    // A new font of the face, regular black 10 point; the workbook owns it.
    XlsFont* AddFont(const QString& name);
    // A new format on the font (null for the default font); the workbook owns it.
    XlsFormat* AddFormat(const XlsFont* font);
    const std::vector<std::unique_ptr<XlsFont>>& Fonts() const { return m_fonts; }
    const std::vector<std::unique_ptr<XlsFormat>>& Formats() const { return m_formats; }

    Biff8Palette& Palette() { return m_palette; }
    const Biff8Palette& Palette() const { return m_palette; }
    // The look of a cell in the format, as the spreadsheet model keeps it.
    ExcelCellStyle StyleOf(const XlsFormat* format) const;
    // COLORREF of a palette index; black for an index the palette lacks.
    quint32 ColorRef(int colorIndex) const;

    // A new last sheet; null, adding none, for a name the spreadsheet program refuses (see
    // ExcelSheets::IsValidName) or that a sheet of the workbook already has, whatever its case.
    XlsWorksheet* AddSheet(const QString& name);
    const std::vector<std::unique_ptr<XlsWorksheet>>& Sheets() const { return m_sheets; }

    // Writes the workbook, replacing a file there only once the whole workbook is written.
    bool SaveAs(const QString& path) const { return m_model.SaveAs(path); }
    const ExcelWorkbook& Model() const { return m_model; }

private:
    ExcelWorkbook m_model;
    Biff8Palette m_palette;
    XlsFont m_defaultFont;
    std::vector<std::unique_ptr<XlsFont>> m_fonts;
    std::vector<std::unique_ptr<XlsFormat>> m_formats;
    std::vector<std::unique_ptr<XlsWorksheet>> m_sheets;
};
