#pragma once

#include "modules/plcalcmodule/report/PLTreeReport.h"

// The report part's first two chapters for the standard model.
namespace PLTreeReport {

// The functions of the selected access points in ascending id order, each access point's in
// the order of its function list; ids without an access point, and access points without a
// function list, give nothing. Each function's PFH is summed afresh from its subsystems.
std::vector<FuncionData> CollectReportSFList(RisksAssessmentSpace::CAccessPoints& accessPoints,
                                             const std::set<long>& selectedIds);

// "PLr Summary by Access Point": one row per function of the list.
void DoPrintPLrSummaryByAP(CRTFWriter& file, const std::vector<FuncionData>& safetyFunctions);
// "PL Summary (With Subsystems)": per selected access point a heading and the table of its
// functions with their subsystems.
void DoPrintPLSummaryWithSB(CRTFWriter& file, RisksAssessmentSpace::CAccessPoints& accessPoints,
                            const std::set<long>& selectedIds);

} // namespace PLTreeReport
