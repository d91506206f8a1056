#pragma once

#include "reports/spreadsheets/CExcelRange.h"

#include <QStringList>

#include <optional>

class CExcelWs;
struct ExcelCellFormat;

// The column titles of a sheet of the risk assessment workbook along the row from column 1:
// bold on light grey in framed cells, centred and wrapped, the row fitted to them, without the
// colon a field's label ends in. The format
// keeps these settings for the sheet's rows after it. Answers the titles' range.
std::optional<CExcelRange> WriteWorkbookColumnTitles(CExcelWs& sheet, int row, const QStringList& titles,
                                                     ExcelCellFormat& format);
