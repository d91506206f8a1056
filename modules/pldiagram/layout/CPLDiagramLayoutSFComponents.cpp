// STUB-UNTIL-MERGED
#include "modules/pldiagram/layout/CPLDiagramLayout.h"

int CPLDiagramLayout::AssignSFComponents(long) { return -2; }
int CPLDiagramLayout::AssignSFComponentsFromLogic(long) { return -2; }
