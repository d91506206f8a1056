#include "riskui/CLogView.h"

namespace RiskAssessmentUI {

void CLogView::UpdateLog()
{
    // The log's rows come from the project document, which does not exist yet.
    m_refreshPending = false;
}

} // namespace RiskAssessmentUI
