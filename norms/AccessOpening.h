#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace NormativeDialogs {

// An opening for the access of the whole body (EN 547-1) or of parts of it (EN 547-2), by the
// clause the corrective-measure option names: the body dimensions of the anthropometric table
// it starts from, and which supplements the engineer may add to its width and its height.
struct AccessOpeningClause
{
    enum class HeightSupplements
    {
        SameAsWidth,
        AllRows,
        Disabled,
        Own,
    };

    QString clause;
    int nCase = 0;
    // One to three names of the table's "Constante" column.
    std::vector<QString> dimensions;
    std::vector<int> widthSupplements;
    HeightSupplements heightKind = HeightSupplements::SameAsWidth;
    // The height list's ids, for Own only.
    std::vector<int> heightSupplements;
    bool emergencyExit = false;
};

// The clause's row; null for a clause that is not one of the two parts'.
const AccessOpeningClause* FindAccessOpeningClause(const QString& clause);

// The body dimension of the name at the percentile ("P5", "P95", "P99", "PF") in mm; none when
// the table has no such row.
using BodyDimensionLookup = std::function<std::optional<int>(const QString& name, const QString& percentile)>;

struct AccessOpeningOutcome
{
    enum Status
    {
        Computed,
        MissingDimension,
        UnknownClause,
    };
    Status status = UnknownClause;
    // The dimensions A, B (C, D) for Computed.
    QString text;
    // The dimension that has no row, for MissingDimension.
    QString missingName;
    QString missingPercentile;
};

// The dimensions of the opening with the sums of the ticked width and height supplements; an
// emergency exit, where the clause offers one, takes the 99th percentile instead of the 95th.
// The factor 0.74 of the crawling and foot openings is taken in single precision.
AccessOpeningOutcome ComputeAccessOpening(const AccessOpeningClause* clause, int widthSupplement,
                                          int heightSupplement, bool emergencyExit,
                                          const BodyDimensionLookup& lookup);

} // namespace NormativeDialogs
