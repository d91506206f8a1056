#pragma once

#include <QString>

#include <set>
#include <vector>

class CRTFWriter;

namespace PerformanceLevelCalculation {
class CPLDiagramData;
class FuncDataPLGfx;
} // namespace PerformanceLevelCalculation
namespace RisksAssessmentSpace {
class CAccessPoints;
class CRiskZone;
} // namespace RisksAssessmentSpace

// The module's part of the project report: the PL chapters of the graphic model written into
// the part file the report writer opened for the module.

// One entry of the report's safety-function list.
struct FuncionData
{
    long id = 0;
    PerformanceLevelCalculation::FuncDataPLGfx* safetyFunction = nullptr;
    RisksAssessmentSpace::CRiskZone* accessPoint = nullptr;
    // Always 0; nothing reads it.
    int reserved = 0;
};

// The safety functions of the last report, by selected access point: rebuilt by every report,
// kept until the next one or the module's unloading.
extern std::vector<FuncionData> ReportSFList;

namespace PLReport {

// 1 after writing; 0, with nothing written, without an active document or access points.
int DoPrintSetOfAP(CRTFWriter& file, RisksAssessmentSpace::CAccessPoints* accessPoints,
                   const std::set<long>* selectedIds);
void BuildReportSFList(RisksAssessmentSpace::CAccessPoints& accessPoints, const std::set<long>& selectedIds);
// A function as a report judges it when it writes it.
struct ReportVerdict
{
    // The function passes its verification.
    bool verified = false;
    // The PL the function reaches, as the grid shows it: none for a function whose subsystems
    // fail, whatever letter its PFH sum alone would read.
    char pl = '-';
    // The verification's stops, which say why.
    std::vector<QString> stops;
};
// Verifies the function and sums its PFH from its subsystems as they stand, so that what is
// written is judged when it is written; the marks left are those the tree's verification and
// the grid leave.
ReportVerdict VerifyForReport(PerformanceLevelCalculation::CPLDiagramData& model,
                              PerformanceLevelCalculation::FuncDataPLGfx& safetyFunction);

// The sections, each after its heading.
void DoPrintPLrSummaryByAP(CRTFWriter& file, const std::vector<FuncionData>& safetyFunctions);
void DoPrintPLSummaryWithSB(CRTFWriter& file, RisksAssessmentSpace::CAccessPoints& accessPoints,
                            const std::set<long>& selectedIds);
void DoPrintComponentReplacementSummary(CRTFWriter& file);
// Whether the active document's model holds a component the summary lists.
bool HasComponentReplacements();
void DoPrintSFSummary(CRTFWriter& file, RisksAssessmentSpace::CAccessPoints& accessPoints,
                      const std::set<long>& selectedIds);

} // namespace PLReport
