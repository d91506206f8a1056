#include "riskui/CTabbedViewView.h"

#include "riskui/CLogView.h"

namespace RiskAssessmentUI {

CLogView* CTabbedViewView::GetSRSLogView() const
{
    return findChild<CLogView*>();
}

} // namespace RiskAssessmentUI
