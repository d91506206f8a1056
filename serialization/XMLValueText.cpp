#include "serialization/XMLValueText.h"

#include "serialization/AsciiDigit.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Six significant digits when they suffice (the "%g" form), else the fewest that read
// back to the same value.
template <class Real>
QByteArray shortestRealText(Real value)
{
    if (std::isinf(value))
        return value < 0 ? QByteArrayLiteral("-inf") : QByteArrayLiteral("inf");
    if (std::isnan(value))
        return std::signbit(value) ? QByteArrayLiteral("-nan") : QByteArrayLiteral("nan");
    char buffer[64];
    for (int digits = 6;; ++digits) {
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
        Real back{};
        std::from_chars(buffer, written.ptr, back);
        if (back == value || digits >= std::numeric_limits<Real>::max_digits10)
            return QByteArray(buffer, written.ptr - buffer);
    }
}

qsizetype skipDigits(QByteArrayView text, qsizetype pos)
{
    while (pos < text.size() && isAsciiDigit(text[pos]))
        ++pos;
    return pos;
}

// The number's grammar: [-] digits [. or ,] digits [e|E [+|-] digits]. Each part may be
// empty, and an empty mantissa is 0. The rest of the text is left to the caller.
template <class Real>
bool parseRealText(QByteArrayView text, Real& value)
{
    const bool negative = !text.isEmpty() && text[0] == '-';
    qsizetype pos = negative ? 1 : 0;
    const qsizetype integerStart = pos;
    pos = skipDigits(text, pos);
    std::string number(text.data() + integerStart, size_t(pos - integerStart));
    bool hasDigits = pos > integerStart;
    number += '.';
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        const qsizetype fractionStart = ++pos;
        pos = skipDigits(text, pos);
        number.append(text.data() + fractionStart, size_t(pos - fractionStart));
        hasDigits = hasDigits || pos > fractionStart;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        number += 'e';
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            number += text[pos++];
        const qsizetype exponentStart = pos;
        pos = skipDigits(text, pos);
        number.append(text.data() + exponentStart, size_t(pos - exponentStart));
        if (pos == exponentStart)
            number += '0';
    }

    const QByteArrayView rest = text.sliced(pos);
    if (!rest.isEmpty()) {
        const QByteArray word = rest.toByteArray().toLower();
        if (word == "inf" || word == "nan") {
            const Real special = word == "inf" ? std::numeric_limits<Real>::infinity()
                                               : std::numeric_limits<Real>::quiet_NaN();
            value = negative ? -special : special;
            return true;
        }
        value = 0;
        return false;
    }
    Real magnitude = 0;
    if (hasDigits) {
        const auto result = std::from_chars(number.data(), number.data() + number.size(), magnitude);
        if (result.ec == std::errc::result_out_of_range) {
            long double wide = 0;
            std::from_chars(number.data(), number.data() + number.size(), wide);
            magnitude = wide < 1 ? Real(0) : std::numeric_limits<Real>::infinity();
        }
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

QByteArray realText(double value)
{
    return shortestRealText(value);
}

QByteArray realText(float value)
{
    return shortestRealText(value);
}

bool parseReal(QByteArrayView text, double& value)
{
    return parseRealText(text, value);
}

bool parseReal(QByteArrayView text, float& value)
{
    return parseRealText(text, value);
}

bool parseWholeNumber(QByteArrayView text, long long& value)
{
    qsizetype pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        ++pos;
    unsigned long long magnitude = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data() + pos, end, magnitude);
    if (result.ec != std::errc() || result.ptr != end)
        return false;
    const unsigned long long limit = negative ? 1ull + std::numeric_limits<long long>::max()
                                              : std::numeric_limits<long long>::max();
    if (magnitude > limit)
        return false;
    value = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
    return true;
}
