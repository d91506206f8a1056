#include "riskui/CZoneViewFrm.h"

#include "controls/CModelessWithMenu.h"
#include "riskui/CMovrekView.h"

namespace RiskAssessmentUI {

CZoneViewFrm::CZoneViewFrm(QWidget* parent) : TUpdatableView<CFormView>(parent) {}

void CZoneViewFrm::SetDrawView(CMovrekView* view)
{
    m_drawView = view;
}

CMovrekView* CZoneViewFrm::GetDrawView() const
{
    return m_drawView;
}

bool CZoneViewFrm::OnUpdateCommandUI(CCmdUI& state)
{
    if (state.m_nID != CDocumentDrawingView::ShowGridCommand || !m_drawView)
        return false;
    m_drawView->OnUpdateViewGrid(state);
    return true;
}

} // namespace RiskAssessmentUI
