// The layout's safety-function operations and tool commands. Each still does nothing and
// answers that nothing was done.
#include "modules/pldiagram/layout/CPLDiagramLayout.h"

using namespace LayoutMatrixSpace;

long CPLDiagramLayout::EditSafetyFunction(long, QWidget*) { return 0; }
long CPLDiagramLayout::CreateSafetyFunctionForElement(CLayoutElement*, QWidget*) { return 0; }
int CPLDiagramLayout::AssignSafetyFunction(QWidget*) { return 0; }
int CPLDiagramLayout::AssignMultipleSafetyFunctions(QWidget*) { return 0; }
int CPLDiagramLayout::AssignSFComponents(long, QWidget*) { return 0; }
int CPLDiagramLayout::AssignSFComponentsFromLogic(long, QWidget*) { return 0; }
int CPLDiagramLayout::LinkSafetyFunctionElements(long) { return 0; }
long CPLDiagramLayout::LoadSafetyFunctionTemplate(long, QWidget*) { return 0; }
int CPLDiagramLayout::PairElementsWithTemplate(QWidget*) { return 0; }
bool CPLDiagramLayout::SelectSafetyFunctionInTree(long) { return false; }
void CPLDiagramLayout::OnResetSFArchitecture() {}
void CPLDiagramLayout::OnGenerateSafetyMatrix() {}
void CPLDiagramLayout::OnAutoArchitecture() {}
void CPLDiagramLayout::OnBillOfMaterials() {}
void CPLDiagramLayout::OnGenerateLayoutRTF() {}
void CPLDiagramLayout::OnSavePLAsXML() {}
void CPLDiagramLayout::OnGlobalDataMapping() {}
