// STUB-UNTIL-MERGED
#include "modules/pldiagram/layout/CPLDiagramLayout.h"

void CPLDiagramLayout::OnBillOfMaterials() {}
