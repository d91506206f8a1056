#include "reports/workbooks/RiskSheetName.h"

#include "serialization/PathUtils.h"

QString RiskSheetNameFromTitle(const QString& title)
{
    // A title that starts with its only dot keeps it, as nothing would be left of it.
    QString name = title;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    return MakeValidExcelSheetName(name, true);
}
