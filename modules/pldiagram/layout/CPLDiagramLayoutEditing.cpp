// STUB-UNTIL-MERGED
#include "modules/pldiagram/layout/CPLDiagramLayout.h"

using namespace LayoutMatrixSpace;

int CPLDiagramLayout::EditElement(CLayoutElement*, QWidget*, int, QWidget*) { return 0; }
int CPLDiagramLayout::EditComponentSB(long, CLayoutElement*, QWidget*, int) { return 0; }
CPLDiagramLayout::BElement* CPLDiagramLayout::EditPLElement(long) { return nullptr; }
int CPLDiagramLayout::RunSubsystemEditor(QWidget*, Subsistema&, int, int, CLayoutElement*) { return WizardCancel; }
int CPLDiagramLayout::RunChannelEditor(QWidget*, Subsistema&, int, int, int, CLayoutElement*) { return WizardCancel; }
int CPLDiagramLayout::RunPLDataManager(CLayoutElement*) { return WizardCancel; }
int CPLDiagramLayout::SaveSubsystemTemplate(long) { return 0; }
int CPLDiagramLayout::LoadSubsystemTemplate(Subsistema&) { return 0; }
int CPLDiagramLayout::SelectSensorCount(int&) { return WizardCancel; }
int CPLDiagramLayout::LoadComponentFromTemplate(Subsistema&, int&, std::vector<SBError>&) { return WizardBack; }
int CPLDiagramLayout::RunElementWizard(CLayoutElement*, QWidget*) { return 0; }
