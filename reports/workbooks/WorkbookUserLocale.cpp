#include "reports/workbooks/WorkbookUserLocale.h"

#include "services/IAppInterface.h"
#include "riskdata/HRNFigure.h"
#include "riskdata/descAndFactor.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/userDefHRN.h"

QLocale WorkbookUserLocale()
{
    // Asked for every figure of a workbook: a locale is looked up by its name only when the
    // user's name changes.
    thread_local QString name;
    thread_local QLocale locale = QLocale::c();
    thread_local bool made = false;
    IAppInterface* app = IAppInterface::instance();
    const QString wanted = app ? app->GetUserLocaleName() : QString();
    if (!made || wanted != name) {
        name = wanted;
        locale = app ? QLocale(wanted) : QLocale::c();
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        made = true;
    }
    return locale;
}

QString WorkbookFigure(double value)
{
    return RisksAssessmentSpace::HRNFigure(value, WorkbookUserLocale());
}

QString WorkbookPFH(double pfh)
{
    return pfh > 0.0 ? WorkbookUserLocale().toString(pfh, 'E', 2) : QStringLiteral("-");
}

QString WorkbookCategory(int category)
{
    return category >= 0 && category <= 4 ? QString(QLatin1Char("B1234"[category])) : QStringLiteral("-");
}

std::optional<QString> WorkbookFactorLabel(const RisksAssessmentSpace::userDefHRN& scoring, int factor, int valueId)
{
    QString text;
    if (!scoring.GetDescById(factor, valueId, text, 1))
        return std::nullopt;
    const RisksAssessmentSpace::mapOfFactors* values =
        factor == scoring.GetFunctionFactor() ? nullptr : scoring.GetMapByType(factor);
    const RisksAssessmentSpace::descAndFactor* value = values ? values->GetFactor(valueId) : nullptr;
    return value ? value->GetValueLabel(WorkbookUserLocale()) : text;
}

QString WorkbookFactorText(const RisksAssessmentSpace::userDefHRN& scoring, int factor, int valueId,
                           const QString& notAssigned)
{
    return WorkbookFactorLabel(scoring, factor, valueId).value_or(notAssigned);
}
