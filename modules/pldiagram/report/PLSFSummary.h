#pragma once

#include <set>
#include <vector>

class CMovrekDoc;
class CRTFWriter;
struct FuncionData;

namespace RisksAssessmentSpace {
class CAccessPoints;
} // namespace RisksAssessmentSpace

// The "SF Summary" of the report part on a given document and safety-function list.
namespace PLReport {

void DoPrintSFSummary(CRTFWriter& file, CMovrekDoc& document, RisksAssessmentSpace::CAccessPoints& accessPoints,
                      const std::set<long>& selectedIds, const std::vector<FuncionData>& safetyFunctions);
// The detail block of one safety function: title, the access points it is shared on, its
// data, its PLr and the table of its subsystems with the calculated PFH and PL.
void DoPrintSFDetail(CRTFWriter& file, CMovrekDoc& document, const FuncionData& entry);

} // namespace PLReport
