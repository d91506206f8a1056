#pragma once

namespace PerformanceLevelCalculation {

// One row of an Annex K table.
struct PLRow
{
    double MTTFd; // years
    double PFh;   // dangerous failures per hour
    char PL;
};

} // namespace PerformanceLevelCalculation
