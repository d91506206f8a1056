#include "riskui/CMovrekView.h"

namespace RiskAssessmentUI {

CMovrekView::CMovrekView(QWidget* parent) : QWidget(parent) {}

} // namespace RiskAssessmentUI
