#include "riskui/CMovrekView.h"

namespace RiskAssessmentUI {

CMovrekView::CMovrekView(QWidget* parent) : CDocumentDrawingView(parent) {}

void CMovrekView::OnDraw(QPainter* dc)
{
    DrawGrid(dc);
}

} // namespace RiskAssessmentUI
