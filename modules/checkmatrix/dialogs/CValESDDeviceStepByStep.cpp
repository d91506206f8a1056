// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CValESDDeviceStepByStep.h"

CValESDDeviceStepByStep::CValESDDeviceStepByStep(QWidget* parent) : QDialog(parent) {}
CValESDDeviceStepByStep::~CValESDDeviceStepByStep() = default;
void CValESDDeviceStepByStep::SetElement(LayoutMatrixSpace::CLayoutElement*) {}
void CValESDDeviceStepByStep::SetDocument(CMovrekDoc*) {}
void CValESDDeviceStepByStep::SetValidationMethod(int) {}
bool CValESDDeviceStepByStep::HasChanged() const { return false; }
