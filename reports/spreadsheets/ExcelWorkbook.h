#pragma once

#include "reports/spreadsheets/CExcelWs.h"

#include <QString>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The worksheets of a workbook in tab order; the collection owns them.
class ExcelSheets
{
public:
    ExcelSheets() = default;
    ExcelSheets(const ExcelSheets&) = delete;
    ExcelSheets& operator=(const ExcelSheets&) = delete;

    int Count() const { return int(m_sheets.size()); }
    // From 0 in tab order; null outside.
    CExcelWs* Item(int index) const;
    // Null while there is no sheet.
    CExcelWs* Active() const { return m_active; }

    // Adds count worksheets named "Sheet<n>" right after the given sheet, or before the
    // active one without it, and returns the last of them, which becomes the active sheet.
    // Null for another type than xlWorksheet, a count below 1, or an after not of this
    // collection.
    CExcelWs* Add(const CExcelWs* after, int count, int type);

    static constexpr qsizetype MaxNameLength = 31;
    // Names the spreadsheet program takes: 1 to 31 characters, none of : \ / ? * [ ] nor a
    // control character, not beginning or ending with an apostrophe.
    static bool IsValidName(const QString& name);
    // No sheet but the given one has the name, compared without regard to case.
    bool IsNameFree(const QString& name, const CExcelWs* except) const;

private:
    friend class CExcelWs;
    // The name as QString::compare without regard to case sees it, so that two names are
    // equal that way exactly when their keys are.
    using NameKey = std::u32string;
    static NameKey nameKey(const QString& name);

    int indexOf(const CExcelWs* sheet) const;
    QString nextDefaultName();
    // Called by a sheet as it takes a new name; a sheet not of the collection is not listed.
    void renamed(const CExcelWs& sheet, const QString& oldName);

    std::vector<std::unique_ptr<CExcelWs>> m_sheets;
    // Workbooks of several thousand sheets ask for a free name with every sheet they add.
    std::unordered_map<NameKey, const CExcelWs*> m_byName;
    CExcelWs* m_active = nullptr;
    int m_defaultNumber = 0;
};

// A workbook built in memory and written as an .xlsx file.
class ExcelWorkbook
{
public:
    // Writes the workbook, replacing a file there only once the whole workbook is written.
    // False when a sheet, a cell or the file cannot be written; a file already there is then
    // left as it was, and no partial file stays behind.
    bool SaveAs(const QString& path) const;

private:
    bool write(const QString& path) const;

    friend ExcelSheets& ExcelGetSheets(ExcelWorkbook& workbook);
    friend const ExcelSheets& ExcelGetSheets(const ExcelWorkbook& workbook);
    ExcelSheets m_sheets;
};

// The workbook's sheets.
ExcelSheets& ExcelGetSheets(ExcelWorkbook& workbook);
const ExcelSheets& ExcelGetSheets(const ExcelWorkbook& workbook);
// Sheets.Add without Before and After: before the active sheet.
CExcelWs* ExcelAddSheet(ExcelSheets& sheets, int count, int type);
