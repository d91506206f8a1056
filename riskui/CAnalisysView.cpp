#include "riskui/CAnalisysView.h"

namespace RiskAssessmentUI {

CAnalisysView::CAnalisysView(QWidget* parent) : QWidget(parent) {}

} // namespace RiskAssessmentUI
