// STUB-UNTIL-MERGED
#include "modules/pldiagram/layout/CPLDiagramLayout.h"

CPLDiagramLayout::FuncDataPLGfx* CPLDiagramLayout::EditSafetyFunction(long, long&) { return nullptr; }
