// STUB-UNTIL-MERGED
#include "modules/reqmatrix/CMatrixView.h"

void CMatrixView::OnImportEPlanData() {}
