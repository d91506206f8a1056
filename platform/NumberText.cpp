#include "platform/NumberText.h"

#include <QByteArray>
#include <QLocale>

#include <charconv>
#include <cmath>

QString NumberText::Shortest(double value)
{
    // Up to 2^53 every whole double is exact, so its digits are the figure itself.
    constexpr double exactWholes = 9007199254740992.0;
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) <= exactWholes)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString NumberText::ShortestSingle(float value)
{
    char digits[32];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    return Shortest(QByteArray(digits, written.ptr - digits).toDouble());
}

QString NumberText::OperationsRoundedUp(double operations)
{
    // Adding zero turns a rounded -0 into 0.
    return Shortest(std::ceil(operations) + 0.0);
}
