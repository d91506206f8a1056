// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CDlgResetValidations.h"

CDlgResetValidations::CDlgResetValidations(QWidget* parent) : QDialog(parent) {}
CDlgResetValidations::~CDlgResetValidations() = default;
void CDlgResetValidations::SetMethod(int) {}
int CDlgResetValidations::GetMethod() const { return 0; }
int CDlgResetValidations::GetTarget() const { return 0; }
QString CDlgResetValidations::GetNewPath() const { return {}; }
