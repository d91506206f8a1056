#pragma once

#include <QLocale>
#include <QString>

namespace RisksAssessmentSpace {

// An HRN, or a coefficient of the scoring, as the reader of a report or workbook sees it:
// two decimals, and more where the value has them, up to its sixth significant digit. A
// coefficient of 0.033 or an HRN of 0.00165 would otherwise read 0.03 and 0.00, a figure
// the engineer cannot check against the scoring, or a risk that looks like none.
QString HRNFigure(double value, const QLocale& locale = QLocale::c());

// A limit of an HRN band as a person reads it: a whole limit with all its digits, grouped
// (10,000,000,000 where "%g" gives 1e+10), any other as HRNFigure shows it, grouped too.
QString HRNBandLimit(double value, const QLocale& locale = QLocale::c());

} // namespace RisksAssessmentSpace
