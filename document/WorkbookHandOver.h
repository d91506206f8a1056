#pragma once

#include <QString>

class ExcelWorkbook;

// Writes the workbook into the program's temporary folder under a name of its own made from
// the given one. The file's path; empty, with no file left, when it cannot be written.
QString SaveWorkbookToTempFolder(const ExcelWorkbook& workbook, const QString& name);

// SaveWorkbookToTempFolder, then hands the file to the desktop's spreadsheet program. False,
// with no file left, when it cannot be written or handed over.
bool HandOverWorkbook(const ExcelWorkbook& workbook, const QString& name);

// Tells the user that a workbook file could not be written.
void ReportWorkbookNotWritten();
