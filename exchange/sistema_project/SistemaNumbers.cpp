#include "exchange/sistema_project/SistemaNumbers.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale.h>

namespace SistemaNumbers {

namespace {

// The C locale for this thread while it lives: the program runs in the user's locale, whose
// decimal comma SISTEMA would not read.
class CLocaleScope
{
public:
    CLocaleScope() : m_previous(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(m_previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t cLocale()
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        return c;
    }
    locale_t m_previous;
};

// The rate at an MTTFd of 3 years, the lowest SISTEMA takes.
constexpr double LambdaAtThreeYears = 3.805175e-06;

} // namespace

QString Format(const char* format, double value)
{
    // "%f" of the largest double has 309 digits before the point.
    char text[400];
    {
        const CLocaleScope c;
        std::snprintf(text, sizeof text, format, value);
    }
    return QString::fromLatin1(text);
}

QString EveryDigitG(double value)
{
    constexpr int sixDigits = 6;
    for (int digits = sixDigits; digits < std::numeric_limits<double>::max_digits10; ++digits) {
        const QString text = Format(QByteArray("%." + QByteArray::number(digits) + 'G').constData(), value);
        if (text.toDouble() == value)
            return text;
    }
    return Format("%.17G", value);
}

QString Fraction(const char* format, double percent)
{
    const double fraction = percent / 100;
    return std::isnan(fraction) ? QStringLiteral("0.000000") : Format(format, fraction);
}

QString AtLeastThreeYears(double years)
{
    return Format("%G", years < 3 ? 3.0 : years);
}

QString Lambda(double mttfdYears)
{
    if (std::isnan(mttfdYears) || mttfdYears < 3)
        return Format("%G", LambdaAtThreeYears);
    return Format("%G", (114155.25 / mttfdYears) / 10000000000.0);
}

} // namespace SistemaNumbers
