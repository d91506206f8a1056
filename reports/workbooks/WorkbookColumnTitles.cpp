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
    // The titles come from the labels of the program's fields, which end in a colon a column
    // title does not have.
    QStringList shown;
    for (const QString& title : titles) {
        QString text = title.trimmed();
        while (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        shown << text.trimmed();
    }
    return ExcelWriteCellAcross(sheet, row, 1, shown, true, true, Excel::xlCenter, Excel::xlCenter, format);
}
