// STUB-UNTIL-MERGED
#include "modules/pldiagram/report/PLReport.h"

namespace PLReport {

void DoPrintSFSummary(CRTFWriter&, RisksAssessmentSpace::CAccessPoints&, const std::set<long>&) {}

} // namespace PLReport
