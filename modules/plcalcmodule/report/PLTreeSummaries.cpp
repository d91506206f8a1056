#include "modules/plcalcmodule/report/PLTreeSummaries.h"

#include "document/CMovrekDoc.h"
#include "modules/common/PLSummaryFunction.h"
#include "plcalc/FuncData.h"
#include "plcalc/FunctionCheck.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

using PerformanceLevelCalculation::FuncData;

namespace PLTreeReport {

namespace {

PLSummaryFunction summaryOf(const CMovrekDoc& document, RisksAssessmentSpace::CRiskZone& accessPoint,
                            FuncData& function, bool withSubsystems)
{
    PLSummaryFunction summary;
    summary.levelIsSIL = document.GetPLGfxData().RequiredLevelsAreSIL();
    // Judged now, as the tree judges it: the subsystems' correct marks are not stored with the
    // project.
    const PerformanceLevelCalculation::FunctionCheck check(function, summary.levelIsSIL);
    summary.componentsCorrect = check.SubsystemsPass();
    summary.accessPoint = &accessPoint;
    summary.label = PLSummaryFunction::Label(accessPoint, long(function.GetCode()), function.GetName());
    summary.plr = function.GetPLr();
    summary.pfh = function.GetPFh();
    summary.pl = check.ReachedPL();
    if (!withSubsystems)
        return summary;
    if (const FuncData::SubsystemList* subsystems = function.GetSubsistemas())
        for (const auto& subsystem : *subsystems)
            if (subsystem)
                summary.subsystems.push_back({subsystem->GetName(), subsystem->GetPFh()});
    return summary;
}

} // namespace

std::vector<FuncionData> CollectReportSFList(RisksAssessmentSpace::CAccessPoints& accessPoints,
                                             const std::set<long>& selectedIds)
{
    std::vector<FuncionData> list;
    for (const long id : selectedIds)
        if (RisksAssessmentSpace::CRiskZone* accessPoint = accessPoints.GetById(int(id)))
            for (const auto& function : accessPoint->GetZoneFuncLst())
                if (function) {
                    // Only a function the tree has shown keeps its PFH: one the engineer never
                    // opened would print without its PL and hide a PL below its PLr.
                    function->ComputePFh();
                    list.push_back(FuncionData{function.get(), accessPoint, 0});
                }
    return list;
}

void DoPrintPLrSummaryByAP(CRTFWriter& file, const std::vector<FuncionData>& safetyFunctions)
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (!document)
        return;
    std::vector<PLSummaryFunction> rows;
    rows.reserve(safetyFunctions.size());
    for (const FuncionData& entry : safetyFunctions)
        if (entry.safetyFunction && entry.accessPoint)
            rows.push_back(summaryOf(*document, *entry.accessPoint, *entry.safetyFunction, false));
    PLReport::DoPrintPLrSummaryTable(file, *document, rows, "Zone");
}

void DoPrintPLSummaryWithSB(CRTFWriter& file, RisksAssessmentSpace::CAccessPoints& accessPoints,
                            const std::set<long>& selectedIds)
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (!document)
        return;
    for (const long id : selectedIds) {
        RisksAssessmentSpace::CRiskZone* accessPoint = accessPoints.GetById(int(id));
        // An access point without functions has no table to show.
        if (!accessPoint || accessPoint->GetZoneFuncLst().empty())
            continue;
        std::vector<PLSummaryFunction> rows;
        for (const auto& function : accessPoint->GetZoneFuncLst())
            if (function)
                rows.push_back(summaryOf(*document, *accessPoint, *function, true));
        PLReport::DoPrintAccessPointSummary(file, *document, *accessPoint, rows);
    }
}

} // namespace PLTreeReport
