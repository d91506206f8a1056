#pragma once

#include <QString>

// The place in the workbook of column A of the row (from 1) on the named sheet, as a link's
// sub-address: "'Sheet'!A5", an apostrophe in the name doubled so the link still finds it.
QString ExcelSheetLink(const QString& sheetName, int row);
