#include "riskui/CTabbedViewView.h"

#include "riskui/CLogView.h"

#include <QTableView>

namespace RiskAssessmentUI {

CLogView* CTabbedViewView::GetSRSLogView() const
{
    return findChild<CLogView*>();
}

void CTabbedViewView::UpdateTabs()
{
    if (CLogView* log = GetSRSLogView())
        log->SetRefreshPending();
    for (QWidget* tab : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        tab->update();
}

void CTabbedViewView::AutoFitComponentsGrid()
{
    if (auto* grid = findChild<QTableView*>())
        grid->resizeColumnsToContents();
}

} // namespace RiskAssessmentUI
