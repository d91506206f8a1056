#include "reports/workbooks/WorkbookColumnTitles.h"

#include "reports/spreadsheets/ExcelCellFormat.h"
#include "reports/spreadsheets/ExcelWriters.h"

std::optional<CExcelRange> WriteWorkbookColumnTitles(CExcelWs& sheet, int row, const QStringList& titles,
                                                     ExcelCellFormat& format)
{
    format.flags = ExcelCellFormat::AllBorders | ExcelCellFormat::BorderAround | ExcelCellFormat::Fill |
                   ExcelCellFormat::Bold;
    format.rowHeight = 40.0;
    format.fillColor = 0xC8C8C8;
    format.fontSize = 10.0;
    return ExcelWriteCellAcross(sheet, row, 1, titles, true, true, Excel::xlCenter, Excel::xlCenter, format);
}
