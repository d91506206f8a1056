#include "reports/spreadsheets/ExcelSheetLink.h"

QString ExcelSheetLink(const QString& sheetName, int row)
{
    QString quoted = sheetName;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("'%1'!A%2").arg(quoted).arg(row);
}
