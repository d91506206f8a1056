#include "plcalc/PLUtils.h"

#include <QUuid>

#include <limits>
#include <vector>

namespace PerformanceLevelCalculation {

namespace {

QString newUuidText()
{
    const QUuid id = QUuid::createUuid();
    return id.isNull() ? QString() : id.toString(QUuid::WithoutBraces).toLower();
}

// The outcome of matching the text from one position against the pattern from another,
// and the literal matches that attempt counts.
struct Attempt
{
    bool matched = false;
    qint64 count = 0;
};

constexpr qint64 CountLimit = std::numeric_limits<int>::max();

qint64 saturated(qint64 a, qint64 b)
{
    return a + b > CountLimit ? CountLimit : a + b;
}

} // namespace

int CreateUuidString(QString& text)
{
    const QString id = newUuidText();
    if (id.size() != 36)
        return 0;
    text = id;
    return 1;
}

int CreateUuidString(std::string& text)
{
    QString id;
    if (!CreateUuidString(id))
        return 0;
    text = id.toStdString();
    return 1;
}

// The backtracking search (a wildcard run first takes nothing, then one character more)
// has the same outcome and count for every pair of positions wherever it is reached
// from, so each pair is worked out once, from the ends backwards: column j holds the
// attempts for the pattern from j, row i those for the text from i.
bool MatchWildcardNoCase(const QString& text, const QString& pattern, QChar oneChar, QChar anyRun, int& counter)
{
    const qsizetype n = text.size();
    const qsizetype m = pattern.size();
    std::vector<Attempt> next(size_t(n + 1));
    std::vector<Attempt> current(size_t(n + 1));
    for (qsizetype i = 0; i <= n; ++i)
        next[size_t(i)] = {i == n, 0};
    for (qsizetype j = m - 1; j >= 0; --j) {
        const QChar p = pattern[j];
        for (qsizetype i = n; i >= 0; --i) {
            Attempt& here = current[size_t(i)];
            if (p == anyRun) {
                const Attempt& none = next[size_t(i)];
                if (none.matched || i == n)
                    here = none;
                else
                    here = {current[size_t(i + 1)].matched, saturated(none.count, current[size_t(i + 1)].count)};
            } else if (i == n) {
                here = {};
            } else if (p == oneChar) {
                here = next[size_t(i + 1)];
            } else if (p.toUpper() == text[i].toUpper()) {
                here = {next[size_t(i + 1)].matched, saturated(1, next[size_t(i + 1)].count)};
            } else {
                here = {};
            }
        }
        std::swap(current, next);
    }
    counter = int(saturated(counter, next[0].count));
    return next[0].matched;
}

} // namespace PerformanceLevelCalculation
