#include "riskdata/HRNFigure.h"

#include <cmath>

namespace RisksAssessmentSpace {

QString HRNFigure(double value, const QLocale& locale)
{
    constexpr int fewestDecimals = 2;
    constexpr int mostDecimals = 15;
    if (!std::isfinite(value))
        return locale.toString(value, 'f', fewestDecimals);
    // Rounded to six significant digits first, so that the noise of a product of
    // coefficients (0.5 x 0.033 = 0.016499999999999997) shows as the figure it stands for.
    const double rounded = QString::number(value, 'g', 6).toDouble();
    int decimals = fewestDecimals;
    while (decimals < mostDecimals && QString::number(rounded, 'f', decimals).toDouble() != rounded)
        ++decimals;
    // A large figure keeps every digit that two decimals show.
    return locale.toString(decimals == fewestDecimals ? value : rounded, 'f', decimals);
}

QString HRNBandLimit(double value, const QLocale& locale)
{
    QLocale grouped = locale;
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::NumberOptions(QLocale::OmitGroupSeparator));
    // Past 2^53 a double holds no fraction, and every digit it holds is shown.
    if (std::isfinite(value) && value == std::trunc(value))
        return grouped.toString(value, 'f', 0);
    return HRNFigure(value, grouped);
}

} // namespace RisksAssessmentSpace
