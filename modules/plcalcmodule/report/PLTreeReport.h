#pragma once

#include <set>
#include <vector>

class CRTFWriter;

namespace PerformanceLevelCalculation {
class FuncData;
} // namespace PerformanceLevelCalculation
namespace RisksAssessmentSpace {
class CAccessPoints;
class CRiskZone;
} // namespace RisksAssessmentSpace

// The module's part of the project report: the PL chapters of the standard model written into
// the part file the report writer opened for the module.
namespace PLTreeReport {

// One safety function of the report, with the access point it belongs to.
struct FuncionData
{
    PerformanceLevelCalculation::FuncData* safetyFunction = nullptr;
    RisksAssessmentSpace::CRiskZone* accessPoint = nullptr;
    // Always 0; nothing reads it.
    int reserved = 0;
};

// The safety functions of the selected access points, in report order; exists only while
// DoPrintSetOfAP runs, null otherwise.
extern std::vector<FuncionData>* ReportSFList;

// 0, with nothing written, without access points; 1 after writing the enabled sections.
int DoPrintSetOfAP(CRTFWriter& file, RisksAssessmentSpace::CAccessPoints* accessPoints,
                   const std::set<long>* selectedIds);
// The normal report font size in half-points: twice the document's size, 18 without one.
int GetReportFontSize();
// A bordered empty paragraph of the size as a line between two blocks.
void PrintLineSeparator(CRTFWriter& file, int size);

// The "SF Summary" section's body, after its title.
void DoPrintSFSummary(CRTFWriter& file, RisksAssessmentSpace::CAccessPoints& accessPoints,
                      const std::set<long>& selectedIds);

} // namespace PLTreeReport
