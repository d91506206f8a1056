// The document's operations on its access points, their tasks and modes, and the project-wide
// questions asked about them.
#include "document/CMovrekDoc.h"

#include "riskdata/CRiskZone.h"

using RisksAssessmentSpace::CRiskZone;

// A project is assessed by tasks or by modes as a whole, so its first access point answers for
// all of them.
int CMovrekDoc::HasTasksDefined() const
{
    for (const auto& point : AccessPoints)
        if (point)
            return point->ZoneHasTaskHasSteps();
    return 0;
}
