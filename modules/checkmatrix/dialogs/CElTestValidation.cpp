// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CElTestValidation.h"

CElTestValidation::CElTestValidation(CMovrekDoc*, QWidget* parent) : QDialog(parent) {}
CElTestValidation::~CElTestValidation() = default;
void CElTestValidation::SetElement(LayoutMatrixSpace::CLayoutElement*) {}
void CElTestValidation::SetValidationMethod(int) {}
