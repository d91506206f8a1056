// STUB-UNTIL-MERGED
#include "modules/checkmatrix/CValidationView.h"

void CValidationView::RestartValidation() {}
void CValidationView::RestartCMValidationOfAllZones(int) {}
