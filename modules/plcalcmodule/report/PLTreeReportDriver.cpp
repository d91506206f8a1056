// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/report/PLTreeReport.h"

namespace PLTreeReport {

std::vector<FuncionData>* ReportSFList = nullptr;

int DoPrintSetOfAP(CRTFWriter&, RisksAssessmentSpace::CAccessPoints*, const std::set<long>*)
{
    return 0;
}

int GetReportFontSize()
{
    return 18;
}

void PrintLineSeparator(CRTFWriter&, int)
{
}

} // namespace PLTreeReport
