#include "reports/workbooks/WorkbookUserLocale.h"

#include "app/IAppInterface.h"

QLocale WorkbookUserLocale()
{
    IAppInterface* app = IAppInterface::instance();
    QLocale locale = app ? QLocale(app->GetUserLocaleName()) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString WorkbookTwoDecimals(double value)
{
    return WorkbookUserLocale().toString(value, 'f', 2);
}
