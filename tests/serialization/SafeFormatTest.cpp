#include "serialization/SafeFormat.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase
{
    const char* format;
    std::initializer_list<QVariant> arguments;
    const char* expected;
};

TEST(SafeFormat, TakesTheArgumentsInOrderWhateverTheirConversion)
{
    const FormatCase cases[] = {
        {"%s: T10d %.1f years", {QStringLiteral("Valve"), 12.345}, "Valve: T10d 12.3 years"},
        {"%s reaches 100%%", {QStringLiteral("Valve")}, "Valve reaches 100%"},
        {"%s and %s", {QStringLiteral("Valve")}, "Valve and %s"},
        {"%d cycles of %ls", {42, QStringLiteral("Valve")}, "42 cycles of Valve"},
        {"%5.2f|%-4d|", {3.14159, 7}, " 3.14|7   |"},
        {"%s wrong type %d", {QStringLiteral("Valve"), QStringLiteral("text")}, "Valve wrong type 0"},
        {"%q and %", {QStringLiteral("x")}, "%q and %"},
        {"id %I64u, %I32d, %Ix", {qint64(5000000000), -3, 255}, "id 5000000000, -3, ff"},
        {"%Is %I6", {QStringLiteral("x")}, "%Is %I6"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(SafeFormat(QString::fromLatin1(c.format), c.arguments), QString::fromLatin1(c.expected))
            << c.format;
}

} // namespace
