#include "norms/AccessOpening.h"

#include <cmath>

namespace NormativeDialogs {

namespace {

using Height = AccessOpeningClause::HeightSupplements;

const std::vector<AccessOpeningClause>& accessOpeningClauses()
{
    static const std::vector<AccessOpeningClause> clauses = {
        {"1-4.1", 141, {"h1", "a1"}, {1, 2, 7, 8}, Height::Own, {1, 2, 3, 4, 5, 6}, true},
        {"1-4.2", 142, {"h1", "b1"}, {1, 2, 7, 8}, Height::Own, {1, 2, 3, 4, 5, 6}, false},
        {"1-4.3", 143, {"c1", "c2", "a1"}, {1, 3, 5, 21}, Height::SameAsWidth, {}, true},
        {"1-4.4", 144, {"a1"}, {1, 3, 5, 21}, Height::AllRows, {}, true},
        {"1-4.5", 145, {"b2", "a1"}, {1, 3, 5, 9, 21}, Height::Own, {1, 3, 5, 21}, true},
        {"2-4.1", 241, {"a1"}, {3, 4, 5, 10, 21}, Height::Disabled, {}, false},
        {"2-4.2", 242, {"c3"}, {12, 11, 14}, Height::Disabled, {}, false},
        {"2-4.3", 243, {"a1", "d1", "t1"}, {13, 3, 5, 4}, Height::SameAsWidth, {}, false},
        {"2-4.4", 244, {"d2", "t2"}, {15, 3, 5, 4}, Height::SameAsWidth, {}, false},
        {"2-4.5", 245, {"d1", "t3"}, {22, 3, 5, 4}, Height::Disabled, {}, false},
        {"2-4.6", 246, {"a3", "t2"}, {22, 3, 5, 4}, Height::Disabled, {}, false},
        {"2-4.7", 247, {"d3"}, {16, 17}, Height::Disabled, {}, false},
        {"2-4.8", 248, {"b4", "a3", "t4"}, {16, 17}, Height::SameAsWidth, {}, false},
        {"2-4.9", 249, {"b3", "a4", "t5"}, {16, 17}, Height::SameAsWidth, {}, false},
        {"2-4.10", 2410, {"a5", "t6"}, {16, 17}, Height::Disabled, {}, false},
        {"2-4.11", 2411, {"a6", "c2"}, {18, 19}, Height::SameAsWidth, {}, false},
        {"2-4.12", 2412, {"a6", "h8", "c2"}, {18, 20}, Height::SameAsWidth, {}, false},
    };
    return clauses;
}

// Reads the dimensions one by one; the first that has no row stops the calculation.
class AccessOpeningReader
{
public:
    AccessOpeningReader(const AccessOpeningClause& clause, const BodyDimensionLookup& lookup)
        : m_clause(clause), m_lookup(lookup)
    {
    }

    // The clause's dimension (0-based) at the percentile; 0 once one was missing.
    int operator()(size_t index, const QString& percentile)
    {
        if (!m_missing.isEmpty() || index >= m_clause.dimensions.size())
            return 0;
        const QString& name = m_clause.dimensions[index];
        const std::optional<int> value = m_lookup ? m_lookup(name, percentile) : std::nullopt;
        if (value)
            return *value;
        m_missing = name;
        m_missingPercentile = percentile;
        return 0;
    }

    bool Complete() const { return m_missing.isEmpty(); }
    const QString& Missing() const { return m_missing; }
    const QString& MissingPercentile() const { return m_missingPercentile; }

private:
    const AccessOpeningClause& m_clause;
    const BodyDimensionLookup& m_lookup;
    QString m_missing;
    QString m_missingPercentile;
};

} // namespace

const AccessOpeningClause* FindAccessOpeningClause(const QString& clause)
{
    for (const AccessOpeningClause& known : accessOpeningClauses())
        if (known.clause == clause)
            return &known;
    return nullptr;
}

AccessOpeningOutcome ComputeAccessOpening(const AccessOpeningClause* clause, int widthSupplement,
                                          int heightSupplement, bool emergencyExit,
                                          const BodyDimensionLookup& lookup)
{
    AccessOpeningOutcome outcome;
    if (!clause)
        return outcome;
    const QString P5 = QStringLiteral("P5");
    const QString P95 = QStringLiteral("P95");
    const QString exit = clause->emergencyExit && emergencyExit ? QStringLiteral("P99") : P95;
    const int W = widthSupplement;
    const int H = heightSupplement;
    constexpr float Crawl = 0.74f;
    AccessOpeningReader d(*clause, lookup);
    QString text;
    switch (clause->nCase) {
    case 141:
    case 142:
    case 145: {
        const int a = d(0, exit) + H;
        const int b = d(1, exit) + W;
        text = QString::asprintf("A=%d mm B=%d mm", a, b);
        break;
    }
    case 143: {
        const int a = d(0, exit) + W;
        const float b = Crawl * float(d(1, P95));
        const int c = a + int(std::ceil(b));
        const int dd = d(2, exit) + H;
        text = QString::asprintf("A=%d mm B=%0.2f mm C=%d D=%d mm", a, double(b), c, dd);
        break;
    }
    case 144:
        text = QString::asprintf("A=%d mm B<=500 mm", d(0, exit) + W);
        break;
    case 241:
    case 242:
    case 247:
        text = QString::asprintf("A=%d mm", d(0, clause->nCase == 242 ? QStringLiteral("PF") : P95) + W);
        break;
    case 243:
    case 248:
    case 249: {
        const int a = d(0, P95) + W;
        const int b = d(1, P95) + H;
        text = QString::asprintf("A=%d mm B=%d mm C=%d mm", a, b, d(2, P5));
        break;
    }
    case 244: {
        // One body dimension gives both the width and the height of the opening.
        const int a = d(0, P95) + W;
        const int b = d(0, P95) + H;
        text = QString::asprintf("A=%d mm B=%d mm C= %d mm", a, b, d(1, P5));
        break;
    }
    case 245:
    case 246:
    case 2410: {
        const int a = d(0, P95) + W;
        text = QString::asprintf("A=%d mm B=%d mm", a, d(1, P5));
        break;
    }
    case 2411: {
        const int a = d(0, P95) + W;
        text = QString::asprintf("A=%d mm B=%d mm", a, d(1, P95) + H);
        break;
    }
    case 2412: {
        const int a = d(0, P95) + W;
        const int b = d(1, QStringLiteral("PF")) + H;
        const float c = Crawl * float(d(2, P5));
        text = QString::asprintf("A=%d mm B=%d mm C=%0.2f mm", a, b, double(c));
        break;
    }
    default:
        return outcome;
    }
    if (!d.Complete()) {
        outcome.status = AccessOpeningOutcome::MissingDimension;
        outcome.missingName = d.Missing();
        outcome.missingPercentile = d.MissingPercentile();
        return outcome;
    }
    outcome.status = AccessOpeningOutcome::Computed;
    outcome.text = text;
    return outcome;
}

} // namespace NormativeDialogs
