#pragma once

#include <QString>

namespace RisksAssessmentSpace {

class CRiskZone;

// The one name of a safety function wherever it is listed (report, workbook, PL dialogs): the
// tag of its access point and its number in two digits, "A01.02", as the PL diagram's tree
// shows it under its access point. A function of no access point is its number alone, as
// the tree lists it under "Not assigned".
QString SafetyFunctionTag(const CRiskZone* accessPoint, long number);

} // namespace RisksAssessmentSpace
