#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/workbooks/WorkbookUserLocale.h"

#include <QDateTime>

namespace {

// The cells of the row between the columns, merged and holding the text.
CExcelRange titleBlockCells(CExcelWs& sheet, int row, int firstColumn, int lastColumn, const QString& text)
{
    const CExcelRange cells = ExcelGetRange(sheet.Cells(), row, firstColumn, row, lastColumn);
    cells.Merge();
    cells.SetValue2(text);
    return cells;
}

QString titleBlockLabel(const char* key, const char* english)
{
    QString text = QString::fromLatin1(english);
    if (IAppInterface* app = IAppInterface::instance())
        app->GetUICtrlTxt(QStringLiteral("REPORT_MSG"), QString::fromLatin1(key), text);
    return text;
}

} // namespace

void CMovrekDoc::GenTimeAndTitleHeaderForExcelSheet(CExcelWs& sheet, const QString& title)
{
    titleBlockCells(sheet, 1, 1, 2, titleBlockLabel("LABEL_TITLE", "Title:"));
    titleBlockCells(sheet, 1, 3, 13, title).ForEachCell([](ExcelCellStyle& style) {
        style.bold = true;
        style.fontSize = 12.0;
    });
    titleBlockCells(sheet, 2, 1, 2, titleBlockLabel("LABEL_GENON", "Generated On"));
    // The clock's own zone is the user's local time; day and month names are the user's.
    const QString generated = WorkbookUserLocale().toString(now(), QStringLiteral("ddd MMM dd HH:mm:ss yyyy"));
    titleBlockCells(sheet, 2, 3, 13, generated);
}
