#pragma once

#include <QtGlobal>

namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace RiskAssessmentUI {

// The view that holds a hazard table. The table tells it when the hazards of an access point were
// added, reordered or swapped behind the table's back, so the view reloads the rows from the
// document; the answers are the results of the commands that caused them.
class IHazardsGridOwner
{
public:
    virtual ~IHazardsGridOwner() = default;
    // A hazard was pasted or loaded from a file into the access point.
    virtual qintptr OnHazardPasted(qintptr wParam, RisksAssessmentSpace::CRiskZone* accessPoint) = 0;
    // The hazards were sorted, or one was moved; workMode is the document's work mode.
    virtual qintptr OnReloadRequest(int workMode, RisksAssessmentSpace::CRiskZone* accessPoint) = 0;
    // Two hazards were swapped.
    virtual qintptr OnReloadAndConfirm(int workMode, RisksAssessmentSpace::CRiskZone* accessPoint) = 0;
};

} // namespace RiskAssessmentUI
