#include "reports/workbooks/WorkbookUserLocale.h"

#include "app/IAppInterface.h"
#include "riskdata/HRNFigure.h"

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
