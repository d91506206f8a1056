#pragma once

#include <QString>

#include <vector>

class CMovrekDoc;
class CRTFWriter;

namespace RisksAssessmentSpace {
class CRiskZone;
} // namespace RisksAssessmentSpace

// What the summary tables of a PL report part show of one safety function, whichever PL model
// computed it: each module fills these from its own model and both write the same tables.
struct PLSummaryFunction
{
    struct Subsystem
    {
        QString name;
        double pfh = 0.0;
    };

    RisksAssessmentSpace::CRiskZone* accessPoint = nullptr;
    QString label;
    char plr = '-';
    // The plr holds a SIL code (see RequiredLevel).
    bool levelIsSIL = false;
    double pfh = 0.0;
    // The level the function reaches, "-" when it reaches none (a subsystem that fails takes
    // it whatever the PFH sum reads); without a PFH nothing reads it.
    char pl = '-';
    bool componentsCorrect = true;
    std::vector<Subsystem> subsystems;

    // "<access point tag>.<number in two digits> - <name>".
    static QString Label(const RisksAssessmentSpace::CRiskZone& accessPoint, long number, const QString& name);
};

namespace PLReport {

// One row per function under a repeated header; the access point cell is merged over each run
// of rows of one access point. zoneDefault is the access point column's title when the
// language database has none.
void DoPrintPLrSummaryTable(CRTFWriter& file, CMovrekDoc& document, const std::vector<PLSummaryFunction>& functions,
                            const char* zoneDefault);
// The access point's heading "A<id in two digits>: <description>" one level below the
// sections, written even when the sections' headings come from the template; then its table
// of functions, each followed by its subsystems, and a rule.
void DoPrintAccessPointSummary(CRTFWriter& file, CMovrekDoc& document,
                               const RisksAssessmentSpace::CRiskZone& accessPoint,
                               const std::vector<PLSummaryFunction>& functions);

} // namespace PLReport
