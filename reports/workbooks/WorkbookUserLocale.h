#pragma once

#include <QLocale>
#include <QString>

// The locale of the program's user, in which workbooks write numbers, dates and upper-cased
// headers; the process's own locale is never changed for it.
QLocale WorkbookUserLocale();
// An HRN or a coefficient of the scoring with the user's decimal separator, without group
// separators: two decimals, more where the value has them.
QString WorkbookFigure(double value);
