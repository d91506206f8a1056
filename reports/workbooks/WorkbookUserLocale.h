#pragma once

#include <QLocale>
#include <QString>

// The locale of the program's user, in which workbooks write numbers, dates and upper-cased
// headers; the process's own locale is never changed for it.
QLocale WorkbookUserLocale();
// A number with two decimals and the user's decimal separator, without group separators.
QString WorkbookTwoDecimals(double value);
