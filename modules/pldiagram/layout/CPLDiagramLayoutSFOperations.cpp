// STUB-UNTIL-MERGED
#include "modules/pldiagram/layout/CPLDiagramLayout.h"

using namespace LayoutMatrixSpace;

int g_nTemplateLoadFilter = 13;

long CPLDiagramLayout::CreateSafetyFunctionForElement(QWidget*, CLayoutElement*) { return 0; }
int CPLDiagramLayout::AssignSafetyFunction(QWidget*) { return 0; }
void CPLDiagramLayout::AssignMultipleSafetyFunctions(QWidget*) {}
int CPLDiagramLayout::LinkSafetyFunctionElements(long, int&) { return 0; }
long CPLDiagramLayout::LoadSafetyFunctionTemplate(long, const QString&) { return 0; }
void CPLDiagramLayout::PairElementsWithTemplate(QWidget*) {}
int CPLDiagramLayout::SelectSafetyFunctionInTree(long) { return 0; }
int CPLDiagramLayout::TemplateLoadFilter(const CLayoutObject*, std::vector<std::pair<long, int>>*) { return 0; }
