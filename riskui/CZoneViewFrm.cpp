#include "riskui/CZoneViewFrm.h"

namespace RiskAssessmentUI {

CZoneViewFrm::CZoneViewFrm(QWidget* parent) : TUpdatableView<CFormView>(parent) {}

} // namespace RiskAssessmentUI
