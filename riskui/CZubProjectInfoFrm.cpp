#include "riskui/CZubProjectInfoFrm.h"

namespace RiskAssessmentUI {

CZubProjectInfoFrm::CZubProjectInfoFrm(QWidget* parent) : CFormView(parent) {}

} // namespace RiskAssessmentUI
