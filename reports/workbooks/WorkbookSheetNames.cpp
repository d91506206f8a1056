#include "reports/workbooks/WorkbookSheetNames.h"

#include "reports/spreadsheets/ExcelWorkbook.h"
#include "reports/spreadsheets/XlsWorkbook.h"

#include <algorithm>

namespace {

// A cut may leave an apostrophe at the end, which no sheet name may have.
QString sheetNameCutTo(const QString& name, qsizetype length)
{
    QString cut = name.left(length);
    while (cut.endsWith(QLatin1Char('\'')))
        cut.chop(1);
    return cut;
}

bool sheetNameTaken(const XlsWorkbook& workbook, const QString& name)
{
    return std::ranges::any_of(workbook.Sheets(), [&name](const auto& sheet) {
        return sheet->Name().compare(name, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QString UniqueSheetName(const XlsWorkbook& workbook, const QString& name)
{
    QString front = name;
    while (front.startsWith(QLatin1Char('\'')))
        front.remove(0, 1);
    const QString whole = sheetNameCutTo(front, ExcelSheets::MaxNameLength);
    QString unique = whole;
    for (int repeat = 2; sheetNameTaken(workbook, unique); ++repeat) {
        const QString suffix = QStringLiteral(" (%1)").arg(repeat);
        unique = sheetNameCutTo(front, ExcelSheets::MaxNameLength - suffix.size()) + suffix;
    }
    return unique;
}
