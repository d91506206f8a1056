#include "reports/workbooks/WorkbookSheetNames.h"

#include "reports/spreadsheets/ExcelWorkbook.h"
#include "reports/spreadsheets/XlsWorkbook.h"

namespace {

// A cut may leave an apostrophe at the end, which no sheet name may have.
QString sheetNameCutTo(const QString& name, qsizetype length)
{
    QString cut = name.left(length);
    while (cut.endsWith(QLatin1Char('\'')))
        cut.chop(1);
    return cut;
}

} // namespace

QString UniqueSheetName(const ExcelSheets& sheets, const QString& name, const CExcelWs* renamed)
{
    QString front = name;
    while (front.startsWith(QLatin1Char('\'')))
        front.remove(0, 1);
    const QString whole = sheetNameCutTo(front, ExcelSheets::MaxNameLength);
    QString unique = whole;
    for (int repeat = 2; !sheets.IsNameFree(unique, renamed); ++repeat) {
        const QString suffix = QStringLiteral(" (%1)").arg(repeat);
        unique = sheetNameCutTo(front, ExcelSheets::MaxNameLength - suffix.size()) + suffix;
    }
    return unique;
}

QString UniqueSheetName(const XlsWorkbook& workbook, const QString& name)
{
    return UniqueSheetName(ExcelGetSheets(workbook.Model()), name);
}
