#include "riskui/CZoneViewFrm.h"

#include "controls/CModelessWithMenu.h"
#include "riskui/CMovrekView.h"

namespace RiskAssessmentUI {

CZoneViewFrm::CZoneViewFrm(QWidget* parent) : TUpdatableView<CFormView>(parent) {}

bool CZoneViewFrm::OnUpdateCommandUI(CCmdUI& state)
{
    if (state.m_nID != CDocumentDrawingView::ShowGridCommand || !m_drawView)
        return false;
    m_drawView->OnUpdateViewGrid(state);
    return true;
}

} // namespace RiskAssessmentUI
