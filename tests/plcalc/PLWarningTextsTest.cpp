#include "plcalc/PLWarningTexts.h"

#include "RecordingApp.h"

#include <gtest/gtest.h>

using namespace PerformanceLevelCalculation;

namespace {

TEST(PLWarningTexts, KeysAreNumberedFrom1001)
{
    EXPECT_EQ(PLWarningTexts::Key(1), QStringLiteral("LOG_WARNING1001"));
    EXPECT_EQ(PLWarningTexts::Key(33), QStringLiteral("LOG_WARNING1033"));
    EXPECT_EQ(PLWarningTexts::Text(0), QString());
    EXPECT_EQ(PLWarningTexts::Text(34), QString());
    EXPECT_FALSE(PLWarningTexts::Text(18).isEmpty());
}

TEST(PLWarningTexts, TranslationsReplaceOnlyTheTextsFound)
{
    const QString english18 = PLWarningTexts::Text(18);
    const QString english19 = PLWarningTexts::Text(19);
    RecordingApp app;
    app.texts[{QStringLiteral("PL_UI"), QStringLiteral("LOG_WARNING1018")}] = QStringLiteral("%s: Grundlegende Prinzipien");
    PLWarningTexts::LoadTranslations(app);
    EXPECT_EQ(PLWarningTexts::Text(18), QStringLiteral("%s: Grundlegende Prinzipien"));
    EXPECT_EQ(PLWarningTexts::Text(19), english19);
    PLWarningTexts::SetText(18, english18);
}

struct FormatCase
{
    const char* format;
    std::initializer_list<QVariant> arguments;
    const char* expected;
};

TEST(PLWarningTexts, FormattingTakesTheArgumentsInOrder)
{
    const FormatCase cases[] = {
        {"%s: T10d %.1f years", {QStringLiteral("Valve"), 12.345}, "Valve: T10d 12.3 years"},
        {"%s reaches 100%%", {QStringLiteral("Valve")}, "Valve reaches 100%"},
        {"%s and %s", {QStringLiteral("Valve")}, "Valve and %s"},
        {"%d cycles of %ls", {42, QStringLiteral("Valve")}, "42 cycles of Valve"},
        {"%5.2f|%-4d|", {3.14159, 7}, " 3.14|7   |"},
        {"%s wrong type %d", {QStringLiteral("Valve"), QStringLiteral("text")}, "Valve wrong type 0"},
        {"%q and %", {QStringLiteral("x")}, "%q and %"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(PLWarningTexts::FormatText(QString::fromLatin1(c.format), c.arguments), QString::fromLatin1(c.expected))
            << c.format;
}

} // namespace
