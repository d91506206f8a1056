// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/report/PLTreeReport.h"

namespace PLTreeReport {

void DoPrintSFSummary(CRTFWriter&, RisksAssessmentSpace::CAccessPoints&, const std::set<long>&)
{
}

} // namespace PLTreeReport
