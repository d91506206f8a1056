// STUB-UNTIL-MERGED
#include "modules/checkmatrix/CValidationView.h"

void CValidationView::ZoneMeasuresValidation(RisksAssessmentSpace::CRiskZone*) {}
