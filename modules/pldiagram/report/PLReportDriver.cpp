#include "modules/pldiagram/report/PLReport.h"

#include "document/CMovrekDoc.h"
#include "modules/common/PLReportSection.h"
#include "modules/pldiagram/PLDiagramModuleBase.h"
#include "plcalc/SBError.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"

std::vector<FuncionData> ReportSFList;

namespace PLReport {

namespace {

const PLReportSection Sections[] = {
    {&CMovrekDoc::GetPrintTableEN13894, "PLRSUMMARYBYACCESSPOINT_LABEL", "PLr Summary by Access Point",
     [](CRTFWriter& file, RisksAssessmentSpace::CAccessPoints&, const std::set<long>&) {
         DoPrintPLrSummaryByAP(file, ReportSFList);
     }},
    {&CMovrekDoc::GetPrintPLSummary, "PLSUMMARYWITHSB_LABEL", "PL Summary (With Subsystems)", &DoPrintPLSummaryWithSB},
    {&CMovrekDoc::GetPrintPLSBMTT10d, "PLSUMMARYCOMPREPL_LABEL", "Component replacement summary (Tm/T10d)",
     [](CRTFWriter& file, RisksAssessmentSpace::CAccessPoints&, const std::set<long>&) {
         DoPrintComponentReplacementSummary(file);
     },
     &HasComponentReplacements},
    {&CMovrekDoc::GetPrintSFSummary, "SFSUMMARY_LABEL", "SF Summary", &DoPrintSFSummary},
};

} // namespace

int DoPrintSetOfAP(CRTFWriter& file, RisksAssessmentSpace::CAccessPoints* accessPoints,
                   const std::set<long>* selectedIds)
{
    return PrintReportPart(accessPoints, selectedIds,
                           [&file](CMovrekDoc& document, RisksAssessmentSpace::CAccessPoints& points,
                                   const std::set<long>& selected) {
                               BuildReportSFList(points, selected);
                               PrintSections(file, document, points, selected, Sections);
                           });
}

void BuildReportSFList(RisksAssessmentSpace::CAccessPoints& accessPoints, const std::set<long>& selectedIds)
{
    ReportSFList.clear();
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (!document)
        return;
    PerformanceLevelCalculation::CPLDiagramData& model = document->GetPLGfxData();
    std::vector<PerformanceLevelCalculation::SFPair> functions;
    for (const long id : selectedIds) {
        RisksAssessmentSpace::CRiskZone* accessPoint = accessPoints.GetById(int(id));
        if (!accessPoint)
            continue;
        model.GetSafetyFunctionsbyAPId(accessPoint->GetID(), functions);
        for (const auto& [functionId, function] : functions)
            if (function)
                ReportSFList.push_back(FuncionData{functionId, function, accessPoint, 0});
    }
}

// The grid's recalculation leaves a subsystem marked correct when it can merely be worked
// out, and a failing verification stops before it sums the PFH, which may still be the one
// of an earlier state.
// The reached PL is judged first, so that the subsystems keep the marks of the verification.
ReportVerdict VerifyForReport(PerformanceLevelCalculation::CPLDiagramData& model,
                              PerformanceLevelCalculation::FuncDataPLGfx& safetyFunction)
{
    ReportVerdict verdict;
    verdict.pl = model.ReachedPL(&safetyFunction);
    std::vector<SBError> errors;
    verdict.verified = model.Verify(&safetyFunction, errors) != 0;
    for (const SBError& error : errors)
        if (error.level == 0)
            verdict.stops.push_back(error.text);
    model.ComputePFh(&safetyFunction);
    return verdict;
}

} // namespace PLReport
