#include "modules/pldiagram/report/PLReport.h"

#include "document/CMovrekDoc.h"
#include "modules/common/PLSummaryFunction.h"
#include "riskdata/CAccessPoints.h"

#include <list>

using PerformanceLevelCalculation::CPLDiagramData;
using PerformanceLevelCalculation::FuncDataPLGfx;

namespace PLReport {

namespace {

// The function as the summary tables show it; its subsystems in input, logic, output order.
PLSummaryFunction summaryOf(CPLDiagramData& model, RisksAssessmentSpace::CRiskZone& accessPoint, long id,
                            FuncDataPLGfx& function, bool withSubsystems)
{
    PLSummaryFunction summary;
    summary.pl = VerifyForReport(model, function).pl;
    summary.accessPoint = &accessPoint;
    summary.label = PLSummaryFunction::Label(accessPoint, id, function.GetName());
    summary.plr = function.GetPLr();
    summary.levelIsSIL = model.RequiredLevelsAreSIL();
    summary.pfh = function.GetPFh();
    const std::set<long>& subsystemIds = function.GetPLGfxSubsystems()->IdRefGetSet();
    // A function of no subsystem has no components that could be correct.
    summary.componentsCorrect = !subsystemIds.empty();
    for (const long subsystemId : subsystemIds)
        if (const auto* subsystem = model.GetSBById(subsystemId))
            summary.componentsCorrect = summary.componentsCorrect && subsystem->IsCorrect();
    if (!withSubsystems)
        return summary;
    std::list<long> ordered;
    model.GetSBListSortedbyILO(function.GetPLGfxSubsystems(), ordered);
    for (const long subsystemId : ordered)
        if (const auto* subsystem = model.GetSBById(subsystemId))
            summary.subsystems.push_back({subsystem->GetName(), subsystem->GetPFh()});
    return summary;
}

} // namespace

void DoPrintPLrSummaryByAP(CRTFWriter& file, const std::vector<FuncionData>& safetyFunctions)
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (!document)
        return;
    std::vector<PLSummaryFunction> rows;
    for (const FuncionData& entry : safetyFunctions)
        if (entry.safetyFunction && entry.accessPoint)
            rows.push_back(summaryOf(document->GetPLGfxData(), *entry.accessPoint, entry.id, *entry.safetyFunction, false));
    DoPrintPLrSummaryTable(file, *document, rows, "Access Point");
}

void DoPrintPLSummaryWithSB(CRTFWriter& file, RisksAssessmentSpace::CAccessPoints& accessPoints,
                            const std::set<long>& selectedIds)
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (!document)
        return;
    CPLDiagramData& model = document->GetPLGfxData();
    std::vector<PerformanceLevelCalculation::SFPair> functions;
    for (const long id : selectedIds) {
        RisksAssessmentSpace::CRiskZone* accessPoint = accessPoints.GetById(int(id));
        if (!accessPoint || model.GetSafetyFunctionsbyAPId(accessPoint->GetID(), functions) == 0)
            continue;
        std::vector<PLSummaryFunction> rows;
        for (const auto& [functionId, function] : functions)
            rows.push_back(summaryOf(model, *accessPoint, functionId, *function, true));
        DoPrintAccessPointSummary(file, *document, *accessPoint, rows);
    }
}

} // namespace PLReport
