#include "riskui/CZoneViewFrm.h"

namespace RiskAssessmentUI {

CZoneViewFrm::CZoneViewFrm(QWidget* parent) : CFormView(parent) {}

} // namespace RiskAssessmentUI
