#include "riskui/CMovrekView.h"

namespace RiskAssessmentUI {

CMovrekView::CMovrekView(QWidget* parent) : TUpdatableView<QWidget>(parent) {}

} // namespace RiskAssessmentUI
