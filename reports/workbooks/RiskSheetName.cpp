#include "reports/workbooks/RiskSheetName.h"

#include "services/IAppInterface.h"
#include "serialization/PathUtils.h"

QString RiskSheetNameFromTitle(const QString& title)
{
    // A title that starts with its only dot keeps it, as nothing would be left of it.
    QString name = title;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    const QString sheet = MakeValidExcelSheetName(name, true);
    if (!sheet.isEmpty())
        return sheet;
    // A title of nothing but characters a tab may not hold ("???.zub") leaves no name, and a
    // workbook cannot have a sheet without one: the sheet is then called after what it holds.
    return MakeValidExcelSheetName(IAppInterface::TextOf(QStringLiteral("MOVREK_UI"),
                                                         QStringLiteral("LABEL_RISKASSESSMENT"),
                                                         QStringLiteral("Risk Assessment")),
                                   true);
}
