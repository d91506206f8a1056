#pragma once

namespace RisksAssessmentSpace {
class MCData;
}
class CMovrekDoc;

// The one rule every editor of a measure's validation follows, whatever path the change takes
// (list cell, page or bulk edit): a measure not implemented cannot stay tested, and the
// measure's validated mark is true exactly when its validation passed. Each change marks the
// document modified.
namespace MeasureValidationStatus {

enum Implementation : int { NotImplemented = 0, Implemented = 1 };
enum Validation : int { NotTested = 0, Pass = 1, Fail = 2 };

void SetImplementationStatus(CMovrekDoc* document, RisksAssessmentSpace::MCData& measure, int status);
void SetValidationStatus(CMovrekDoc* document, RisksAssessmentSpace::MCData& measure, int status);
// Whether the validation status may be changed: not while the measure is not implemented and
// the implementer is not the validator.
bool ValidationEditable(const CMovrekDoc* document, RisksAssessmentSpace::MCData& measure);
// Any other change of the measure's records.
void MarkChanged(CMovrekDoc* document);

} // namespace MeasureValidationStatus
