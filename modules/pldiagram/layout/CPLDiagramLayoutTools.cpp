// STUB-UNTIL-MERGED
#include "modules/pldiagram/layout/CPLDiagramLayout.h"

void CPLDiagramLayout::OnResetSFArchitecture() {}
void CPLDiagramLayout::OnGenerateSafetyMatrix() {}
void CPLDiagramLayout::OnAutoArchitecture() {}
void CPLDiagramLayout::OnGenerateLayoutRTF() {}
void CPLDiagramLayout::OnSavePLAsXML() {}
int CPLDiagramLayout::AttachElementsToSF(long, const PerformanceLevelCalculation::CPLGfxGrid::RelationMap&) { return 0; }
