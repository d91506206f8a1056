#include "reports/workbooks/WorkbookUserLocale.h"

#include "app/IAppInterface.h"
#include "riskdata/HRNFigure.h"
#include "riskdata/descAndFactor.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/userDefHRN.h"

QLocale WorkbookUserLocale()
{
    IAppInterface* app = IAppInterface::instance();
    QLocale locale = app ? QLocale(app->GetUserLocaleName()) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString WorkbookFigure(double value)
{
    return RisksAssessmentSpace::HRNFigure(value, WorkbookUserLocale());
}

QString WorkbookFactorText(const RisksAssessmentSpace::userDefHRN& scoring, int factor, int valueId,
                           const QString& notAssigned)
{
    QString text;
    if (!scoring.GetDescById(factor, valueId, text, 1))
        return notAssigned;
    const RisksAssessmentSpace::mapOfFactors* values =
        factor == scoring.GetFunctionFactor() ? nullptr : scoring.GetMapByType(factor);
    const RisksAssessmentSpace::descAndFactor* value = values ? values->GetFactor(valueId) : nullptr;
    return value ? value->GetValueLabel(WorkbookUserLocale()) : text;
}
