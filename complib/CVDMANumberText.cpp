#include "complib/CVDMANumberText.h"

#include <limits>

namespace vdml {

namespace {

bool IsDigitByte(char c)
{
    return c >= '0' && c <= '9';
}

// Moves past a run of digits; true when there was at least one.
bool SkipDigits(const QByteArray& text, qsizetype& pos)
{
    const qsizetype start = pos;
    while (pos < text.size() && IsDigitByte(text[pos]))
        ++pos;
    return pos > start;
}

} // namespace

double CVDMANumberText::ParseReal(const QByteArray& text)
{
    // Checked by hand first: the conversion below would accept blanks and other forms.
    qsizetype pos = 0;
    if (pos < text.size() && text[pos] == '-')
        ++pos;
    if (!SkipDigits(text, pos))
        return 0.0;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        if (!SkipDigits(text, pos))
            return 0.0;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        if (!SkipDigits(text, pos))
            return 0.0;
    }
    if (pos != text.size())
        return 0.0;
    // Locale-independent, unlike strtod under the user's LC_NUMERIC.
    return QByteArray(text).replace(',', '.').toDouble();
}

std::int32_t CVDMANumberText::ParseInteger(const QByteArray& text)
{
    qsizetype pos = 0;
    const bool negative = !text.isEmpty() && text[0] == '-';
    if (negative)
        ++pos;
    std::int64_t value = 0;
    const qsizetype digits = pos;
    for (; pos < text.size(); ++pos) {
        if (!IsDigitByte(text[pos]))
            return 0;
        value = value * 10 + (text[pos] - '0');
        if (value > std::numeric_limits<std::int32_t>::max())
            return 0;
    }
    return pos > digits ? static_cast<std::int32_t>(negative ? -value : value) : 0;
}

std::int32_t CVDMANumberText::ParseTruncatedReal(const QByteArray& text)
{
    const double value = ParseReal(text);
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()) + 1.0
        || value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()) - 1.0)
        return 0;
    return static_cast<std::int32_t>(value);
}

} // namespace vdml
