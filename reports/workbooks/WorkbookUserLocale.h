#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace RisksAssessmentSpace {
class userDefHRN;
}

// The locale of the program's user, in which workbooks write numbers, dates and upper-cased
// headers; the process's own locale is never changed for it.
QLocale WorkbookUserLocale();
// An HRN or a coefficient of the scoring with the user's decimal separator, without group
// separators: two decimals, more where the value has them.
QString WorkbookFigure(double value);
// A PFH as the PL pages show it, "2.47E-07" with the user's decimal separator; "-" for none.
QString WorkbookPFH(double pfh);
// A category B to 4 as its name, "-" for none (-1).
QString WorkbookCategory(int category);
// The value a hazard chose for a factor of the scoring, as "value - description" with the
// user's figures; for the function factor the description of its range; empty for a value
// not in the factor's list, none for a factor the scoring does not know.
std::optional<QString> WorkbookFactorLabel(const RisksAssessmentSpace::userDefHRN& scoring, int factor, int valueId);
// The same, notAssigned for a factor the scoring does not know.
QString WorkbookFactorText(const RisksAssessmentSpace::userDefHRN& scoring, int factor, int valueId,
                           const QString& notAssigned);
