#include "plcalc/PLUtils.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>

using namespace PerformanceLevelCalculation;

namespace {

bool matches(const QString& text, const QString& pattern)
{
    int counter = 0;
    return MatchWildcardNoCase(text, pattern, QLatin1Char('?'), QLatin1Char('*'), counter);
}

struct WildcardCase
{
    const char* text;
    const char* pattern;
    bool matched;
};

TEST(MatchWildcardNoCase, WholeTextAgainstWholePattern)
{
    const WildcardCase cases[] = {
        {"Stop", "st*", true},        {"ST", "st*", true},           {"st", "st*", true},
        {"xStop", "st*", false},      {"A1B", "a?b", true},          {"a1", "a?1", false},
        {"a21", "a?1", true},         {"", "", true},                {"", "***", true},
        {"", "?", false},             {"x", "", false},              {"Emergency stop", "*STOP", true},
        {"Emergency stop", "*st?p*", true}, {"Emergency stop", "emergency", false}, {"\u00e9t\u00e9", "\u00c9T\u00c9", true},
    };
    for (const WildcardCase& c : cases)
        EXPECT_EQ(matches(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.matched)
            << c.text << " / " << c.pattern;
}

TEST(MatchWildcardNoCase, WildcardsAreTheCallersAndTakenAsGiven)
{
    int counter = 0;
    EXPECT_TRUE(MatchWildcardNoCase(QStringLiteral("a*b"), QStringLiteral("a*b"), QLatin1Char('_'), QLatin1Char('%'),
                                    counter));
    EXPECT_EQ(counter, 3) << "the star is a literal here";
    EXPECT_TRUE(MatchWildcardNoCase(QStringLiteral("axyb"), QStringLiteral("a%b"), QLatin1Char('_'), QLatin1Char('%'),
                                    counter));
}

// The search as the backtracking recursion does it, to check the counts against.
bool recursiveMatch(const QString& text, qsizetype i, const QString& pattern, qsizetype j, int& counter)
{
    for (; j < pattern.size(); ++j) {
        if (pattern[j] == QLatin1Char('*')) {
            if (recursiveMatch(text, i, pattern, j + 1, counter))
                return true;
            if (i == text.size())
                return false;
            return recursiveMatch(text, i + 1, pattern, j, counter);
        }
        if (i == text.size())
            return false;
        if (pattern[j] != QLatin1Char('?')) {
            if (pattern[j].toUpper() != text[i].toUpper())
                return false;
            ++counter;
        }
        ++i;
    }
    return i == text.size();
}

TEST(MatchWildcardNoCase, CountsAsTheBacktrackingSearch)
{
    int counter = 10;
    EXPECT_TRUE(MatchWildcardNoCase(QStringLiteral("abcab"), QStringLiteral("*ab"), QLatin1Char('?'), QLatin1Char('*'),
                                    counter));
    EXPECT_EQ(counter, 10 + 2 + 2) << "the attempt at the first ab counts though it fails";

    QRandomGenerator random(1234);
    const QString letters = QStringLiteral("abA?*");
    for (int round = 0; round < 2000; ++round) {
        QString text;
        QString pattern;
        for (int k = int(random.bounded(7)); k > 0; --k)
            text += letters[random.bounded(3)];
        for (int k = int(random.bounded(7)); k > 0; --k)
            pattern += letters[random.bounded(5)];
        int expected = 0;
        const bool expectedMatch = recursiveMatch(text, 0, pattern, 0, expected);
        int counter = 0;
        EXPECT_EQ(MatchWildcardNoCase(text, pattern, QLatin1Char('?'), QLatin1Char('*'), counter), expectedMatch)
            << (text + QStringLiteral(" / ") + pattern).toStdString();
        EXPECT_EQ(counter, expected) << (text + QStringLiteral(" / ") + pattern).toStdString();
    }
}

TEST(MatchWildcardNoCase, PathologicalPatternsTakeNoTime)
{
    const QString text(2000, QLatin1Char('a'));
    const QString pattern = QStringLiteral("*a").repeated(40) + QStringLiteral("*b");
    int counter = 0;
    // A backtracking match would take longer than the age of the universe; the table takes
    // milliseconds. The bound only turns such a hang into a failure, loaded machine or not.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(MatchWildcardNoCase(text, pattern, QLatin1Char('?'), QLatin1Char('*'), counter));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(1));
    EXPECT_EQ(counter, std::numeric_limits<int>::max()) << "the abandoned attempts are beyond counting";
}

TEST(CreateUuidString, NewLowerCaseIdentifiers)
{
    QString first = QStringLiteral("old");
    QString second;
    ASSERT_EQ(CreateUuidString(first), 1);
    ASSERT_EQ(CreateUuidString(second), 1);
    EXPECT_NE(first, second);
    const QRegularExpression form(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
    std::string narrow;
    ASSERT_EQ(CreateUuidString(narrow), 1);
    EXPECT_TRUE(form.match(QString::fromStdString(narrow)).hasMatch()) << narrow;
}

} // namespace
