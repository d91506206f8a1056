#include "riskui/CTabbedViewView.h"

#include "riskui/CLogView.h"

#include <QTableView>

namespace RiskAssessmentUI {

CLogView* CTabbedViewView::GetSRSLogView() const
{
    return findChild<CLogView*>();
}

void CTabbedViewView::AutoFitComponentsGrid()
{
    if (auto* grid = findChild<QTableView*>())
        grid->resizeColumnsToContents();
}

} // namespace RiskAssessmentUI
